#include "prvky.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

int polozky::zkus_klic(int ii, int k) {
    for (int i = 0; i < ii; ++i)
        if (a[i].klic() == k)
            return 0;
    return 1;
}

namespace {

// Closes the key file on every way out of `cti`.
struct soubor_fd {
    int fd;
    ~soubor_fd() {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

int cti(const char *soubor, polozky *p) {
    const int rozsah = 10;
    vystup &o = obrazovka();
    int fd;
    do
        fd = ::open(soubor, O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    soubor_fd f{fd};
    vstup v(fd, true);
    // A folder opens fine but cannot be read: the first read tells.
    if (fd >= 0)
        v.znak();
    if (fd < 0 || v.chyba()) {
        o.text("Nepodarilo se otevrit soubor: ");
        o.text(soubor);
        o.text("\n");
        return 0;
    }
    // A token that is no number leaves h as it was, so it repeats the key
    // before it; before any number h is 0.
    thodnota h = 0;
    int i = 0;
    while (skenuj_cislo(v, h) >= 0) {
        if (i >= rozsah) {
            o.text("V souboru je vice prvku nez je rozsah pole\n");
            return 0;
        }
        if (!p->setHodnota(i, h)) {
            o.text("Jiz existujici hodnota klice u prvku s hodnotou: ");
            o.cislo(h);
            o.text("\n");
            return 0;
        }
        ++i;
    }
    if (i != rozsah) {
        o.text("V souboru je mene prvku nez je rozsah pole\n");
        return 0;
    }
    return 1;
}

void pis(polozky *p) {
    vystup &o = obrazovka();
    int n = p->pocet();
    for (int i = 0; i < n - 1; ++i) {
        o.cislo(p->klic(i));
        o.text(",");
    }
    o.cislo(p->klic(n - 1));
    o.text("\n");
}

int pocetp() {
    vystup &o = obrazovka();
    vstup &v = klavesnice();
    for (;;) {
        o.text("\n Zadej k-ty nejvetsi prvek (-1 pro ukonceni):");
        thodnota prv;
        int r = skenuj_cislo(v, prv);
        if (r > 0)
            return prv;
        if (r < 0) {
            o.text("\n");
            return -1;
        }
        zahod_radek(v);
    }
}
