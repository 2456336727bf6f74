/*
 * Binds rozdel_po_krocich to polozky, with or without a step record and a chosen pivot rule; main
 * hands these, the misconceived variants and the costliest-order search to relace in one table.
 */
#include "rozdel.h"

#include "nejhorsi.h"
#include "omyly_rozdelu.h"
#include "relace.h"

#include <iterator>

int rozdel(polozky *p, int k) {
    bez_kroku nikdo;
    return rozdel_po_krocich(p, k, nikdo);
}

int rozdel(polozky *p, int k, zaznam_kroku &kroky) { return rozdel_po_krocich(p, k, kroky); }

int rozdel(polozky *p, int k, zaznam_kroku *kroky, volba_pivotu &pivot) {
    if (kroky)
        return rozdel_po_krocich(p, k, *kroky, pivot);
    bez_kroku nikdo;
    return rozdel_po_krocich(p, k, nikdo, pivot);
}

// Variant `omyl` of omyly_rozdel, for --omyl.
int rozdel_s_omylem(polozky *p, int k, zaznam_kroku *kroky, volba_pivotu &pivot, int omyl) {
    const auto co = static_cast<omyl_rozdel>(omyl);
    if (kroky)
        return rozdel_s_omylem(co, p, k, *kroky, pivot);
    bez_kroku nikdo;
    return rozdel_s_omylem(co, p, k, nikdo, pivot);
}

// --nejhorsi: the costliest order for this very routine.
long long rozdel_nejhorsi(polozky *p, int k, const volba_pivotu &pivot) {
    // The parameters are generic because the search runs the routine on its own pole of adversary
    // keys, with kazda_odpoved up to 8 keys and protivnik above that.
    return nejhorsi_poradi([](auto *pole, int kk, auto &kroky, auto &v) { return rozdel_po_krocich(pole, kk, kroky, v); }, p, k, pivot);
}

#ifndef BEZ_MAIN
int main(int argc, char **argv) {
    const popis_programu &p = popis_rozdel;
    // The pointer's type picks the four-argument overload; beside nullptr in the conditional
    // below, the bare name could not be resolved.
    int (*s_pivotem)(polozky *, int, zaznam_kroku *, volba_pivotu &) = rozdel;
    return relace({p.nazev, p.metoda, rozdel, rozdel, p.preusporadava, p.voli_pivot ? s_pivotem : nullptr, omyly_rozdel,
                   static_cast<int>(std::size(omyly_rozdel)), rozdel_s_omylem, rozdel_nejhorsi},
                  argc, argv);
}
#endif
