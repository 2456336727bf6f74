/*
 * Runs the built poradi program on whole sessions and compares what it prints and how it exits
 * with expectations written out by hand. Two functions each build a table of rows, a row being one
 * run: key file, replies, expected standard output and exit status, then where needed the
 * arguments and expected standard error. Both tables feed one parameterized test, so a new case is
 * a new row and needs no new test body. Expected output is pieced together from the helpers of the
 * dialog namespace, so a change in the program's wording belongs there, save for the step lines,
 * which are spelled out here.
 */
#include <gtest/gtest.h>

#include "beh.h"
#include "dialog.h"
#include "relace.h"

using namespace dialog;

namespace {

// The rows' answers and the step lines below depend on these keys and their order, 5 3 8 1 9 2 7 4
// 6 10: other keys here would mean working out the tables again.
const klicovy_soubor PRIKLAD_SOUBOR{PRIKLAD};
const std::string PORADI = program("poradi", PORADI_PROGRAM);

// Each row of each table below is a test of its own.
class PoradiProgram : public testing::TestWithParam<pripad> {};
TEST_P(PoradiProgram, Radek) { over_pripad(PORADI, GetParam()); }

// The text from hledam already begins with the prompt, so a bare VYZVA stands for a prompt that
// got no answer: a reply that was no number, the final -1, or the end of input. Only the end of
// input adds a line end after it. Thus "x\n2" gives a bare prompt, the answer 9, then a last
// prompt and "\n".
std::vector<pripad> dialogue() {
    std::string vsechna_k;
    // The example keys are 1 to 10, so the k-th largest is 11 - k: 10 for k = 1, 1 for k = 10.
    for (int k = 1; k <= 10; ++k)
        vsechna_k += hledam(k, 11 - k);
    return {
        {"the example run", PRIKLAD_SOUBOR, "3\n11\n-1\n", PRIKLAD_PORADI, 0},
        {"every k; the array is never listed again", PRIKLAD_SOUBOR, "1 2 3 4 5 6 7 8 9 10 -1",
         ZACATEK + vsechna_k + VYZVA, 0},
        {"out of range", PRIKLAD_SOUBOR, "0\n-7\n11\n-1\n",
         ZACATEK + hledam(0, NEEXISTUJE) + hledam(-7, NEEXISTUJE) + hledam(11, NEEXISTUJE) + VYZVA,
         0},
        {"negative keys are found", klicovy_soubor("-5 3 8 -1 9 2 7 4 6 0"), "8\n9\n10\n-1\n",
         uvod("-5,3,8,-1,9,2,7,4,6,0") + hledam(8, 0) + hledam(9, -1) + hledam(10, -5) + VYZVA, 0},
        {"both ends of the range are found", klicovy_soubor("32767 3 8 1 9 2 7 4 6 -32768"), "1\n2\n10\n-1\n",
         uvod("32767,3,8,1,9,2,7,4,6,-32768") + hledam(1, 32767) + hledam(2, 9) +
             hledam(10, -32768) + VYZVA,
         0},
        {"a reply that is no number, then end of input", PRIKLAD_SOUBOR, "x\n2",
         ZACATEK + VYZVA + hledam(2, 9) + VYZVA + "\n", 0},
        {"65535 ends like -1", PRIKLAD_SOUBOR, "65535\n", ZACATEK + VYZVA, 0},
        // standard input is raw: a CR is white space, 0x1A no number
        {"replies read raw", PRIKLAD_SOUBOR, "1\r0\n\x1a\n3\n-1\n",
         ZACATEK + hledam(1, 10) + hledam(0, NEEXISTUJE) + VYZVA + hledam(3, 8) + VYZVA, 0},
        {"a refused key file", klicovy_soubor("1 2 3 2"), "1\n", opakovany(2), 1},
        {"no key file", {}, "1\n", NEOTEVREN, 1},
        // a byte-order mark at the very start of the replies is none of them
        {"replies saved with a UTF-8 mark", PRIKLAD_SOUBOR, "\xEF\xBB\xBF" "3\r\n7\r\n",
         ZACATEK + hledam(3, 8) + hledam(7, 4) + VYZVA + "\n", 0},
        {"replies saved as UTF-16, big-endian", PRIKLAD_SOUBOR, utf16(u"3\r\n7\r\n", true),
         ZACATEK + hledam(3, 8) + hledam(7, 4) + VYZVA + "\n", 0},
        {"UTF-16 replies: a character outside ASCII is no number", PRIKLAD_SOUBOR, utf16(u"\u0663\n2\n"),
         ZACATEK + VYZVA + hledam(2, 9) + VYZVA + "\n", 0},
    };
}
// GoogleTest wants test names distinct within an instantiation, so two rows here must not get the
// same name from jmeno_pripadu.
INSTANTIATE_TEST_SUITE_P(Dialogue, PoradiProgram, testing::ValuesIn(dialogue()), jmeno_pripadu);

// With --kroky, every answer is followed by its steps: each candidate, what
// its count told, the window after it, and the comparisons.
std::vector<pripad> stepsAndTheCommandLine() {
    // A count stops once it reaches k. Key 5 meets its third larger key, 7, at position 6, after 7
    // comparisons; 3 lies outside the window and costs none; 8 is compared with all 10 keys and
    // has k - 1 = 2 larger, which makes it the answer: 7 + 10 = 17.
    const std::string KROKY_3 = "  pozice 0: 5, vetsich aspon 3: hledany je vetsi, okno (5, 32768)\n"
                                "  pozice 1: 3 mimo okno\n"
                                "  pozice 2: 8, vetsich 2: to je on\n"
                                "  porovnani 17\n";
    // Here the window closes from both sides: 5 has only 5 larger keys, too few, and becomes the
    // upper bound, while 3 reaches 7 and becomes the lower. Only 4 is left to count, with 6
    // larger. The seventh key larger than 3 is the last in the array, so all three counts take 10
    // comparisons, 30 in all.
    const std::string KROKY_7 = "  pozice 0: 5, vetsich 5: hledany je mensi, okno (-32769, 5)\n"
                                "  pozice 1: 3, vetsich aspon 7: hledany je vetsi, okno (3, 5)\n"
                                "  pozice 2: 8 mimo okno\n"
                                "  pozice 3: 1 mimo okno\n"
                                "  pozice 4: 9 mimo okno\n"
                                "  pozice 5: 2 mimo okno\n"
                                "  pozice 6: 7 mimo okno\n"
                                "  pozice 7: 4, vetsich 6: to je on\n"
                                "  porovnani 30\n";
    // k = 0: every count passes k at its first comparison and raises the
    // window's floor to the key counted
    const std::string KROKY_0 = "  pozice 0: 5, vetsich aspon 0: hledany je vetsi, okno (5, 32768)\n"
                                "  pozice 1: 3 mimo okno\n"
                                "  pozice 2: 8, vetsich aspon 0: hledany je vetsi, okno (8, 32768)\n"
                                "  pozice 3: 1 mimo okno\n"
                                "  pozice 4: 9, vetsich aspon 0: hledany je vetsi, okno (9, 32768)\n"
                                "  pozice 5: 2 mimo okno\n"
                                "  pozice 6: 7 mimo okno\n"
                                "  pozice 7: 4 mimo okno\n"
                                "  pozice 8: 6 mimo okno\n"
                                "  pozice 9: 10, vetsich aspon 0: hledany je vetsi, okno (10, 32768)\n"
                                "  porovnani 4\n";
    // The misconception row needs --pocet 3, as a file of three keys is otherwise refused as too
    // short; its counts take 2, 3 and 3 comparisons, hence 8. Rows with a bad command line expect
    // nothing on standard output, not even the opening listing.
    return {
        {"the example questions", PRIKLAD_SOUBOR, "3\n7\n-1\n",
         ZACATEK + hledam(3, 8) + KROKY_3 + hledam(7, 4) + KROKY_7 + VYZVA, 0, {"--kroky"}},
        {"k outside 1..10 scans all the same", PRIKLAD_SOUBOR, "0",
         ZACATEK + hledam(0, NEEXISTUJE) + KROKY_0 + VYZVA + "\n", 0, {"--kroky"}},
        {"--version", {}, "", "poradi " PRVKY_VERZE "\n", 0, {"--version"}},
        {"an unknown option", PRIKLAD_SOUBOR, "3\n", "", chybne_pouziti, {"-k"}, spatne("poradi", "neznama volba", "-k")},
        // A misconception, worked out by hand: the keys larger or equal
        // counted, the candidate itself too, so each count is one more and
        // the largest key is taken for the second.
        {"--omyl vetsi-rovno", klicovy_soubor("1 2 3\n"), "2\n",
         uvod("1,2,3", 3) + hledam(2, 3) + "  pozice 0: 1, vetsich aspon 2: hledany je vetsi, okno (1, 32768)\n"
             "  pozice 1: 2, vetsich aspon 2: hledany je vetsi, okno (2, 32768)\n  pozice 2: 3, vetsich 1: to je on\n"
             "  porovnani 8\n" + VYZVA + "\n",
         0, {"--pocet", "3", "--omyl", "vetsi-rovno", "--kroky"}},
        {"--omyl of rozdel's", PRIKLAD_SOUBOR, "3\n", "", chybne_pouziti, {"--omyl", "zla-strana"},
         spatne("poradi", "chybna hodnota volby", "--omyl")},
        {"no worst order without a pivot", PRIKLAD_SOUBOR, "3\n", "", chybne_pouziti, {"--nejhorsi", "3"},
         spatne("poradi", "neznama volba", "--nejhorsi")},
    };
}
INSTANTIATE_TEST_SUITE_P(StepsAndTheCommandLine, PoradiProgram, testing::ValuesIn(stepsAndTheCommandLine()), jmeno_pripadu);

} // namespace
