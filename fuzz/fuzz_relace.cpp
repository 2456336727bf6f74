// Whole sessions of both programs, in-process, on an arbitrary key file and
// arbitrary replies. Input: two bytes giving the key file's length (little
// endian), the key file, then the replies.
//
// Checked: each session ends; its output is made only of the dialogue's own
// texts, numbers and listings; every answer of rozdel leaves the array
// partitioned around the k-th largest key; k_max never changes the array;
// both programs give the same answers to the same questions.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "dialog.h"
#include "klice.h"
#include "pametova_konzole.h"
#include "poradi.h"
#include "pozadavky.h"
#include "relace.h"
#include "rozdel.h"

using namespace dialog;

namespace {

// The key each question was answered with (or a value outside thodnota
// for "no such key"), per program.
std::vector<long> odpovedi;

long zaznamenej(polozky *p, int m) { return m == -1 ? 100000L : p->klic(m); }

void over_odpoved(const std::vector<int> &pred, int k, int m, int klic) {
    int n = static_cast<int>(pred.size());
    if (k < 1 || k > n) {
        POZADUJ(m == -1);
        return;
    }
    POZADUJ(m >= 0 && m < n);
    POZADUJ(klic == kty_nejvetsi(pred, k));
}

int hlidany_rozdel(polozky *p, int k) {
    std::vector<int> pred = obsah(*p);
    int m = rozdel(p, k);
    std::vector<int> po = obsah(*p);
    if (m == -1) {
        POZADUJ(po == pred);
    } else {
        POZADUJ(m == k - 1);
        over_odpoved(pred, k, m, po[static_cast<std::size_t>(m)]);
        for (int i = 0; i < m; ++i)
            POZADUJ(po[static_cast<std::size_t>(i)] > po[static_cast<std::size_t>(m)]);
        for (std::size_t i = static_cast<std::size_t>(m) + 1; i < po.size(); ++i)
            POZADUJ(po[i] < po[static_cast<std::size_t>(m)]);
        POZADUJ(std::is_permutation(po.begin(), po.end(), pred.begin()));
    }
    odpovedi.push_back(zaznamenej(p, m));
    return m;
}

int hlidany_k_max(polozky *p, int k) {
    std::vector<int> pred = obsah(*p);
    int m = k_max(p, k);
    POZADUJ(obsah(*p) == pred);
    if (m != -1)
        over_odpoved(pred, k, m, pred[static_cast<std::size_t>(m)]);
    else
        POZADUJ(k < 1 || k > p->pocet());
    odpovedi.push_back(zaznamenej(p, m));
    return m;
}

// Reads the output back against the dialogue's grammar.
struct ctenar {
    const std::string &s;
    std::size_t i = 0;

    bool text(const std::string &t) {
        if (s.compare(i, t.size(), t) != 0)
            return false;
        i += t.size();
        return true;
    }
    bool cislo(long &h) {
        std::size_t z = i;
        if (i < s.size() && s[i] == '-')
            ++i;
        std::size_t c = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        if (i == c || i - c > 6 || (s[c] == '0' && i - c > 1)) {
            i = z;
            return false;
        }
        h = std::stol(s.substr(z, i - z));
        return h >= -32768 && h <= 32767 && !(h == 0 && s[z] == '-');
    }
    bool vypis() {
        for (int k = 0; k < pocet_klicu; ++k) {
            long h;
            if (!cislo(h) || !text(k < pocet_klicu - 1 ? "," : "\n"))
                return false;
        }
        return true;
    }
    bool konec() const { return i == s.size(); }
};

void over_vystup(const std::string &s, int status, bool vypisuje) {
    if (status == 1) {
        ctenar c{s};
        long h;
        POZADUJ(s == MENE || s == VICE ||
                (c.text(OPAKOVANY) && c.cislo(h) && c.text("\n") && c.konec()));
        return;
    }
    POZADUJ(status == 0);
    ctenar c{s};
    POZADUJ(c.vypis() && c.text(" pocet prvku: " + std::to_string(pocet_klicu) + "\n"));
    std::size_t odpoved = 0;
    while (!c.konec()) {
        POZADUJ(c.text(VYZVA));
        if (c.s.compare(c.i, VYZVA.size(), VYZVA) == 0)
            continue; // asked again after a reply that was no number
        if (c.konec())
            break; // ended by -1
        if (c.text("\n")) {
            POZADUJ(c.konec()); // the line end after the end of input is the last thing
            break;
        }
        long k, klic;
        POZADUJ(c.text(" hledam ") && c.cislo(k) && c.text(" nejvetsi prvek: "));
        POZADUJ(odpoved < odpovedi.size());
        if (c.text(NEEXISTUJE)) {
            POZADUJ(odpovedi[odpoved] == 100000L);
        } else {
            POZADUJ(c.cislo(klic) && c.text("\n") && odpovedi[odpoved] == klic);
        }
        ++odpoved;
        if (vypisuje)
            POZADUJ(c.vypis());
    }
    POZADUJ(odpoved == odpovedi.size());
}

std::string slozka;

void uklid() {
    std::remove((slozka + "/" + soubor_klicu).c_str());
    ::rmdir(slozka.c_str());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    char vzor[] = "/tmp/fuzz-relace-XXXXXX";
    POZADUJ(::mkdtemp(vzor));
    slozka = vzor;
    POZADUJ(::chdir(vzor) == 0);
    std::atexit(uklid);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 2)
        return 0;
    std::size_t delka = std::min<std::size_t>(data[0] | (data[1] << 8), size - 2);
    const char *klice = reinterpret_cast<const char *>(data + 2);
    const char *odpovedi_data = klice + delka;
    std::size_t delka_odpovedi = size - 2 - delka;

    FILE *f = std::fopen(soubor_klicu, "wb");
    POZADUJ(f);
    POZADUJ(std::fwrite(klice, 1, delka, f) == delka);
    std::fclose(f);

    std::vector<long> odpovedi_programu[2];
    for (int program = 0; program < 2; ++program) {
        pametova_konzole k(std::string(odpovedi_data, delka_odpovedi));
        odpovedi.clear();
        char nazev[] = "program";
        char *argv[] = {nazev, nullptr};
        int status = program == 0
                         ? relace({"rozdel", "", hlidany_rozdel, rozdel, true, rozdel, nullptr, 0, nullptr, nullptr}, 1, argv)
                         : relace({"poradi", "", hlidany_k_max,
                                   [](polozky *p, int k, zaznam_kroku &z) { return k_max(p, k, z); }, false,
                                   nullptr, nullptr, 0, nullptr, nullptr},
                                  1, argv);
        over_vystup(k.vypsano(), status, program == 0);
        odpovedi_programu[program] = odpovedi;
    }
    POZADUJ(odpovedi_programu[0] == odpovedi_programu[1]);
    return 0;
}
