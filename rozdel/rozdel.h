#ifndef ROZDEL_H
#define ROZDEL_H

#include "kroky.h"
#include "pivot.h"
#include "prvky.h"

// Partition-exchange selection of the k-th largest key (k = 1 is the
// largest). For 1 <= k <= p->pocet() it rearranges the items so that the
// answer stands at position k-1, only larger keys before it and only smaller
// ones after it, and returns k-1. Otherwise it returns -1 and touches
// nothing. The keys must be pairwise distinct.
int rozdel(polozky *p, int k);
// The same, telling `kroky` each round, exchange, round's end and comparison.
int rozdel(polozky *p, int k, zaznam_kroku &kroky);
// Either, with each round's pivot chosen by `pivot` (pivot.h); `kroky` may
// be null.
int rozdel(polozky *p, int k, zaznam_kroku *kroky, volba_pivotu &pivot);

// The routine itself, for any array with pocet, getHodnota and uloz as
// polozky has them, any listener (kroky.h) and any rule for the pivot
// (pivot.h: volba_pivotu, or pivot_u_cile).
template <class P, class K, class V> int rozdel_po_krocich(P *p, int k, K &kroky, V &pivot) {
    if (k <= 0 || k > p->pocet())
        return -1;
    assert(ruzne_klice(p) && "rozdel: the keys must be pairwise distinct");
    k = k - 1;
    int min = 0;
    int max = p->pocet() - 1;
    // [0, min) holds only keys larger than the answer, (max, n) only smaller
    // ones, and position k lies in [min, max]: the answer is there.
    while (min < max) {
        assert(0 <= min && min <= k && k <= max && max < p->pocet());
        int m = pivot.pozice(p, min, max, k, kroky);
        assert(min <= m && m <= max && "rozdel: the pivot lies outside the round's range");
        const auto klic = p->getHodnota(m);
        kroky.usek(min, max, klic, m);
        int i = min;
        int j = max;
        // [min, i) holds no key smaller than klic and (j, max] no key larger.
        // Each scan stops at klic itself (which is in the range, whatever the
        // rule) or at a key an earlier exchange put in its way, so neither
        // leaves [min, max].
        while (i < j) {
            while (kroky.porovnani(p->getHodnota(i) > klic)) {
                i = i + 1;
                assert(i <= max);
            }
            while (kroky.porovnani(p->getHodnota(j) < klic)) {
                j = j - 1;
                assert(j >= min);
            }
            if (i <= j) {
                // The keys only move, so the key test is no concern here.
                const auto h = p->getHodnota(i);
                p->uloz(i, p->getHodnota(j));
                p->uloz(j, h);
                kroky.vymena(i, j, p);
                i = i + 1;
                j = j - 1;
            }
        }
        // Both scans have passed k when the answer stands between them;
        // neither, when they met at k without crossing: the range stays.
        bool vpravo = j < k;
        bool vlevo = i > k;
        if (vpravo)
            min = i;
        if (vlevo)
            max = j;
        kroky.konec_kola(i, j, vpravo, vlevo);
    }
    return k;
}

// The routine with today's rule: each round's pivot is the key at k.
template <class P, class K> int rozdel_po_krocich(P *p, int k, K &kroky) {
    pivot_u_cile u_cile;
    return rozdel_po_krocich(p, k, kroky, u_cile);
}

#endif
