#ifndef DIALOG_H
#define DIALOG_H

// The texts of the dialogue, for building expected transcripts.

#include <string>

namespace dialog {

inline const std::string VYZVA = "\n Zadej k-ty nejvetsi prvek (-1 pro ukonceni):";
inline const std::string NEEXISTUJE = "takovy prvek neexistuje\n";
inline const std::string NEOTEVREN = "Nepodarilo se otevrit soubor: cisla.txt\n";
inline const std::string MENE = "V souboru je mene prvku nez je rozsah pole\n";
inline const std::string VICE = "V souboru je vice prvku nez je rozsah pole\n";
inline const std::string OPAKOVANY = "Jiz existujici hodnota klice u prvku s hodnotou: ";
inline const std::string MIMO_POLE = "Cteni mimo pole\n";
inline const std::string SMAZANI = "\x1b[H\x1b[2J";
inline const std::string PRIKLAD = "5 3 8 1 9 2 7 4 6 10\n";

inline std::string opakovany(int h) { return OPAKOVANY + std::to_string(h) + "\n"; }
// The listing and count line a run opens with.
inline std::string uvod(const std::string &vypis, int pocet = 10) {
    return vypis + "\n pocet prvku: " + std::to_string(pocet) + "\n";
}
// One question and its answer line; `odpoved` is a key or NEEXISTUJE.
inline std::string hledam(int k, const std::string &odpoved) {
    return VYZVA + " hledam " + std::to_string(k) + " nejvetsi prvek: " + odpoved;
}
inline std::string hledam(int k, int klic) { return hledam(k, std::to_string(klic) + "\n"); }

// `text` as a UTF-16 file with its byte-order mark; each char16_t is one
// character.
inline std::string utf16(const std::u16string &text, bool big_endian = false) {
    std::string r;
    for (char16_t c : std::u16string(u"\uFEFF") + text) {
        char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>(c >> 8);
        r += big_endian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return r;
}

// The one line a wrong command line gets on standard error: the argument
// (`arg`) and what of it was wrong, `co`: "neznama volba", "chybna hodnota
// volby" or "nadbytecny argument".
inline std::string spatne(const std::string &program, const std::string &co, const std::string &arg) {
    return program + ": " + co + " '" + arg + "'; napoveda: " + program + " --help\n";
}

// The usage line --help opens with.
inline std::string pouziti(const std::string &program) {
    if (program == "rozdel")
        return "Pouziti: rozdel [--kroky] [--pocty] [--pocet N] [--pivot PRAVIDLO] [--seed S] [--nejhorsi K] [--omyl JMENO] [--help] "
               "[--version]\n";
    return "Pouziti: " + program + " [--kroky] [--pocty] [--pocet N] [--omyl JMENO] [--help] [--version]\n";
}

// How a run on the example keys opens.
inline const std::string ZACATEK = uvod("5,3,8,1,9,2,7,4,6,10");

// The example sessions: rozdel with the replies 3, 7, 0 and -1, poradi with
// 3, 11 and -1.
inline const std::string PRIKLAD_ROZDEL = ZACATEK + hledam(3, 8) + "10,9,8,1,3,2,7,4,6,5\n" + hledam(7, 4) +
                                          "10,9,8,7,6,5,4,3,2,1\n" + hledam(0, NEEXISTUJE) +
                                          "10,9,8,7,6,5,4,3,2,1\n" + VYZVA;
inline const std::string PRIKLAD_PORADI = ZACATEK + hledam(3, 8) + hledam(11, NEEXISTUJE) + VYZVA;

// The one line on standard error after a console failure.
inline std::string chyba_zapisu(const std::string &program, const std::string &pricina) {
    return program + ": chyba zapisu na standardni vystup: " + pricina + "\n";
}
inline std::string chyba_cteni(const std::string &program, const std::string &pricina) {
    return program + ": chyba cteni ze standardniho vstupu: " + pricina + "\n";
}

} // namespace dialog

#endif
