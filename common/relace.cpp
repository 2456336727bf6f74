#include "relace.h"

#include <array>
#include <limits>
#include <iterator>

namespace {

bool stejne(const char *a, const char *b) {
    while (*a && *a == *b)
        ++a, ++b;
    return *a == *b;
}

// What the command line asks for.
struct volby {
    bool kroky = false, pocty = false, napoveda = false, verze = false;
    int pocet = pocet_klicu;
    bool s_pivotem = false; // --pivot or --seed given
    volba_pivotu pivot;
    int omyl = -1; // --omyl: the variant, by its place in the program's table
    int nejhorsi = 0; // --nejhorsi: the question to make the keys' order for
    const char *nejhorsi_arg = nullptr; // (and its argument, to name it)
};

// A whole number of decimal digits alone, within lo..hi, into `n`.
bool cislo_argumentu(const char *a, unsigned long long lo, unsigned long long hi, unsigned long long &n) {
    if (!a || !*a)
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

// The options, in the order the usage line and --help give them: the
// name, the name of its value in the help (empty: it takes none), whether
// only a program with a pivot to choose has it, and which it is, for what
// it sets (nastav) and its description (popis). The parser, the usage line
// and the help are all read from here, so that none of them can leave one
// out. (Characters, not pointers: a table of pointers is relocated at
// every start.)
enum class volba : unsigned char { kroky, pocty, pocet, pivot, seed, nejhorsi, omyl, napoveda, verze };
struct volba_radku {
    char nazev[11];
    char hodnota[9];
    bool jen_s_pivotem;
    volba co;
};

constexpr volba_radku volby_radku[] = {
    {"--kroky", "", false, volba::kroky}, {"--pocty", "", false, volba::pocty},
    {"--pocet", "N", false, volba::pocet}, {"--pivot", "PRAVIDLO", true, volba::pivot},
    {"--seed", "S", true, volba::seed}, {"--nejhorsi", "K", true, volba::nejhorsi},
    {"--omyl", "JMENO", false, volba::omyl},
    {"--help", "", false, volba::napoveda},
    {"--version", "", false, volba::verze},
};

// What option `co` with `hodnota` (null when there is none) sets; false
// when the value is bad.
bool nastav(volba co, volby &v, const char *hodnota, const program_vyberu &program) {
    unsigned long long n;
    switch (co) {
    case volba::kroky:
        return v.kroky = true;
    case volba::pocty:
        return v.pocty = true;
    case volba::napoveda:
        return v.napoveda = true;
    case volba::verze:
        return v.verze = true;
    case volba::pocet:
        if (!cislo_argumentu(hodnota, 1, nejvic_klicu, n))
            return false;
        v.pocet = static_cast<int>(n);
        return true;
    case volba::pivot:
        for (int i = 0; hodnota && i < static_cast<int>(std::size(nazvy_pravidel)); ++i)
            if (stejne(hodnota, nazvy_pravidel[i])) {
                v.pivot.pravidlo = static_cast<pravidlo_pivotu>(i);
                return v.s_pivotem = true;
            }
        return false;
    case volba::seed:
        if (!cislo_argumentu(hodnota, 0, volba_pivotu::nejvetsi_seminko, n))
            return false;
        v.pivot.stav = static_cast<std::uint32_t>(n);
        return v.s_pivotem = true;
    case volba::nejhorsi:
        // (As a question can ask: k is read as a key is.)
        if (!cislo_argumentu(hodnota, 1, std::numeric_limits<thodnota>::max(), n))
            return false;
        v.nejhorsi = static_cast<int>(n);
        return true;
    case volba::omyl:
        for (int i = 0; hodnota && i < program.pocet_omylu; ++i)
            if (stejne(hodnota, program.omyly[i].nazev)) {
                v.omyl = i;
                return true;
            }
        return false;
    }
    return false;
}

// The column the descriptions of --help start at.
constexpr int sloupec_popisu = 13;

// Option `co`'s description in --help, from the help's second column on,
// its further lines under it; the limits as the parser has them.
void popis(volba co, vystup &o, const program_vyberu &program) {
    switch (co) {
    case volba::kroky:
        o.text("po kazde odpovedi vypise jeji kroky\n");
        if (program.s_pivotem)
            o.text("             (kazde kolo konci radkem \"konec kola: i I, j J, VYSLEDEK\":\n"
                   "             kde se zastavila obe hledani a kudy se jde dal: dal vpravo,\n"
                   "             dal vlevo, nalezeno, nebo znovu, kdyz se sesla na hledane\n"
                   "             pozici; s --pivot mediany mu predchazi radek\n"
                   "             \"mediany OD..PO: petic P, porovnani C\": z kolika petic se\n"
                   "             pivot volil a kolik porovnani to stalo)\n");
        return;
    case volba::pocty:
        o.text("po kazde odpovedi vypise jen pocty porovnani (a vymen)\n");
        return;
    case volba::pocet:
        o.text("cte N klicu misto deseti (1 az ");
        o.cislo(nejvic_klicu);
        o.text(")\n");
        return;
    case volba::pivot:
        o.text("jak se voli pivot kazdeho kola: k (klic na hledane pozici,\n"
               "             vychozi), stred, prvni, median3 (median prvniho, prostredniho\n"
               "             a posledniho), nahodny, mediany (median medianu petic: kolo\n"
               "             zkrati velky usek aspon asi o 3/10, takze nejhorsi pripad neni)\n");
        return;
    case volba::seed:
        o.text("pocatek nahodneho pivotu (0 az ");
        o.cislo(static_cast<long long>(volba_pivotu::nejvetsi_seminko));
        o.text(", vychozi ");
        o.cislo(static_cast<int>(volba_pivotu{}.stav));
        o.text(")\n");
        return;
    case volba::nejhorsi:
        o.text("nic necte a na nic se nepta: vypise N klicu (--pocet) v poradi,\n"
               "             na kterem rozdel pri prvni otazce K (1 az N, nejvys ");
        o.cislo(std::numeric_limits<thodnota>::max());
        o.text(") s danym\n"
               "             pravidlem a seminkem porovnava nejvic, jak to umi najit\n"
               "             (rozdel --pocet 200 --nejhorsi 100 > cisla.txt)\n");
        return;
    case volba::omyl:
        o.text("odpovida s jednim omylem, jak by hledal ucenik, ktery mu veri\n"
               "             (s --kroky je videt, kde se lisi):");
        // (The names, as many a line as 79 columns hold.)
        for (int i = 0, sloupec = 80; i < program.pocet_omylu; ++i) {
            int delka = 0;
            while (program.omyly[i].nazev[delka])
                ++delka;
            if (sloupec + 2 + delka > 79) {
                if (i > 0)
                    o.text(",");
                o.text("\n             ");
                sloupec = sloupec_popisu;
            } else {
                o.text(", ");
                sloupec += 2;
            }
            o.retezec(program.omyly[i].nazev);
            sloupec += delka;
        }
        o.text("\n");
        return;
    case volba::napoveda:
        o.text("vypise tuto napovedu\n");
        return;
    case volba::verze:
        o.text("vypise jmeno a verzi programu\n");
        return;
    }
}

bool ma_volbu(const program_vyberu &program, const volba_radku &w) {
    return !w.jen_s_pivotem || program.s_pivotem;
}

// (How far "  --name VALUE" of each option reaches, counted here rather
// than at every --help.)
constexpr auto sirky_voleb = [] {
    std::array<int, std::size(volby_radku)> a{};
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i] = 2;
        for (const char *c = volby_radku[i].nazev; *c; ++c)
            ++a[i];
        if (*volby_radku[i].hodnota) {
            ++a[i]; // (the space before it)
            for (const char *c = volby_radku[i].hodnota; *c; ++c)
                ++a[i];
        }
    }
    return a;
}();

void pis_pouziti(vystup &o, const program_vyberu &program) {
    o.text("Pouziti: ");
    o.retezec(program.nazev);
    for (const volba_radku &w : volby_radku) {
        if (!ma_volbu(program, w))
            continue;
        o.text(" [");
        o.retezec(w.nazev);
        if (*w.hodnota) {
            o.text(" ");
            o.retezec(w.hodnota);
        }
        o.text("]");
    }
    o.text("\n");
}

void pis_napovedu(const program_vyberu &program) {
    vystup &o = obrazovka();
    pis_pouziti(o, program);
    o.text("\nNajde k-ty nejvetsi z deseti ruznych klicu v souboru cisla.txt\n"
           "v aktualni slozce, ");
    o.retezec(program.metoda);
    o.text(".\nNa kazdou otazku (k) odpovi klicem; -1 nebo konec vstupu otazky ukonci.\n\n");
    for (const volba_radku &w : volby_radku) {
        if (!ma_volbu(program, w))
            continue;
        // "  --name VALUE", then the description in its column, or under
        // it when the two do not leave it a space's room.
        int delka = sirky_voleb[static_cast<std::size_t>(&w - volby_radku)];
        o.text("  ");
        o.retezec(w.nazev);
        if (*w.hodnota) {
            o.text(" ");
            o.retezec(w.hodnota);
        }
        if (delka > sloupec_popisu - 2) {
            o.text("\n");
            delka = 0;
        }
        for (; delka < sloupec_popisu; ++delka)
            o.text(" ");
        popis(w.co, o, program);
    }
    o.text("\nNavratovy kod: ");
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

// What was wrong with a command line: the argument, and what of it.
struct chyba_volby {
    enum class druh : unsigned char { neznama, hodnota, argument } co = druh::neznama;
    const char *arg = "";
};

// Reads the command line into `v`; false when it holds anything else,
// said in `chyba`. An option's value is the next argument, or what
// follows "=".
bool cti_volby(const program_vyberu &program, int argc, char **argv, volby &v, chyba_volby &chyba) {
    for (int a = 1; a < argc; ++a) {
        const char *arg = argv[a];
        const volba_radku *dana = nullptr;
        const char *hodnota = nullptr;
        for (const volba_radku &w : volby_radku) {
            if (!ma_volbu(program, w))
                continue;
            std::size_t n = 0;
            while (w.nazev[n] && arg[n] == w.nazev[n])
                ++n;
            if (w.nazev[n])
                continue;
            if (arg[n] == '\0') {
                dana = &w;
                if (*w.hodnota)
                    hodnota = a + 1 < argc ? argv[++a] : nullptr;
                break;
            }
            if (arg[n] == '=' && *w.hodnota) {
                dana = &w;
                hodnota = arg + n + 1;
                break;
            }
        }
        if (!dana) {
            chyba = {arg[0] == '-' ? chyba_volby::druh::neznama : chyba_volby::druh::argument, arg};
            return false;
        }
        if (!nastav(dana->co, v, hodnota, program)) {
            chyba = {chyba_volby::druh::hodnota, arg};
            return false;
        }
        if (dana->co == volba::nejhorsi)
            v.nejhorsi_arg = arg;
    }
    // (A question beyond the keys asked for has no order to make.)
    if (v.nejhorsi > v.pocet) {
        chyba = {chyba_volby::druh::hodnota, v.nejhorsi_arg};
        return false;
    }
    return true;
}

// --nejhorsi: the keys in the order that costs the routine the most, on
// one line as the key file holds them.
int pis_nejhorsi(const program_vyberu &program, const volby &v) {
    vystup &o = obrazovka();
    polozky p(v.pocet);
    if (p.pocet() != v.pocet || program.nejhorsi(&p, v.nejhorsi, v.pivot) < 0) {
        o.text("Nedostatek pameti\n");
        return ukonci(program.nazev, bez_pameti);
    }
    for (int i = 0; i < p.pocet(); ++i)
        o.cislo(p.getHodnota(i), i + 1 < p.pocet() ? ' ' : '\n');
    return ukonci(program.nazev, konec_otazek);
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
        odpovez(p, v.omyl >= 0     ? program.s_omylem(&p, prv, &z, v.pivot, v.omyl)
                   : v.s_pivotem ? program.s_pivotem(&p, prv, &z, v.pivot)
                                 : program.vyber_po_krocich(&p, prv, z));
        if (z.bez_pameti()) {
            o.text("Nedostatek pameti\n");
            return false;
        }
        if (v.kroky)
            pis_kroky(z, pred, program.preusporadava);
        else
            pis_pocty(z, program.preusporadava);
    } else {
        odpovez(p, v.omyl >= 0     ? program.s_omylem(&p, prv, nullptr, v.pivot, v.omyl)
                   : v.s_pivotem ? program.s_pivotem(&p, prv, nullptr, v.pivot)
                                 : program.vyber(&p, prv));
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
    if (v.nejhorsi)
        return pis_nejhorsi(program, v);

    polozky p(v.pocet);
    // (The array before each answer, to replay its exchanges on: only
    // with the steps.)
    polozky pred(v.kroky ? v.pocet : 0);
    smaz_obrazovku();
    if (p.pocet() != v.pocet || pred.pocet() != (v.kroky ? v.pocet : 0) || !v.pivot.priprav()) {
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
    const bool jen_odpovedi = !v.kroky && !v.pocty && !v.s_pivotem && v.omyl < 0;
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
