#ifndef PIVOT_H
#define PIVOT_H

// How rozdel chooses each round's pivot: the key at one position of the
// round's range min..max. The partition is the same whatever the rule.

#include <cstdint>
#include <cstdlib>
#include <type_traits>

#include "prvky.h"

template <class P, class K, class V> int rozdel_po_krocich(P *p, int k, K &kroky, V &pivot);

enum class pravidlo_pivotu : unsigned char {
    k,       // the target position k (the default)
    stred,   // the middle of the range
    prvni,   // the first of the range
    median3, // the median of the first, middle and last keys
    nahodny, // a random position, from the seed
    mediany, // the median of the medians of the range's groups of five
};

// The rules' names on the command line, in the order above.
inline constexpr const char *nazvy_pravidel[] = {"k", "stred", "prvni", "median3", "nahodny", "mediany"};

// The median of medians. The range's keys in groups of five, in order,
// the last one short; each group's median; and the median of those found
// by rozdel itself, on a scratch array of them, by this same rule. At
// least 3 * (ceil(g / 2) - 2) keys of the range are larger than it and as
// many smaller (g groups), so that a round leaves at most about 7/10 of
// a range of many keys, whatever the keys: the comparisons of an answer
// stay within a constant times n. With c such that a range of n costs its
// groups 2n (ten comparisons a five at most), its partition n + 2, its
// medians' own selection c n / 5 and the next round c 7n / 10, c = 30
// (docs/vykon.md has what inputs cost it).
namespace mediany_petic {

// That c: an answer on n keys takes at most c n comparisons, or 2 on one.
inline constexpr int nejvic_na_klic = 30;

// A group's median as the scratch array holds it: its key, and where it
// stands in the range it came from.
template <class H> struct median {
    H klic;
    int pozice;
};
template <class H> bool operator>(const median<H> &a, const median<H> &b) { return a.klic > b.klic; }
template <class H> bool operator<(const median<H> &a, const median<H> &b) { return a.klic < b.klic; }

// (A key as a group holds it: a median's own key, so that the medians of
// medians are medians of keys, not of a type nested once more each time.)
template <class H> const H &klic(const H &h) { return h; }
template <class H> const H &klic(const median<H> &m) { return m.klic; }

// The scratch arrays, taken and given back as a stack: one of ceil(n / 5)
// for a range of n, and the next one down at most a fifth of it, while it
// lives. No range has more than nejvic_klicu keys, so that room for a
// quarter of them never runs out. It is had from the C allocator once, at
// the first choice (or before the first answer, by `priprav`, which says
// whether it could be had), and kept for the run.
template <class H> struct zasoba {
    static constexpr int mist = nejvic_klicu / 4 + 32;
    static inline median<H> *mista = nullptr;
    static inline int pouzito = 0;
};
template <class H> bool priprav() {
    if (!zasoba<H>::mista)
        zasoba<H>::mista = static_cast<median<H> *>(std::calloc(zasoba<H>::mist, sizeof(median<H>)));
    return zasoba<H>::mista != nullptr;
}

// The scratch array, as rozdel takes an array.
template <class H> class pole {
public:
    explicit pole(int n) : a(zasoba<H>::mista + zasoba<H>::pouzito), n(n) {
        assert(zasoba<H>::pouzito + n <= zasoba<H>::mist);
        zasoba<H>::pouzito += n;
    }
    pole(const pole &) = delete;
    pole &operator=(const pole &) = delete;
    ~pole() { zasoba<H>::pouzito -= n; }
    int pocet() const { return n; }
    const median<H> &getHodnota(int i) const { return a[i]; }
    void uloz(int i, const median<H> &m) { a[i] = m; }

private:
    median<H> *a;
    int n;
};
// (Its keys are keys of one range, which are distinct.)
template <class H> bool ruzne_klice(const pole<H> *) { return true; }

// The listener of the selection among the medians: its comparisons are
// the round's (counted, and told to the round's listener), its steps no
// step of the answer's. One type at every depth, so that the rule's
// selection within a selection is the same code.
struct stranou {
    void *kolo;
    bool (*porovnej)(void *kolo, bool b);
    template <class H> void usek(int, int, const H &, int) {}
    template <class P> void vymena(int, int, const P *) {}
    void konec_kola(int, int, bool, bool) {}
    void mediany(int, int, int, int) {}
    bool porovnani(bool b) { return porovnej(kolo, b); }
};

// The round's listener and the choice's count of comparisons.
template <class K> struct kolo {
    K &kroky;
    int porovnano = 0;
    bool operator()(bool b) {
        ++porovnano;
        return kroky.porovnani(b);
    }
    static bool pres(void *k, bool b) { return (*static_cast<kolo *>(k))(b); }
};

} // namespace mediany_petic

// Today's rule alone, as the routine's rule when it is compiled: a
// program's default run then spends nothing on choosing its pivots.
struct pivot_u_cile {
    template <class P, class K> int pozice(const P *, int, int, int k, K &) { return k; }
};

struct volba_pivotu {
    pravidlo_pivotu pravidlo = pravidlo_pivotu::k;
    // The random rule's generator (a 32-bit LCG), set from --seed: the same
    // seed gives the same pivots on every platform.
    std::uint32_t stav = 1;
    // The seeds there are (the page is told them: web/sestaveni/fakta.cpp).
    static constexpr unsigned long long nejvetsi_seminko = 0xffffffffull;

    // Whether the rule has the memory it works with, for keys of type H
    // (the median of medians' scratch arrays): asked before the first
    // answer, so that a run without it can say so.
    template <class H = thodnota> bool priprav() const {
        return pravidlo != pravidlo_pivotu::mediany || mediany_petic::priprav<H>();
    }

    // The pivot's position for the round min..max (min < max) towards
    // target k. The median rule's comparisons go through `kroky`, as every
    // comparison of keys does.
    template <class P, class K> int pozice(const P *p, int min, int max, int k, K &kroky) {
        const int stred_useku = min + (max - min) / 2;
        switch (pravidlo) {
        case pravidlo_pivotu::k:
            return k;
        case pravidlo_pivotu::stred:
            return stred_useku;
        case pravidlo_pivotu::prvni:
            return min;
        case pravidlo_pivotu::median3: {
            const auto a = p->getHodnota(min), b = p->getHodnota(stred_useku), c = p->getHodnota(max);
            if (kroky.porovnani(a < b)) {
                if (kroky.porovnani(b < c))
                    return stred_useku;
                return kroky.porovnani(a < c) ? max : min;
            }
            if (kroky.porovnani(a < c))
                return min;
            return kroky.porovnani(b < c) ? max : stred_useku;
        }
        case pravidlo_pivotu::nahodny:
            stav = stav * 1664525u + 1013904223u;
            return min + static_cast<int>((stav >> 8) % static_cast<std::uint32_t>(max - min + 1));
        case pravidlo_pivotu::mediany:
            return median_medianu(p, min, max, kroky);
        }
        return k;
    }

    template <class P, class K> int median_medianu(const P *p, int min, int max, K &kroky) {
        namespace m = mediany_petic;
        using H = std::remove_cvref_t<decltype(m::klic(p->getHodnota(min)))>;
        const int petic = (max - min) / 5 + 1;
        // (With no memory for the medians, which a run says before its
        // first answer, or no room, which no range of up to nejvic_klicu
        // keys lacks, the middle of the range.)
        if (!m::priprav<H>() || m::zasoba<H>::pouzito + petic > m::zasoba<H>::mist)
            return min + (max - min) / 2;
        m::kolo<K> kolo{kroky};
        m::pole<H> mediany(petic);
        for (int g = 0; g < petic; ++g) {
            // The group sorted, largest first, by insertion; its median
            // the middle one (the upper of two).
            const int od = min + 5 * g, pocet = max - od + 1 < 5 ? max - od + 1 : 5;
            m::median<H> s[5] = {{m::klic(p->getHodnota(od)), od}, {}, {}, {}, {}};
            for (int x = 1; x < pocet; ++x) {
                m::median<H> novy{m::klic(p->getHodnota(od + x)), od + x};
                int y = x;
                for (; y > 0 && kolo(novy.klic > s[y - 1].klic); --y)
                    s[y] = s[y - 1];
                s[y] = novy;
            }
            mediany.uloz(g, s[(pocet - 1) / 2]);
        }
        int kde = 0;
        if (petic > 1) {
            m::stranou stranou{&kolo, &m::kolo<K>::pres};
            volba_pivotu stejne{pravidlo_pivotu::mediany, stav};
            kde = rozdel_po_krocich(&mediany, (petic + 1) / 2, stranou, stejne);
        }
        kroky.mediany(min, max, petic, kolo.porovnano);
        return mediany.getHodnota(kde).pozice;
    }
};

#endif
