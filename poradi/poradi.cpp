/*
 * Runs the rank-counting template on polozky, with a bez_kroku listener when no steps are asked
 * for and a zaznam_kroku otherwise; main hands these entry points and the misconceived variants to
 * relace in one table.
 */
#include "poradi.h"

#include "omyly_poradi.h"
#include "relace.h"

#include <iterator>

int k_max(const polozky *p, int k) {
    bez_kroku nikdo;
    return k_max_po_krocich(p, k, nikdo);
}

int k_max(const polozky *p, int k, zaznam_kroku &kroky) { return k_max_po_krocich(p, k, kroky); }

#ifndef BEZ_MAIN
int main(int argc, char **argv) {
    const popis_programu &p = popis_poradi;
    return relace({p.nazev, p.metoda, [](polozky *a, int k) { return k_max(a, k); },
                   [](polozky *a, int k, zaznam_kroku &z) { return k_max(a, k, z); }, p.preusporadava,
                   nullptr, omyly_poradi, static_cast<int>(std::size(omyly_poradi)),
                   [](polozky *a, int k, zaznam_kroku *z, volba_pivotu &, int omyl) {
                       // omyl is a position in omyly_poradi, which keeps the order of omyl_poradi,
                       // so 2 means prohozene.
                       const auto co = static_cast<omyl_poradi>(omyl);
                       if (z)
                           return k_max_s_omylem(co, a, k, *z);
                       bez_kroku nikdo;
                       return k_max_s_omylem(co, a, k, nikdo);
                   },
                   nullptr},
                  argc, argv);
}
#endif
