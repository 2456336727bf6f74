#include "prvky.h"

int polozky::zkus_klic(int ii, int k) const {
    assert(ii >= 0 && ii <= pocetv && "polozky::zkus_klic: position outside 0..pocet()");
    for (int i = 0; i < ii; ++i)
        if (a[i].klic() == k)
            return 0;
    return 1;
}

namespace {

// Up to this many keys, cti finds a repeat by comparing with each key
// before it.
constexpr int malo_klicu = 32;

// Closes the key file on every way out of `cti`.
struct soubor_klicu_k {
    tkanal k;
    ~soubor_klicu_k() {
        if (k != zadny_kanal)
            zavri(k);
    }
};

void neotevren(vystup &o, const char *soubor) {
    o.text("Nepodarilo se otevrit soubor: ");
    o.retezec(soubor);
    o.text("\n");
}

void opakovany(vystup &o, int h) {
    o.text("Jiz existujici hodnota klice u prvku s hodnotou: ");
    o.cislo(h);
    o.text("\n");
}

} // namespace

int cti(const char *soubor, polozky *p) {
    const int n = p->pocet();
    assert(n >= 1 && "cti: the array must have room for the file's keys");
    vystup &o = obrazovka();
    int chyba = 0;
    soubor_klicu_k f{otevri_pro_cteni(soubor, chyba)};
    if (f.k == zadny_kanal) {
        neotevren(o, soubor);
        return 0;
    }
    // (The text rules also skip an editor's byte-order mark, and read
    // UTF-16 after its mark.)
    vstup v(f.k, druh_cteni::text);
    // A token that is no number leaves h as it was, so it repeats the key
    // before it.
    thodnota h = 0;
    int i = 0;
    // The keys seen so far, a bit each: a repeat is found at once, however
    // many keys the file holds. For a few keys, a look at each earlier one
    // costs less than clearing the 8 KB.
    const bool bitmapa = n > malo_klicu;
    std::uint64_t videno[65536 / 64];
    if (bitmapa)
        for (auto &x : videno)
            x = 0;
    for (;;) {
        int r = skenuj_cislo(v, h);
        // A read that failed anywhere (a folder fails at once) leaves the
        // data cut short: it tells nothing about the file, so refuse it.
        if (v.chyba()) {
            neotevren(o, soubor);
            return 0;
        }
        if (r < 0)
            break;
        // No number first: nothing to repeat yet, and a lone sign must not
        // smuggle in a 0 the file does not hold. It reads as a repeated 0,
        // as any such token would after a second scan.
        if (r == 0 && i == 0) {
            opakovany(o, 0);
            return 0;
        }
        if (i >= n) {
            o.text("V souboru je vice prvku nez je rozsah pole\n");
            return 0;
        }
        // (Stored first, as setHodnota stores a repeated key too.)
        p->uloz(i, h);
        const unsigned bit = static_cast<std::uint16_t>(h);
        if (bitmapa ? videno[bit / 64] >> (bit % 64) & 1 : !p->zkus_klic(i, h)) {
            opakovany(o, h);
            return 0;
        }
        if (bitmapa)
            videno[bit / 64] |= std::uint64_t{1} << (bit % 64);
        ++i;
    }
    if (i != n) {
        o.text("V souboru je mene prvku nez je rozsah pole\n");
        return 0;
    }
    return 1;
}

void pis(const polozky *p) {
    vystup &o = obrazovka();
    int n = p->pocet();
    for (int i = 0; i < n - 1; ++i)
        o.cislo(p->klic(i), ',');
    o.cislo(p->klic(n - 1), '\n');
}

void vypis::pis(const polozky *p) {
    int n = p->pocet();
    if (n > pocet_klicu || n < 1) {
        ::pis(p);
        return;
    }
    bool stejne = n == pocet;
    if (stejne && n == pocet_klicu) {
        // (All of them, with no early way out: a loop of known length the
        // compiler can unroll.)
        bool jine = false;
        for (int i = 0; i < pocet_klicu; ++i)
            jine |= klice[i] != p->getHodnota(i);
        stejne = !jine;
    } else {
        for (int i = 0; stejne && i < n; ++i)
            stejne = klice[i] == p->getHodnota(i);
    }
    vystup &o = obrazovka();
    char *w = o.misto(max_delka);
    if (!stejne) {
        // The line is written once, with one look at the buffer, and kept.
        char *z = w;
        for (int i = 0; i < n; ++i) {
            klice[i] = p->getHodnota(i);
            w = vystup::pridej(w, klice[i]);
            *w++ = i < n - 1 ? ',' : '\n';
        }
        pocet = n;
        delka = static_cast<std::size_t>(w - z);
        for (std::size_t i = 0; i < delka; ++i)
            text[i] = z[i];
    } else {
        // (The whole room: a copy of known size needs no call.)
        __builtin_memcpy(w, text, max_delka);
        w += delka;
    }
    o.hotovo(w);
}

int pocetp() {
    vystup &o = obrazovka();
    vstup &v = klavesnice();
    for (;;) {
        if (!o.v_poradku())
            return -1;
        o.text("\n Zadej k-ty nejvetsi prvek (-1 pro ukonceni):");
        thodnota prv;
        int r = skenuj_cislo(v, prv);
        // A number whose end a failed read hid may be cut short: not
        // answered, the run ends as on the failed read.
        if (r > 0 && !v.chyba())
            return prv;
        if (r != 0) {
            o.text("\n");
            return -1;
        }
        zahod_radek(v);
    }
}

void vrat_pamet(void *p) { std::free(p); }
