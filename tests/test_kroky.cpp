// The steps the selection routines report, held against what they did: the
// array before an answer, the exchanges replayed on it, the counts read off
// an array that counts its reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "klice.h"
#include "kroky.h"
#include "pametova_konzole.h"
#include "poradi.h"
#include "rozdel.h"

namespace {

// An array that counts its reads. The routines compare keys only as they
// read them, so the reads tell how many comparisons they made, whatever
// they report.
struct pocitane_pole {
    polozky &p;
    mutable int cteni = 0;
    int pocet() const { return p.pocet(); }
    thodnota getHodnota(int i) const {
        ++cteni;
        return p.getHodnota(i);
    }
    int klic(int i) const { return getHodnota(i); }
    void uloz(int i, thodnota h) { p.uloz(i, h); }
};
// (The routines' precondition, checked without counting, where assertions
// are compiled in.)
[[maybe_unused]] bool ruzne_klice(const pocitane_pole *a) { return ::ruzne_klice(&a->p); }

// Counts what a listener is told.
struct pocitadlo {
    int useku = 0, vymen = 0, kandidatu = 0, porovnano = 0;
    void usek(int, int, int, int) { ++useku; }
    template <class P> void vymena(int, int, const P *) { ++vymen; }
    void konec_kola(int, int, bool, bool) {}
    void kandidat(int, int, int, verdikt, int, int) { ++kandidatu; }
    void mimo_okno(int, int) {}
    void mediany(int, int, int, int) {}
    bool porovnani(bool b) {
        ++porovnano;
        return b;
    }
};

using krok = zaznam_kroku::krok;
using druh = zaznam_kroku::druh;

// Says at which step of an answer a check failed, once one has, as the
// step's checks end (an assertion's return too): a trace made before each
// of the millions of steps cost more than checking them.
struct na_kroku {
    const int &x;
    const bool pred = testing::Test::HasFailure();
    ~na_kroku() {
        if (!pred && testing::Test::HasFailure())
            ADD_FAILURE() << "at step " << x;
    }
};


// rozdel's steps for k on `klice`, each round's pivot chosen by `rule`
// (from `seed`): each round's pivot is the key then at the position the
// rule gives, the exchanges replayed on the array before give the array
// after, the answer is the k-th largest of a sorted copy with only larger
// keys before it and smaller after, the counts are what was done, and
// listening changes nothing.
void over_rozdel(const std::vector<int> &klice, int k, pravidlo_pivotu rule = pravidlo_pivotu::k,
                 std::uint32_t seed = 1) {
    int n = static_cast<int>(klice.size());
    polozky p(n), bez(n), pocitany(n);
    napln(p, klice);
    napln(bez, klice);
    napln(pocitany, klice);
    zaznam_kroku z;
    volba_pivotu v{rule, seed}, v_bez{rule, seed}, v_pocitany{rule, seed};
    int m = rozdel(&p, k, &z, v);
    EXPECT_EQ(m, rozdel(&bez, k, nullptr, v_bez));
    EXPECT_EQ(obsah(p), obsah(bez));
    if (k >= 1 && k <= n) {
        ASSERT_EQ(m, k - 1);
        int odpoved = kty_nejvetsi(klice, k);
        EXPECT_EQ(p.klic(m), odpoved);
        for (int i = 0; i < n; ++i) {
            if (i != m) {
                EXPECT_EQ(p.klic(i) > odpoved, i < m) << "position " << i;
            }
        }
    } else {
        EXPECT_EQ(m, -1);
    }

    std::vector<int> stav = klice;
    int vymen = 0;
    // The comparisons the medians' lines say their choices took.
    long long volby_medianu = 0;
    // The range a round's end leaves for the next round (-1: no round open).
    int od = -1, po = -1;
    bool kolo = false;
    {
        int x = 0;
        na_kroku kde{x};
        for (; x < z.pocet(); ++x) {
            const krok &s = z[x];
            if (s.co == druh::usek) {
                EXPECT_FALSE(kolo) << "the round before has ended";
                if (od >= 0) {
                    EXPECT_EQ(s.i, od) << "the range the round's end left";
                    EXPECT_EQ(s.j, po) << "the range the round's end left";
                }
                kolo = true;
                od = s.i;
                po = s.j;
                EXPECT_LE(0, s.i);
                EXPECT_LT(s.i, s.j);
                EXPECT_LT(s.j, n);
                EXPECT_TRUE(s.i <= s.pozice && s.pozice <= s.j);
                EXPECT_TRUE(s.i <= k - 1 && k - 1 <= s.j) << "the round's range holds the target";
                int stred = s.i + (s.j - s.i) / 2;
                auto klic_na = [&](int i) { return stav[static_cast<std::size_t>(i)]; };
                switch (rule) {
                case pravidlo_pivotu::k: EXPECT_EQ(s.pozice, k - 1); break;
                case pravidlo_pivotu::stred: EXPECT_EQ(s.pozice, stred); break;
                case pravidlo_pivotu::prvni: EXPECT_EQ(s.pozice, s.i); break;
                case pravidlo_pivotu::median3: {
                    std::vector<int> tri{klic_na(s.i), klic_na(stred), klic_na(s.j)};
                    std::sort(tri.begin(), tri.end());
                    EXPECT_EQ(klic_na(s.pozice), tri[1]);
                    break;
                }
                case pravidlo_pivotu::nahodny: break;
                case pravidlo_pivotu::mediany: {
                    ASSERT_TRUE(x > 0 && z[x - 1].co == druh::mediany) << "the medians' line before the round";
                    const krok &v = z[x - 1];
                    EXPECT_TRUE(v.i == s.i && v.j == s.j) << "the medians of the round's range";
                    // The medians of five, each the upper middle of its
                    // group, and the upper middle of those.
                    std::vector<int> mediany;
                    for (int od = s.i; od <= s.j; od += 5) {
                        std::vector<int> skupina;
                        for (int i = od; i <= s.j && i < od + 5; ++i)
                            skupina.push_back(klic_na(i));
                        std::sort(skupina.rbegin(), skupina.rend());
                        mediany.push_back(skupina[(skupina.size() - 1) / 2]);
                    }
                    std::sort(mediany.rbegin(), mediany.rend());
                    EXPECT_EQ(v.klic, static_cast<int>(mediany.size())) << "the groups of five";
                    EXPECT_EQ(klic_na(s.pozice), mediany[(mediany.size() - 1) / 2]);
                    volby_medianu += v.vetsich;
                    break;
                }
                }
                EXPECT_EQ(s.klic, klic_na(s.pozice));
            } else if (s.co == druh::mediany) {
                EXPECT_FALSE(kolo) << "the pivot is chosen before its round";
                EXPECT_EQ(rule, pravidlo_pivotu::mediany);
                ASSERT_TRUE(x + 1 < z.pocet() && z[x + 1].co == druh::usek) << "a round follows its pivot's choice";
            } else if (s.co == druh::konec_kola) {
                ASSERT_TRUE(kolo) << "a round's end closes a round";
                kolo = false;
                EXPECT_EQ(s.vpravo, s.j < k - 1) << "right of i: j has passed the target";
                EXPECT_EQ(s.vlevo, s.i > k - 1) << "left of j: i has passed the target";
                EXPECT_TRUE(od <= s.j + 1 && s.j <= s.i && s.i <= po + 1) << "the scans met or crossed inside the range";
                if (s.vpravo)
                    od = s.i;
                if (s.vlevo)
                    po = s.j;
                if (od >= po) {
                    EXPECT_EQ(x, z.pocet() - 1) << "the answer's last step";
                } else {
                    EXPECT_TRUE(x + 1 < z.pocet() && z[x + 1].co == (rule == pravidlo_pivotu::mediany ? druh::mediany : druh::usek))
                        << "another round follows";
                }
            } else {
                ASSERT_TRUE(kolo) << "an exchange inside a round";
                ASSERT_EQ(s.co, druh::vymena);
                ASSERT_TRUE(0 <= s.i && s.i <= s.j && s.j < n);
                std::swap(stav[static_cast<std::size_t>(s.i)], stav[static_cast<std::size_t>(s.j)]);
                ++vymen;
            }
        }
    }
    EXPECT_FALSE(kolo) << "the last round has ended";
    EXPECT_EQ(stav, obsah(p));
    EXPECT_EQ(z.vymen_celkem(), vymen);
    if (k < 1 || k > n) {
        EXPECT_EQ(z.pocet(), 0);
        EXPECT_EQ(z.porovnani_celkem(), 0);
    } else if (n > 1) {
        EXPECT_EQ(z[0].co, rule == pravidlo_pivotu::mediany ? druh::mediany : druh::usek) << "the first step is a round";
    }

    // Each round reads its pivot, each comparison one key, each exchange
    // two (the median rule reads three keys more a round, for comparisons
    // of its own).
    pocitane_pole a{pocitany};
    pocitadlo c;
    EXPECT_EQ(rozdel_po_krocich(&a, k, c, v_pocitany), m);
    if (rule != pravidlo_pivotu::median3 && rule != pravidlo_pivotu::mediany) {
        EXPECT_EQ(c.porovnano, a.cteni - c.useku - 2 * c.vymen);
    }
    // The rounds' comparisons and the choices', all the answer's.
    EXPECT_LE(volby_medianu, z.porovnani_celkem());
    EXPECT_EQ(z.porovnani_celkem(), c.porovnano);
    EXPECT_EQ(z.vymen_celkem(), c.vymen);
}

const pravidlo_pivotu PRAVIDLA[] = {pravidlo_pivotu::k, pravidlo_pivotu::stred, pravidlo_pivotu::prvni,
                                    pravidlo_pivotu::median3, pravidlo_pivotu::nahodny, pravidlo_pivotu::mediany};

// However many steps an answer takes, each is read back as it was told:
// across every boundary of the record's blocks (64, 192, 448... steps),
// and with --pocty none is kept, only the counts.
TEST(Kroky, TheRecordKeepsEveryStepInOrder) {
    const int n = 20000;
    zaznam_kroku z, pocty(true);
    polozky p(1);
    for (int x = 0; x < n; ++x) {
        for (zaznam_kroku *r : {&z, &pocty}) {
            if (x % 3 == 0)
                r->usek(x, x + 1, x % 1000, x + 2);
            else if (x % 3 == 1)
                r->vymena(x, x + 5, &p);
            else
                r->kandidat(x, x % 1000, x + 7, verdikt::mensi, x - 1, x + 1);
        }
    }
    ASSERT_EQ(z.pocet(), n);
    EXPECT_FALSE(z.bez_pameti());
    for (int x = 0; x < n; ++x) {
        const krok &s = z[x];
        ASSERT_EQ(s.i, x) << "step " << x;
        if (x % 3 == 0)
            EXPECT_TRUE(s.co == druh::usek && s.j == x + 1 && s.klic == x % 1000 && s.pozice == x + 2) << x;
        else if (x % 3 == 1)
            EXPECT_TRUE(s.co == druh::vymena && s.j == x + 5) << x;
        else
            EXPECT_TRUE(s.co == druh::kandidat && s.vetsich == x + 7 && s.min == x - 1 && s.max == x + 1) << x;
    }
    EXPECT_EQ(pocty.pocet(), 0);
    EXPECT_EQ(pocty.vymen_celkem(), z.vymen_celkem());
}

TEST(Kroky, RozdelOnEveryOrderOfSmallArrays) {
    pametova_konzole konzole;
    kazde_poradi(8, [](const std::vector<int> &klice) {
        int n = static_cast<int>(klice.size());
        for (int k = -1; k <= n + 2; ++k) {
            for (pravidlo_pivotu rule : PRAVIDLA) {
                over_rozdel(klice, k, rule, static_cast<std::uint32_t>(k + 7));
                // (Said after the first failure, not traced before each of
                // the 2.8 million cases: under an emulator the traces' text
                // was most of the test's time.)
                if (testing::Test::HasFailure()) {
                    ADD_FAILURE() << "keys " << testing::PrintToString(klice) << " k " << k << " rule "
                                  << nazvy_pravidel[static_cast<int>(rule)];
                    return false;
                }
            }
        }
        return true;
    });
    EXPECT_EQ(konzole.vypsano(), "") << "a read strayed outside the array";
}

// Every rule on random arrays of up to 64 keys, each k asked in turn on the
// order the one before left.
TEST(Kroky, RozdelEveryRuleOnRandomArraysUpTo64Keys) {
    pametova_konzole konzole;
    std::mt19937 g(31);
    for (int pokus = 0; pokus < 2000 && !testing::Test::HasFailure(); ++pokus) {
        int n = 1 + static_cast<int>(g() % 64);
        pravidlo_pivotu rule = PRAVIDLA[pokus % std::size(PRAVIDLA)];
        polozky p(n);
        napln(p, nahodne_klice(g, n));
        for (int q = 0; q < 4; ++q) {
            int k = 1 + static_cast<int>(g() % static_cast<unsigned>(n));
            std::uint32_t seed = g();
            SCOPED_TRACE("keys " + testing::PrintToString(obsah(p)) + " k " + std::to_string(k) + " rule " +
                         nazvy_pravidel[static_cast<int>(rule)]);
            over_rozdel(obsah(p), k, rule, seed);
            volba_pivotu v{rule, seed};
            rozdel(&p, k, nullptr, v);
        }
    }
    EXPECT_EQ(konzole.vypsano(), "") << "a read strayed outside the array";
}

// Ten keys from the whole 16-bit range, asked in turn, each question on the
// order the one before left.
TEST(Kroky, RozdelOnRandomTenKeyArrays) {
    pametova_konzole konzole;
    std::mt19937 g(20261224);
    std::uniform_int_distribution<int> dk(-1, 12);
    for (int pokus = 0; pokus < 3000 && !testing::Test::HasFailure(); ++pokus) {
        polozky p(pocet_klicu);
        napln(p, nahodne_klice(g, pocet_klicu));
        for (int q = 0; q < 6; ++q) {
            int k = dk(g);
            SCOPED_TRACE("keys " + testing::PrintToString(obsah(p)) + " k " + std::to_string(k));
            over_rozdel(obsah(p), k);
            rozdel(&p, k);
        }
    }
    EXPECT_EQ(konzole.vypsano(), "");
}

// k_max's steps for k on `klice`: one step for each position scanned, in
// order; a key outside the window is only passed over; a counted key's
// verdict agrees with its count and narrows the window on the right side,
// and the window keeps the answer; the scan stops at the answer; the
// comparisons are what was done.
void over_k_max(const std::vector<int> &klice, int k) {
    int n = static_cast<int>(klice.size());
    polozky p(n), pocitany(n);
    napln(p, klice);
    napln(pocitany, klice);
    zaznam_kroku z;
    int m = k_max(&p, k, z);
    EXPECT_EQ(m, k_max(&p, k));
    bool je_odpoved = k >= 1 && k <= n;
    int odpoved = je_odpoved ? kty_nejvetsi(klice, k) : 0;

    int min = -32769, max = 32768;
    EXPECT_EQ(z.pocet(), m == -1 ? n : m + 1);
    {
        int x = 0;
        na_kroku kde{x};
        for (; x < z.pocet(); ++x) {
            const krok &s = z[x];
            ASSERT_EQ(s.i, x);
            int klic = klice[static_cast<std::size_t>(x)];
            EXPECT_EQ(s.klic, klic);
            if (s.co == druh::mimo_okno) {
                EXPECT_TRUE(klic <= min || klic >= max);
                continue;
            }
            ASSERT_EQ(s.co, druh::kandidat);
            EXPECT_TRUE(min < klic && klic < max);
            int vetsich = static_cast<int>(std::count_if(klice.begin(), klice.end(), [&](int h) { return h > klic; }));
            switch (s.jak) {
            case verdikt::je_to_on:
                EXPECT_EQ(s.vetsich, vetsich);
                EXPECT_EQ(s.vetsich, k - 1);
                EXPECT_EQ(x, m) << "the answer is the last step";
                break;
            case verdikt::mensi:
                EXPECT_EQ(s.vetsich, vetsich);
                EXPECT_LT(s.vetsich, k - 1);
                max = klic;
                break;
            case verdikt::vetsi:
                // counting stops once it has passed k
                EXPECT_LE(s.vetsich, vetsich);
                EXPECT_GT(s.vetsich + 1, k);
                min = klic;
                break;
            }
            if (s.jak != verdikt::je_to_on) {
                EXPECT_EQ(s.min, min);
                EXPECT_EQ(s.max, max);
            }
            if (je_odpoved && s.jak != verdikt::je_to_on) {
                EXPECT_TRUE(min < odpoved && odpoved < max) << "the window lost the answer";
            }
        }
    }
    EXPECT_EQ(z.vymen_celkem(), 0);

    // Each position's key is read once, and each comparison reads one more.
    pocitane_pole a{pocitany};
    pocitadlo c;
    EXPECT_EQ(k_max_po_krocich(&a, k, c), m);
    int pozic = m == -1 ? n : m + 1;
    EXPECT_EQ(c.porovnano, a.cteni - pozic);
    EXPECT_EQ(z.porovnani_celkem(), c.porovnano);
}

TEST(Kroky, KMaxOnEveryOrderOfSmallArrays) {
    pametova_konzole konzole;
    kazde_poradi(8, [](const std::vector<int> &klice) {
        int n = static_cast<int>(klice.size());
        for (int k : {-32768, -1, 0, 1, 2, n - 1, n, n + 1, n + 2, 32767}) {
            over_k_max(klice, k);
            if (testing::Test::HasFailure()) {
                ADD_FAILURE() << "keys " << testing::PrintToString(klice) << " k " << k;
                return false;
            }
        }
        return true;
    });
    EXPECT_EQ(konzole.vypsano(), "");
}

TEST(Kroky, KMaxOnRandomTenKeyArrays) {
    pametova_konzole konzole;
    std::mt19937 g(1224);
    std::uniform_int_distribution<int> dk(-1, 12);
    for (int pokus = 0; pokus < 3000 && !testing::Test::HasFailure(); ++pokus) {
        std::vector<int> klice = nahodne_klice(g, pocet_klicu);
        int k = dk(g);
        SCOPED_TRACE("keys " + testing::PrintToString(klice) + " k " + std::to_string(k));
        over_k_max(klice, k);
    }
    EXPECT_EQ(konzole.vypsano(), "");
}

} // namespace
