#include "poradi.h"

#include "relace.h"

int k_max(const polozky *p, int k) {
    bez_kroku nikdo;
    return k_max_po_krocich(p, k, nikdo);
}

int k_max(const polozky *p, int k, zaznam_kroku &kroky) { return k_max_po_krocich(p, k, kroky); }

#ifndef BEZ_MAIN
int main(int argc, char **argv) {
    return relace({"poradi", "pocitanim poradi klicu",
                   [](polozky *p, int k) { return k_max(p, k); },
                   [](polozky *p, int k, zaznam_kroku &z) { return k_max(p, k, z); }, false},
                  argc, argv);
}
#endif
