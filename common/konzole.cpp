#include "konzole.h"

#include <new>

vystup::vystup(tkanal k, bool okamzite) : k(k), okamzite(okamzite) {}

vystup::vystup(tprijemce prijemce, void *kam) : prijemce(prijemce), kam(kam) {}

vystup::~vystup() { vyprazdni(); }

void vystup::retezec(const char *s) {
    // (A byte at a time: text of any length, and no call into the C library
    // for what the dialogue rarely needs.)
    while (*s) {
        char *w = misto(1);
        char *konec = buf + sizeof buf;
        while (*s && w < konec)
            *w++ = *s++;
        delka = static_cast<std::size_t>(w - buf);
    }
    hotovo(buf + delka);
}

bool vystup::vyprazdni() {
    std::size_t n = delka;
    delka = 0;
    if (chyba != 0 || n == 0)
        return chyba == 0;
    if (prijemce)
        prijemce(kam, buf, n);
    else
        zapis(k, buf, n, chyba);
    return chyba == 0;
}

vstup::vstup(tkanal k, druh_cteni druh, vystup *pred_ctenim)
    : k(k), textovy(druh == druh_cteni::text), pred_ctenim(pred_ctenim),
      kod_dat(druh == druh_cteni::bajty ? kodovani::bajty : kodovani::nezjisteno) {}

vstup::vstup(const char *data, std::size_t velikost, druh_cteni druh)
    : z_pameti(true), pamet(data), zbyva_pameti(velikost), textovy(druh == druh_cteni::text),
      kod_dat(druh == druh_cteni::bajty ? kodovani::bajty : kodovani::nezjisteno) {}

std::size_t vstup::nacti(char *kam, std::size_t n) {
    if (z_pameti) {
        std::size_t m = zbyva_pameti < n ? zbyva_pameti : n;
        for (std::size_t i = 0; i < m; ++i)
            kam[i] = pamet[i];
        pamet += m;
        zbyva_pameti -= m;
        return m;
    }
    // (A reply to a prompt nobody saw is not waited for.)
    if (pred_ctenim && !pred_ctenim->vyprazdni())
        return 0;
    long z = precti(k, kam, n, kod);
    if (z < 0) {
        selhalo = true;
        return 0;
    }
    return static_cast<std::size_t>(z);
}

bool vstup::dopln() {
    while (!konec) {
        if (zacatek > 0) {
            // (Forwards, into the room before them.)
            for (std::size_t i = 0; i < delka; ++i)
                buf[i] = buf[zacatek + i];
            zacatek = 0;
        }
        // The held bytes go first, then what the read brings: one stream.
        char *cil = buf + delka;
        for (std::size_t i = 0; i < drzeno; ++i)
            cil[i] = drzene[i];
        std::size_t n = nacti(cil + drzeno, sizeof buf - delka - drzeno);
        bool posledni = n == 0;
        if (posledni)
            konec = true;
        if (selhalo)
            return false;
        n += drzeno;
        drzeno = 0;
        n = dekoduj(cil, n, posledni);
        delka += n;
        if (n > 0)
            return true;
        // Everything was held back or dropped: read on.
    }
    return false;
}

bool vstup::pridej_znak(char *s, std::size_t &w, unsigned c) {
    if (textovy && c == 0x1a) {
        konec = true;
        return false;
    }
    if (!textovy || c != '\r')
        s[w++] = static_cast<char>(c);
    return true;
}

std::size_t vstup::dekoduj(char *s, std::size_t n, bool posledni) {
    // (Once the mark is settled, bytes without the text rules stay as they
    // are: the common case, with nothing to do.)
    if (kod_dat == kodovani::bajty && !textovy)
        return n;
    auto b = [s](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(s[i])); };
    std::size_t r = 0;
    if (kod_dat == kodovani::nezjisteno) {
        if (n >= 2 && b(0) == 0xFF && b(1) == 0xFE) {
            kod_dat = kodovani::utf16le;
            r = 2;
        } else if (n >= 2 && b(0) == 0xFE && b(1) == 0xFF) {
            kod_dat = kodovani::utf16be;
            r = 2;
        } else if (n >= 3 && b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) {
            kod_dat = kodovani::bajty;
            r = 3;
        } else if (!posledni && (n == 1 ? b(0) == 0xEF || b(0) == 0xFF || b(0) == 0xFE
                                        : n == 2 && b(0) == 0xEF && b(1) == 0xBB)) {
            // The start of a mark, perhaps: wait for the bytes that tell.
            for (std::size_t i = 0; i < n; ++i)
                drzene[i] = s[i];
            drzeno = n;
            return 0;
        } else {
            kod_dat = kodovani::bajty;
        }
    }
    // Decoding never writes ahead of what it reads (w <= r), so it works in
    // place.
    std::size_t w = 0;
    if (kod_dat == kodovani::bajty) {
        for (; r < n; ++r)
            if (!pridej_znak(s, w, b(r)))
                break;
        return w;
    }
    bool le = kod_dat == kodovani::utf16le;
    for (; r + 1 < n; r += 2) {
        unsigned c = le ? b(r) | b(r + 1) << 8 : b(r) << 8 | b(r + 1);
        if (!pridej_znak(s, w, c < 0x80 ? c : cizi_znak))
            return w;
    }
    if (r < n) {
        // Half a character: the rest comes with the next read, or never.
        if (posledni)
            pridej_znak(s, w, cizi_znak);
        else
            drzene[drzeno++] = s[r];
    }
    return w;
}

int skenuj_po_znacich(vstup &v, std::int16_t &h) {
    int c;
    while (bily(c = v.znak()))
        v.posun();
    if (c < 0)
        return -1;
    bool zaporne = false;
    if (c == '+' || c == '-') {
        // The sign belongs to the item whether or not a digit follows.
        zaporne = c == '-';
        v.posun();
        c = v.znak();
    }
    if (!cislice(c))
        return 0;
    // Unsigned 16-bit arithmetic wraps by definition, which is exactly the
    // low-16-bit value wanted, for any number of digits.
    std::uint16_t u = 0;
    do {
        u = static_cast<std::uint16_t>(u * 10u + static_cast<unsigned>(c - '0'));
        v.posun();
    } while (cislice(c = v.znak()));
    if (zaporne)
        u = static_cast<std::uint16_t>(0u - u);
    h = static_cast<std::int16_t>(u);
    return 1;
}

void zahod_radek(vstup &v) {
    for (int c; (c = v.znak()) >= 0;) {
        v.posun();
        if (c == '\n')
            return;
    }
}

// Standard input and output, set up before main (a function-local static
// would bring in the runtime's thread-safe guard, and with it its
// exceptions) in storage of their own, so that nothing is registered to tear
// them down at exit: every run ends through `ukonci`, which flushes.
namespace {
alignas(vystup) unsigned char pamet_vystupu[sizeof(vystup)];
alignas(vstup) unsigned char pamet_vstupu[sizeof(vstup)];
struct standardni_konzole {
    vystup *o;
    vstup *v;
    standardni_konzole()
        : o(new (pamet_vystupu) vystup(kanal(standardni::vystup), je_terminal(kanal(standardni::vystup)))),
          v(new (pamet_vstupu) vstup(kanal(standardni::vstup), druh_cteni::znacka, o)) {}
} const standardni_k;
} // namespace

vstup *aktualni_vstup = standardni_k.v;
vystup *aktualni_vystup = standardni_k.o;

void presmeruj(vstup *v, vystup *o) {
    aktualni_vstup = v ? v : standardni_k.v;
    aktualni_vystup = o ? o : standardni_k.o;
}

void smaz_obrazovku() {
    vystup &o = obrazovka();
    if (!o.terminal())
        return;
    o.vyprazdni();
    if (!smaz_terminal(kanal(standardni::vystup)))
        o.text("\x1b[H\x1b[2J");
}

static void ohlas(const char *program, const char *co, int kod) {
    // Standard error is the last resort: if it fails too, the status says it.
    tkanal e = kanal(standardni::chyby);
    int nevadi = 0;
    const char *popis = popis_chyby(kod);
    const char *casti[] = {program, ": ", co, ": ", popis, "\n"};
    char radek[512];
    std::size_t n = 0;
    for (const char *c : casti)
        for (; *c && n < sizeof radek - 1; ++c)
            radek[n++] = *c;
    if (radek[n - 1] != '\n')
        radek[n++] = '\n';
    zapis(e, radek, n, nevadi);
}

int ukonci(const char *program, int status) {
    vystup &o = obrazovka();
    if (!o.vyprazdni()) {
        ohlas(program, "chyba zapisu na standardni vystup", o.chyba_kod());
        return chyba_konzole;
    }
    vstup &v = klavesnice();
    if (v.chyba()) {
        ohlas(program, "chyba cteni ze standardniho vstupu", v.chyba_kod());
        return chyba_konzole;
    }
    return status;
}
