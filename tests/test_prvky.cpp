#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pametova_konzole.h"
#include "prvky.h"

namespace {

void napln(polozky &p, const std::vector<int> &klice) {
    for (std::size_t i = 0; i < klice.size(); ++i)
        p.setHodnota(static_cast<int>(i), static_cast<thodnota>(klice[i]));
}

std::vector<int> obsah(polozky &p) {
    std::vector<int> r;
    for (int i = 0; i < p.pocet(); ++i)
        r.push_back(p.klic(i));
    return r;
}

TEST(Polozky, StartsZeroedAndReadsOnlyInside) {
    pametova_konzole k;
    polozky p(10);
    EXPECT_EQ(p.pocet(), 10);
    EXPECT_EQ(obsah(p), std::vector<int>(10, 0));
    napln(p, {5, 3, 8, 1, 9, 2, 7, 4, 6, 10});
    k.zapomen();

    struct { int i; int hodnota; bool hlaseni; } tab[] = {
        {0, 5, false}, {9, 10, false}, {-1, 0, true}, {10, 0, true},
        {-32768, 0, true}, {32767, 0, true},
    };
    for (auto &t : tab) {
        SCOPED_TRACE(t.i);
        EXPECT_EQ(p.getHodnota(t.i), t.hodnota);
        EXPECT_EQ(k.vypsano(), t.hlaseni ? "Cteni mimo pole\n" : "");
        k.zapomen();
        EXPECT_EQ(p.klic(t.i), t.hodnota);
        EXPECT_EQ(k.vypsano(), t.hlaseni ? "Cteni mimo pole\n" : "");
        k.zapomen();
    }
}

TEST(Polozky, StoreTellsWhetherTheKeyIsNewBeforeIt) {
    struct {
        const char *jak;
        int ii;
        int h;
        int vysledek;
        std::vector<int> potom;
    } tab[] = {
        {"new key", 3, 4, 1, {5, 3, 8, 4, 0, 9}},
        {"repeats an earlier key, kept anyway", 3, 3, 0, {5, 3, 8, 3, 0, 9}},
        {"later positions are not compared", 3, 9, 1, {5, 3, 8, 9, 0, 9}},
        {"overwriting itself is no repeat", 2, 8, 1, {5, 3, 8, 0, 0, 9}},
        {"position 0 is always new", 0, 9, 1, {9, 3, 8, 0, 0, 9}},
        {"past the end: nothing stored", 6, 7, 0, {5, 3, 8, 0, 0, 9}},
        {"before the start: nothing stored", -1, 7, 0, {5, 3, 8, 0, 0, 9}},
    };
    for (auto &t : tab) {
        SCOPED_TRACE(t.jak);
        pametova_konzole k;
        polozky p(6);
        napln(p, {5, 3, 8, 0, 0, 9});
        EXPECT_EQ(p.setHodnota(t.ii, static_cast<thodnota>(t.h)), t.vysledek);
        EXPECT_EQ(obsah(p), t.potom);
        EXPECT_EQ(k.vypsano(), "");
    }
}

TEST(Polozky, KeyTestLooksOnlyBeforeThePosition) {
    polozky p(4);
    napln(p, {5, 3, 8, 1});
    for (int k : {-32768, 0, 5, 32767})
        EXPECT_EQ(p.zkus_klic(0, k), 1);
    EXPECT_EQ(p.zkus_klic(1, 5), 0);
    EXPECT_EQ(p.zkus_klic(2, 8), 1);
    EXPECT_EQ(p.zkus_klic(4, 1), 0);
    EXPECT_EQ(p.zkus_klic(4, 2), 1);
}

TEST(Pis, OneLineOfCommaSeparatedKeys) {
    pametova_konzole k;
    polozky p(10);
    napln(p, {-32768, 3, 0, 1, 32767, 2, -7, 4, 6, 10});
    pis(&p);
    EXPECT_EQ(k.vypsano(), "-32768,3,0,1,32767,2,-7,4,6,10\n");
}

// Each scan's result: a number, "no number here" or the end of the data.
struct sken {
    int r;
    int h = 0;
};

std::vector<sken> skenuj_vse(vstup &v) {
    std::vector<sken> r;
    for (;;) {
        thodnota h = 4321;
        int x = skenuj_cislo(v, h);
        if (x == 0) {
            EXPECT_EQ(h, 4321) << "a failed scan must leave the number alone";
            r.push_back({0});
            v.posun(); // step over the offending byte to go on
        } else if (x < 0) {
            r.push_back({-1});
            return r;
        } else {
            r.push_back({1, h});
        }
    }
}

bool operator==(const sken &a, const sken &b) { return a.r == b.r && a.h == b.h; }

void PrintTo(const sken &s, std::ostream *o) {
    *o << (s.r == 1 ? "num " + std::to_string(s.h) : s.r == 0 ? "none" : "end");
}

const sken KONEC{-1}, NIC{0};

TEST(Skener, DecimalNumbersAsInTheKeyFile) {
    struct {
        std::string vstup;
        bool textovy;
        std::vector<sken> cekam;
    } tab[] = {
        {"", false, {KONEC}},
        {" \t\n\v\f\r ", false, {KONEC}},
        {"5 3\n8", false, {{1, 5}, {1, 3}, {1, 8}, KONEC}},
        {"+7 -0 -32768 32767", false, {{1, 7}, {1, 0}, {1, -32768}, {1, 32767}, KONEC}},
        // only the low 16 bits are kept, however long the numeral
        {"40000 65536 65535 -32769 70000", false,
         {{1, -25536}, {1, 0}, {1, -1}, {1, 32767}, {1, 4464}, KONEC}},
        {"123456789012345678901234567890 -123456789012345678901234567890", false,
         {{1, 2770}, {1, -2770}, KONEC}},
        // a number ends at the first byte that is not a digit
        {"12ab", false, {{1, 12}, NIC, NIC, KONEC}},
        {"1-2+3", false, {{1, 1}, {1, -2}, {1, 3}, KONEC}},
        // a sign is only part of a number when a digit follows it
        {"- 5", false, {NIC, {1, 5}, KONEC}},
        {"+-5", false, {NIC, {1, -5}, KONEC}},
        {"-", false, {NIC, KONEC}},
        {"5,3", false, {{1, 5}, NIC, {1, 3}, KONEC}},
        // text mode: carriage returns vanish, 0x1A ends the data
        {"1\r2\r\n3", true, {{1, 12}, {1, 3}, KONEC}},
        {"1\r2", false, {{1, 1}, {1, 2}, KONEC}},
        {"1 2\x1a 3 4", true, {{1, 1}, {1, 2}, KONEC}},
        {"1 2\x1a 3", false, {{1, 1}, {1, 2}, NIC, {1, 3}, KONEC}},
        {std::string("7\0 8", 4), false, {{1, 7}, NIC, {1, 8}, KONEC}},
    };
    for (auto &t : tab) {
        SCOPED_TRACE(testing::PrintToString(t.vstup));
        vstup v(t.vstup.data(), t.vstup.size(), t.textovy);
        EXPECT_EQ(skenuj_vse(v), t.cekam);
    }
}

TEST(Skener, ReadsAcrossBufferRefills) {
    // the sign and its digit fall either side of a refill; the numeral is
    // longer than the reader's buffer
    std::string s = std::string(4095, ' ') + "-5 " + std::string(10000, '9') + "1 2";
    vstup v(s.data(), s.size(), false);
    // 99...991 is 10^10001 - 9, and 10^16 is a multiple of 2^16: so -9
    EXPECT_EQ(skenuj_vse(v), (std::vector<sken>{{1, -5}, {1, -9}, {1, 2}, KONEC}));
    EXPECT_EQ(v.precteno(), s.size());
}

TEST(Skener, LeavesTheStoppingByteUnread) {
    std::string s = "  42x";
    vstup v(s.data(), s.size(), false);
    thodnota h;
    ASSERT_EQ(skenuj_cislo(v, h), 1);
    EXPECT_EQ(v.precteno(), 4u);
    EXPECT_EQ(v.znak(), 'x');
    ASSERT_EQ(skenuj_cislo(v, h), 0);
    EXPECT_EQ(v.precteno(), 4u);
}

const std::string VYZVA = "\n Zadej k-ty nejvetsi prvek (-1 pro ukonceni):";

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
        {"junk after a number goes with its line", "3x 4\n6\n", {3, 6}, VYZVA + VYZVA + VYZVA},
        {"16-bit wrapping: 65535 is -1", "65535\n", {-1}, VYZVA},
        {"end of input reads as -1 after a line end", "", {-1}, VYZVA + "\n"},
        {"end of input inside junk", "x", {-1}, VYZVA + VYZVA + "\n"},
    };
    for (auto &t : tab) {
        SCOPED_TRACE(t.jak);
        pametova_konzole k(t.odpovedi);
        std::vector<int> dostal;
        for (std::size_t i = 0; i < t.cekam.size(); ++i)
            dostal.push_back(pocetp());
        EXPECT_EQ(dostal, t.cekam);
        EXPECT_EQ(k.vypsano(), t.vypsano);
    }
}

TEST(Vystup, FormatsIntegersAndSurvivesLongText) {
    std::string s;
    {
        vystup o(&s);
        for (long n : {0L, -1L, 32767L, -32768L, 1234567890L})
            o.cislo(n), o.text(" ");
        o.text(std::string(20000, 'a').c_str());
    }
    EXPECT_EQ(s, "0 -1 32767 -32768 1234567890 " + std::string(20000, 'a'));
}

} // namespace
