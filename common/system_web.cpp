// The console layer's system calls in a web page (Emscripten). Standard
// output and error go to the page's terminal, standard input is the lines
// typed there, and the key file is what the page holds under its name (the
// editor's text). A read of standard input waits for the page without
// blocking it (Asyncify). There is no file system: the page is the only
// thing a program here can talk to.

#include "system.h"

#include <cerrno>
#include <cstring>
#include <emscripten.h>

namespace {

// The page's side, on the object it hands to the module (`Module.stranka`).
// Writing returns 0, or -1 when the page takes no more output (the run has
// ended): the program then fails as on a closed pipe.
EM_JS(int, stranka_zapis, (int kanal, const char *co, std::size_t n), {
    return Module.stranka.zapis(kanal, HEAPU8.subarray(co, co + n)) ? 0 : -1;
});

// Waits for the typed input and copies up to n bytes of it to `kam`:
// returns how many, 0 at the end of the input.
EM_ASYNC_JS(int, stranka_precti, (char *kam, std::size_t n), {
    const bajty = await Module.stranka.precti(n);
    HEAPU8.set(bajty, kam);
    return bajty.length;
});

EM_JS(int, stranka_terminal, (int kanal), { return Module.stranka.terminal(kanal) ? 1 : 0; });

// The file the page holds under `jmeno`: its length, or -1 when it holds
// none. Then up to n of its bytes from `od` on, into `kam`: how many.
EM_JS(int, stranka_soubor, (const char *jmeno), {
    const obsah = Module.stranka.soubor(UTF8ToString(jmeno));
    return obsah ? obsah.length : -1;
});
EM_JS(int, stranka_soubor_cti, (const char *jmeno, int od, char *kam, std::size_t n), {
    const kus = Module.stranka.soubor(UTF8ToString(jmeno)).subarray(od, od + n);
    HEAPU8.set(kus, kam);
    return kus.length;
});

constexpr tkanal klavesnice = 0, vystup = 1, chyby = 2;

// The one file a program opens, the key file, read from the page's copy.
constexpr tkanal soubor = 3;
const char *jmeno_souboru = nullptr;
int precteno_ze_souboru = 0;

} // namespace

tkanal kanal(standardni s) {
    switch (s) {
    case standardni::vstup:
        return klavesnice;
    case standardni::vystup:
        return vystup;
    case standardni::chyby:
        break;
    }
    return chyby;
}

tkanal otevri_pro_cteni(const char *jmeno, int &chyba) {
    if (jmeno_souboru) {
        chyba = EMFILE;
        return zadny_kanal;
    }
    if (stranka_soubor(jmeno) < 0) {
        chyba = ENOENT;
        return zadny_kanal;
    }
    jmeno_souboru = jmeno;
    precteno_ze_souboru = 0;
    return soubor;
}

void zavri(tkanal k) {
    if (k == soubor)
        jmeno_souboru = nullptr;
}

long precti(tkanal k, char *kam, std::size_t n, int &chyba) {
    if (k == klavesnice)
        return stranka_precti(kam, n);
    if (k != soubor || !jmeno_souboru) {
        chyba = EBADF;
        return -1;
    }
    int z = stranka_soubor_cti(jmeno_souboru, precteno_ze_souboru, kam, n);
    precteno_ze_souboru += z;
    return z;
}

bool zapis(tkanal k, const char *co, std::size_t n, int &chyba) {
    if (k != vystup && k != chyby) {
        chyba = EBADF;
        return false;
    }
    if (stranka_zapis(static_cast<int>(k), co, n) != 0) {
        chyba = EPIPE;
        return false;
    }
    return true;
}

bool je_terminal(tkanal k) { return k < 3 && stranka_terminal(static_cast<int>(k)) != 0; }

bool smaz_terminal(tkanal) { return false; }

const char *popis_chyby(int chyba) { return std::strerror(chyba); }
