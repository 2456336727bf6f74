// The console layer: the "%d" scanner, the byte reader under it and the
// buffered writer.

#include <gtest/gtest.h>

#include "smrt.h"

#include <memory>
#include <string>
#include <vector>

#include "konzole.h"
#include "pametova_konzole.h"

namespace {

// Each scan's result: a number, "no number here" or the end of the data.
struct sken {
    int r;
    int h = 0;
};

// Scans to the end; after a failed scan, steps over the byte that stopped it.
std::vector<sken> skenuj_vse(vstup &v) {
    std::vector<sken> r;
    for (;;) {
        std::int16_t h = 4321;
        int x = skenuj_cislo(v, h);
        if (x == 0) {
            EXPECT_EQ(h, 4321) << "a failed scan must leave the number alone";
            r.push_back({0});
            if (v.znak() >= 0)
                v.posun();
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
    const druh_cteni B = druh_cteni::bajty, Z = druh_cteni::znacka, T = druh_cteni::text;
    struct {
        std::string vstup;
        druh_cteni druh;
        std::vector<sken> cekam;
    } tab[] = {
        {"", B, {KONEC}},
        {" \t\n\v\f\r ", B, {KONEC}},
        {"5 3\n8", B, {{1, 5}, {1, 3}, {1, 8}, KONEC}},
        {"+7 -0 -32768 32767", B, {{1, 7}, {1, 0}, {1, -32768}, {1, 32767}, KONEC}},
        // only the low 16 bits are kept, however long the numeral
        {"40000 65536 65535 -32769 70000", B,
         {{1, -25536}, {1, 0}, {1, -1}, {1, 32767}, {1, 4464}, KONEC}},
        {"123456789012345678901234567890 -123456789012345678901234567890", B,
         {{1, 2770}, {1, -2770}, KONEC}},
        // a number ends at the first byte that is not a digit
        {"12ab", B, {{1, 12}, NIC, NIC, KONEC}},
        {"1-2+3", B, {{1, 1}, {1, -2}, {1, 3}, KONEC}},
        // a lone sign is consumed by the failed scan; the byte after it stays
        {"- 5", B, {NIC, {1, 5}, KONEC}},
        {"+-5", B, {NIC, {1, 5}, KONEC}},
        {"-", B, {NIC, KONEC}},
        {"5,3", B, {{1, 5}, NIC, {1, 3}, KONEC}},
        // text mode: carriage returns vanish, 0x1A ends the data
        {"1\r2\r\n3", T, {{1, 12}, {1, 3}, KONEC}},
        {"1\r2", B, {{1, 1}, {1, 2}, KONEC}},
        {"1 2\x1a 3 4", T, {{1, 1}, {1, 2}, KONEC}},
        {"1 2\x1a 3", B, {{1, 1}, {1, 2}, NIC, {1, 3}, KONEC}},
        {std::string("7\0 8", 4), B, {{1, 7}, NIC, {1, 8}, KONEC}},
        // standard input: a mark at the start is no reply, and after a
        // UTF-16 one each character is its byte; the text rules do not apply
        {"\xEF\xBB\xBF" "3 7", Z, {{1, 3}, {1, 7}, KONEC}},
        {"\xEF\xBB\xBF" "3", B, {NIC, NIC, NIC, {1, 3}, KONEC}},
        {"3 \xEF\xBB\xBF" "7", Z, {{1, 3}, NIC, NIC, NIC, {1, 7}, KONEC}},
        {std::string("\xFF\xFE" "3\0\r\0" "1\0\r\0" "0\0\x1a\0" "4\0", 16), Z,
         {{1, 3}, {1, 1}, {1, 0}, NIC, {1, 4}, KONEC}},
        {std::string("\xFE\xFF\0" "1\0" "2\x30\x33", 8), Z, {{1, 12}, NIC, KONEC}},
    };
    for (auto &t : tab) {
        SCOPED_TRACE(testing::PrintToString(t.vstup));
        vstup v(t.vstup.data(), t.vstup.size(), t.druh);
        EXPECT_EQ(skenuj_vse(v), t.cekam);
    }
}

TEST(Skener, AFailedScanLeavesTheStoppingByteUnread) {
    struct {
        std::string vstup;
        int r;
        std::uint64_t precteno;
    } tab[] = {
        {"  42x", 1, 4}, {"  x", 0, 2}, {" -x", 0, 2}, {"+\n5", 0, 1}, {"-", 0, 1}, {"  ", -1, 2},
    };
    for (auto &t : tab) {
        SCOPED_TRACE(testing::PrintToString(t.vstup));
        vstup v(t.vstup.data(), t.vstup.size(), druh_cteni::bajty);
        std::int16_t h;
        EXPECT_EQ(skenuj_cislo(v, h), t.r);
        EXPECT_EQ(v.precteno(), t.precteno);
    }
}

TEST(Skener, ReadsAcrossBufferRefills) {
    // the sign and its digit fall either side of a refill; the numeral is
    // longer than the reader's buffer
    std::string s = std::string(vstup::max_pohled - 1, ' ') + "-5 " + std::string(10000, '9') + "1 2";
    vstup v(s.data(), s.size(), druh_cteni::bajty);
    // 99...991 is 10^10001 - 9, and 10^16 is a multiple of 2^16: so -9
    EXPECT_EQ(skenuj_vse(v), (std::vector<sken>{{1, -5}, {1, -9}, {1, 2}, KONEC}));
    EXPECT_EQ(v.precteno(), s.size());
}

// Bytes already seen but not consumed must survive the refill that a
// further look-ahead needs, wherever the consumed part ends.
TEST(Vstup, LookAheadSurvivesRefills) {
    std::string s;
    for (int i = 0; i < 3 * static_cast<int>(vstup::max_pohled) + 17; ++i)
        s += static_cast<char>(i % 251);
    vstup v(s.data(), s.size(), druh_cteni::bajty);
    std::size_t pos = 0;
    for (std::size_t krok : {1, 4000, 95, 2, 4095, 1000, 3000, 4096}) {
        for (std::size_t o : {std::size_t{0}, std::size_t{1}, std::size_t{2000}, vstup::max_pohled - 1}) {
            SCOPED_TRACE("at " + std::to_string(pos) + ", " + std::to_string(o) + " ahead");
            int cekam = pos + o < s.size() ? static_cast<unsigned char>(s[pos + o]) : -1;
            EXPECT_EQ(v.znak(o), cekam);
        }
        if (v.znak(krok - 1) < 0)
            break;
        v.posun(krok);
        pos += krok;
    }
    EXPECT_GT(pos, 2 * vstup::max_pohled);
}

TEST(Vystup, FormatsIntegersAndSurvivesLongText) {
    std::string s;
    {
        vystup o(do_retezce, &s);
        for (int n : {0, 7, -1, 10, 99, 100, 32767, -32768, 1234567890, -2147483647 - 1})
            o.cislo(n), o.text(" ");
        o.retezec(std::string(20000, 'a').c_str());
        // numbers written across a full buffer arrive whole, with and
        // without a separator
        for (int i = 0; i < 3000; ++i)
            o.cislo(-12345), o.cislo(i, ',');
    }
    std::string cekam = "0 7 -1 10 99 100 32767 -32768 1234567890 -2147483648 " + std::string(20000, 'a');
    for (int i = 0; i < 3000; ++i)
        cekam += "-12345" + std::to_string(i) + ",";
    EXPECT_EQ(s, cekam);
}

// A number that just fits in what is left of the buffer goes there; one
// that does not, after a flush. Either way it arrives whole.
TEST(Vystup, NumbersAtTheVeryEndOfTheBuffer) {
    for (std::size_t volno : {vystup::max_cislo - 1, vystup::max_cislo, vystup::max_cislo + 1}) {
        SCOPED_TRACE("free " + std::to_string(volno));
        std::string s;
        {
            vystup o(do_retezce, &s);
            std::string plno(vystup::max_misto - volno, 'a');
            o.retezec(plno.c_str());
            o.cislo(-2147483647 - 1);
            o.cislo(32767, '\n');
        }
        EXPECT_EQ(s, std::string(vystup::max_misto - volno, 'a') + "-214748364832767\n");
    }
}

// A literal that ends exactly at the buffer's end: its characters, and not
// its NUL, are copied (the buffer is the writer's last member, so a NUL
// copied too would land past the object, which AddressSanitizer reports).
TEST(Vystup, ALiteralAtTheVeryEndOfTheBuffer) {
    std::string s;
    {
        auto o = std::make_unique<vystup>(do_retezce, &s);
        o->retezec(std::string(vystup::max_misto - 3, 'a').c_str());
        o->text("xyz");
        o->text("!");
    }
    EXPECT_EQ(s, std::string(vystup::max_misto - 3, 'a') + "xyz!");
}

TEST(KonzoleDeathTest, BrokenPreconditionsStopAtTheCaller) {
    if (const char *proc = bez_testu_smrti())
        GTEST_SKIP() << proc;
    std::string s = "12";
    vstup v(s.data(), s.size(), druh_cteni::bajty);
    EXPECT_DEATH(v.posun(3), "more than has been seen");
    EXPECT_DEATH(v.znak(vstup::max_pohled), "look-ahead beyond the buffer");
}

} // namespace
