#include "rozdel.h"

#include "relace.h"

int rozdel(polozky *p, int k) {
    if (k <= 0 || k > p->pocet())
        return -1;
    assert(ruzne_klice(p) && "rozdel: the keys must be pairwise distinct");
    k = k - 1;
    int min = 0;
    int max = p->pocet() - 1;
    // [0, min) holds only keys larger than any in [min, max], (max, n) only
    // smaller ones, and position k lies in [min, max]: the answer is there.
    while (min < max) {
        assert(0 <= min && min <= k && k <= max && max < p->pocet());
        int klic = p->getHodnota(k);
        int i = min;
        int j = max;
        // [min, i) holds no key smaller than klic and (j, max] no key larger.
        // Each scan stops at klic itself or at a key an earlier exchange put
        // in its way, so neither leaves [min, max].
        while (i < j) {
            while (p->getHodnota(i) > klic) {
                i = i + 1;
                assert(i <= max);
            }
            while (p->getHodnota(j) < klic) {
                j = j - 1;
                assert(j >= min);
            }
            if (i <= j) {
                // Half-way through an exchange a key stands twice, so the
                // key test's verdict means nothing here.
                thodnota h = p->getHodnota(i);
                p->setHodnota(i, p->getHodnota(j));
                p->setHodnota(j, h);
                i = i + 1;
                j = j - 1;
            }
        }
        if (j < k)
            min = i;
        if (i > k)
            max = j;
    }
    return k;
}

#ifndef BEZ_MAIN
int main() { return relace("rozdel", rozdel, true); }
#endif
