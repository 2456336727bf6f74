#include "konzole.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

vystup::vystup(int fd, bool okamzite) : fd(fd), okamzite(okamzite) {}

vystup::vystup(std::string *cil) : cil(cil) {}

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

std::size_t vystup::formatuj(long n, char *kam) {
    char c[max_cislo];
    char *k = c + sizeof c;
    // Work on the magnitude as unsigned so that the most negative value
    // needs no special case.
    unsigned long u = n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    do {
        *--k = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (n < 0)
        *--k = '-';
    std::size_t d = static_cast<std::size_t>(c + sizeof c - k);
    for (std::size_t i = 0; i < d; ++i)
        kam[i] = k[i];
    return d;
}

void vystup::vyprazdni() {
    if (cil) {
        cil->append(buf, delka);
        delka = 0;
        return;
    }
    const char *s = buf;
    std::size_t n = delka;
    delka = 0;
    while (n > 0) {
        ssize_t z = ::write(fd, s, n);
        if (z < 0 && errno == EINTR)
            continue;
        if (z <= 0)
            return; // nobody to show it to; the dialogue goes on regardless
        s += z;
        n -= static_cast<std::size_t>(z);
    }
}

vstup::vstup(int fd, bool textovy, vystup *pred_ctenim)
    : fd(fd), textovy(textovy), pred_ctenim(pred_ctenim) {}

vstup::vstup(const char *data, std::size_t velikost, bool textovy)
    : z_pameti(true), pamet(data), zbyva_pameti(velikost), textovy(textovy) {}

bool vstup::dopln() {
    if (konec)
        return false;
    if (zacatek > 0) {
        std::memmove(buf, buf + zacatek, delka);
        zacatek = 0;
    }
    char *kam = buf + delka;
    std::size_t mista = sizeof buf - delka;
    std::size_t n;
    if (z_pameti) {
        n = zbyva_pameti < mista ? zbyva_pameti : mista;
        if (n > 0)
            std::memcpy(kam, pamet, n);
        pamet += n;
        zbyva_pameti -= n;
    } else {
        if (pred_ctenim)
            pred_ctenim->vyprazdni();
        ssize_t z;
        do
            z = ::read(fd, kam, mista);
        while (z < 0 && errno == EINTR);
        if (z < 0)
            selhalo = true;
        n = z > 0 ? static_cast<std::size_t>(z) : 0;
    }
    if (n == 0) {
        konec = true;
        return false;
    }
    if (textovy) {
        // Text mode: drop carriage returns, and stop for good at 0x1A.
        std::size_t w = 0;
        for (std::size_t r = 0; r < n; ++r) {
            if (kam[r] == '\x1a') {
                konec = true;
                break;
            }
            if (kam[r] != '\r')
                kam[w++] = kam[r];
        }
        n = w;
    }
    delka += n;
    return true;
}

int vstup::znak(std::size_t o) {
    while (delka <= o)
        if (!dopln())
            return -1;
    return static_cast<unsigned char>(buf[zacatek + o]);
}

void vstup::posun(std::size_t n) {
    zacatek += n;
    delka -= n;
    spotrebovano += n;
}

static bool bily(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

static bool cislice(int c) { return c >= '0' && c <= '9'; }

int skenuj_cislo(vstup &v, std::int16_t &h) {
    while (bily(v.znak()))
        v.posun();
    int c = v.znak();
    if (c < 0)
        return -1;
    bool zaporne = false;
    if (c == '+' || c == '-') {
        if (!cislice(v.znak(1)))
            return 0;
        zaporne = c == '-';
        v.posun();
    } else if (!cislice(c)) {
        return 0;
    }
    // Unsigned 16-bit arithmetic wraps by definition, which is exactly the
    // low-16-bit value wanted, for any number of digits.
    std::uint16_t u = 0;
    while (cislice(c = v.znak())) {
        u = static_cast<std::uint16_t>(u * 10u + static_cast<unsigned>(c - '0'));
        v.posun();
    }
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

static vystup &standardni_vystup() {
    static vystup o(1, ::isatty(1) == 1);
    return o;
}

static vstup &standardni_vstup() {
    static vstup v(0, false, &standardni_vystup());
    return v;
}

static vstup *jiny_vstup = nullptr;
static vystup *jiny_vystup = nullptr;

vstup &klavesnice() { return jiny_vstup ? *jiny_vstup : standardni_vstup(); }

vystup &obrazovka() { return jiny_vystup ? *jiny_vystup : standardni_vystup(); }

void presmeruj(vstup *v, vystup *o) {
    jiny_vstup = v;
    jiny_vystup = o;
}

void smaz_obrazovku() {
    vystup &o = obrazovka();
    if (o.terminal())
        o.text("\x1b[H\x1b[2J");
}
