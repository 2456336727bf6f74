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
#include <cstring>

#include "system.h"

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

    // Inline, so that a literal's length and copy are settled at compile
    // time: the dialogue is mostly short literals and small numbers.
    void text(const char *s) {
        std::size_t n = std::strlen(s);
        if (n <= sizeof buf - delka) {
            std::memcpy(buf + delka, s, n);
            delka += n;
        } else {
            pridej(s, n);
        }
        po_vlozeni();
    }
    // n in decimal, with a leading '-' when negative.
    void cislo(int n) {
        if (sizeof buf - delka < max_cislo)
            vyprazdni();
        delka = static_cast<std::size_t>(formatuj(n, buf + delka) - buf);
        po_vlozeni();
    }
    // The same followed by the byte `za`: a listing's separator costs no
    // insertion of its own.
    void cislo(int n, char za) {
        if (sizeof buf - delka < max_cislo + 1)
            vyprazdni();
        char *konec = formatuj(n, buf + delka);
        *konec++ = za;
        delka = static_cast<std::size_t>(konec - buf);
        po_vlozeni();
    }
    // Writes out what is buffered. Returns false once any write has failed.
    bool vyprazdni();
    bool terminal() const { return okamzite; }
    bool v_poradku() const { return chyba == 0; }
    // The cause of the first failed write (for popis_chyby), or 0.
    int chyba_kod() const { return chyba; }

private:
    static constexpr std::size_t max_cislo = 11; // "-2147483648"
    // Writes n at `kam` and returns the end. The digits go from the last
    // one back, straight into place.
    static char *formatuj(int n, char *kam) {
        // The magnitude as unsigned, so that INT_MIN needs no special case.
        unsigned u = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
        if (n < 0)
            *kam++ = '-';
        for (unsigned v = u; v >= 10; v /= 10)
            ++kam;
        char *konec = kam + 1;
        do {
            *kam-- = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u != 0);
        return konec;
    }
    void pridej(const char *s, std::size_t n);
    void po_vlozeni() {
        if (okamzite)
            vyprazdni();
    }

    tkanal k = zadny_kanal;
    tprijemce prijemce = nullptr;
    void *kam = nullptr;
    bool okamzite = false;
    int chyba = 0;
    std::size_t delka = 0;
    char buf[8192];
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

// "%d" on `v`: skips white space, then takes an optional sign and the digits
// that follow it. Returns 1 with the low 16 bits of the numeral in `h`;
// 0 when what follows starts no number: `h` is untouched and the byte that
// stopped the scan is left unread (after a lone sign, the sign itself is
// consumed, as "%d" does); -1 when the data ends before anything but white
// space.
int skenuj_cislo(vstup &v, std::int16_t &h);

// Consumes everything up to and including the next line feed.
void zahod_radek(vstup &v);

// The console in use: standard input and output unless redirected.
vstup &klavesnice();
vystup &obrazovka();
// Puts `v` and `o` in place of standard input and output; nullptrs restore
// the defaults.
void presmeruj(vstup *v, vystup *o);

// Blanks the screen and homes the cursor; does nothing unless the output
// is a terminal, so redirected output holds only the dialogue.
void smaz_obrazovku();

// The end of a run: flushes the console and returns `status`, or 2 after
// one line on standard error, naming `program`, when the console failed.
int ukonci(const char *program, int status);

#endif
