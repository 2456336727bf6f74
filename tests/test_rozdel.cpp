/*
 * Checks rozdel, which rearranges an array until the k-th largest key stands at position k-1 and
 * returns that position, or returns -1 for a k outside the array. Small arrays in every order and
 * random arrays go through over, which judges the outcome by how the keys lie around the answer.
 * The last test pins exact orders, so a change in the exchanges shows there even when the answers
 * stay right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "klice.h"
#include "pametova_konzole.h"
#include "rozdel.h"

namespace {

// Asks for k and checks the outcome against what sorting would give:
// position k-1 holds the k-th largest, larger keys before it and smaller
// after it, the same keys as before. Then asks again: same answer, no move.
void over(polozky &p, int k) {
    std::vector<int> pred = obsah(p);
    int n = p.pocet();
    int m = rozdel(&p, k);
    std::vector<int> po = obsah(p);
    if (k < 1 || k > n) {
        EXPECT_EQ(m, -1);
        EXPECT_EQ(po, pred);
        return;
    }
    // Fatal, because m indexes po next and a wrong value could read outside the vector.
    ASSERT_EQ(m, k - 1);
    int odpoved = po[static_cast<std::size_t>(m)];
    EXPECT_EQ(odpoved, kty_nejvetsi(pred, k));
    // The strict comparisons hold only while the keys are distinct.
    for (int i = 0; i < n; ++i) {
        if (i < m) {
            EXPECT_GT(po[static_cast<std::size_t>(i)], odpoved);
        } else if (i > m) {
            EXPECT_LT(po[static_cast<std::size_t>(i)], odpoved);
        }
    }
    EXPECT_TRUE(std::is_permutation(po.begin(), po.end(), pred.begin()));
    EXPECT_EQ(rozdel(&p, k), m);
    EXPECT_EQ(obsah(p), po);
}

TEST(Rozdel, EveryOrderOfSmallArraysEveryK) {
    pametova_konzole k;
    kazde_poradi(8, [](const std::vector<int> &klice) {
        int n = static_cast<int>(klice.size());
        // 0 and n+1 are the nearest refused values on either side.
        for (int kk = 0; kk <= n + 1; ++kk) {
            polozky p(n);
            napln(p, klice);
            over(p, kk);
            // over only records failures, so they are looked up here, while the keys and k are
            // still known.
            if (testing::Test::HasFailure()) {
                ADD_FAILURE() << "keys " << testing::PrintToString(klice) << " k " << kk;
                return false;
            }
        }
        return true;
    });
    EXPECT_EQ(k.vypsano(), "") << "a read strayed outside the array";
}

TEST(Rozdel, RandomTenKeyArraysAnsweredInSequence) {
    pametova_konzole k;
    std::mt19937 g(20261222);
    // Of these 15 values, -2, -1, 0, 11 and 12 are refused, a third of the range.
    std::uniform_int_distribution<int> dk(-2, 12);
    for (int pokus = 0; pokus < 5000 && !testing::Test::HasFailure(); ++pokus) {
        polozky p(10);
        napln(p, nahodne_klice(g, 10));
        // later questions start from the order earlier ones left
        for (int q = 0; q < 6; ++q)
            over(p, dk(g));
    }
    EXPECT_EQ(k.vypsano(), "");
}

TEST(Rozdel, ExactOrdersForTheExampleKeys) {
    const std::vector<int> priklad{5, 3, 8, 1, 9, 2, 7, 4, 6, 10};
    struct {
        std::vector<int> otazky;
        std::vector<int> potom;
    } tab[] = {
        {{1}, {10, 6, 8, 7, 9, 2, 1, 4, 3, 5}},
        {{10}, {10, 5, 8, 6, 9, 7, 3, 4, 2, 1}},
        {{3}, {10, 9, 8, 1, 3, 2, 7, 4, 6, 5}},
        {{3, 7}, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {{11, -7, 0}, priklad},
    };
    for (auto &t : tab) {
        SCOPED_TRACE(testing::PrintToString(t.otazky));
        polozky p(10);
        napln(p, priklad);
        for (int q : t.otazky)
            rozdel(&p, q);
        EXPECT_EQ(obsah(p), t.potom);
    }
    // The keys are 1 to 10, so the k-th largest is 11 - k: k = 3 must give 8 at position 2.
    for (int kk = 1; kk <= 10; ++kk) {
        polozky p(10);
        napln(p, priklad);
        EXPECT_EQ(rozdel(&p, kk), kk - 1);
        EXPECT_EQ(p.klic(kk - 1), 11 - kk);
    }
}

} // namespace
