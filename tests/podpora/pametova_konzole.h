#ifndef PAMETOVA_KONZOLE_H
#define PAMETOVA_KONZOLE_H

// Puts the console on a block of memory for the lifetime of the object:
// replies come from `odpovedi`, read as standard input is, and everything
// printed lands in `vypsano()`.

#include <string>

#include "konzole.h"

// A vystup receiver that appends to the std::string at `kam`.
inline void do_retezce(void *kam, const char *co, std::size_t n) {
    static_cast<std::string *>(kam)->append(co, n);
}

class pametova_konzole {
public:
    explicit pametova_konzole(std::string odpovedi = "")
        : data(std::move(odpovedi)), v(data.data(), data.size(), druh_cteni::znacka), o(do_retezce, &zachyceno) {
        presmeruj(&v, &o);
    }
    ~pametova_konzole() { presmeruj(nullptr, nullptr); }
    pametova_konzole(const pametova_konzole &) = delete;
    pametova_konzole &operator=(const pametova_konzole &) = delete;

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
