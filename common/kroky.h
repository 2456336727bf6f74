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
//   konec_kola(i, j, vpravo, vlevo)
//                                 a round's end: where the two scans
//                                 stopped, and which side of the target
//                                 each left behind (vpravo: j is left of
//                                 it, so the search goes on right of i;
//                                 vlevo: i is right of it)
//   kandidat(i, klic, vetsich, v, min, max)
//                                 the rank scan's candidate at i: how many
//                                 larger keys it counted, the verdict, and
//                                 the window (min, max) after it
//   mimo_okno(i, klic)            a key outside the window, not counted
//   porovnani(b)                  one key compared with another, whose
//                                 outcome b it returns

#include <bit>
#include <cstdlib>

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
    void konec_kola(int, int, bool, bool) {}
    void kandidat(int, int, int, verdikt, int, int) {}
    void mimo_okno(int, int) {}
    bool porovnani(bool b) { return b; }
};

// The steps of one answer, in order, as many as it takes: the first 64 in
// the record itself (an answer on a few keys needs no more, and no
// allocation), then in blocks of 128, 256... steps from the C allocator,
// one more as it fills, none ever moved (and no realloc, whose symbol
// every run would pay to bind). An exchange keeps its two positions; the
// listing after it is replayed when the steps are printed.
class zaznam_kroku {
public:
    enum class druh : unsigned char { usek, vymena, konec_kola, kandidat, mimo_okno };
    struct krok {
        druh co;
        verdikt jak;        // kandidat
        bool vpravo, vlevo; // konec_kola: which way the search goes on
        int i, j;           // usek: the window i..j; vymena: the positions;
                            // konec_kola: the scans; kandidat, mimo_okno:
                            // the position i
        int klic;           // usek: the pivot; kandidat, mimo_okno: the key at i
        int pozice;         // usek: where the pivot stands
        int vetsich;        // kandidat: the larger keys counted
        int min, max;       // kandidat: the window after it
    };

    // `jen_pocty`: keep only the counts, no step (for --pocty).
    explicit zaznam_kroku(bool jen_pocty = false) : jen_pocty(jen_pocty) {}
    zaznam_kroku(const zaznam_kroku &) = delete;
    zaznam_kroku &operator=(const zaznam_kroku &) = delete;
    ~zaznam_kroku() {
        for (int b = 1; b < bloku; ++b)
            std::free(bloky[b]);
    }

    void usek(int min, int max, int klic, int k) {
        if (krok *s = dalsi())
            *s = {druh::usek, {}, false, false, min, max, klic, k, 0, 0, 0};
    }
    template <class P> void vymena(int i, int j, const P *) {
        ++vymen;
        if (krok *s = dalsi())
            *s = {druh::vymena, {}, false, false, i, j, 0, 0, 0, 0, 0};
    }
    void konec_kola(int i, int j, bool vpravo, bool vlevo) {
        if (krok *s = dalsi())
            *s = {druh::konec_kola, {}, vpravo, vlevo, i, j, 0, 0, 0, 0, 0};
    }
    void kandidat(int i, int klic, int vetsich, verdikt v, int min, int max) {
        if (krok *s = dalsi())
            *s = {druh::kandidat, v, false, false, i, 0, klic, 0, vetsich, min, max};
    }
    void mimo_okno(int i, int klic) {
        if (krok *s = dalsi())
            *s = {druh::mimo_okno, {}, false, false, i, 0, klic, 0, 0, 0, 0};
    }
    bool porovnani(bool b) {
        ++porovnano;
        return b;
    }

    int pocet() const { return zapsano; }
    const krok &operator[](int x) const {
        assert(x >= 0 && x < zapsano && "zaznam_kroku: no such step");
        const int b = blok(x);
        return bloky[b][x - zacatek(b)];
    }
    long long porovnani_celkem() const { return porovnano; }
    long long vymen_celkem() const { return vymen; }
    // Whether memory for a step ran out: the steps after it are missing
    // (the counts are whole).
    bool bez_pameti() const { return chybi; }

private:
    // Block b holds 64 << b steps, from step zacatek(b) on (block 0 is
    // `prvni`): 25 of them hold more steps than an int counts.
    static constexpr int bloku = 25;
    static constexpr int zacatek(int b) { return 64 * ((1 << b) - 1); }
    static int blok(int x) { return std::bit_width(static_cast<unsigned>(x / 64 + 1)) - 1; }

    krok *dalsi() {
        if (jen_pocty)
            return nullptr;
        if (zapsano == mista) {
            const int b = blok(zapsano);
            void *m = b == 0 ? prvni : chybi || b >= bloku ? nullptr : std::calloc(std::size_t{64} << b, sizeof(krok));
            if (!m) {
                chybi = true;
                return nullptr;
            }
            bloky[b] = static_cast<krok *>(m);
            mista = zacatek(b + 1);
        }
        const int b = blok(zapsano);
        return &bloky[b][zapsano++ - zacatek(b)];
    }

    bool jen_pocty;
    krok prvni[64];
    krok *bloky[bloku] = {};
    int zapsano = 0;
    int mista = 0;
    bool chybi = false;
    long long porovnano = 0;
    long long vymen = 0;
};

// Prints the steps, a line each, each line starting with two spaces, and
// last the count of comparisons, with the exchanges when `s_vymenami`.
// `pred` holds the array as it was before the answer; each exchange is
// replayed on it, to list the array after it (so `pred` ends as the array
// after the answer).
void pis_kroky(const zaznam_kroku &z, polozky &pred, bool s_vymenami);
// Only the last line of pis_kroky, the counts.
void pis_pocty(const zaznam_kroku &z, bool s_vymenami);

#endif
