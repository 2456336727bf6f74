#include "rozdel.h"

#include "relace.h"

int rozdel(polozky *p, int k) {
    if (k <= 0 || k > p->pocet())
        return -1;
    k = k - 1;
    int min = 0;
    int max = p->pocet() - 1;
    // Positions min..max hold the answer and everything that still has to
    // be sorted to one side of it.
    while (min < max) {
        int klic = p->getHodnota(k);
        int i = min;
        int j = max;
        while (i < j) {
            // Each scan stops at the pivot or at a key an earlier exchange
            // left in its way, so neither leaves min..max.
            while (p->getHodnota(i) > klic)
                i = i + 1;
            while (p->getHodnota(j) < klic)
                j = j - 1;
            if (i <= j) {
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
