#ifndef NEJHORSI_H
#define NEJHORSI_H

// The worst order of n keys for rozdel under one rule for its pivot, a
// seed and a question k, made by running rozdel itself on keys that do
// not yet have values: each key gets its value only when the routine
// first compares it with another that has none either, and then the value
// that costs the routine most (an adversary, as in M. D. McIlroy's
// "A killer adversary for quicksort", 1999). Each round's pivot is the
// key the round compares with all the others; the adversary makes it the
// smallest key left, or once there are no smaller keys than the answer
// to give, the largest, so that each round leaves all the others for the
// next one, and takes about n*n/2 comparisons in all (median3, which
// looks at three keys, half of that). On a few keys how far the scans
// run past each other counts as much as the rounds, so there each choice
// of which key to set and whether small or large is tried, the rest run
// as above, and the costliest kept; and on up to 8 keys every answer the
// adversary could give to every comparison is tried, which is the most
// that any order costs. Whatever values are still unset at the end are
// given in order: the routine never told two of them apart.
// Running rozdel on the order made then compares exactly as it did here.

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "pivot.h"
#include "prvky.h"

// (The routine is handed in, as `rutina`, by whoever makes an order:
// rozdel_po_krocich itself, rozdel.h's, called for any array, listener and
// rule, so that this knows the routine by nothing but its calls.)

namespace nejhorsi {

// Memory from the C allocator, as the rest of the programs have theirs,
// given back with the object that holds it.
struct uvolni {
    void operator()(void *p) const { vrat_pamet(p); }
};
template <class T> std::unique_ptr<T[], uvolni> pamet(int n) {
    return std::unique_ptr<T[], uvolni>(static_cast<T *>(std::calloc(static_cast<std::size_t>(n > 0 ? n : 1), sizeof(T))));
}

// The choices the adversary makes: which of two keys with no value it
// sets (the right one of the comparison as the routine writes it, where
// the routine's pivot stands, or the left one), and whether to the
// smallest rank left or the largest (as the rule above says, or the
// other). Choice 0 is the rule above.
enum volba : unsigned char { vpravo = 0, vpravo_naopak = 1, vlevo = 2, vlevo_naopak = 3, voleb = 4 };

class protivnik {
public:
    // n keys, for the k-th largest (1 <= k <= n), its first `danych`
    // choices those of `dane`; `ok()` false when the memory cannot be had.
    protivnik(int n, int k, const volba *dane, int danych)
        : poradi(pamet<int>(n)), mensich(n - k), nahore(n - 1), dane(dane), danych(danych) {}
    bool ok() const { return poradi != nullptr; }

    // Whether key a is larger than key b, and smaller, deciding whatever
    // they must.
    bool vetsi(int a, int b) { return porovnej(a, b) && nad(a, b); }
    bool mensi(int a, int b) { return porovnej(a, b) && nad(b, a); }

    // The key order: rank 0 the smallest, the unset ones in between.
    int rank(int i) {
        if (poradi[i] == plyn)
            dej(i, dole++);
        return poradi[i] - 1;
    }
    long long porovnani() const { return porovnano; }
    // How many choices the run made.
    int voleno() const { return rozhodnuti; }

private:
    // A key's rank r is kept as r + 1, so that the allocator's zeros are
    // keys with no value yet (and no loop sets them, which the compiler
    // would make a call to memset, a symbol every run would pay to bind).
    static constexpr int plyn = 0;
    void dej(int i, int r) { poradi[i] = r + 1; }
    int hodnota(int i) const { return poradi[i] - 1; }

    // One comparison of a with b, as the routine writes it (false: a is
    // b, which is neither larger nor smaller).
    bool porovnej(int a, int b) {
        ++porovnano;
        if (a == b)
            return false;
        if (poradi[a] == plyn && poradi[b] == plyn) {
            const volba v = rozhodnuti < danych ? dane[rozhodnuti] : vpravo;
            ++rozhodnuti;
            const bool dolu = (dole < mensich) != (v == vpravo_naopak || v == vlevo_naopak);
            dej(v == vlevo || v == vlevo_naopak ? a : b, dolu ? dole++ : nahore--);
        }
        return true;
    }
    // Whether a is above b, at most one of them with no value: such a key
    // lies above every small rank given and below every large one.
    bool nad(int a, int b) const {
        if (poradi[a] == plyn)
            return hodnota(b) < dole;
        if (poradi[b] == plyn)
            return hodnota(a) > nahore;
        return poradi[a] > poradi[b];
    }

    std::unique_ptr<int[], uvolni> poradi;
    int mensich; // the keys smaller than the answer
    int dole = 0; // the next small rank to give
    int nahore;   // the next large one
    const volba *dane;
    int danych;
    int rozhodnuti = 0;
    long long porovnano = 0;
};

// An adversary that answers every comparison whose answer the ones
// before it do not give, both ways in turn (`dane` its first answers, 0
// the first way), for up to 8 keys: each key keeps the keys it is known
// to be larger than. The order is then the known one, unknown pairs by
// position.
class kazda_odpoved {
public:
    static constexpr int nejvic = 8;
    // (Each answer tells one more pair apart.)
    static constexpr int odpovedi_nejvic = nejvic * (nejvic - 1) / 2;
    kazda_odpoved(int n, const unsigned char *dane, int danych, unsigned char *dal) : n(n), dane(dane), danych(danych), dal(dal) {}
    bool ok() const { return n <= nejvic; }
    bool vetsi(int a, int b) { return ++porovnano, a != b && nad(a, b); }
    bool mensi(int a, int b) { return ++porovnano, a != b && nad(b, a); }
    // (A key known to be larger than another is known to be larger than
    // more keys: by how many, then by position.)
    int rank(int i) const {
        int r = 0;
        for (int j = 0; j < n; ++j) {
            const int a = std::popcount(pod[j]), b = std::popcount(pod[i]);
            r += a < b || (a == b && j < i);
        }
        return r;
    }
    long long porovnani() const { return porovnano; }
    int voleno() const { return odpovedi; }

private:
    bool nad(int a, int b) {
        if (pod[a] >> b & 1)
            return true;
        if (pod[b] >> a & 1)
            return false;
        const unsigned char v = odpovedi < danych ? dane[odpovedi] : 0;
        dal[odpovedi++] = v;
        const int h = v == 0 ? a : b, d = v == 0 ? b : a;
        // (h above d, and so above all below d; as is all above h.)
        const std::uint32_t pod_d = pod[d] | std::uint32_t{1} << d;
        for (int u = 0; u < n; ++u)
            if (u == h || (pod[u] >> h & 1))
                pod[u] |= pod_d;
        return v == 0;
    }

    int n;
    std::uint32_t pod[nejvic] = {};
    const unsigned char *dane;
    int danych;
    unsigned char *dal; // the answers given, to go on from
    int odpovedi = 0;
    long long porovnano = 0;
};

// A key as the routine holds it: which of the n keys it is.
template <class A> struct klic {
    int kdo = 0;
    A *p = nullptr;
};
template <class A> bool operator>(const klic<A> &a, const klic<A> &b) { return a.p->vetsi(a.kdo, b.kdo); }
template <class A> bool operator<(const klic<A> &a, const klic<A> &b) { return a.p->mensi(a.kdo, b.kdo); }

// The array rozdel runs on: the keys, by which they are.
template <class A> class pole {
public:
    pole(int n, A &p) : kdo(pamet<int>(n)), n(kdo ? n : 0), p(&p) {
        for (int i = 0; i < this->n; ++i)
            kdo[i] = i;
    }
    int pocet() const { return n; }
    klic<A> getHodnota(int i) const { return {kdo[i], p}; }
    void uloz(int i, const klic<A> &h) { kdo[i] = h.kdo; }

private:
    std::unique_ptr<int[], uvolni> kdo;
    int n;
    A *p;
};
// (They are n keys, each once.)
template <class A> bool ruzne_klice(const pole<A> *) { return true; }

// The routine's listener here: nothing to keep.
struct nikdo {
    template <class H> void usek(int, int, const H &, int) {}
    template <class P> void vymena(int, int, const P *) {}
    void konec_kola(int, int, bool, bool) {}
    void mediany(int, int, int, int) {}
    bool porovnani(bool b) { return b; }
};

// Up to how many keys each choice is tried: a try is a whole run, and
// there are some n choices of four, so about 2 n^3 comparisons.
inline constexpr int zkouset_do = 256;

// The routine run against `a` for k on n keys; when `p` is given, the
// order made is put there.
template <class A, class V, class R> bool beh(R &rutina, A &a, int n, int k, const V &pivot, polozky *p = nullptr) {
    pole<A> pole(n, a);
    if (!a.ok() || pole.pocet() != n)
        return false;
    nikdo nikdo;
    V v = pivot;
    rutina(&pole, k, nikdo, v);
    if (p) {
        const int od = n > 32767 ? -32768 : 1;
        for (int i = 0; i < n; ++i)
            p->uloz(i, static_cast<thodnota>(od + a.rank(i)));
    }
    return true;
}

// Every answer to every comparison, on up to 8 keys (at most 8! runs):
// the answers' sequences in order, each run going on from the last
// answer of the one before that was given the first way.
template <class V, class R> long long kazdou_odpovedi(R &rutina, polozky *p, int k, const V &pivot) {
    const int n = p->pocet();
    unsigned char dane[kazda_odpoved::odpovedi_nejvic] = {}, dal[kazda_odpoved::odpovedi_nejvic] = {},
        nejlepsi[kazda_odpoved::odpovedi_nejvic] = {};
    int danych = 0, nejlepsich = 0;
    long long nejvic = -1;
    for (;;) {
        kazda_odpoved a(n, dane, danych, dal);
        beh(rutina, a, n, k, pivot);
        if (a.porovnani() > nejvic) {
            nejvic = a.porovnani();
            nejlepsich = a.voleno();
            // (Whole, a copy of a size known when compiled: no call.)
            __builtin_memcpy(nejlepsi, dal, sizeof nejlepsi);
        }
        int i = a.voleno() - 1;
        while (i >= 0 && dal[i] == 1)
            --i;
        if (i < 0)
            break;
        __builtin_memcpy(dane, dal, sizeof dane);
        dane[i] = 1;
        danych = i + 1;
    }
    kazda_odpoved a(n, nejlepsi, nejlepsich, dal);
    beh(rutina, a, n, k, pivot, p);
    return nejvic;
}

} // namespace nejhorsi

// Fills `p` with its pocet() keys in the order that costs `rutina` (rozdel's
// routine: a callable taking an array, k, a listener and a rule, as
// rozdel_po_krocich does), asked for the k-th largest first (1 <= k <=
// p->pocet()), under `pivot`'s rule and seed, the most comparisons this can
// make: the keys 1..n, or from -32768 up for more than 32767 keys. Returns
// those comparisons, or -1 when the memory cannot be had (p is then as it
// was).
template <class V, class R> long long nejhorsi_poradi(R rutina, polozky *p, int k, const V &pivot) {
    namespace n = nejhorsi;
    const int pocet = p->pocet();
    // (The rule's own memory, for the keys as the adversary has them.)
    if (!pivot.template priprav<n::klic<n::protivnik>>() || !pivot.template priprav<n::klic<n::kazda_odpoved>>())
        return -1;
    if (pocet <= 8)
        return n::kazdou_odpovedi(rutina, p, k, pivot);
    // (Each choice sets a key: at most n of them.)
    auto volby = n::pamet<n::volba>(pocet);
    if (!volby)
        return -1;
    const auto beh = [&](int danych, long long &c, int &voleno, polozky *kam = nullptr) {
        n::protivnik a(pocet, k, volby.get(), danych);
        if (!n::beh(rutina, a, pocet, k, pivot, kam))
            return false;
        c = a.porovnani();
        voleno = a.voleno();
        return true;
    };
    long long nejvic = 0;
    int voleno = 0;
    if (!beh(0, nejvic, voleno))
        return -1;
    if (pocet <= n::zkouset_do) {
        // Each choice in turn, as the costliest so far made it, the best
        // of the four tried, the choices after it as the rule says.
        for (int d = 0; d < voleno; ++d) {
            n::volba nejlepsi = volby[d];
            for (int v = 0; v < n::voleb; ++v) {
                volby[d] = static_cast<n::volba>(v);
                long long c;
                int kolik;
                if (!beh(d + 1, c, kolik))
                    return -1;
                if (c > nejvic) {
                    nejvic = c;
                    nejlepsi = volby[d];
                    voleno = kolik;
                }
            }
            volby[d] = nejlepsi;
        }
    }
    long long c;
    return beh(voleno, c, voleno, p) ? c : -1;
}

#endif
