#include "relace.h"

int relace(tvyber vyber, bool vypis_po_odpovedi) {
    polozky p(10);
    vystup &o = obrazovka();
    smaz_obrazovku();
    if (!cti("cisla.txt", &p)) {
        o.vyprazdni();
        return 1;
    }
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
    o.vyprazdni();
    return 0;
}
