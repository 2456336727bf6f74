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
//   mediany(min, max, petic, porovnano)
//                                 a round's pivot chosen as the median of
//                                 its range's medians of five (pivot.h):
//                                 how many groups, and the comparisons
//                                 the choice took (told before the round)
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
    void mediany(int, int, int, int) {}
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
    enum class druh : unsigned char { usek, vymena, konec_kola, kandidat, mimo_okno, mediany };
    struct krok {
        druh co;
        verdikt jak;        // kandidat
        bool vpravo, vlevo; // konec_kola: which way the search goes on
        int i, j;           // usek, mediany: the window i..j; vymena: the
                            // positions; konec_kola: the scans; kandidat,
                            // mimo_okno: the position i
        int klic;           // usek: the pivot; kandidat, mimo_okno: the key
                            // at i; mediany: the groups of five
        int pozice;         // usek: where the pivot stands
        int vetsich;        // kandidat: the larger keys counted; mediany:
                            // the comparisons of the choice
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
    void mediany(int min, int max, int petic, int porovnano) {
        if (krok *s = dalsi())
            *s = {druh::mediany, {}, false, false, min, max, petic, 0, porovnano, 0, 0};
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

// The step lines' forms: one a kind of step, or a kind's verdict or
// outcome (`kind:variant`, as the page names it), each its words as
// printed and between them the step's fields, one name each, the page's
// own. A line is two spaces, the form, and its end. pis_kroky prints from
// here; web/sestaveni/fakta.cpp hands the table to the page, whose reader makes its
// patterns of it: a step line's words change here and nowhere else.
enum class pole_kroku : unsigned char {
    zadne,     // no field after the words: the form's end
    od, po,    // a round's range
    pivot,     // its pivot's key
    pozice,    // the pivot's position; the rank scan's position
    i, j,      // an exchange's positions; where a round's scans stopped
    klic,      // the key at the rank scan's position
    vetsich,   // the larger keys it counted
    okno_od, okno_do, // the window after a verdict
    poradi,    // the array's listing after an exchange
    porovnani, // an answer's key comparisons
    vymeny,    // and its exchanges
    petice,    // a pivot's choice by medians: the range's groups of five
    porovnani_volby, // and the comparisons the choice took
};
// (The words kept in the table itself, padded: a line copies each piece
// whole, a copy of a size fixed when it is compiled.)
struct kus_formy {
    static constexpr std::size_t nejvic = 32;
    char slova[nejvic] = {};
    unsigned char delka = 0; // (0: past the form's last piece)
    pole_kroku pole = pole_kroku::zadne;
    constexpr kus_formy() = default;
    template <std::size_t N>
    constexpr kus_formy(const char (&s)[N], pole_kroku p) : delka(static_cast<unsigned char>(N - 1)), pole(p) {
        static_assert(N < nejvic, "kus_formy: words too long for a piece");
        for (std::size_t x = 0; x < N; ++x)
            slova[x] = s[x];
    }
};
struct forma_kroku {
    const char *nazev;
    kus_formy kusy[6];
};
// (Named by position, so that printing finds a form without a search.)
enum forma : unsigned char {
    f_usek, f_vymena, f_dal_vpravo, f_dal_vlevo, f_nalezeno, f_znovu, f_je_to_on, f_mensi, f_vetsi, f_mimo_okno, f_mediany,
    f_souhrn, f_souhrn_s_vymenami, pocet_forem
};
inline constexpr forma_kroku formy_kroku[pocet_forem] = {
    {"usek", {{"usek ", pole_kroku::od}, {"..", pole_kroku::po}, {", pivot ", pole_kroku::pivot},
              {" (pozice ", pole_kroku::pozice}, {")", pole_kroku::zadne}}},
    {"vymena", {{"vymena ", pole_kroku::i}, {" a ", pole_kroku::j}, {": ", pole_kroku::poradi}}},
    {"konec_kola:dal_vpravo", {{"konec kola: i ", pole_kroku::i}, {", j ", pole_kroku::j}, {", dal vpravo", pole_kroku::zadne}}},
    {"konec_kola:dal_vlevo", {{"konec kola: i ", pole_kroku::i}, {", j ", pole_kroku::j}, {", dal vlevo", pole_kroku::zadne}}},
    {"konec_kola:nalezeno", {{"konec kola: i ", pole_kroku::i}, {", j ", pole_kroku::j}, {", nalezeno", pole_kroku::zadne}}},
    {"konec_kola:znovu", {{"konec kola: i ", pole_kroku::i}, {", j ", pole_kroku::j}, {", znovu", pole_kroku::zadne}}},
    {"kandidat:je_to_on", {{"pozice ", pole_kroku::pozice}, {": ", pole_kroku::klic}, {", vetsich ", pole_kroku::vetsich},
                           {": to je on", pole_kroku::zadne}}},
    {"kandidat:mensi", {{"pozice ", pole_kroku::pozice}, {": ", pole_kroku::klic}, {", vetsich ", pole_kroku::vetsich},
                        {": hledany je mensi, okno (", pole_kroku::okno_od}, {", ", pole_kroku::okno_do}, {")", pole_kroku::zadne}}},
    {"kandidat:vetsi", {{"pozice ", pole_kroku::pozice}, {": ", pole_kroku::klic}, {", vetsich aspon ", pole_kroku::vetsich},
                        {": hledany je vetsi, okno (", pole_kroku::okno_od}, {", ", pole_kroku::okno_do}, {")", pole_kroku::zadne}}},
    {"mimo_okno", {{"pozice ", pole_kroku::pozice}, {": ", pole_kroku::klic}, {" mimo okno", pole_kroku::zadne}}},
    {"mediany", {{"mediany ", pole_kroku::od}, {"..", pole_kroku::po}, {": petic ", pole_kroku::petice},
                 {", porovnani ", pole_kroku::porovnani_volby}}},
    {"souhrn", {{"porovnani ", pole_kroku::porovnani}}},
    {"souhrn:s_vymenami", {{"porovnani ", pole_kroku::porovnani}, {", vymeny ", pole_kroku::vymeny}}},
};
// The field names as the page has them, by pole_kroku.
inline constexpr const char *nazvy_poli[] = {"",  "od",      "po",      "pivot",  "pozice",    "i",     "j",
                                             "klic", "vetsich", "okno_od", "okno_do", "poradi", "porovnani", "vymeny",
                                             "petice", "porovnani_volby"};
static_assert(sizeof nazvy_poli / sizeof *nazvy_poli == static_cast<int>(pole_kroku::porovnani_volby) + 1);

// Prints the steps, a line each, each line starting with two spaces, and
// last the count of comparisons, with the exchanges when `s_vymenami`.
// `pred` holds the array as it was before the answer; each exchange is
// replayed on it, to list the array after it (so `pred` ends as the array
// after the answer).
void pis_kroky(const zaznam_kroku &z, polozky &pred, bool s_vymenami);
// Only the last line of pis_kroky, the counts.
void pis_pocty(const zaznam_kroku &z, bool s_vymenami);

#endif
