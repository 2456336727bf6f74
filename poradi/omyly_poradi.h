#ifndef OMYLY_PORADI_H
#define OMYLY_PORADI_H

#include "kroky.h"
#include "programy.h"
#include "prvky.h"

// Misconceived variants of k_max_po_krocich (poradi.h): the rank scan as
// a learner who holds one wrong idea of it would run it, reporting
// through the same listener. Each differs from the routine at one line,
// which `omyly_poradi` quotes as the routine has it. A variant only
// reads the array and ends after one pass over it, as the routine does.
enum class omyl_poradi : unsigned char {
    vetsi_rovno,  // counting the keys larger or equal, the candidate too
    bez_okna,     // a window never narrowed
    prohozene,    // the two verdicts swapped
    mimo_pocita,  // every key counted, though it is outside the window
};

// In the order of omyl_poradi.
inline constexpr popis_omylu omyly_poradi[] = {
    {"vetsi-rovno", "if (kroky.porovnani(klic < p->klic(j))) {"},
    {"bez-okna", "max = klic; // the answer is smaller"},
    {"prohozene", "if (citac < k) {"},
    {"mimo-pocita", "if (klic <= min || klic >= max) {"},
};

template <class P, class K> int k_max_s_omylem(omyl_poradi co, const P *p, int k, K &kroky) {
    int max = 32768;
    int min = -32769;
    int n = p->pocet();
    for (int i = 0; i < n; ++i) {
        int klic = p->klic(i);
        if (co != omyl_poradi::mimo_pocita && (klic <= min || klic >= max)) {
            kroky.mimo_okno(i, klic);
            continue;
        }
        int citac = 1;
        for (int j = 0; j < n; ++j) {
            bool vetsi = co == omyl_poradi::vetsi_rovno ? klic <= p->klic(j) : klic < p->klic(j);
            if (kroky.porovnani(vetsi)) {
                citac = citac + 1;
                if (citac > k)
                    break;
            } else if (k < 1) {
                break;
            }
        }
        if (citac == k) {
            kroky.kandidat(i, klic, citac - 1, verdikt::je_to_on, min, max);
            return i;
        }
        // (The variant that swaps the verdicts narrows as its verdict says.)
        bool mensi = co == omyl_poradi::prohozene ? citac > k : citac < k;
        if (mensi) {
            if (co != omyl_poradi::bez_okna)
                max = klic;
            kroky.kandidat(i, klic, citac - 1, verdikt::mensi, min, max);
        } else {
            if (co != omyl_poradi::bez_okna)
                min = klic;
            kroky.kandidat(i, klic, citac - 1, verdikt::vetsi, min, max);
        }
    }
    return -1;
}

#endif
