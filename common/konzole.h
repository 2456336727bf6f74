#ifndef KONZOLE_H
#define KONZOLE_H

// The text console both programs talk through: a byte reader, a buffered
// writer and a "%d"-style number scanner on top of the system's channels
// (system.h). Standard input and output are the default; tests and fuzzers
// can put blocks of memory in their place with `presmeruj`.
//
// A failed write or read is final: the writer drops everything after it,
// the reader reports the end of the data, and `ukonci` turns either into
// one line on standard error and exit status 2.

#include <cassert>
#include <cstddef>
#include <cstdint>

#include "system.h"

// The parts of a question (scanning the reply, the answer line) are inline
// functions; a build for measuring them (bench/run) makes each a function
// of its own, so that a profiler can tell them apart.
#ifdef PRVKY_CASTI_ZVLAST
#define PRVKY_CAST [[gnu::noinline]] inline
#else
#define PRVKY_CAST inline
#endif

// The digits of 0..99 in pairs: numbers are written two digits at a time.
inline constexpr char dvojice_cislic[] = "00010203040506070809101112131415161718192021222324"
                                         "25262728293031323334353637383940414243444546474849"
                                         "50515253545556575859606162636465666768697071727374"
                                         "75767778798081828384858687888990919293949596979899";

class vystup {
public:
    // Hands every flushed block to `prijemce(kam, bytes, n)`, for output
    // that lands in memory.
    typedef void (*tprijemce)(void *kam, const char *co, std::size_t n);

    // Writes to a channel. With `okamzite` every insertion is written at
    // once (a terminal); otherwise only on `vyprazdni` or a full buffer.
    vystup(tkanal k, bool okamzite);
    vystup(tprijemce prijemce, void *kam);
    ~vystup();
    vystup(const vystup &) = delete;
    vystup &operator=(const vystup &) = delete;

    // The most a number takes: "-2147483648".
    static constexpr std::size_t max_cislo = 11;
    // The most `misto` can promise.
    static constexpr std::size_t max_misto = 8192;

    // A line of several pieces costs one look at the buffer: `misto(n)`
    // gives room for n <= max_misto bytes, the pieces go there with the
    // `pridej` writers below, each returning its end, and `hotovo` takes the
    // end of the last.
    char *misto(std::size_t n) {
        assert(n <= max_misto && "vystup::misto: more room than the buffer has");
        if (sizeof buf - delka < n)
            vyprazdni();
        return buf + delka;
    }
    void hotovo(char *konec) {
        assert(konec >= buf + delka && konec <= buf + sizeof buf);
        delka = static_cast<std::size_t>(konec - buf);
        if (okamzite)
            vyprazdni();
    }
    // A literal: its length and its copy are settled at compile time.
    template <std::size_t N> static char *pridej(char *kam, const char (&s)[N]) {
        __builtin_memcpy(kam, s, N - 1);
        return kam + N - 1;
    }
    // n in decimal, with a leading '-' when negative.
    static char *pridej(char *kam, int n) {
        // The magnitude as unsigned, so that INT_MIN needs no special case.
        unsigned u = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
        if (n < 0)
            *kam++ = '-';
        char *konec = kam + cislic(u);
        char *w = konec;
        for (; u >= 100; u /= 100) {
            w -= 2;
            __builtin_memcpy(w, dvojice_cislic + 2 * (u % 100), 2);
        }
        if (u >= 10) {
            w -= 2;
            __builtin_memcpy(w, dvojice_cislic + 2 * u, 2);
        } else {
            *--w = static_cast<char>('0' + u);
        }
        return konec;
    }

    // A literal.
    template <std::size_t N> void text(const char (&s)[N]) {
        static_assert(N - 1 <= max_misto);
        hotovo(pridej(misto(N - 1), s));
    }
    // Text of any length, ended by its NUL.
    void retezec(const char *s);
    void cislo(int n) { hotovo(pridej(misto(max_cislo), n)); }
    // A count that may pass int's range (comparisons on many keys).
    void cislo(long long n) {
        unsigned long long u = n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
        char cislice[20];
        int d = 0;
        do {
            cislice[d++] = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u);
        char *w = misto(21);
        if (n < 0)
            *w++ = '-';
        while (d)
            *w++ = cislice[--d];
        hotovo(w);
    }
    // The same followed by the byte `za`: a listing's separator costs no
    // insertion of its own.
    void cislo(int n, char za) {
        char *konec = pridej(misto(max_cislo + 1), n);
        *konec++ = za;
        hotovo(konec);
    }
    // Writes out what is buffered. Returns false once any write has failed.
    bool vyprazdni();
    bool terminal() const { return okamzite; }
    bool v_poradku() const { return chyba == 0; }
    // The cause of the first failed write (for popis_chyby), or 0.
    int chyba_kod() const { return chyba; }

private:
    static int cislic(unsigned u) {
        int d = 1;
        for (; u >= 10000; u /= 10000)
            d += 4;
        return d + (u >= 10) + (u >= 100) + (u >= 1000);
    }

    tkanal k = zadny_kanal;
    tprijemce prijemce = nullptr;
    void *kam = nullptr;
    bool okamzite = false;
    int chyba = 0;
    std::size_t delka = 0;
    char buf[max_misto];
};

// How a reader takes the bytes it reads.
enum class druh_cteni : unsigned char {
    // Every byte as it is.
    bajty,
    // A byte-order mark at the very start is no part of the data: after
    // EF BB BF the bytes follow as they are; after FF FE or FE FF the data is
    // UTF-16, little- or big-endian, and each character reads as its ASCII
    // byte, or as `vstup::cizi_znak` outside ASCII. Standard input, whose
    // replies an editor may have saved with a mark.
    znacka,
    // The same, and the text-file rules: carriage returns are dropped and
    // 0x1A ends the data. The key file.
    text,
};

class vstup {
public:
    // Reads a channel. Before any read that may block, `pred_ctenim` (if
    // given) is flushed, so a prompt is out before we wait for a reply; when
    // that output has failed, nothing more is read.
    vstup(tkanal k, druh_cteni druh, vystup *pred_ctenim = nullptr);
    // Reads a block of memory, which must outlive the reader.
    vstup(const char *data, std::size_t velikost, druh_cteni druh);
    vstup(const vstup &) = delete;
    vstup &operator=(const vstup &) = delete;

    // The largest look-ahead `znak` can give.
    static constexpr std::size_t max_pohled = 4096;
    // What a UTF-16 character outside ASCII reads as: no digit, sign or
    // white space, so it is no number.
    static constexpr unsigned char cizi_znak = 0x80;

    // The byte `o` places ahead, or -1 past the end of the data.
    int znak(std::size_t o = 0) {
        assert(o < max_pohled && "vstup::znak: look-ahead beyond the buffer");
        while (delka <= o)
            if (!dopln())
                return -1;
        return static_cast<unsigned char>(buf[zacatek + o]);
    }
    // Consumes `n` bytes; they must have been seen with `znak`.
    void posun(std::size_t n = 1) {
        assert(n <= delka && "vstup::posun: more than has been seen");
        zacatek += n;
        delka -= n;
        spotrebovano += n;
    }
    // The bytes read and not yet consumed, `n` of them, to scan in place
    // (they are what `znak` would give, as far as they go).
    const char *nacteno(std::size_t &n) const {
        n = delka;
        return buf + zacatek;
    }
    // Bytes consumed so far.
    std::uint64_t precteno() const { return spotrebovano; }
    // True once a read has failed; the data then ends where it failed.
    bool chyba() const { return selhalo; }
    // The cause of the failed read (for popis_chyby), or 0.
    int chyba_kod() const { return kod; }

private:
    enum class kodovani : unsigned char { nezjisteno, bajty, utf16le, utf16be };

    bool dopln();
    std::size_t nacti(char *kam, std::size_t n);
    std::size_t dekoduj(char *s, std::size_t n, bool posledni);
    bool pridej_znak(char *s, std::size_t &w, unsigned c);

    tkanal k = zadny_kanal;
    bool z_pameti = false;
    const char *pamet = nullptr;
    std::size_t zbyva_pameti = 0;
    bool textovy = false; // the text-file rules apply
    bool konec = false;
    bool selhalo = false;
    int kod = 0;
    vystup *pred_ctenim = nullptr;
    std::size_t zacatek = 0;
    std::size_t delka = 0;
    std::uint64_t spotrebovano = 0;
    // Bytes read but not yet decoded: the start of what may be a byte-order
    // mark, or the first half of a UTF-16 character. A reader that gets a
    // few bytes at a time must not lose or split them.
    kodovani kod_dat = kodovani::bajty;
    std::size_t drzeno = 0;
    char drzene[3] = {};
    // Room for the held bytes beyond the look-ahead, so a refill always
    // reads at least one new byte.
    char buf[max_pohled + sizeof drzene + 1];
};

inline bool bily(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool cislice(int c) { return c >= '0' && c <= '9'; }

// skenuj_cislo a byte at a time, reading on as it needs.
int skenuj_po_znacich(vstup &v, std::int16_t &h);

// "%d" on `v`: skips white space, then takes an optional sign and the digits
// that follow it. Returns 1 with the low 16 bits of the numeral in `h`;
// 0 when what follows starts no number: `h` is untouched and the byte that
// stopped the scan is left unread (after a lone sign, the sign itself is
// consumed, as "%d" does); -1 when the data ends before anything but white
// space.
PRVKY_CAST int skenuj_cislo(vstup &v, std::int16_t &h) {
    // The common case: the numeral and the byte after it are read already,
    // so it is scanned in place, inline. Anything else goes the long way,
    // from where this started.
    std::size_t n;
    const char *z = v.nacteno(n), *konec = z + n, *c = z;
    while (c < konec && bily(*c))
        ++c;
    bool zaporne = c < konec && *c == '-';
    if (c < konec && (*c == '-' || *c == '+'))
        ++c;
    if (c < konec && cislice(*c)) {
        std::uint16_t u = 0;
        do
            u = static_cast<std::uint16_t>(u * 10u + static_cast<unsigned>(*c++ - '0'));
        while (c < konec && cislice(*c));
        if (c < konec) {
            v.posun(static_cast<std::size_t>(c - z));
            h = static_cast<std::int16_t>(zaporne ? static_cast<std::uint16_t>(0u - u) : u);
            return 1;
        }
    }
    return skenuj_po_znacich(v, h);
}

// Consumes everything up to and including the next line feed.
void zahod_radek(vstup &v);

// The console in use: standard input and output unless redirected.
extern vstup *aktualni_vstup;
extern vystup *aktualni_vystup;
inline vstup &klavesnice() { return *aktualni_vstup; }
inline vystup &obrazovka() { return *aktualni_vystup; }
// Puts `v` and `o` in place of standard input and output; nullptrs restore
// the defaults.
void presmeruj(vstup *v, vystup *o);

// Blanks the screen and homes the cursor; does nothing unless the output
// is a terminal, so redirected output holds only the dialogue.
void smaz_obrazovku();

// A run's exit statuses, the only place they are numbered (--help prints
// them from here).
enum navratovy_kod : int {
    konec_otazek = 0,      // the questions ended (or --help, --version)
    odmitnuty_soubor = 1,  // the key file was refused
    chyba_konzole = 2,     // the console failed (said on standard error)
    bez_pameti = 3,        // no memory for the array
    chybne_pouziti = 64,   // the command line holds anything else (EX_USAGE)
};

// The end of a run: flushes the console and returns `status`, or
// chyba_konzole after one line on standard error, naming `program`, when
// the console failed.
int ukonci(const char *program, int status);

#endif
