// What holds for both programs alike: they leave the folder as they found it,
// and they run clean under valgrind.

#include <gtest/gtest.h>

#include "beh.h"
#include "dialog.h"

using namespace dialog;

namespace {

const char *const PROGRAMY[] = {ROZDEL_PROGRAM, PORADI_PROGRAM};

TEST(Programy, LeaveTheKeyFileAndTheFolderAlone) {
    struct {
        const char *jak;
        std::string soubor;
        std::string vstup;
        int status;
    } tab[] = {
        {"questions, then -1", PRIKLAD, "3 7 0 11 -1\n", 0},
        {"end of input", "5\r\n3 8 1 9 2 7 4 6 10\x1a junk", "1 2 x", 0},
        {"too few", "5 3 8", "1\n", 1},
        {"too many", "5 3 8 1 9 2 7 4 6 10 11", "1\n", 1},
        {"a repeated key", "5 3 5", "1\n", 1},
    };
    for (const char *program : PROGRAMY) {
        for (auto &t : tab) {
            SCOPED_TRACE(std::string(program) + ": " + t.jak);
            slozka_behu s;
            vysledek v = spust_v(s, program, {t.soubor}, t.vstup);
            EXPECT_EQ(v.status, t.status);
            EXPECT_EQ(soubory_ve(s.prac), std::vector<std::string>{"cisla.txt"});
            EXPECT_EQ(precti_soubor(s.prac + "/cisla.txt"), t.soubor);
        }
        SCOPED_TRACE(std::string(program) + ": no key file");
        slozka_behu s;
        EXPECT_EQ(spust_v(s, program, {}, "1\n").status, 1);
        EXPECT_EQ(soubory_ve(s.prac), std::vector<std::string>{});
    }
}

TEST(Programy, RunCleanUnderValgrind) {
#ifndef VALGRIND
    GTEST_SKIP() << "valgrind is not available to this build";
#else
    const std::vector<std::string> valgrind{VALGRIND, "-q", "--error-exitcode=99",
                                            "--leak-check=full",
                                            "--errors-for-leak-kinds=definite,indirect"};
    over_pripady(ROZDEL_PROGRAM, {
        {"a session", {PRIKLAD}, "3\n7\n0\n-1\n",
         ZACATEK + hledam(3, 8) + "10,9,8,1,3,2,7,4,6,5\n" + hledam(7, 4) +
             "10,9,8,7,6,5,4,3,2,1\n" + hledam(0, NEEXISTUJE) + "10,9,8,7,6,5,4,3,2,1\n" + VYZVA,
         0},
        {"a refused file", {"1 2 3 2"}, "", opakovany(2), 1},
        {"end of input after junk", {PRIKLAD}, "x", ZACATEK + VYZVA + VYZVA + "\n", 0},
    }, valgrind);
    over_pripady(PORADI_PROGRAM, {
        {"a session", {PRIKLAD}, "3\n11\n-1\n", ZACATEK + hledam(3, 8) + hledam(11, NEEXISTUJE) + VYZVA,
         0},
        {"no key file", {}, "", NEOTEVREN, 1},
        {"end of input", {PRIKLAD}, "10", ZACATEK + hledam(10, 1) + VYZVA + "\n", 0},
    }, valgrind);
#endif
}

} // namespace
