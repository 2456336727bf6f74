#ifndef PORADI_H
#define PORADI_H

#include "kroky.h"
#include "prvky.h"

// Rank-counting selection of the k-th largest key (k = 1 is the largest).
// Returns the position of that key for 1 <= k <= p->pocet(), otherwise -1.
// Only reads the array. The keys must be pairwise distinct.
int k_max(const polozky *p, int k);
// The same, telling `kroky` each candidate and comparison.
int k_max(const polozky *p, int k, zaznam_kroku &kroky);

// The routine itself, for any array with pocet and klic as polozky has
// them, and any listener (kroky.h).
template <class P, class K> int k_max_po_krocich(const P *p, int k, K &kroky) {
    assert(ruzne_klice(p) && "k_max: the keys must be pairwise distinct");
    // The answer lies strictly between min and max. Both start outside the
    // range of thodnota, so every key is a candidate at first.
    int max = 32768;
    int min = -32769;
    int n = p->pocet();
    for (int i = 0; i < n; ++i) {
        int klic = p->klic(i);
        if (klic <= min || klic >= max) {
            kroky.mimo_okno(i, klic);
            continue;
        }
        // citac: 1 + the number of larger keys, counted until it passes k.
        // It passes k only as it grows, unless k < 1: then it has passed
        // before anything is counted, and the first comparison is the last.
        int citac = 1;
        for (int j = 0; j < n; ++j) {
            if (kroky.porovnani(klic < p->klic(j))) {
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
        if (citac < k) {
            max = klic; // the answer is smaller
            kroky.kandidat(i, klic, citac - 1, verdikt::mensi, min, max);
        } else {
            min = klic; // the answer is larger
            kroky.kandidat(i, klic, citac - 1, verdikt::vetsi, min, max);
        }
    }
    return -1;
}

#endif
