// The item array, the listing and the prompt for k.

#include <gtest/gtest.h>

#include "smrt.h"

#include <string>
#include <vector>

#include "dialog.h"
#include "klice.h"
#include "pametova_konzole.h"
#include "prvky.h"

using namespace dialog;

namespace {

TEST(Polozky, StartsZeroedAndReadsOnlyInside) {
    pametova_konzole k;
    polozky p(pocet_klicu);
    EXPECT_EQ(p.pocet(), pocet_klicu);
    EXPECT_EQ(obsah(p), std::vector<int>(pocet_klicu, 0));
    napln(p, {5, 3, 8, 1, 9, 2, 7, 4, 6, 10});
    // Forgets what has been printed so far, so each row below is compared with its own output
    // only.
    k.zapomen();

    // Pairs the last position inside with the first one outside at either end (0 and -1, 9 and
    // 10), then adds the 16-bit extremes. A read outside returns 0 and prints the message; a read
    // inside prints nothing.
    struct { int i; int hodnota; bool hlaseni; } tab[] = {
        {0, 5, false}, {9, 10, false}, {-1, 0, true}, {10, 0, true},
        {-32768, 0, true}, {32767, 0, true},
    };
    // Both reads go through a const reference, so they have to stay const members.
    const polozky &jen_cteni = p;
    for (auto &t : tab) {
        SCOPED_TRACE(t.i);
        EXPECT_EQ(jen_cteni.getHodnota(t.i), t.hodnota);
        EXPECT_EQ(k.vypsano(), t.hlaseni ? MIMO_POLE : "");
        k.zapomen();
        EXPECT_EQ(jen_cteni.klic(t.i), t.hodnota);
        EXPECT_EQ(k.vypsano(), t.hlaseni ? MIMO_POLE : "");
        k.zapomen();
    }
}

TEST(Polozky, StoreAndKeyTestLookOnlyBeforeThePosition) {
    // Marks a row whose key test must be skipped; it cannot be mistaken for a result, which is 0
    // or 1.
    const int NELZE = -1; // zkus_klic is not defined there
    struct {
        const char *jak;
        int ii;
        int h;
        int ulozeni;   // what setHodnota returns
        int test;      // what zkus_klic says beforehand
        std::vector<int> potom;
    } tab[] = {
        {"new key", 3, 4, 1, 1, {5, 3, 8, 4, 0, 9}},
        {"repeats an earlier key, kept anyway", 3, 3, 0, 0, {5, 3, 8, 3, 0, 9}},
        {"later positions are not compared", 3, 9, 1, 1, {5, 3, 8, 9, 0, 9}},
        {"overwriting itself is no repeat", 2, 8, 1, 1, {5, 3, 8, 0, 0, 9}},
        {"position 0 is always new", 0, 9, 1, 1, {9, 3, 8, 0, 0, 9}},
        {"past the end: nothing stored, the test sees all", 6, 9, 0, 0, {5, 3, 8, 0, 0, 9}},
        {"past the end, a key nobody holds", 6, 7, 0, 1, {5, 3, 8, 0, 0, 9}},
        {"before the start: nothing stored", -1, 7, 0, NELZE, {5, 3, 8, 0, 0, 9}},
    };
    // The result 0 from setHodnota covers two cases. Key 3 at position 3 is stored but repeats
    // position 1; key 7 at position 6 is not stored at all, though zkus_klic said 1 beforehand.
    // Key 9 at position 3 gives 1, because the 9 already at position 5 lies after it.
    for (auto &t : tab) {
        SCOPED_TRACE(t.jak);
        pametova_konzole k;
        polozky p(6);
        napln(p, {5, 3, 8, 0, 0, 9});
        if (t.test != NELZE) {
            EXPECT_EQ(p.zkus_klic(t.ii, t.h), t.test);
        }
        EXPECT_EQ(p.setHodnota(t.ii, static_cast<thodnota>(t.h)), t.ulozeni);
        EXPECT_EQ(obsah(p), t.potom);
        EXPECT_EQ(k.vypsano(), "");
    }
    // Nothing stands before position 0, so even 0 counts as new, though the fresh array is full of
    // zeros.
    polozky p(4);
    for (int kk : {-32768, 0, 5, 32767})
        EXPECT_EQ(p.zkus_klic(0, kk), 1) << kk;
}

// A move of a key (as in an exchange) stores without the key test, and
// nothing outside the array.
TEST(Polozky, MovingAKeyStoresOnlyInside) {
    pametova_konzole k;
    polozky p(4);
    napln(p, {5, 3, 8, 1});
    p.uloz(1, 5);
    EXPECT_EQ(obsah(p), (std::vector<int>{5, 5, 8, 1})) << "a repeat is stored: no test";
    // -1 and 4 are the nearest positions outside four items. Unlike a read, a store there stays
    // silent.
    for (int ii : {-1, 4, 32767}) {
        p.uloz(ii, 9);
        EXPECT_EQ(obsah(p), (std::vector<int>{5, 5, 8, 1})) << ii;
    }
    EXPECT_EQ(k.vypsano(), "");
}

TEST(Pis, OneLineOfCommaSeparatedKeys) {
    pametova_konzole k;
    polozky p(pocet_klicu);
    // Holds both ends of the 16-bit range and another negative key; no comma may follow the last
    // one.
    napln(p, {-32768, 3, 0, 1, 32767, 2, -7, 4, 6, 10});
    pis(&p);
    EXPECT_EQ(k.vypsano(), "-32768,3,0,1,32767,2,-7,4,6,10\n");
}

TEST(Pocetp, PromptsAndReadsOneNumberAtATime) {
    struct {
        const char *jak;
        std::string odpovedi;
        std::vector<int> cekam;
        std::string vypsano;
    } tab[] = {
        {"two replies on one line", "3 7\n", {3, 7, -1}, VYZVA + VYZVA + VYZVA + "\n"},
        {"empty lines are skipped without a new prompt", "\n\n  \n4\n", {4}, VYZVA},
        {"a reply that is no number drops its line and asks again", "abc 9\n5\n", {5},
         VYZVA + VYZVA},
        {"a lone sign drops its line too", "- 9\n+\n5\n", {5}, VYZVA + VYZVA + VYZVA},
        {"junk after a number goes with its line", "3x 4\n6\n", {3, 6}, VYZVA + VYZVA + VYZVA},
        {"16-bit wrapping: 65535 is -1", "65535\n", {-1}, VYZVA},
        {"end of input reads as -1 after a line end", "", {-1}, VYZVA + "\n"},
        {"end of input inside junk", "x", {-1}, VYZVA + VYZVA + "\n"},
    };
    // Every call prompts once, and once more for each line it drops. With "3x 4" and then "6", the
    // first call takes 3; the second meets x, drops the rest of that line, prompts again and takes
    // 6, which makes three prompts.
    for (auto &t : tab) {
        SCOPED_TRACE(t.jak);
        pametova_konzole k(t.odpovedi);
        std::vector<int> dostal;
        // Makes exactly as many calls as there are expected values, since one more call would add
        // a prompt.
        for (std::size_t i = 0; i < t.cekam.size(); ++i)
            dostal.push_back(pocetp());
        EXPECT_EQ(dostal, t.cekam);
        EXPECT_EQ(k.vypsano(), t.vypsano);
    }
}

TEST(PolozkyDeathTest, BrokenPreconditionsStopAtTheCaller) {
    if (const char *proc = bez_testu_smrti())
        GTEST_SKIP() << proc;
    polozky p(6);
    EXPECT_DEATH(p.zkus_klic(-1, 0), "position outside");
    // Position 6, one past the last item, is allowed, as the table above shows; 7 is the first one
    // refused.
    EXPECT_DEATH(p.zkus_klic(7, 0), "position outside");
    polozky zadna(0);
    EXPECT_DEATH(cti(soubor_klicu, &zadna), "room for the file's keys");
}

} // namespace
