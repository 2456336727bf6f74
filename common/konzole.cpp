#include "konzole.h"

vystup::vystup(tkanal k, bool okamzite) : k(k), okamzite(okamzite) {}

vystup::vystup(tprijemce prijemce, void *kam) : prijemce(prijemce), kam(kam) {}

vystup::~vystup() { vyprazdni(); }

void vystup::pridej(const char *s, std::size_t n) {
    while (n > 0) {
        if (delka == sizeof buf)
            vyprazdni();
        std::size_t kus = sizeof buf - delka;
        if (kus > n)
            kus = n;
        std::memcpy(buf + delka, s, kus);
        delka += kus;
        s += kus;
        n -= kus;
    }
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

vstup::vstup(tkanal k, bool textovy, vystup *pred_ctenim)
    : k(k), textovy(textovy), pred_ctenim(pred_ctenim) {}

vstup::vstup(const char *data, std::size_t velikost, bool textovy)
    : z_pameti(true), pamet(data), zbyva_pameti(velikost), textovy(textovy) {}

bool vstup::dopln() {
    if (konec)
        return false;
    if (zacatek > 0) {
        std::memmove(buf, buf + zacatek, delka);
        zacatek = 0;
    }
    char *cil = buf + delka;
    std::size_t mista = sizeof buf - delka;
    std::size_t n = 0;
    if (z_pameti) {
        n = zbyva_pameti < mista ? zbyva_pameti : mista;
        if (n > 0)
            std::memcpy(cil, pamet, n);
        pamet += n;
        zbyva_pameti -= n;
    } else if (!pred_ctenim || pred_ctenim->vyprazdni()) {
        // (A reply to a prompt nobody saw is not waited for.)
        long z = precti(k, cil, mista, kod);
        if (z < 0)
            selhalo = true;
        else
            n = static_cast<std::size_t>(z);
    }
    if (n == 0) {
        konec = true;
        return false;
    }
    if (textovy) {
        // Text mode: drop carriage returns, and stop for good at 0x1A.
        std::size_t w = 0;
        for (std::size_t r = 0; r < n; ++r) {
            if (cil[r] == '\x1a') {
                konec = true;
                break;
            }
            if (cil[r] != '\r')
                cil[w++] = cil[r];
        }
        n = w;
    }
    delka += n;
    return true;
}

static bool bily(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

static bool cislice(int c) { return c >= '0' && c <= '9'; }

int skenuj_cislo(vstup &v, std::int16_t &h) {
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

// At namespace scope, set up before main: a function-local static would
// bring in the runtime's thread-safe guard, and with it its exceptions.
static vystup standardni_vystup(kanal(standardni::vystup), je_terminal(kanal(standardni::vystup)));
static vstup standardni_vstup(kanal(standardni::vstup), false, &standardni_vystup);

static vstup *jiny_vstup = nullptr;
static vystup *jiny_vystup = nullptr;

vstup &klavesnice() { return jiny_vstup ? *jiny_vstup : standardni_vstup; }

vystup &obrazovka() { return jiny_vystup ? *jiny_vystup : standardni_vystup; }

void presmeruj(vstup *v, vystup *o) {
    jiny_vstup = v;
    jiny_vystup = o;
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
        return 2;
    }
    vstup &v = klavesnice();
    if (v.chyba()) {
        ohlas(program, "chyba cteni ze standardniho vstupu", v.chyba_kod());
        return 2;
    }
    return status;
}
