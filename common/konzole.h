#ifndef KONZOLE_H
#define KONZOLE_H

// The text console both programs talk through: a byte reader, a buffered
// writer and a "%d"-style number scanner on top of plain POSIX descriptors.
// Standard input and output are the default; tests and fuzzers can put
// blocks of memory in their place with `presmeruj`.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

class vystup {
public:
    // Writes to a descriptor. With `okamzite` every insertion is written
    // at once (a terminal); otherwise only on `vyprazdni` or a full buffer.
    vystup(int fd, bool okamzite);
    // Collects everything into `cil` instead of writing it anywhere.
    explicit vystup(std::string *cil);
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
    void cislo(long n) {
        if (sizeof buf - delka < max_cislo)
            vyprazdni();
        delka += formatuj(n, buf + delka);
        po_vlozeni();
    }
    void vyprazdni();
    bool terminal() const { return okamzite; }

private:
    static constexpr std::size_t max_cislo = 24;
    // Writes n in decimal at `kam`; returns the number of bytes.
    static std::size_t formatuj(long n, char *kam);
    void pridej(const char *s, std::size_t n);
    void po_vlozeni() { if (okamzite) vyprazdni(); }

    int fd = -1;
    std::string *cil = nullptr;
    bool okamzite = false;
    std::size_t delka = 0;
    char buf[8192];
};

class vstup {
public:
    // Reads a descriptor. Before any read that may block, `pred_ctenim`
    // (if given) is flushed, so a prompt is out before we wait for a reply.
    // `textovy` applies the text-file rules: carriage returns are dropped
    // and a 0x1A byte ends the data.
    vstup(int fd, bool textovy, vystup *pred_ctenim = nullptr);
    // Reads a block of memory, which must outlive the reader.
    vstup(const char *data, std::size_t velikost, bool textovy);
    vstup(const vstup &) = delete;
    vstup &operator=(const vstup &) = delete;

    // The byte `o` places ahead, or -1 past the end of the data.
    int znak(std::size_t o = 0);
    // Consumes `n` bytes; they must have been seen with `znak`.
    void posun(std::size_t n = 1);
    // Bytes consumed so far.
    std::uint64_t precteno() const { return spotrebovano; }
    // True once a read of the descriptor has failed (a folder, say).
    bool chyba() const { return selhalo; }

private:
    bool dopln();

    int fd = -1;
    bool z_pameti = false;
    const char *pamet = nullptr;
    std::size_t zbyva_pameti = 0;
    bool textovy = false;
    bool konec = false;
    bool selhalo = false;
    vystup *pred_ctenim = nullptr;
    std::size_t zacatek = 0;
    std::size_t delka = 0;
    std::uint64_t spotrebovano = 0;
    char buf[4096];
};

// "%d" on `v`: skips white space, then takes an optional sign directly
// followed by digits. Returns 1 with the low 16 bits of the numeral in `h`;
// 0 when the next byte starts no number (it is left unread, `h` untouched);
// -1 when the data ends before anything but white space.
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

#endif
