#include "kroky.h"

void pis_kroky(const zaznam_kroku &z, polozky &pred, bool s_vymenami) {
    vystup &o = obrazovka();
    for (int x = 0; x < z.pocet(); ++x) {
        const zaznam_kroku::krok &k = z[x];
        switch (k.co) {
        case zaznam_kroku::druh::usek:
            o.text("  usek ");
            o.cislo(k.i);
            o.text("..");
            o.cislo(k.j);
            o.text(", pivot ");
            o.cislo(k.klic);
            o.text(" (pozice ");
            o.cislo(k.pozice);
            o.text(")\n");
            break;
        case zaznam_kroku::druh::vymena:
            o.text("  vymena ");
            o.cislo(k.i);
            o.text(" a ");
            o.cislo(k.j);
            o.text(": ");
            {
                thodnota h = pred.getHodnota(k.i);
                pred.uloz(k.i, pred.getHodnota(k.j));
                pred.uloz(k.j, h);
            }
            // (The array as a listing shows it.)
            pis(&pred);
            break;
        case zaznam_kroku::druh::konec_kola:
            o.text("  konec kola: i ");
            o.cislo(k.i);
            o.text(", j ");
            o.cislo(k.j);
            if (k.vpravo && k.vlevo)
                o.text(", nalezeno\n");
            else if (k.vpravo)
                o.text(", dal vpravo\n");
            else if (k.vlevo)
                o.text(", dal vlevo\n");
            else
                o.text(", znovu\n");
            break;
        case zaznam_kroku::druh::kandidat:
            o.text("  pozice ");
            o.cislo(k.i);
            o.text(": ");
            o.cislo(k.klic);
            if (k.jak == verdikt::vetsi)
                o.text(", vetsich aspon ");
            else
                o.text(", vetsich ");
            o.cislo(k.vetsich);
            if (k.jak == verdikt::je_to_on) {
                o.text(": to je on\n");
                break;
            }
            if (k.jak == verdikt::mensi)
                o.text(": hledany je mensi, okno (");
            else
                o.text(": hledany je vetsi, okno (");
            o.cislo(k.min);
            o.text(", ");
            o.cislo(k.max);
            o.text(")\n");
            break;
        case zaznam_kroku::druh::mimo_okno:
            o.text("  pozice ");
            o.cislo(k.i);
            o.text(": ");
            o.cislo(k.klic);
            o.text(" mimo okno\n");
            break;
        }
    }
    pis_pocty(z, s_vymenami);
}

void pis_pocty(const zaznam_kroku &z, bool s_vymenami) {
    vystup &o = obrazovka();
    o.text("  porovnani ");
    o.cislo(z.porovnani_celkem());
    if (s_vymenami) {
        o.text(", vymeny ");
        o.cislo(z.vymen_celkem());
    }
    o.text("\n");
}
