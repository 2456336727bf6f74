#include "kroky.h"

namespace {

// The value of field `f` of step `k`. (A step keeps its fields in the
// record's few slots: a round's range in i..j, a scan's position in i.)
int hodnota(const zaznam_kroku::krok &k, pole_kroku f) {
    switch (f) {
    case pole_kroku::od:
    case pole_kroku::i:
        return k.i;
    case pole_kroku::po:
    case pole_kroku::j:
        return k.j;
    case pole_kroku::pivot:
    case pole_kroku::klic:
        return k.klic;
    case pole_kroku::pozice:
        return k.co == zaznam_kroku::druh::usek ? k.pozice : k.i;
    case pole_kroku::vetsich:
        return k.vetsich;
    case pole_kroku::okno_od:
        return k.min;
    case pole_kroku::okno_do:
        return k.max;
    default:
        assert(false && "pis_kroky: a field no step has");
        return 0;
    }
}

// The line of form `f`, its fields taken by `pole` (a listing's, printed
// with its own line end, by `vypis`).
template <class P, class V> void pis_formu(vystup &o, forma f, P pole, V vypis) {
    o.text("  ");
    for (const kus_formy &kus : formy_kroku[f].kusy) {
        if (!kus.slova)
            break;
        o.retezec(kus.slova);
        if (kus.pole == pole_kroku::poradi) {
            vypis();
            return;
        }
        if (kus.pole != pole_kroku::zadne)
            pole(kus.pole);
    }
    o.text("\n");
}

forma forma_kroku_z(const zaznam_kroku::krok &k) {
    switch (k.co) {
    case zaznam_kroku::druh::usek:
        return f_usek;
    case zaznam_kroku::druh::vymena:
        return f_vymena;
    case zaznam_kroku::druh::konec_kola:
        return k.vpravo ? (k.vlevo ? f_nalezeno : f_dal_vpravo) : k.vlevo ? f_dal_vlevo : f_znovu;
    case zaznam_kroku::druh::kandidat:
        return k.jak == verdikt::je_to_on ? f_je_to_on : k.jak == verdikt::mensi ? f_mensi : f_vetsi;
    case zaznam_kroku::druh::mimo_okno:
        break;
    }
    return f_mimo_okno;
}

} // namespace

void pis_kroky(const zaznam_kroku &z, polozky &pred, bool s_vymenami) {
    vystup &o = obrazovka();
    for (int x = 0; x < z.pocet(); ++x) {
        const zaznam_kroku::krok &k = z[x];
        pis_formu(o, forma_kroku_z(k), [&](pole_kroku f) { o.cislo(hodnota(k, f)); }, [&] {
            // (The exchange replayed, and the array as a listing shows it.)
            thodnota h = pred.getHodnota(k.i);
            pred.uloz(k.i, pred.getHodnota(k.j));
            pred.uloz(k.j, h);
            pis(&pred);
        });
    }
    pis_pocty(z, s_vymenami);
}

void pis_pocty(const zaznam_kroku &z, bool s_vymenami) {
    pis_formu(
        obrazovka(), s_vymenami ? f_souhrn_s_vymenami : f_souhrn,
        [&](pole_kroku f) { obrazovka().cislo(f == pole_kroku::porovnani ? z.porovnani_celkem() : z.vymen_celkem()); }, [] {});
}
