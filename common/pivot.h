#ifndef PIVOT_H
#define PIVOT_H

// How rozdel chooses each round's pivot: the key at one position of the
// round's range min..max. The partition is the same whatever the rule.

#include <cstdint>

enum class pravidlo_pivotu : unsigned char {
    k,       // the target position k (the default)
    stred,   // the middle of the range
    prvni,   // the first of the range
    median3, // the median of the first, middle and last keys
    nahodny, // a random position, from the seed
};

// The rules' names on the command line, in the order above.
inline constexpr const char *nazvy_pravidel[] = {"k", "stred", "prvni", "median3", "nahodny"};

// Today's rule alone, as the routine's rule when it is compiled: a
// program's default run then spends nothing on choosing its pivots.
struct pivot_u_cile {
    template <class P, class K> int pozice(const P *, int, int, int k, K &) { return k; }
};

struct volba_pivotu {
    pravidlo_pivotu pravidlo = pravidlo_pivotu::k;
    // The random rule's generator (a 32-bit LCG), set from --seed: the same
    // seed gives the same pivots on every platform.
    std::uint32_t stav = 1;
    // The seeds there are (the page is told them: web/sestaveni/fakta.cpp).
    static constexpr unsigned long long nejvetsi_seminko = 0xffffffffull;

    // The pivot's position for the round min..max (min < max) towards
    // target k. The median rule's comparisons go through `kroky`, as every
    // comparison of keys does.
    template <class P, class K> int pozice(const P *p, int min, int max, int k, K &kroky) {
        const int stred_useku = min + (max - min) / 2;
        switch (pravidlo) {
        case pravidlo_pivotu::k:
            return k;
        case pravidlo_pivotu::stred:
            return stred_useku;
        case pravidlo_pivotu::prvni:
            return min;
        case pravidlo_pivotu::median3: {
            int a = p->getHodnota(min), b = p->getHodnota(stred_useku), c = p->getHodnota(max);
            if (kroky.porovnani(a < b)) {
                if (kroky.porovnani(b < c))
                    return stred_useku;
                return kroky.porovnani(a < c) ? max : min;
            }
            if (kroky.porovnani(a < c))
                return min;
            return kroky.porovnani(b < c) ? max : stred_useku;
        }
        case pravidlo_pivotu::nahodny:
            stav = stav * 1664525u + 1013904223u;
            return min + static_cast<int>((stav >> 8) % static_cast<std::uint32_t>(max - min + 1));
        }
        return k;
    }
};

#endif
