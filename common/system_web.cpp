// The console layer's system calls in a web page (Emscripten). Standard
// output and error go to the page's terminal, standard input is the lines
// typed there, and the key file is a file of the module's in-memory file
// system, which the page writes before the run. A read of standard input
// waits for the page without blocking it (Asyncify).

#include "system.h"

#include <cerrno>
#include <cstring>
#include <emscripten.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The page's side, on the object it hands to the module (`Module.prvky`).
// Writing returns 0, or an errno value when the page cannot take the bytes.
EM_JS(int, stranka_zapis, (int kanal, const char *co, std::size_t n), {
    return Module.prvky.zapis(kanal, HEAPU8.slice(co, co + n));
});

// Waits for the typed input and copies up to n bytes of it to `kam`:
// returns how many, 0 at the end of the input.
EM_ASYNC_JS(int, stranka_precti, (char *kam, std::size_t n), {
    const bajty = await Module.prvky.precti(n);
    HEAPU8.set(bajty, kam);
    return bajty.length;
});

EM_JS(int, stranka_terminal, (int kanal), { return Module.prvky.terminal(kanal) ? 1 : 0; });

constexpr tkanal klavesnice = 0, vystup = 1, chyby = 2;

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
    // The in-memory file system keeps 0, 1 and 2 for the standard streams,
    // so a file opened there always stands above them.
    int fd = ::open(jmeno, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        chyba = errno;
        return zadny_kanal;
    }
    return fd;
}

void zavri(tkanal k) { ::close(static_cast<int>(k)); }

long precti(tkanal k, char *kam, std::size_t n, int &chyba) {
    if (k == klavesnice)
        return stranka_precti(kam, n);
    for (;;) {
        ssize_t z = ::read(static_cast<int>(k), kam, n);
        if (z >= 0)
            return static_cast<long>(z);
        if (errno != EINTR) {
            chyba = errno;
            return -1;
        }
    }
}

bool zapis(tkanal k, const char *co, std::size_t n, int &chyba) {
    if (k != vystup && k != chyby) {
        chyba = EBADF;
        return false;
    }
    int e = stranka_zapis(static_cast<int>(k), co, n);
    if (e != 0) {
        chyba = e;
        return false;
    }
    return true;
}

bool je_terminal(tkanal k) { return k < 3 && stranka_terminal(static_cast<int>(k)) != 0; }

bool smaz_terminal(tkanal) { return false; }

const char *popis_chyby(int chyba) { return std::strerror(chyba); }
