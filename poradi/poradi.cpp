/*
 * Ties the rank-counting template to a silent or a recording listener and, unless BEZ_MAIN is
 * defined, starts the session with both, leaving the pivot slot null.
 */
#include "poradi.h"

#include "relace.h"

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
                   nullptr},
                  argc, argv);
}
#endif
