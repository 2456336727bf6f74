#include "relace.h"

namespace {

bool stejne(const char *a, const char *b) {
    while (*a && *a == *b)
        ++a, ++b;
    return *a == *b;
}

void pis_pouziti(vystup &o, const char *program) {
    o.text("Pouziti: ");
    o.retezec(program);
    o.text(" [--kroky] [--help] [--version]\n");
}

void pis_napovedu(const program_vyberu &program) {
    vystup &o = obrazovka();
    pis_pouziti(o, program.nazev);
    o.text("\nNajde k-ty nejvetsi z deseti ruznych klicu v souboru cisla.txt\n"
           "v aktualni slozce, ");
    o.retezec(program.metoda);
    o.text(".\nNa kazdou otazku (k) odpovi klicem; -1 nebo konec vstupu otazky ukonci.\n\n"
           "  --kroky    po kazde odpovedi vypise jeji kroky\n"
           "  --help     vypise tuto napovedu\n"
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

} // namespace

int relace(const program_vyberu &program, int argc, char **argv) {
    bool kroky = false, napoveda = false, verze = false;
    for (int a = 1; a < argc; ++a) {
        if (stejne(argv[a], "--kroky")) {
            kroky = true;
        } else if (stejne(argv[a], "--help")) {
            napoveda = true;
        } else if (stejne(argv[a], "--version")) {
            verze = true;
        } else {
            // Standard output is the dialogue's: the usage goes beside it.
            // Should that fail too, the status still says what went wrong.
            vystup chyby(kanal(standardni::chyby), false);
            pis_pouziti(chyby, program.nazev);
            chyby.vyprazdni();
            return chybne_pouziti;
        }
    }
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

    polozky p(pocet_klicu);
    smaz_obrazovku();
    if (p.pocet() != pocet_klicu) {
        o.text("Nedostatek pameti\n");
        return ukonci(program.nazev, bez_pameti);
    }
    if (!cti(soubor_klicu, &p))
        return ukonci(program.nazev, odmitnuty_soubor);
    pis(&p);
    o.text(" pocet prvku: ");
    o.cislo(p.pocet());
    o.text("\n");
    vypis v;
    for (;;) {
        int prv = pocetp();
        if (prv == -1)
            break;
        hledam(prv);
        if (kroky) {
            zaznam_kroku z;
            odpovez(p, program.vyber_po_krocich(&p, prv, z));
            pis_kroky(z, program.preusporadava);
        } else {
            odpovez(p, program.vyber(&p, prv));
        }
        if (program.preusporadava)
            v.pis(&p);
    }
    return ukonci(program.nazev, konec_otazek);
}
