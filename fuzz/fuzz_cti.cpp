// The key-file loader on arbitrary bytes: it succeeds only with ten
// pairwise-distinct keys stored and nothing printed; otherwise it printed
// exactly one of its messages, and a repeated key really is repeated.

#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include "dialog.h"
#include "pametova_konzole.h"
#include "pozadavky.h"
#include "prvky.h"

using namespace dialog;

static int soubor = -1;
static std::string cesta;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    soubor = ::memfd_create("cisla", 0);
    POZADUJ(soubor >= 0);
    cesta = "/proc/self/fd/" + std::to_string(soubor);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    POZADUJ(::ftruncate(soubor, 0) == 0);
    POZADUJ(::pwrite(soubor, data, size, 0) == static_cast<ssize_t>(size));

    pametova_konzole k;
    polozky p(pocet_klicu);
    int r = cti(cesta.c_str(), &p);
    const std::string &vypsano = k.vypsano();

    if (r == 1) {
        POZADUJ(vypsano.empty());
        for (int i = 0; i < pocet_klicu; ++i)
            for (int j = 0; j < i; ++j)
                POZADUJ(p.klic(i) != p.klic(j));
        return 0;
    }
    POZADUJ(r == 0);
    if (vypsano == MENE || vypsano == VICE)
        return 0;
    POZADUJ(vypsano.compare(0, OPAKOVANY.size(), OPAKOVANY) == 0);
    std::string cislo = vypsano.substr(OPAKOVANY.size());
    POZADUJ(!cislo.empty() && cislo.back() == '\n');
    long h = std::stol(cislo);
    POZADUJ(std::to_string(h) + "\n" == cislo && h >= -32768 && h <= 32767);
    int kolikrat = 0;
    for (int i = 0; i < pocet_klicu; ++i)
        kolikrat += p.klic(i) == h;
    POZADUJ(kolikrat >= 2);
    return 0;
}
