#include "relace.h"

#include <iterator>

namespace {

bool stejne(const char *a, const char *b) {
    while (*a && *a == *b)
        ++a, ++b;
    return *a == *b;
}

void pis_pouziti(vystup &o, const program_vyberu &program) {
    o.text("Pouziti: ");
    o.retezec(program.nazev);
    if (program.s_pivotem)
        o.text(" [--kroky] [--pocty] [--pocet N] [--pivot PRAVIDLO] [--seed S] [--help] [--version]\n");
    else
        o.text(" [--kroky] [--pocty] [--pocet N] [--help] [--version]\n");
}

void pis_napovedu(const program_vyberu &program) {
    vystup &o = obrazovka();
    pis_pouziti(o, program);
    o.text("\nNajde k-ty nejvetsi z deseti ruznych klicu v souboru cisla.txt\n"
           "v aktualni slozce, ");
    o.retezec(program.metoda);
    o.text(".\nNa kazdou otazku (k) odpovi klicem; -1 nebo konec vstupu otazky ukonci.\n\n"
           "  --kroky    po kazde odpovedi vypise jeji kroky\n");
    if (program.s_pivotem) {
        o.text("             (kazde kolo konci radkem \"konec kola: i I, j J, VYSLEDEK\":\n"
               "             kde se zastavila obe hledani a kudy se jde dal: dal vpravo,\n"
               "             dal vlevo, nalezeno, nebo znovu, kdyz se sesla na hledane\n"
               "             pozici)\n");
    }
    // (The limits as the parser below has them.)
    o.text("  --pocty    po kazde odpovedi vypise jen pocty porovnani (a vymen)\n"
           "  --pocet N  cte N klicu misto deseti (1 az ");
    o.cislo(nejvic_klicu);
    o.text(")\n");
    if (program.s_pivotem) {
        o.text("  --pivot PRAVIDLO\n"
               "             jak se voli pivot kazdeho kola: k (klic na hledane pozici,\n"
               "             vychozi), stred, prvni, median3 (median prvniho, prostredniho\n"
               "             a posledniho), nahodny\n"
               "  --seed S   pocatek nahodneho pivotu (0 az ");
        o.cislo(static_cast<long long>(volba_pivotu::nejvetsi_seminko));
        o.text(", vychozi ");
        o.cislo(static_cast<int>(volba_pivotu{}.stav));
        o.text(")\n");
    }
    o.text("  --help     vypise tuto napovedu\n"
           "  --version  vypise jmeno a verzi programu\n\n"
           "Navratovy kod: ");
    o.cislo(konec_otazek);
    o.text(" po skonceni otazek, ");
    o.cislo(odmitnuty_soubor);
    o.text(" pri odmitnutem souboru klicu,\n");
    o.cislo(chyba_konzole);
    o.text(" pri chybe konzole, ");
    o.cislo(bez_pameti);
    o.text(" bez pameti, ");
    o.cislo(chybne_pouziti);
    o.text(" pri chybnem prikazovem radku.\n");
}

// The answer line's start, before the routine runs: what is asked.
PRVKY_CAST void hledam(int k) {
    vystup &o = obrazovka();
    char *w = o.misto(32 + vystup::max_cislo);
    w = vystup::pridej(w, " hledam ");
    w = vystup::pridej(w, k);
    o.hotovo(vystup::pridej(w, " nejvetsi prvek: "));
}

// The answer line's end: the key at m, or that there is none.
PRVKY_CAST void odpovez(const polozky &p, int m) {
    vystup &o = obrazovka();
    if (m == -1) {
        o.text("takovy prvek neexistuje\n");
    } else {
        o.cislo(p.getHodnota(m), '\n');
    }
}

// A whole number of decimal digits alone, within lo..hi, into `n`.
bool cislo_argumentu(const char *a, unsigned long long lo, unsigned long long hi, unsigned long long &n) {
    if (!*a)
        return false;
    n = 0;
    for (; *a; ++a) {
        if (*a < '0' || *a > '9')
            return false;
        n = n * 10 + static_cast<unsigned>(*a - '0');
        if (n > hi)
            return false;
    }
    return n >= lo;
}

// What the command line asks for.
struct volby {
    bool kroky = false, pocty = false, napoveda = false, verze = false;
    int pocet = pocet_klicu;
    bool s_pivotem = false; // --pivot or --seed given
    volba_pivotu pivot;
};

// What was wrong with a command line: the argument, and what of it.
struct chyba_volby {
    enum class druh : unsigned char { neznama, hodnota, argument } co = druh::neznama;
    const char *arg = "";
};

// Reads the command line into `v`; false when it holds anything else,
// said in `chyba`.
bool cti_volby(const program_vyberu &program, int argc, char **argv, volby &v, chyba_volby &chyba) {
    for (int a = 1; a < argc; ++a) {
        // An option's value: the next argument, or what follows "=".
        const char *hodnota = nullptr;
        auto s_hodnotou = [&](const char *volba) {
            std::size_t n = 0;
            while (volba[n])
                ++n;
            const char *arg = argv[a];
            for (std::size_t i = 0; i < n; ++i)
                if (arg[i] != volba[i])
                    return false;
            if (arg[n] == '=') {
                hodnota = arg + n + 1;
                return true;
            }
            if (arg[n] != '\0')
                return false;
            hodnota = a + 1 < argc ? argv[++a] : nullptr;
            return true;
        };
        unsigned long long n;
        const char *arg = argv[a];
        chyba = {chyba_volby::druh::hodnota, arg};
        if (stejne(argv[a], "--kroky")) {
            v.kroky = true;
        } else if (stejne(argv[a], "--pocty")) {
            v.pocty = true;
        } else if (stejne(argv[a], "--help")) {
            v.napoveda = true;
        } else if (stejne(argv[a], "--version")) {
            v.verze = true;
        } else if (s_hodnotou("--pocet")) {
            if (!hodnota || !cislo_argumentu(hodnota, 1, nejvic_klicu, n))
                return false;
            v.pocet = static_cast<int>(n);
        } else if (program.s_pivotem && s_hodnotou("--pivot")) {
            int r = -1;
            for (int i = 0; hodnota && r < 0 && i < static_cast<int>(std::size(nazvy_pravidel)); ++i)
                if (stejne(hodnota, nazvy_pravidel[i]))
                    r = i;
            if (r < 0)
                return false;
            v.pivot.pravidlo = static_cast<pravidlo_pivotu>(r);
            v.s_pivotem = true;
        } else if (program.s_pivotem && s_hodnotou("--seed")) {
            if (!hodnota || !cislo_argumentu(hodnota, 0, volba_pivotu::nejvetsi_seminko, n))
                return false;
            v.pivot.stav = static_cast<std::uint32_t>(n);
            v.s_pivotem = true;
        } else {
            chyba.co = arg[0] == '-' ? chyba_volby::druh::neznama : chyba_volby::druh::argument;
            return false;
        }
    }
    return true;
}

// One answer: the routine with the listener the options ask for, then its
// line, its steps or counts and, for a program that rearranges, the
// listing. False when memory for the steps ran out (said).
bool odpovez_na(const program_vyberu &program, volby &v, polozky &p, polozky &pred, vypis &vy, int prv) {
    vystup &o = obrazovka();
    hledam(prv);
    if (v.kroky || v.pocty) {
        zaznam_kroku z(!v.kroky);
        if (v.kroky)
            for (int i = 0; i < p.pocet(); ++i)
                pred.uloz(i, p.getHodnota(i));
        odpovez(p, v.s_pivotem ? program.s_pivotem(&p, prv, &z, v.pivot) : program.vyber_po_krocich(&p, prv, z));
        if (z.bez_pameti()) {
            o.text("Nedostatek pameti\n");
            return false;
        }
        if (v.kroky)
            pis_kroky(z, pred, program.preusporadava);
        else
            pis_pocty(z, program.preusporadava);
    } else {
        odpovez(p, v.s_pivotem ? program.s_pivotem(&p, prv, nullptr, v.pivot) : program.vyber(&p, prv));
    }
    if (program.preusporadava)
        vy.pis(&p);
    return true;
}

// The argument as a line can show it: printable ASCII as it is, any other
// byte and the backslash as \xNN (a terminal is given no control
// sequence), at most 64 bytes.
void pis_argument(vystup &o, const char *arg) {
    static const char hex[] = "0123456789abcdef";
    std::size_t i = 0;
    for (; arg[i] && i < 64; ++i) {
        unsigned char z = static_cast<unsigned char>(arg[i]);
        if (z >= ' ' && z < 127 && z != '\\') {
            char c[2] = {static_cast<char>(z), '\0'};
            o.retezec(c);
        } else {
            char c[5] = {'\\', 'x', hex[z >> 4], hex[z & 15], '\0'};
            o.retezec(c);
        }
    }
    if (arg[i])
        o.text("...");
}

} // namespace

int relace(const program_vyberu &program, int argc, char **argv) {
    volby v;
    chyba_volby chyba;
    if (!cti_volby(program, argc, argv, v, chyba)) {
        // Standard output is the dialogue's: what was wrong goes beside it,
        // naming the argument. Should that fail too, the status still says.
        vystup o(kanal(standardni::chyby), false);
        o.retezec(program.nazev);
        if (chyba.co == chyba_volby::druh::neznama)
            o.text(": neznama volba '");
        else if (chyba.co == chyba_volby::druh::hodnota)
            o.text(": chybna hodnota volby '");
        else
            o.text(": nadbytecny argument '");
        pis_argument(o, chyba.arg);
        o.text("'; napoveda: ");
        o.retezec(program.nazev);
        o.text(" --help\n");
        o.vyprazdni();
        return chybne_pouziti;
    }
    const bool napoveda = v.napoveda, verze = v.verze;
    vystup &o = obrazovka();
    if (napoveda || verze) {
        if (napoveda) {
            pis_napovedu(program);
        } else {
            o.retezec(program.nazev);
            o.text(" " PRVKY_VERZE "\n");
        }
        return ukonci(program.nazev, konec_otazek);
    }

    polozky p(v.pocet);
    // (The array before each answer, to replay its exchanges on: only
    // with the steps.)
    polozky pred(v.kroky ? v.pocet : 0);
    smaz_obrazovku();
    if (p.pocet() != v.pocet || pred.pocet() != (v.kroky ? v.pocet : 0)) {
        o.text("Nedostatek pameti\n");
        return ukonci(program.nazev, bez_pameti);
    }
    if (!cti(soubor_klicu, &p))
        return ukonci(program.nazev, odmitnuty_soubor);
    pis(&p);
    o.text(" pocet prvku: ");
    o.cislo(p.pocet());
    o.text("\n");
    vypis vy;
    // (Decided once: a run with none of the options costs a question no
    // more than the routine and its lines.)
    const bool jen_odpovedi = !v.kroky && !v.pocty && !v.s_pivotem;
    for (;;) {
        int prv = pocetp();
        if (prv == -1)
            break;
        if (jen_odpovedi) {
            hledam(prv);
            odpovez(p, program.vyber(&p, prv));
            if (program.preusporadava)
                vy.pis(&p);
        } else if (!odpovez_na(program, v, p, pred, vy, prv)) {
            return ukonci(program.nazev, bez_pameti);
        }
    }
    return ukonci(program.nazev, konec_otazek);
}
