#include <gtest/gtest.h>

#include "beh.h"
#include "dialog.h"
#include "relace.h"

using namespace dialog;

namespace {

// Rows about replies or options share these ten distinct keys, so loading succeeds and only the
// behaviour in question varies.
const klicovy_soubor PRIKLAD_SOUBOR{PRIKLAD};
const std::string ROZDEL = program("rozdel", ROZDEL_PROGRAM);

// Each row of each table below is a test of its own.
class RozdelProgram : public testing::TestWithParam<pripad> {};
// A row gives its name, key file, replies, expected output and exit status, then, where needed,
// the arguments and the text expected for a refused command line. A failing row does not stop the
// others, and each can be run by itself.
TEST_P(RozdelProgram, Radek) { over_pripad(ROZDEL, GetParam()); }

// Until ten keys are in, text that is no number leaves the previous value to be stored again, so
// "5,3" is refused as a repeated 5. After the tenth key anything but white space before the end
// gives VICE, even a second 5, so the count is judged before repeats. Values wrap to 16 bits:
// 40000 - 65536 = -25536, and 65537 becomes 1. Literals such as "\xEF\xBB" "5 3" stay split
// because a hex escape would take the following 5 as one more of its digits.
std::vector<pripad> loadingTheKeyFile() {
    return {
        {"no key file", {}, "3\n", NEOTEVREN, 1},
        {"a folder named cisla.txt", klicovy_soubor::jako_slozka(), "3\n", NEOTEVREN, 1},
        {"empty file", klicovy_soubor(""), "", MENE, 1},
        {"only white space", klicovy_soubor(" \n\t\r\n"), "", MENE, 1},
        {"nine numbers", klicovy_soubor("5 3 8 1 9 2 7 4 6"), "", MENE, 1},
        {"eleven distinct numbers", klicovy_soubor("5 3 8 1 9 2 7 4 6 10 11"), "", VICE, 1},
        {"eleventh repeats the first", klicovy_soubor("5 3 8 1 9 2 7 4 6 10 5"), "", VICE, 1},
        {"a word after ten numbers", klicovy_soubor("5 3 8 1 9 2 7 4 6 10 konec"), "", VICE, 1},
        {"a repeat at the fourth number", klicovy_soubor("1 2 3 2 4 5 6 7 8 9"), "", opakovany(2), 1},
        {"commas repeat the first number", klicovy_soubor("5,3,8,1,9,2,7,4,6,10"), "", opakovany(5), 1},
        {"a word repeats the number before it", klicovy_soubor("5 3 x 8 1 9 2 7 4 6"), "", opakovany(3), 1},
        // no number first: refused at once, as a repeated 0
        {"a word first repeats 0", klicovy_soubor("x 5 3 8 1 9 2 7 4 6"), "", opakovany(0), 1},
        {"a lone sign first, then nine numbers", klicovy_soubor("- 3 8 1 9 2 7 4 6 10"), "",
         opakovany(0), 1},
        {"a lone sign before a signed number", klicovy_soubor("+-5 3 8 1 9 2 7 4 6"), "",
         opakovany(0), 1},
        {"a lone sign alone on the first line", klicovy_soubor("-\n3 8 1 9 2 7 4 6 10"), "",
         opakovany(0), 1},
        // later, a sign with no digit after it repeats the key before it
        {"a lone sign later", klicovy_soubor("5 3 - 8 1 9 2 7 4 6"), "", opakovany(3), 1},
        {"a lone sign after the tenth number", klicovy_soubor("5 3 8 1 9 2 7 4 6 10 -"), "", VICE, 1},
        {"a byte-order mark is skipped", klicovy_soubor("\xEF\xBB\xBF" + PRIKLAD), "-1\n",
         ZACATEK + VYZVA, 0},
        {"a byte-order mark after the start is no number",
         klicovy_soubor("5 \xEF\xBB\xBF" "3 8 1 9 2 7 4 6 10"), "", opakovany(5), 1},
        {"the start of a mark only", klicovy_soubor("\xEF\xBB" "5 3 8 1 9 2 7 4 6 10"), "",
         opakovany(0), 1},
        // UTF-16 with its mark reads as the same text in ASCII
        {"UTF-16, little-endian", klicovy_soubor(utf16(u"5 3 8 1 9 2 7 4 6 10\r\n")), "-1\n",
         ZACATEK + VYZVA, 0},
        {"UTF-16, big-endian", klicovy_soubor(utf16(u"5\r\n3 8 1 9 2 7 4 6 10", true)), "-1\n",
         ZACATEK + VYZVA, 0},
        {"UTF-16 keeps signs and 16-bit wrapping",
         klicovy_soubor(utf16(u"40000 +1 -32768 32767 -1 2 3 4 5 6")), "-1\n",
         uvod("-25536,1,-32768,32767,-1,2,3,4,5,6") + VYZVA, 0},
        {"UTF-16: a carriage return inside a numeral vanishes",
         klicovy_soubor(utf16(u"5 3 8 1 9 2 7 4 6 1\r0")), "-1\n", ZACATEK + VYZVA, 0},
        {"UTF-16: nothing after U+001A is read", klicovy_soubor(utf16(u"5 3 8 1 9 2 7 4 6 10\x1a 11")),
         "-1\n", ZACATEK + VYZVA, 0},
        {"UTF-16: nine numbers", klicovy_soubor(utf16(u"5 3 8 1 9 2 7 4 6", true)), "", MENE, 1},
        {"UTF-16: a repeat", klicovy_soubor(utf16(u"1 2 3 2 4 5 6 7 8 9")), "", opakovany(2), 1},
        // a character outside ASCII is no number, even where one of its
        // bytes is a digit's or U+001A's
        {"UTF-16: a character outside ASCII", klicovy_soubor(utf16(u"5 3 \u00e9 8 1 9 2 7 4 6")), "",
         opakovany(3), 1},
        {"UTF-16: a byte of a character looks like a digit",
         klicovy_soubor(utf16(u"5 3 8 1 9 2 7 4 6 1\u0130")), "", opakovany(1), 1},
        {"UTF-16: a byte of a character looks like Ctrl-Z",
         klicovy_soubor(utf16(u"5 3 8 1 9 2 7 4 6 10 \u1a00")), "", VICE, 1},
        {"UTF-16: a half character at the end", klicovy_soubor(utf16(u"5 3 8 1 9 2 7 4 6 10") + "7"),
         "", VICE, 1},
        {"UTF-16 without its mark is bytes", klicovy_soubor(utf16(u"5 3 8 1 9 2 7 4 6 10").substr(2)),
         "", opakovany(5), 1},
        {"65536 is 0 again", klicovy_soubor("0 65536 8 1 9 2 7 4 6 10"), "", opakovany(0), 1},
        {"lines, blank lines, trailing spaces", klicovy_soubor("\n 5 3  \n\n8 1\t9\n2 7 4 6 10   \n\n"),
         "-1\n", ZACATEK + VYZVA, 0},
        {"CR LF line ends", klicovy_soubor("5\r\n3\r\n8 1 9 2 7 4 6 10\r\n"), "-1\n", ZACATEK + VYZVA, 0},
        {"a carriage return inside a numeral vanishes", klicovy_soubor("5 3 8 1 9 2 7 4 6 1\r0"), "-1\n",
         ZACATEK + VYZVA, 0},
        {"nothing after Ctrl-Z is read", klicovy_soubor("5 3 8 1 9 2 7 4 6 10\x1a 11 12 5"), "-1\n",
         ZACATEK + VYZVA, 0},
        // the end stays the end in the reads after the one that met it
        {"nothing after Ctrl-Z is read, reads later", klicovy_soubor(PRIKLAD + "\x1a" + std::string(5000, ' ') + "11"),
         "-1\n", ZACATEK + VYZVA, 0},
        // held bytes meet a full buffer
        {"UTF-16 longer than a read", klicovy_soubor(utf16(std::u16string(3000, u' ') + u"5 3 8 1 9 2 7 4 6 10")),
         "-1\n", ZACATEK + VYZVA, 0},
        {"UTF-16, big-endian, longer than a read",
         klicovy_soubor(utf16(std::u16string(3001, u'\n') + u"5 3 8 1 9 2 7 4 6 10 11", true)), "-1\n", VICE, 1},
        {"UTF-16, big-endian: a half character at the end",
         klicovy_soubor(utf16(u"5 3 8 1 9 2 7 4 6 10", true) + "7"), "", VICE, 1},
        {"16-bit wrapping", klicovy_soubor("40000 65537 -32768 32767 -1 2 3 4 5 6"), "-1\n",
         uvod("-25536,1,-32768,32767,-1,2,3,4,5,6") + VYZVA, 0},
    };
}
// ValuesIn copies the rows, so the vector may be a temporary. The names that jmeno_pripadu gives
// must differ within one table, since gtest does not accept two tests of the same name.
INSTANTIATE_TEST_SUITE_P(LoadingTheKeyFile, RozdelProgram, testing::ValuesIn(loadingTheKeyFile()), jmeno_pripadu);

// The text from hledam already includes the prompt its reply answered, so a bare VYZVA stands only
// for a dropped line or the final prompt. End of input exits with 0 like -1 but adds a line end.
// With "1 10" the second search starts from the order the first one left, hence a different order
// than for 10 alone. In the replies "1\r0" is 1 and then 0, while in a key file it is 10. The
// reply with a NUL needs its length of 9, or the string would end after x.
std::vector<pripad> dialogue() {
    return {
        {"the example run", PRIKLAD_SOUBOR, "3\n7\n0\n-1\n", PRIKLAD_ROZDEL, 0},
        {"-1 at once", PRIKLAD_SOUBOR, "-1\n", ZACATEK + VYZVA, 0},
        {"end of input at once", PRIKLAD_SOUBOR, "", ZACATEK + VYZVA + "\n", 0},
        {"nothing after -1 is read", PRIKLAD_SOUBOR, "-1\n3\n", ZACATEK + VYZVA, 0},
        {"two replies on one line, then end of input", PRIKLAD_SOUBOR, "1 10",
         ZACATEK + hledam(1, 10) + "10,6,8,7,9,2,1,4,3,5\n" + hledam(10, 1) +
             "10,6,8,7,9,5,2,4,3,1\n" + VYZVA + "\n",
         0},
        {"empty lines ask nothing new", PRIKLAD_SOUBOR, "\n\n\n10\n-1\n",
         ZACATEK + hledam(10, 1) + "10,5,8,6,9,7,3,4,2,1\n" + VYZVA, 0},
        {"out of range leaves the order", PRIKLAD_SOUBOR, "11\n-7\n-1\n",
         ZACATEK + hledam(11, NEEXISTUJE) + "5,3,8,1,9,2,7,4,6,10\n" + hledam(-7, NEEXISTUJE) +
             "5,3,8,1,9,2,7,4,6,10\n" + VYZVA,
         0},
        {"the same k twice", PRIKLAD_SOUBOR, "3\n3\n-1\n",
         ZACATEK + hledam(3, 8) + "10,9,8,1,3,2,7,4,6,5\n" + hledam(3, 8) +
             "10,9,8,1,3,2,7,4,6,5\n" + VYZVA,
         0},
        {"65535 ends like -1", PRIKLAD_SOUBOR, "65535\n3\n", ZACATEK + VYZVA, 0},
        {"65539 asks for 3", PRIKLAD_SOUBOR, "65539\n-1\n",
         ZACATEK + hledam(3, 8) + "10,9,8,1,3,2,7,4,6,5\n" + VYZVA, 0},
        {"a reply that is no number is asked again", PRIKLAD_SOUBOR, "tri\n3\n-1\n",
         ZACATEK + VYZVA + hledam(3, 8) + "10,9,8,1,3,2,7,4,6,5\n" + VYZVA, 0},
        // the whole line goes, a NUL byte in it too
        {"a dropped reply holding a NUL", PRIKLAD_SOUBOR, std::string("x\0y\n3\n-1\n", 9),
         ZACATEK + VYZVA + hledam(3, 8) + "10,9,8,1,3,2,7,4,6,5\n" + VYZVA, 0},
        {"junk after an answer, then end of input", PRIKLAD_SOUBOR, "3x",
         ZACATEK + hledam(3, 8) + "10,9,8,1,3,2,7,4,6,5\n" + VYZVA + VYZVA + "\n", 0},
        // standard input is raw: a CR is white space, 0x1A no number
        {"replies read raw", PRIKLAD_SOUBOR, "1\r0\n\x1a\n3\n-1\n",
         ZACATEK + hledam(1, 10) + "10,6,8,7,9,2,1,4,3,5\n" + hledam(0, NEEXISTUJE) +
             "10,6,8,7,9,2,1,4,3,5\n" + VYZVA + hledam(3, 8) + "10,9,8,7,6,2,1,4,3,5\n" + VYZVA,
         0},
        {"negative keys", klicovy_soubor("-5 3 8 -1 9 2 7 4 6 0"), "10\n-1\n",
         uvod("-5,3,8,-1,9,2,7,4,6,0") + hledam(10, -5) + "0,3,8,6,9,2,7,4,-1,-5\n" + VYZVA, 0},
        // a byte-order mark at the very start of the replies is none of them
        {"replies saved with a UTF-8 mark", PRIKLAD_SOUBOR, "\xEF\xBB\xBF" "3\r\n1\r\n",
         ZACATEK + hledam(3, 8) + "10,9,8,1,3,2,7,4,6,5\n" + hledam(1, 10) + "10,9,8,1,3,2,7,4,6,5\n" +
             VYZVA + "\n",
         0},
        {"replies saved as UTF-16", PRIKLAD_SOUBOR, utf16(u"3\r\n1\r\n"),
         ZACATEK + hledam(3, 8) + "10,9,8,1,3,2,7,4,6,5\n" + hledam(1, 10) + "10,9,8,1,3,2,7,4,6,5\n" +
             VYZVA + "\n",
         0},
        {"a mark after the start is no reply", PRIKLAD_SOUBOR, "3\n\xEF\xBB\xBF" "1\n",
         ZACATEK + hledam(3, 8) + "10,9,8,1,3,2,7,4,6,5\n" + VYZVA + VYZVA + "\n", 0},
    };
}
// The prefix keeps the tables apart: "the example run" is a row here and also in the next table.
INSTANTIATE_TEST_SUITE_P(Dialogue, RozdelProgram, testing::ValuesIn(dialogue()), jmeno_pripadu);

// With --kroky, every answer is followed by its steps: each round's window
// and pivot, each exchange with the array after it, each round's end with
// where the scans stopped and how the search goes on, and the counts.
std::vector<pripad> stepsAndTheCommandLine() {
    // For k = 3 the pivot is the key at position 2. Comparisons count every key a scan looks at,
    // including the one that stops it: 1 + 1 before the first exchange, 1 + 5 before the second, 1
    // + 2 before the third, 11 in all. An exchange of a position with itself counts too. The round
    // ends with j 1 and i 3, and position 2 between them is the answer.
    const std::string KROKY_3 = "  usek 0..9, pivot 8 (pozice 2)\n"
                                "  vymena 0 a 9: 10,3,8,1,9,2,7,4,6,5\n"
                                "  vymena 1 a 4: 10,9,8,1,3,2,7,4,6,5\n"
                                "  vymena 2 a 2: 10,9,8,1,3,2,7,4,6,5\n"
                                "  konec kola: i 3, j 1, nalezeno\n"
                                "  porovnani 11, vymeny 3\n";
    // Continues from the order KROKY_3 leaves and looks for position 6. The search goes right when
    // 6 is at or past i and left when it is at or before j. A round ends as soon as i is no longer
    // below j, with no further scan, as at i 7, j 7. The rounds make 12, 8, 5, 2 and 2
    // comparisons, 29 in all. The last line says to go left, yet no round follows, because the
    // window 6..6 holds a single key.
    const std::string KROKY_7 = "  usek 0..9, pivot 7 (pozice 6)\n"
                                "  vymena 3 a 6: 10,9,8,7,3,2,1,4,6,5\n"
                                "  konec kola: i 4, j 3, dal vpravo\n"
                                "  usek 4..9, pivot 1 (pozice 6)\n"
                                "  vymena 6 a 9: 10,9,8,7,3,2,5,4,6,1\n"
                                "  konec kola: i 9, j 8, dal vlevo\n"
                                "  usek 4..8, pivot 5 (pozice 6)\n"
                                "  vymena 4 a 8: 10,9,8,7,6,2,5,4,3,1\n"
                                "  vymena 5 a 6: 10,9,8,7,6,5,2,4,3,1\n"
                                "  konec kola: i 6, j 5, dal vpravo\n"
                                "  usek 6..8, pivot 2 (pozice 6)\n"
                                "  vymena 6 a 8: 10,9,8,7,6,5,3,4,2,1\n"
                                "  konec kola: i 7, j 7, dal vlevo\n"
                                "  usek 6..7, pivot 3 (pozice 6)\n"
                                "  vymena 6 a 7: 10,9,8,7,6,5,4,3,2,1\n"
                                "  konec kola: i 7, j 6, dal vlevo\n"
                                "  porovnani 29, vymeny 6\n";
    // A refused k starts no round, but its counts line is still printed.
    const std::string NIC = "  porovnani 0, vymeny 0\n";
    // A wrong command line leaves the output empty: it is refused before the opening or a prompt
    // appears, even when a valid --kroky comes first. --version needs no key file. In the message
    // the escape character, the backslash and 0x7f each become four characters, such as \x5c. The
    // long option has 102 characters and is cut to 64, the two dashes and 62 x, followed by three
    // dots.
    return {
        {"the example run", PRIKLAD_SOUBOR, "3\n7\n0\n-1\n",
         ZACATEK + hledam(3, 8) + KROKY_3 + "10,9,8,1,3,2,7,4,6,5\n" + hledam(7, 4) + KROKY_7 +
             "10,9,8,7,6,5,4,3,2,1\n" + hledam(0, NEEXISTUJE) + NIC + "10,9,8,7,6,5,4,3,2,1\n" + VYZVA,
         0, {"--kroky"}},
        {"k outside 1..10 does nothing", PRIKLAD_SOUBOR, "11 -7",
         ZACATEK + hledam(11, NEEXISTUJE) + NIC + "5,3,8,1,9,2,7,4,6,10\n" + hledam(-7, NEEXISTUJE) + NIC +
             "5,3,8,1,9,2,7,4,6,10\n" + VYZVA + "\n",
         0, {"--kroky"}},
        // the pivot in place already: one exchange with itself
        {"the same k again", PRIKLAD_SOUBOR, "3 3 -1",
         ZACATEK + hledam(3, 8) + KROKY_3 + "10,9,8,1,3,2,7,4,6,5\n" + hledam(3, 8) +
             "  usek 0..9, pivot 8 (pozice 2)\n  vymena 2 a 2: 10,9,8,1,3,2,7,4,6,5\n"
             "  konec kola: i 3, j 1, nalezeno\n  porovnani 11, vymeny 1\n10,9,8,1,3,2,7,4,6,5\n" + VYZVA,
         0, {"--kroky", "--kroky"}},
        {"a refused key file shows no steps", klicovy_soubor("1 2 2"), "3\n", opakovany(2), 1, {"--kroky"}},
        {"--version", {}, "", "rozdel " PRVKY_VERZE "\n", 0, {"--version"}},
        {"an unknown option", PRIKLAD_SOUBOR, "3\n", "", chybne_pouziti, {"--kroku"}, spatne("rozdel", "neznama volba", "--kroku")},
        {"a stray argument", PRIKLAD_SOUBOR, "3\n", "", chybne_pouziti, {"--kroky", "cisla.txt"},
         spatne("rozdel", "nadbytecny argument", "cisla.txt")},
        {"an empty argument", PRIKLAD_SOUBOR, "3\n", "", chybne_pouziti, {""}, spatne("rozdel", "nadbytecny argument", "")},
        // (What a terminal would take for a control sequence, or a backslash,
        // is shown as \xNN; a long argument is cut. ASCII only: a Windows
        // command line does not carry other bytes as they are.)
        {"an unknown option with a control character", PRIKLAD_SOUBOR, "3\n", "", chybne_pouziti, {"--\x1b[2J\\\x7f"},
         spatne("rozdel", "neznama volba", "--\\x1b[2J\\x5c\\x7f")},
        {"a long unknown option", PRIKLAD_SOUBOR, "3\n", "", chybne_pouziti, {"--" + std::string(100, 'x')},
         spatne("rozdel", "neznama volba", "--" + std::string(62, 'x') + "...")},
    };
}
INSTANTIATE_TEST_SUITE_P(StepsAndTheCommandLine, RozdelProgram, testing::ValuesIn(stepsAndTheCommandLine()), jmeno_pripadu);

// The pivot rules, on three keys, each step worked out by hand from the
// routine; --pocty alone and with --kroky; the options' bad values.
std::vector<pripad> pivotsAndCounts() {
    const klicovy_soubor TRI{"3 1 2\n"};
    const std::string UVOD = uvod("3,1,2", 3);
    const std::string KONEC = "3,2,1\n" + VYZVA;
    return {
        {"the k rule", TRI, "2\n",
         UVOD + hledam(2, 2) + "  usek 0..2, pivot 1 (pozice 1)\n  vymena 1 a 2: 3,2,1\n  konec kola: i 2, j 1, dal vlevo\n"
                              "  usek 0..1, pivot 2 (pozice 1)\n  vymena 1 a 1: 3,2,1\n  konec kola: i 2, j 0, nalezeno\n  porovnani 6, vymeny 2\n" + KONEC + "\n",
         0, {"--pocet", "3", "--pivot", "k", "--kroky"}},
        {"the middle of the range", TRI, "2\n",
         UVOD + hledam(2, 2) + "  usek 0..2, pivot 1 (pozice 1)\n  vymena 1 a 2: 3,2,1\n  konec kola: i 2, j 1, dal vlevo\n"
                              "  usek 0..1, pivot 3 (pozice 0)\n  vymena 0 a 0: 3,2,1\n  konec kola: i 1, j -1, dal vpravo\n  porovnani 6, vymeny 2\n" + KONEC + "\n",
         0, {"--pocet", "3", "--pivot", "stred", "--kroky"}},
        {"the first of the range", TRI, "2\n",
         UVOD + hledam(2, 2) + "  usek 0..2, pivot 3 (pozice 0)\n  vymena 0 a 0: 3,1,2\n  konec kola: i 1, j -1, dal vpravo\n"
                              "  usek 1..2, pivot 1 (pozice 1)\n  vymena 1 a 2: 3,2,1\n  konec kola: i 2, j 1, dal vlevo\n  porovnani 6, vymeny 2\n" + KONEC + "\n",
         0, {"--pocet=3", "--pivot=prvni", "--kroky"}},
        // three comparisons pick each median, as many as the scans make
        {"the median of three", TRI, "2\n",
         UVOD + hledam(2, 2) + "  usek 0..2, pivot 2 (pozice 2)\n  vymena 1 a 2: 3,2,1\n  konec kola: i 2, j 1, dal vlevo\n"
                              "  usek 0..1, pivot 3 (pozice 0)\n  vymena 0 a 0: 3,2,1\n  konec kola: i 1, j -1, dal vpravo\n  porovnani 12, vymeny 2\n" + KONEC + "\n",
         0, {"--pocet", "3", "--pivot", "median3", "--kroky"}},
        {"--pocty: the counts line alone", PRIKLAD_SOUBOR, "3\n7\n0\n-1\n",
         ZACATEK + hledam(3, 8) + "  porovnani 11, vymeny 3\n10,9,8,1,3,2,7,4,6,5\n" + hledam(7, 4) +
             "  porovnani 29, vymeny 6\n10,9,8,7,6,5,4,3,2,1\n" + hledam(0, NEEXISTUJE) +
             "  porovnani 0, vymeny 0\n10,9,8,7,6,5,4,3,2,1\n" + VYZVA,
         0, {"--pocty"}},
        {"--pocty with --kroky changes nothing", PRIKLAD_SOUBOR, "3\n",
         ZACATEK + hledam(3, 8) + "  usek 0..9, pivot 8 (pozice 2)\n  vymena 0 a 9: 10,3,8,1,9,2,7,4,6,5\n"
             "  vymena 1 a 4: 10,9,8,1,3,2,7,4,6,5\n  vymena 2 a 2: 10,9,8,1,3,2,7,4,6,5\n"
             "  konec kola: i 3, j 1, nalezeno\n  porovnani 11, vymeny 3\n10,9,8,1,3,2,7,4,6,5\n" + VYZVA + "\n",
         0, {"--pocty", "--kroky"}},
        // (The status is the documented number itself, not the constant.)
        {"an unknown rule", PRIKLAD_SOUBOR, "3\n", "", 64, {"--pivot", "posledni"}, spatne("rozdel", "chybna hodnota volby", "--pivot")},
        {"a rule missing", PRIKLAD_SOUBOR, "3\n", "", 64, {"--pivot"}, spatne("rozdel", "chybna hodnota volby", "--pivot")},
        {"a seed past 32 bits", PRIKLAD_SOUBOR, "3\n", "", 64, {"--pivot", "nahodny", "--seed", "4294967296"},
         spatne("rozdel", "chybna hodnota volby", "--seed")},
        {"a seed that is no number", PRIKLAD_SOUBOR, "3\n", "", 64, {"--seed", "-1"}, spatne("rozdel", "chybna hodnota volby", "--seed")},
        // A misconception, worked out by hand: the target at position k,
        // not k-1, so the third largest is found for the second.
        {"--omyl pozice-k", klicovy_soubor("1 2 3\n"), "2\n",
         uvod("1,2,3", 3) + hledam(2, 1) + "  usek 0..2, pivot 3 (pozice 2)\n  vymena 0 a 2: 3,2,1\n  konec kola: i 1, j 1, dal vpravo\n"
             "  usek 1..2, pivot 1 (pozice 2)\n  vymena 2 a 2: 3,2,1\n  konec kola: i 3, j 1, nalezeno\n  porovnani 5, vymeny 2\n"
             "3,2,1\n" + VYZVA + "\n",
         0, {"--pocet", "3", "--omyl=pozice-k", "--kroky"}},
        {"an unknown misconception", PRIKLAD_SOUBOR, "3\n", "", 64, {"--omyl", "nic"}, spatne("rozdel", "chybna hodnota volby", "--omyl")},
        {"a misconception missing", PRIKLAD_SOUBOR, "3\n", "", 64, {"--omyl"}, spatne("rozdel", "chybna hodnota volby", "--omyl")},
        // Of two keys' orders, 1 2 costs the largest 2 comparisons (neither
        // scan moves; one exchange) and 2 1 costs 3 (j passes 1 and stops
        // at 2): no key file is read, no question asked.
        {"--nejhorsi: the costlier of two orders", {}, "", "2 1\n", 0, {"--pocet", "2", "--nejhorsi", "1"}},
        {"--nejhorsi past the keys", PRIKLAD_SOUBOR, "", "", 64, {"--nejhorsi", "11"},
         spatne("rozdel", "chybna hodnota volby", "--nejhorsi")},
        {"--nejhorsi past the keys asked for after it", PRIKLAD_SOUBOR, "", "", 64, {"--nejhorsi=5", "--pocet", "4"},
         spatne("rozdel", "chybna hodnota volby", "--nejhorsi=5")},
        {"--nejhorsi past what a question asks", {}, "", "", 64, {"--pocet", "40000", "--nejhorsi", "32768"},
         spatne("rozdel", "chybna hodnota volby", "--nejhorsi")},
        {"--nejhorsi 0", PRIKLAD_SOUBOR, "", "", 64, {"--nejhorsi", "0"}, spatne("rozdel", "chybna hodnota volby", "--nejhorsi")},
        {"--nejhorsi missing", PRIKLAD_SOUBOR, "", "", 64, {"--nejhorsi"}, spatne("rozdel", "chybna hodnota volby", "--nejhorsi")},
        // (A listing of one key, 0, after each answer: as the array holds
        // it, not as an empty listing before would have it.)
        {"one key, 0", klicovy_soubor("0\n"), "1\n1\n",
         uvod("0", 1) + hledam(1, 0) + "0\n" + hledam(1, 0) + "0\n" + VYZVA + "\n", 0, {"--pocet", "1"}},
    };
}
INSTANTIATE_TEST_SUITE_P(PivotsAndCounts, RozdelProgram, testing::ValuesIn(pivotsAndCounts()), jmeno_pripadu);

// The random rule: the same seed, the same run; another seed, other pivots;
// no seed is seed 1, as --help and the manual pages say. (A seeded session
// is pinned byte for byte in tests/ukazky/rozdel-nahodny.txt.)
TEST(RozdelProgram, ARandomPivotRepeatsWithItsSeed) {
    auto beh = [](const char *seed) {
        slozka_behu s;
        pripojeni spojeni;
        spojeni.argumenty = {"--pivot", "nahodny", "--kroky"};
        if (seed)
            spojeni.argumenty.insert(spojeni.argumenty.end(), {"--seed", seed});
        return spust_v(s, ROZDEL, PRIKLAD_SOUBOR, "7\n3\n-1\n", {}, spojeni);
    };
    vysledek a = beh("7"), b = beh("7"), c = beh("8");
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.vystup, b.vystup);
    EXPECT_NE(a.vystup, c.vystup) << "two seeds, the same pivots";
    EXPECT_EQ(beh(nullptr).vystup, beh("1").vystup) << "no seed: seed 1";
    EXPECT_NE(beh(nullptr).vystup, beh("2").vystup);
    EXPECT_NE(a.vystup.find(hledam(7, 4)), std::string::npos);
    EXPECT_NE(c.vystup.find(hledam(3, 8)), std::string::npos);
}

// Each rule's worst order of 200 keys, as --nejhorsi writes it: a key
// file rozdel reads, which costs it, asked for that k, more comparisons
// than the sorted, the reversed and a shuffled order of the same keys do.
TEST(RozdelProgram, TheWorstOrderIsAKeyFileCostlierThanOthers) {
    const auto porovnani = [](const std::string &klice, const std::string &pravidlo) {
        slozka_behu s;
        pripojeni spojeni;
        spojeni.argumenty = {"--pocet", "200", "--pocty", "--pivot", pravidlo};
        vysledek v = spust_v(s, ROZDEL, klicovy_soubor(klice), "100\n-1\n", {}, spojeni);
        EXPECT_EQ(v.status, 0) << v.chyby;
        const std::size_t kde = v.vystup.find("  porovnani ");
        return kde == std::string::npos ? -1L : std::stol(v.vystup.substr(kde + 12));
    };
    std::string vzestupne, sestupne, zamichane;
    for (int i = 1; i <= 200; ++i) {
        vzestupne += std::to_string(i) + (i < 200 ? " " : "\n");
        sestupne += std::to_string(201 - i) + (i < 200 ? " " : "\n");
        zamichane += std::to_string(i * 7 % 201) + (i < 200 ? " " : "\n");
    }
    for (const char *pravidlo : nazvy_pravidel) {
        SCOPED_TRACE(pravidlo);
        slozka_behu s;
        pripojeni spojeni;
        spojeni.argumenty = {"--pocet", "200", "--nejhorsi", "100", "--pivot", pravidlo};
        vysledek v = spust_v(s, ROZDEL, {}, "", {}, spojeni);
        ASSERT_EQ(v.status, 0) << v.chyby;
        const long c = porovnani(v.vystup, pravidlo);
        for (const std::string *jine : {&vzestupne, &sestupne, &zamichane})
            EXPECT_GT(c, porovnani(*jine, pravidlo));
        if (std::string(pravidlo) != "mediany") {
            EXPECT_GE(c, std::string(pravidlo) == "median3" ? 6000 : 12000) << "0.15 n^2, 0.3 n^2";
        }
    }
}

} // namespace
