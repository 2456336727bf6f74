#ifndef KROKY_H
#define KROKY_H

// What a selection routine does on its way to an answer, for whoever
// listens. The routines take their listener as a template parameter:
// `bez_kroku`, a run's listener without --kroky, is empty and inline, so
// its calls compile to nothing; `zaznam_kroku` keeps every step of one
// answer, to be printed after the answer line (`pis_kroky`).
//
// A listener is told:
//   usek(min, max, klic, k)       a round of the partition: the window
//                                 min..max, the pivot klic from position k
//   vymena(i, j, p)               positions i and j exchanged (i == j too);
//                                 p is the array after the exchange
//   kandidat(i, klic, vetsich, v, min, max)
//                                 the rank scan's candidate at i: how many
//                                 larger keys it counted, the verdict, and
//                                 the window (min, max) after it
//   mimo_okno(i, klic)            a key outside the window, not counted
//   porovnani(b)                  one key compared with another, whose
//                                 outcome b it returns

#include "prvky.h"

// What a counted candidate tells the rank scan.
enum class verdikt : unsigned char {
    je_to_on, // its rank is k: the answer
    mensi,    // fewer larger keys than k-1: the answer is smaller
    vetsi,    // counting passed k: the answer is larger
};

struct bez_kroku {
    void usek(int, int, int, int) {}
    template <class P> void vymena(int, int, const P *) {}
    void kandidat(int, int, int, verdikt, int, int) {}
    void mimo_okno(int, int) {}
    bool porovnani(bool b) { return b; }
};

// The steps of one answer, in order.
class zaznam_kroku {
public:
    enum class druh : unsigned char { usek, vymena, kandidat, mimo_okno };
    struct krok {
        druh co;
        verdikt jak;  // kandidat
        int i, j;     // usek: the window i..j; vymena: the positions;
                      // kandidat, mimo_okno: the position i
        int klic;     // usek: the pivot; kandidat, mimo_okno: the key at i
        int pozice;   // usek: where the pivot stands
        int vetsich;  // kandidat: the larger keys counted
        int min, max; // kandidat: the window after it
        int n;        // vymena: the array after it, n keys
        thodnota pole[pocet_klicu];
    };

    // Room for every step of one answer on the programs' ten keys: tried on
    // every order of ten keys and every k, rozdel takes at most 18 (nine
    // rounds, nine exchanges), k_max at most one a key. Steps past it would
    // be dropped (and assert), though still counted.
    static constexpr int kapacita = 32;

    void usek(int min, int max, int klic, int k) {
        if (krok *s = dalsi())
            *s = {druh::usek, {}, min, max, klic, k, 0, 0, 0, 0, {}};
    }
    template <class P> void vymena(int i, int j, const P *p) {
        ++vymen;
        if (krok *s = dalsi()) {
            *s = {druh::vymena, {}, i, j, 0, 0, 0, 0, 0, 0, {}};
            assert(p->pocet() <= pocet_klicu && "zaznam_kroku: more keys than a listing holds");
            s->n = p->pocet() < pocet_klicu ? p->pocet() : pocet_klicu;
            for (int x = 0; x < s->n; ++x)
                s->pole[x] = p->getHodnota(x);
        }
    }
    void kandidat(int i, int klic, int vetsich, verdikt v, int min, int max) {
        if (krok *s = dalsi())
            *s = {druh::kandidat, v, i, 0, klic, 0, vetsich, min, max, 0, {}};
    }
    void mimo_okno(int i, int klic) {
        if (krok *s = dalsi())
            *s = {druh::mimo_okno, {}, i, 0, klic, 0, 0, 0, 0, 0, {}};
    }
    bool porovnani(bool b) {
        ++porovnano;
        return b;
    }

    int pocet() const { return zapsano; }
    const krok &operator[](int x) const {
        assert(x >= 0 && x < zapsano && "zaznam_kroku: no such step");
        return kroky[x];
    }
    int porovnani_celkem() const { return porovnano; }
    int vymen_celkem() const { return vymen; }

private:
    krok *dalsi() {
        assert(zapsano < kapacita && "zaznam_kroku: more steps than one answer can take");
        return zapsano < kapacita ? &kroky[zapsano++] : nullptr;
    }

    int zapsano = 0;
    int porovnano = 0;
    int vymen = 0;
    krok kroky[kapacita];
};

// Prints the steps, a line each, each line starting with two spaces, and
// last the count of comparisons, with the exchanges when `s_vymenami`.
void pis_kroky(const zaznam_kroku &z, bool s_vymenami);

#endif
