#ifndef OMYLY_ROZDELU_H
#define OMYLY_ROZDELU_H

#include "kroky.h"
#include "pivot.h"
#include "programy.h"
#include "prvky.h"

// Misconceived variants of rozdel_po_krocich (rozdel.h): the routine as a
// learner who holds one wrong idea of it would run it, reporting through
// the same listener, so that a wrong move can be held against the next move
// of each. Each differs from the routine at one line, which `omyly_rozdel`
// quotes as the routine has it. A variant answers with the key at its
// target, as the routine does, which may be the wrong key; it stops
// (returning -1) wherever the routine's invariants would no longer keep it
// inside the array, and after a bounded number of rounds, so that any
// input is safe.
enum class omyl_rozdel : unsigned char {
    rovne_projde, // the scans pass the pivot's own key (>= and <= for > and <)
    bez_posunu,   // no step past an exchanged pair
    zla_strana,   // the next range on the wrong side of i or j
    nejmensi,     // the k-th smallest for the k-th largest
    pozice_k,     // the target at position k, not k-1
    pivot_znovu,  // the pivot re-read from its position after it moved
};

// In the order of omyl_rozdel.
inline constexpr popis_omylu omyly_rozdel[] = {
    {"rovne-projde", "while (kroky.porovnani(p->getHodnota(i) > klic)) {"},
    {"bez-posunu", "kroky.vymena(i, j, p);"},
    {"zla-strana", "if (vpravo)"},
    {"nejmensi", "while (kroky.porovnani(p->getHodnota(i) > klic)) {"},
    {"pozice-k", "k = k - 1;"},
    {"pivot-znovu", "const auto klic = p->getHodnota(m);"},
};

template <class P, class K, class V> int rozdel_s_omylem(omyl_rozdel co, P *p, int k, K &kroky, V &pivot) {
    const int n = p->pocet();
    if (k <= 0 || k > n)
        return -1;
    if (co != omyl_rozdel::pozice_k)
        k = k - 1;
    if (k >= n)
        return -1;
    int min = 0;
    int max = n - 1;
    // (Each round of the routine narrows the range; a variant's may not,
    // and then never ends: it is stopped, with no answer.)
    for (int kol = 0; min < max; ++kol) {
        if (kol > n || k < min || k > max)
            return -1;
        int m = pivot.pozice(p, min, max, k, kroky);
        int klic = p->getHodnota(m);
        kroky.usek(min, max, klic, m);
        int i = min;
        int j = max;
        // (The routine's scans stop at klic itself; a variant's may run to
        // the range's ends, and stop there, each comparison counted as the
        // routine counts it.)
        for (int vymen = 0; i < j && vymen <= n; ++vymen) {
            if (co == omyl_rozdel::rovne_projde) {
                while (kroky.porovnani(p->getHodnota(i) >= klic) && i < max)
                    i = i + 1;
                while (kroky.porovnani(p->getHodnota(j) <= klic) && j > min)
                    j = j - 1;
            } else if (co == omyl_rozdel::nejmensi) {
                while (kroky.porovnani(p->getHodnota(i) < klic) && i < max)
                    i = i + 1;
                while (kroky.porovnani(p->getHodnota(j) > klic) && j > min)
                    j = j - 1;
            } else {
                while (kroky.porovnani(p->getHodnota(i) > klic) && i < max)
                    i = i + 1;
                while (kroky.porovnani(p->getHodnota(j) < klic) && j > min)
                    j = j - 1;
            }
            if (i <= j) {
                thodnota h = p->getHodnota(i);
                p->uloz(i, p->getHodnota(j));
                p->uloz(j, h);
                kroky.vymena(i, j, p);
                if (co == omyl_rozdel::pivot_znovu)
                    klic = p->getHodnota(m);
                if (co != omyl_rozdel::bez_posunu) {
                    i = i + 1;
                    j = j - 1;
                }
            }
        }
        bool vpravo = j < k;
        bool vlevo = i > k;
        if (co == omyl_rozdel::zla_strana) {
            // Left of j when j is left of the target, right of i when i is
            // right of it: the side the answer is not on.
            if (vpravo)
                max = j;
            if (vlevo)
                min = i;
            kroky.konec_kola(i, j, vlevo, vpravo);
        } else {
            if (vpravo)
                min = i;
            if (vlevo)
                max = j;
            kroky.konec_kola(i, j, vpravo, vlevo);
        }
    }
    // (The answer it believes in: the key at the target, where the
    // routine's would be.)
    return k;
}

#endif
