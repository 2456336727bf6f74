#ifndef PRVKY_H
#define PRVKY_H

// The keyed item array both programs work on, its loader, its listing and
// the prompt for k. The question loop both programs run is relace.h's.

#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "konzole.h"

typedef std::int16_t thodnota;

// How many keys the key file holds, and so the array's capacity, unless
// the command line says otherwise (--pocet, up to nejvic_klicu: every
// 16-bit key once).
inline constexpr int pocet_klicu = 10;
inline constexpr int nejvic_klicu = 65536;
// The key file, in the current folder.
inline constexpr char soubor_klicu[] = "cisla.txt";

// One item; its value is also its key.
class polozka {
public:
    void setHodnota(thodnota h) { hodnota = h; }
    thodnota getHodnota() const { return hodnota; }
    int klic() const { return hodnota; }

    thodnota hodnota;
};

// A fixed number of items. Reads by position are bounds-checked and report
// a stray read on the console instead of failing; writes are bounds-checked
// and tell whether the key is new among the positions before them.
class polozky {
public:
    // n items, all 0 (none, and nothing allocated, for n <= 0). When the
    // memory cannot be had, the array holds no item at all: pocet() is
    // then 0, which the caller checks.
    explicit polozky(int n)
        : a(n > 0 ? static_cast<polozka *>(std::calloc(static_cast<std::size_t>(n), sizeof(polozka))) : nullptr),
          pocetv(a ? n : 0) {}
    polozky(const polozky &) = delete;
    polozky &operator=(const polozky &) = delete;

    int pocet() const { return pocetv; }

    // The value at i, or 0 after printing a message when i is outside.
    thodnota getHodnota(int i) const {
        if (i >= 0 && i < pocetv)
            return a[i].getHodnota();
        obrazovka().text("Cteni mimo pole\n");
        return 0;
    }
    int klic(int i) const { return getHodnota(i); }

    // Stores h at ii (if ii is inside) and returns 1 when no earlier
    // position holds the same key, 0 otherwise or when ii is outside.
    // The value stays stored even when the answer is 0.
    int setHodnota(int ii, thodnota h) {
        if (ii < 0 || ii >= pocetv)
            return 0;
        a[ii].setHodnota(h);
        return zkus_klic(ii, h);
    }

    // Stores h at ii (if ii is inside), without the key test: for a key that
    // is already in the array and only moves, as in an exchange.
    void uloz(int ii, thodnota h) {
        if (ii >= 0 && ii < pocetv)
            a[ii].setHodnota(h);
    }

    // 1 when none of the positions 0..ii-1 holds key k, else 0.
    // Requires 0 <= ii <= pocet(); reads without the bounds check.
    int zkus_klic(int ii, int k) const;

private:
    // The C allocator, not new: the programs carry no exception machinery,
    // and a failed allocation is reported, not thrown.
    struct uvolni {
        void operator()(polozka *p) const { std::free(p); }
    };
    std::unique_ptr<polozka[], uvolni> a;
    int pocetv;
};

// Gives back memory had from the C allocator. (A function of this file,
// not std::free where it is needed: the programs then bind free where
// they all do, so that on the page one glue file serves both.)
void vrat_pamet(void *p);

// Whether no two items hold the same key, as the selection routines
// require; for assertions (a bit a key, so linear in the keys).
inline bool ruzne_klice(const polozky *p) {
    std::uint64_t videno[65536 / 64] = {};
    for (int i = 0; i < p->pocet(); ++i) {
        const unsigned bit = static_cast<std::uint16_t>(p->getHodnota(i));
        if (videno[bit / 64] >> (bit % 64) & 1)
            return false;
        videno[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
    return true;
}

// Loads exactly p->pocet() pairwise-distinct keys from the file `soubor`
// into `p` (pocet_klicu unless the command line asks for another number).
// Returns 1, or 0 after printing why the file was refused.
int cti(const char *soubor, polozky *p);

// Prints the keys on one line, separated by commas.
void pis(const polozky *p);

// pis for a question loop, which lists the same array again and again: the
// text of the last listing is kept and printed as it was while the array
// holds what it held then.
class vypis {
public:
    void pis(const polozky *p);

private:
    // The most a listing of pocet_klicu keys takes: "-32768," each.
    static constexpr std::size_t max_delka = pocet_klicu * 7;
    int pocet = -1; // keys in `klice`; none listed yet
    thodnota klice[pocet_klicu];
    std::size_t delka = 0;
    char text[max_delka];
};

// Asks for k and returns the number typed. A reply that is not a number is
// dropped with the rest of its line and the question asked again; at the end
// of the input, or when a read fails (even one right after a number), a line
// end is printed and -1 returned, as if -1 was typed. Once the console has
// failed, returns -1 without asking.
int pocetp();

#endif
