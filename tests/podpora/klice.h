#ifndef KLICE_H
#define KLICE_H

// Key sets for the selection tests and fuzzers: arrays built from plain
// vectors, the answer sorting gives, and random sets of distinct keys over
// the whole 16-bit range.

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "prvky.h"

inline void napln(polozky &p, const std::vector<int> &klice) {
    for (std::size_t i = 0; i < klice.size(); ++i)
        p.setHodnota(static_cast<int>(i), static_cast<thodnota>(klice[i]));
}

inline std::vector<int> obsah(const polozky &p) {
    std::vector<int> r;
    for (int i = 0; i < p.pocet(); ++i)
        r.push_back(p.klic(i));
    return r;
}

// The k-th largest of `klice` (k = 1 is the largest), 1 <= k <= size.
inline int kty_nejvetsi(std::vector<int> klice, int k) {
    std::sort(klice.begin(), klice.end(), [](int a, int b) { return a > b; });
    return klice[static_cast<std::size_t>(k - 1)];
}

inline std::vector<int> nahodne_klice(std::mt19937 &g, int n) {
    std::uniform_int_distribution<int> d(-32768, 32767);
    std::vector<int> r;
    while (static_cast<int>(r.size()) < n) {
        int x = d(g);
        if (std::find(r.begin(), r.end(), x) == r.end())
            r.push_back(x);
    }
    return r;
}

// Small distinct keys including both ends of the range, in ascending order
// so that std::next_permutation walks every order.
inline std::vector<int> male_klice(int n) {
    std::vector<int> r{-32768, -5, -1, 0, 1, 7, 100, 32767};
    r.resize(static_cast<std::size_t>(n));
    std::sort(r.begin(), r.end());
    return r;
}

// Calls `f(klice)` for every order of male_klice(n), n = 1..do_n, while it
// returns true.
template <class F> void kazde_poradi(int do_n, F f) {
    for (int n = 1; n <= do_n; ++n) {
        std::vector<int> klice = male_klice(n);
        do {
            if (!f(static_cast<const std::vector<int> &>(klice)))
                return;
        } while (std::next_permutation(klice.begin(), klice.end()));
    }
}

#endif
