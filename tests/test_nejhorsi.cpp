#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

#include "klice.h"
#include "nejhorsi.h"
#include "pametova_konzole.h"
#include "rozdel.h"

namespace {

// The routine the orders are made for: rozdel's own.
const auto rutina = [](auto *pole, int k, auto &kroky, auto &v) { return rozdel_po_krocich(pole, k, kroky, v); };

const pravidlo_pivotu PRAVIDLA[] = {pravidlo_pivotu::k, pravidlo_pivotu::stred, pravidlo_pivotu::prvni,
                                    pravidlo_pivotu::median3, pravidlo_pivotu::nahodny};

// rozdel's comparisons for k on `klice`, the pivots by `rule` from `seed`.
long long porovnani(const std::vector<int> &klice, int k, pravidlo_pivotu rule, std::uint32_t seed) {
    polozky p(static_cast<int>(klice.size()));
    napln(p, klice);
    zaznam_kroku z(true);
    volba_pivotu v{rule, seed};
    rozdel(&p, k, &z, v);
    return z.porovnani_celkem();
}

// The generator's order of n keys for k under `rule` and `seed`, checked to
// be n distinct keys of the range; and the comparisons it says it made.
std::vector<int> nejhorsi(int n, int k, pravidlo_pivotu rule, std::uint32_t seed, long long *rekl = nullptr) {
    polozky p(n);
    const long long c = nejhorsi_poradi(rutina, &p, k, volba_pivotu{rule, seed});
    EXPECT_GE(c, 0);
    if (rekl)
        *rekl = c;
    std::vector<int> r = obsah(p);
    std::vector<int> serazene = r;
    std::sort(serazene.begin(), serazene.end());
    EXPECT_EQ(std::adjacent_find(serazene.begin(), serazene.end()), serazene.end()) << "distinct keys";
    EXPECT_GE(serazene.front(), n > 32767 ? -32768 : 1);
    EXPECT_LE(serazene.back(), n > 32767 ? 32767 : n);
    return r;
}

// On every order of up to 8 keys, for each rule (the random one under two
// seeds) and each k, the generated order costs rozdel at least 90 % of the
// most that any order costs it, and costs it what the generator counted.
TEST(Nejhorsi, NearlyTheCostliestOrderOfUpTo8Keys) {
    pametova_konzole konzole;
    int pripadu = 0, nejvic = 0;
    double nejhur = 1;
    for (int n = 1; n <= 8; ++n) {
        for (pravidlo_pivotu rule : PRAVIDLA) {
            for (std::uint32_t seed : {1u, 77u}) {
                if (seed != 1 && rule != pravidlo_pivotu::nahodny)
                    continue;
                for (int k = 1; k <= n; ++k) {
                    std::vector<int> klice = male_klice(n);
                    long long max = 0;
                    do {
                        max = std::max(max, porovnani(klice, k, rule, seed));
                    } while (std::next_permutation(klice.begin(), klice.end()));
                    long long rekl = 0;
                    const long long c = porovnani(nejhorsi(n, k, rule, seed, &rekl), k, rule, seed);
                    EXPECT_EQ(c, rekl) << "n " << n << " k " << k;
                    EXPECT_GE(10 * c, 9 * max) << "n " << n << " k " << k << " rule "
                                               << nazvy_pravidel[static_cast<int>(rule)] << ": " << c << " of " << max;
                    ++pripadu;
                    nejvic += c == max;
                    nejhur = std::min(nejhur, static_cast<double>(c) / static_cast<double>(max));
                }
            }
        }
    }
    std::printf("the generated order the costliest in %d of %d cases; the least share of the most %.3f\n", nejvic,
                pripadu, nejhur);
    EXPECT_EQ(konzole.vypsano(), "");
}

// Beyond 8 keys no order is tried: the generated one costs rozdel more
// than any of thousands of random ones and of the sorted ones do.
TEST(Nejhorsi, CostlierThanOrdersTriedOn12And40Keys) {
    std::mt19937 g(5);
    for (int n : {12, 40}) {
        for (pravidlo_pivotu rule : PRAVIDLA) {
            for (int k : {1, n / 3, n / 2 + 1, n}) {
                std::vector<int> klice(static_cast<std::size_t>(n));
                std::iota(klice.begin(), klice.end(), 1);
                long long max = porovnani(klice, k, rule, 1);
                std::reverse(klice.begin(), klice.end());
                max = std::max(max, porovnani(klice, k, rule, 1));
                for (int pokus = 0; pokus < 3000; ++pokus) {
                    std::shuffle(klice.begin(), klice.end(), g);
                    max = std::max(max, porovnani(klice, k, rule, 1));
                }
                EXPECT_GT(porovnani(nejhorsi(n, k, rule, 1), k, rule, 1), max)
                    << "n " << n << " k " << k << " rule " << nazvy_pravidel[static_cast<int>(rule)];
            }
        }
    }
}

// At the median of 100, 1,000 and 5,000 keys, the generated order costs
// rozdel at least 0.3 n * n comparisons (median3 0.15), under another seed
// the random rule at most 10 n.
TEST(Nejhorsi, QuadraticAtTheMedian) {
    for (int n : {100, 1000, 5000}) {
        const int k = n / 2;
        for (pravidlo_pivotu rule : PRAVIDLA) {
            const double nn = static_cast<double>(n) * n;
            const double c = static_cast<double>(porovnani(nejhorsi(n, k, rule, 1), k, rule, 1));
            EXPECT_GE(c, (rule == pravidlo_pivotu::median3 ? 0.15 : 0.3) * nn)
                << "n " << n << " rule " << nazvy_pravidel[static_cast<int>(rule)];
            std::printf("n %d, %s: %.3f n^2\n", n, nazvy_pravidel[static_cast<int>(rule)], c / nn);
        }
        const double jinak = static_cast<double>(porovnani(nejhorsi(n, k, pravidlo_pivotu::nahodny, 1), k,
                                                           pravidlo_pivotu::nahodny, 2));
        EXPECT_LE(jinak, 10.0 * n) << "n " << n;
        std::printf("n %d, nahodny under another seed: %.2f n\n", n, jinak / n);
    }
}

// The median of medians on every order of up to 8 keys, and on the
// sorted, reversed, random and generated orders (for every rule, its own
// too) of more: the right answer, and at most its bound of comparisons.
TEST(Mediany, WithinItsBoundOnAnyOrder) {
    pametova_konzole konzole;
    const auto over = [](const std::vector<int> &klice, int k) {
        const int n = static_cast<int>(klice.size());
        polozky p(n);
        napln(p, klice);
        zaznam_kroku z(true);
        volba_pivotu v{pravidlo_pivotu::mediany, 1};
        const int m = rozdel(&p, k, &z, v);
        EXPECT_EQ(m, k - 1);
        EXPECT_EQ(p.klic(m), kty_nejvetsi(klice, k));
        EXPECT_LE(z.porovnani_celkem(), static_cast<long long>(mediany_petic::nejvic_na_klic) * std::max(n, 2))
            << "n " << n << " k " << k;
        return !testing::Test::HasFailure();
    };
    kazde_poradi(8, [&](const std::vector<int> &klice) {
        for (int k = 1; k <= static_cast<int>(klice.size()); ++k)
            if (!over(klice, k))
                return false;
        return true;
    });
    std::mt19937 g(3);
    for (int n : {9, 10, 11, 24, 25, 26, 64, 125, 1000, 5000}) {
        for (int k : {1, n / 3 + 1, n / 2 + 1, n}) {
            std::vector<int> klice(static_cast<std::size_t>(n));
            std::iota(klice.begin(), klice.end(), 1);
            over(klice, k);
            std::reverse(klice.begin(), klice.end());
            over(klice, k);
            std::shuffle(klice.begin(), klice.end(), g);
            over(klice, k);
            for (pravidlo_pivotu rule : PRAVIDLA)
                over(nejhorsi(n, k, rule, 1), k);
            over(nejhorsi(n, k, pravidlo_pivotu::mediany, 1), k);
        }
    }
    EXPECT_EQ(konzole.vypsano(), "");
}

} // namespace
