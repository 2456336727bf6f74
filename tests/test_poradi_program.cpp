#include <gtest/gtest.h>

#include "beh.h"
#include "dialog.h"

using namespace dialog;

namespace {

const klicovy_soubor PRIKLAD_SOUBOR{PRIKLAD};
const std::string PORADI = program("poradi", PORADI_PROGRAM);

TEST(PoradiProgram, Dialogue) {
    std::string vsechna_k;
    for (int k = 1; k <= 10; ++k)
        vsechna_k += hledam(k, 11 - k);
    over_pripady(PORADI, {
        {"the example run", PRIKLAD_SOUBOR, "3\n11\n-1\n",
         ZACATEK + hledam(3, 8) + hledam(11, NEEXISTUJE) + VYZVA, 0},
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
    });
}

} // namespace
