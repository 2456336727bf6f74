#include "poradi.h"

#include "relace.h"

int k_max(const polozky *p, int k) {
    assert(ruzne_klice(p) && "k_max: the keys must be pairwise distinct");
    // The answer lies strictly between min and max. Both start outside the
    // range of thodnota, so every key is a candidate at first.
    int max = 32768;
    int min = -32769;
    int n = p->pocet();
    for (int i = 0; i < n; ++i) {
        int klic = p->klic(i);
        if (klic <= min || klic >= max)
            continue;
        // citac: 1 + the number of larger keys, counted until it passes k
        int citac = 1;
        for (int j = 0; j < n; ++j) {
            if (klic < p->klic(j))
                citac = citac + 1;
            if (citac > k)
                break;
        }
        if (citac == k)
            return i;
        if (citac < k)
            max = klic; // the answer is smaller
        else
            min = klic; // the answer is larger
    }
    return -1;
}

#ifndef BEZ_MAIN
int main() {
    return relace("poradi", [](polozky *p, int k) { return k_max(p, k); }, false);
}
#endif
