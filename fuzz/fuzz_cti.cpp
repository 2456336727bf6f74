// The key-file loader on arbitrary bytes: it succeeds only with ten
// pairwise-distinct keys stored and nothing printed; otherwise it printed
// exactly one of its messages, and a repeated key really is repeated.

#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include "pozadavky.h"
#include "prvky.h"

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

    std::string vypsano;
    vystup o(&vypsano);
    vstup nic(nullptr, 0, false);
    presmeruj(&nic, &o);
    polozky p(10);
    int r = cti(cesta.c_str(), &p);
    o.vyprazdni();
    presmeruj(nullptr, nullptr);

    if (r == 1) {
        POZADUJ(vypsano.empty());
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < i; ++j)
                POZADUJ(p.klic(i) != p.klic(j));
        return 0;
    }
    POZADUJ(r == 0);
    if (vypsano == "V souboru je mene prvku nez je rozsah pole\n" ||
        vypsano == "V souboru je vice prvku nez je rozsah pole\n")
        return 0;
    const std::string jiz = "Jiz existujici hodnota klice u prvku s hodnotou: ";
    POZADUJ(vypsano.compare(0, jiz.size(), jiz) == 0);
    std::string cislo = vypsano.substr(jiz.size());
    POZADUJ(!cislo.empty() && cislo.back() == '\n');
    long h = std::stol(cislo);
    POZADUJ(std::to_string(h) + "\n" == cislo && h >= -32768 && h <= 32767);
    int kolikrat = 0;
    for (int i = 0; i < 10; ++i)
        kolikrat += p.klic(i) == h;
    POZADUJ(kolikrat >= 2);
    return 0;
}
