// The misconceived variants of both routines (rozdel/omyly_rozdelu.h,
// poradi/omyly_poradi.h): each is a misconception a learner's moves can show,
// its moves differing from the routine's on the example keys; and each
// ends, inside the array, on any keys, any k and any rule.

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "klice.h"
#include "kroky.h"
#include "omyly_poradi.h"
#include "omyly_rozdelu.h"
#include "poradi.h"
#include "rozdel.h"

namespace {

using druh = zaznam_kroku::druh;

const std::vector<int> PRIKLAD = {5, 3, 8, 1, 9, 2, 7, 4, 6, 10};
const pravidlo_pivotu PRAVIDLA[] = {pravidlo_pivotu::k, pravidlo_pivotu::stred, pravidlo_pivotu::prvni,
                                    pravidlo_pivotu::median3, pravidlo_pivotu::nahodny, pravidlo_pivotu::mediany};

// The moves of an answer, as a learner makes them in the exercise: each
// exchange, each round's end (which way the search goes on), each verdict
// of the rank scan; the rounds themselves are given, and are no move.
std::vector<std::string> tahy(const zaznam_kroku &z) {
    std::vector<std::string> r;
    for (int x = 0; x < z.pocet(); ++x) {
        const auto &s = z[x];
        switch (s.co) {
        case druh::usek:
        case druh::mediany:
            break;
        case druh::vymena:
            r.push_back("vymena " + std::to_string(s.i) + " " + std::to_string(s.j));
            break;
        case druh::konec_kola:
            r.push_back(std::string("konec ") + (s.vpravo ? "vpravo" : "") + (s.vlevo ? "vlevo" : ""));
            break;
        case druh::kandidat:
            r.push_back("kandidat " + std::to_string(s.i) + " " + std::to_string(static_cast<int>(s.jak)));
            break;
        case druh::mimo_okno:
            r.push_back("mimo " + std::to_string(s.i));
            break;
        }
    }
    return r;
}

// An array whose reads and writes outside it throw: a variant that would
// leave the array fails the test where it does, rather than read on.
struct hlidane_pole {
    polozky &p;
    int pocet() const { return p.pocet(); }
    thodnota getHodnota(int i) const {
        if (i < 0 || i >= p.pocet())
            throw std::out_of_range("a read at " + std::to_string(i));
        return p.getHodnota(i);
    }
    int klic(int i) const { return getHodnota(i); }
    void uloz(int i, thodnota h) {
        if (i < 0 || i >= p.pocet())
            throw std::out_of_range("a write at " + std::to_string(i));
        p.uloz(i, h);
    }
};

// Every position a step names lies in the array, and every window of a
// round in it too.
void vPoli(const zaznam_kroku &z, int n) {
    for (int x = 0; x < z.pocet(); ++x) {
        const auto &s = z[x];
        if (s.co == druh::konec_kola)
            continue; // (where the scans stopped: the routine's, too, one past)
        EXPECT_TRUE(0 <= s.i && s.i < n) << "step " << x << ": position " << s.i;
        if (s.co == druh::usek || s.co == druh::vymena) {
            EXPECT_TRUE(0 <= s.j && s.j < n) << "step " << x << ": position " << s.j;
        }
    }
}

std::vector<std::string> tahyRozdelu(const std::vector<int> &klice, int k, pravidlo_pivotu pravidlo, const omyl_rozdel *co) {
    polozky p(static_cast<int>(klice.size()));
    napln(p, klice);
    hlidane_pole h{p};
    zaznam_kroku z;
    volba_pivotu v;
    v.pravidlo = pravidlo;
    v.stav = 7;
    if (co)
        rozdel_s_omylem(*co, &h, k, z, v);
    else
        rozdel_po_krocich(&p, k, z, v);
    vPoli(z, p.pocet());
    return tahy(z);
}

std::vector<std::string> tahyPoradi(const std::vector<int> &klice, int k, const omyl_poradi *co) {
    polozky p(static_cast<int>(klice.size()));
    napln(p, klice);
    hlidane_pole h{p};
    zaznam_kroku z;
    if (co)
        k_max_s_omylem(*co, &h, k, z);
    else
        k_max_po_krocich(&p, k, z);
    vPoli(z, p.pocet());
    return tahy(z);
}

const omyl_rozdel OMYLY_ROZDELU[] = {omyl_rozdel::rovne_projde, omyl_rozdel::bez_posunu, omyl_rozdel::zla_strana,
                                     omyl_rozdel::nejmensi, omyl_rozdel::pozice_k, omyl_rozdel::pivot_znovu};
const omyl_poradi OMYLY_PORADI[] = {omyl_poradi::vetsi_rovno, omyl_poradi::bez_okna, omyl_poradi::prohozene,
                                    omyl_poradi::mimo_pocita};

// The table names each variant, in the order of its enum, once.
TEST(Omyly, TheTablesNameEachVariantOnce) {
    static_assert(std::size(omyly_rozdel) == std::size(OMYLY_ROZDELU));
    static_assert(std::size(omyly_poradi) == std::size(OMYLY_PORADI));
    for (std::size_t a = 0; a < std::size(omyly_rozdel); ++a)
        for (std::size_t b = a + 1; b < std::size(omyly_rozdel); ++b)
            EXPECT_NE(std::string(omyly_rozdel[a].nazev), omyly_rozdel[b].nazev);
    for (std::size_t a = 0; a < std::size(omyly_poradi); ++a)
        for (std::size_t b = a + 1; b < std::size(omyly_poradi); ++b)
            EXPECT_NE(std::string(omyly_poradi[a].nazev), omyly_poradi[b].nazev);
}

// Each variant of rozdel, under every rule, makes a move the routine does
// not for some k on the example keys: a learner on them can show it.
TEST(Omyly, EachVariantOfRozdelShowsOnTheExampleKeys) {
    for (std::size_t v = 0; v < std::size(OMYLY_ROZDELU); ++v) {
        for (pravidlo_pivotu pravidlo : PRAVIDLA) {
            int ruznych = 0;
            for (int k = 1; k <= static_cast<int>(PRIKLAD.size()); ++k)
                ruznych += tahyRozdelu(PRIKLAD, k, pravidlo, &OMYLY_ROZDELU[v]) != tahyRozdelu(PRIKLAD, k, pravidlo, nullptr);
            EXPECT_GT(ruznych, 0) << omyly_rozdel[v].nazev << ", rule " << nazvy_pravidel[static_cast<int>(pravidlo)];
        }
    }
}

TEST(Omyly, EachVariantOfPoradiShowsOnTheExampleKeys) {
    for (std::size_t v = 0; v < std::size(OMYLY_PORADI); ++v) {
        int ruznych = 0;
        for (int k = 1; k <= static_cast<int>(PRIKLAD.size()); ++k)
            ruznych += tahyPoradi(PRIKLAD, k, &OMYLY_PORADI[v]) != tahyPoradi(PRIKLAD, k, nullptr);
        EXPECT_GT(ruznych, 0) << omyly_poradi[v].nazev;
    }
}

// Any keys (none to 70), any k (out of range too), every rule: each
// variant ends, and names only positions in the array (the sanitizers'
// builds also check every read and write).
TEST(Omyly, EachVariantEndsInsideTheArrayOnAnyInput) {
    std::mt19937 g(2027);
    for (int pokus = 0; pokus < 300; ++pokus) {
        const int n = pokus % 71;
        const std::vector<int> klice = nahodne_klice(g, n);
        for (int k = -1; k <= n + 1; ++k) {
            for (const omyl_rozdel &co : OMYLY_ROZDELU)
                tahyRozdelu(klice, k, PRAVIDLA[static_cast<std::size_t>(pokus) % std::size(PRAVIDLA)], &co);
            for (const omyl_poradi &co : OMYLY_PORADI)
                tahyPoradi(klice, k, &co);
        }
        if (testing::Test::HasFailure())
            FAIL() << "keys: " << n << ", try " << pokus;
    }
}

} // namespace
