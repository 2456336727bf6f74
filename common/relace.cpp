#include "relace.h"

int relace(const char *program, tvyber vyber, bool vypis_po_odpovedi) {
    polozky p(pocet_klicu);
    vystup &o = obrazovka();
    smaz_obrazovku();
    if (p.pocet() != pocet_klicu) {
        o.text("Nedostatek pameti\n");
        return ukonci(program, 3);
    }
    if (!cti(soubor_klicu, &p))
        return ukonci(program, 1);
    pis(&p);
    o.text(" pocet prvku: ");
    o.cislo(p.pocet());
    o.text("\n");
    for (;;) {
        int prv = pocetp();
        if (prv == -1)
            break;
        o.text(" hledam ");
        o.cislo(prv);
        o.text(" nejvetsi prvek: ");
        int m = vyber(&p, prv);
        if (m == -1) {
            o.text("takovy prvek neexistuje\n");
        } else {
            o.cislo(p.getHodnota(m));
            o.text("\n");
        }
        if (vypis_po_odpovedi)
            pis(&p);
    }
    return ukonci(program, 0);
}
