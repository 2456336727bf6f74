#include <gtest/gtest.h>

#include "smrt.h"

#include <algorithm>
#include <random>
#include <vector>

#include "klice.h"
#include "pametova_konzole.h"
#include "poradi.h"
#include "rozdel.h"

namespace {

// k_max must name the position of the k-th largest key, or -1 outside
// 1..n, and leave the array as it was.
void over(polozky &p, int k) {
    std::vector<int> pred = obsah(p);
    int n = p.pocet();
    int m = k_max(&p, k);
    EXPECT_EQ(obsah(p), pred);
    if (k < 1 || k > n) {
        EXPECT_EQ(m, -1);
        return;
    }
    ASSERT_GE(m, 0);
    ASSERT_LT(m, n);
    EXPECT_EQ(pred[static_cast<std::size_t>(m)], kty_nejvetsi(pred, k));
}

TEST(KMax, EveryOrderOfSmallArraysEveryK) {
    pametova_konzole k;
    kazde_poradi(8, [](const std::vector<int> &klice) {
        int n = static_cast<int>(klice.size());
        polozky p(n);
        napln(p, klice);
        for (int kk : {-32768, -7, -1, 0, 1, 2, n - 1, n, n + 1, 32767})
            over(p, kk);
        for (int kk = 1; kk <= n; ++kk)
            over(p, kk);
        return !testing::Test::HasFailure();
    });
    EXPECT_EQ(k.vypsano(), "") << "a read strayed outside the array";
}

TEST(KMax, ExampleKeysAndTheEndsOfTheRange) {
    struct {
        std::vector<int> klice;
        std::vector<int> pozice; // for k = 1..10
    } tab[] = {
        {{5, 3, 8, 1, 9, 2, 7, 4, 6, 10}, {9, 4, 2, 6, 8, 0, 7, 1, 5, 3}},
        {{-5, 3, 8, -1, 9, 2, 7, 4, 6, 0}, {4, 2, 6, 8, 7, 1, 5, 9, 3, 0}},
        {{32767, 3, 8, 1, 9, 2, 7, 4, 6, 10}, {0, 9, 4, 2, 6, 8, 7, 1, 5, 3}},
        {{-32768, 32767, 0, -1, 1, -32767, 32766, 2, -2, 3}, {1, 6, 9, 7, 4, 2, 3, 8, 5, 0}},
    };
    for (auto &t : tab) {
        SCOPED_TRACE(testing::PrintToString(t.klice));
        polozky p(10);
        napln(p, t.klice);
        std::vector<int> dostal;
        for (int kk = 1; kk <= 10; ++kk)
            dostal.push_back(k_max(&p, kk));
        EXPECT_EQ(dostal, t.pozice);
        EXPECT_EQ(obsah(p), t.klice);
    }
}

// Both programs must give the same key for every k, whatever the keys and
// whatever order earlier questions left rozdel's array in.
TEST(KMax, AgreesWithRozdelOnRandomKeys) {
    pametova_konzole k;
    std::mt19937 g(1222);
    std::uniform_int_distribution<int> dk(-1, 11);
    for (int pokus = 0; pokus < 5000 && !testing::Test::HasFailure(); ++pokus) {
        std::vector<int> klice = nahodne_klice(g, 10);
        polozky pevne(10), premistovane(10);
        napln(pevne, klice);
        napln(premistovane, klice);
        for (int q = 0; q < 10; ++q) {
            int kk = dk(g);
            over(pevne, kk);
            int m = k_max(&pevne, kk);
            int r = rozdel(&premistovane, kk);
            ASSERT_EQ(m == -1, r == -1) << "k " << kk;
            if (m != -1) {
                EXPECT_EQ(pevne.klic(m), premistovane.klic(r)) << "k " << kk;
            }
        }
        EXPECT_EQ(obsah(pevne), klice);
    }
    EXPECT_EQ(k.vypsano(), "");
}

// Both routines rely on distinct keys (rozdel's loop could cycle for ever
// without them); a caller that breaks that is stopped at the call.
TEST(VyberDeathTest, RepeatedKeysStopBothRoutines) {
    if (const char *proc = bez_testu_smrti())
        GTEST_SKIP() << proc;
    polozky p(3);
    napln(p, {4, 7, 4});
    EXPECT_DEATH(rozdel(&p, 1), "rozdel: the keys must be pairwise distinct");
    EXPECT_DEATH(k_max(&p, 1), "k_max: the keys must be pairwise distinct");
}

} // namespace
