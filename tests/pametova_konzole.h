#ifndef PAMETOVA_KONZOLE_H
#define PAMETOVA_KONZOLE_H

// Puts the console on a block of memory for the lifetime of the object:
// replies come from `odpovedi`, everything printed lands in `vypsano()`.

#include <string>

#include "konzole.h"

class pametova_konzole {
public:
    explicit pametova_konzole(std::string odpovedi = "")
        : data(std::move(odpovedi)), v(data.data(), data.size(), false), o(&zachyceno) {
        presmeruj(&v, &o);
    }
    ~pametova_konzole() { presmeruj(nullptr, nullptr); }

    const std::string &vypsano() {
        o.vyprazdni();
        return zachyceno;
    }
    void zapomen() {
        o.vyprazdni();
        zachyceno.clear();
    }

private:
    std::string data;
    std::string zachyceno;
    vstup v;
    vystup o;
};

#endif
