#include "kroky.h"

namespace {

// The most a step line takes, listing aside: its words, and each field a
// number (the counts' may pass int's range: 20 digits and a sign).
constexpr std::size_t nejvic_v_radku = [] {
    std::size_t nejvic = 0;
    for (const forma_kroku &f : formy_kroku) {
        std::size_t n = 3;
        for (const kus_formy &k : f.kusy)
            n += kus_formy::nejvic + (k.pole == pole_kroku::zadne ? 0 : 21);
        nejvic = n > nejvic ? n : nejvic;
    }
    return nejvic;
}();
static_assert(nejvic_v_radku <= vystup::max_misto);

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
    case pole_kroku::porovnani_volby:
        return k.vetsich;
    case pole_kroku::petice:
        return k.klic;
    case pole_kroku::okno_od:
        return k.min;
    case pole_kroku::okno_do:
        return k.max;
    default:
        assert(false && "pis_kroky: a field no step has");
        return 0;
    }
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
    case zaznam_kroku::druh::mediany:
        return f_mediany;
    case zaznam_kroku::druh::mimo_okno:
        break;
    }
    return f_mimo_okno;
}

// The line of form `F`, in one piece of the buffer: its fields written by
// `pole(kam, field)`, which returns the end (a listing, which prints
// itself with its line end, by `vypis`). (The form is known when this is
// compiled, so that its pieces unroll and each field is read directly.)
template <forma F, class P, class V> void pis_formu(vystup &o, P pole, V vypis) {
    char *w = vystup::pridej(o.misto(nejvic_v_radku), "  ");
#pragma GCC unroll 6
    for (const kus_formy &kus : formy_kroku[F].kusy) {
        if (!kus.delka)
            break;
        // (The piece whole, padding and all, and the end moved past its
        // words: a copy of a length known only here would be a call to
        // memcpy, whose symbol every run would pay to bind.)
        __builtin_memcpy(w, kus.slova, kus_formy::nejvic);
        w += kus.delka;
        if (kus.pole == pole_kroku::poradi) {
            o.hotovo(w);
            vypis();
            return;
        }
        if (kus.pole != pole_kroku::zadne)
            w = pole(w, kus.pole);
    }
    *w++ = '\n';
    o.hotovo(w);
}

// The line of step `k` (`vypis`: the listing after an exchange).
template <class V> void pis_krok(vystup &o, const zaznam_kroku::krok &k, V vypis) {
    auto pole = [&](char *kam, pole_kroku f) { return vystup::pridej(kam, hodnota(k, f)); };
    switch (forma_kroku_z(k)) {
    case f_usek: return pis_formu<f_usek>(o, pole, vypis);
    case f_vymena: return pis_formu<f_vymena>(o, pole, vypis);
    case f_dal_vpravo: return pis_formu<f_dal_vpravo>(o, pole, vypis);
    case f_dal_vlevo: return pis_formu<f_dal_vlevo>(o, pole, vypis);
    case f_nalezeno: return pis_formu<f_nalezeno>(o, pole, vypis);
    case f_znovu: return pis_formu<f_znovu>(o, pole, vypis);
    case f_je_to_on: return pis_formu<f_je_to_on>(o, pole, vypis);
    case f_mensi: return pis_formu<f_mensi>(o, pole, vypis);
    case f_vetsi: return pis_formu<f_vetsi>(o, pole, vypis);
    case f_mediany: return pis_formu<f_mediany>(o, pole, vypis);
    default: return pis_formu<f_mimo_okno>(o, pole, vypis);
    }
}

} // namespace

void pis_kroky(const zaznam_kroku &z, polozky &pred, bool s_vymenami) {
    vystup &o = obrazovka();
    for (int x = 0; x < z.pocet(); ++x) {
        const zaznam_kroku::krok &k = z[x];
        pis_krok(o, k, [&] {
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
    // (Once an answer: the counts, which may pass int's range, a piece at a time.)
    vystup &o = obrazovka();
    o.text("  ");
    for (const kus_formy &kus : formy_kroku[s_vymenami ? f_souhrn_s_vymenami : f_souhrn].kusy) {
        if (!kus.delka)
            break;
        o.retezec(kus.slova);
        o.cislo(kus.pole == pole_kroku::porovnani ? z.porovnani_celkem() : z.vymen_celkem());
    }
    o.text("\n");
}
