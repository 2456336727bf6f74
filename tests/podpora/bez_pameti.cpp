// Preloaded into a program (LD_PRELOAD), takes its memory away: every
// calloc fails as it does when none is left; with PRVKY_CALLOC_USPECHU=N
// in the environment, every one after the first N, which the C library's
// own calloc answers.

#include <cerrno>
#include <cstddef>
#include <cstdlib>

extern "C" void *__libc_calloc(std::size_t, std::size_t);

extern "C" void *calloc(std::size_t n, std::size_t velikost) {
    // (Read at the first call: a program is single-threaded.)
    static long zbyva = -1;
    if (zbyva < 0) {
        const char *s = std::getenv("PRVKY_CALLOC_USPECHU");
        zbyva = s ? std::strtol(s, nullptr, 10) : 0;
    }
    if (zbyva > 0) {
        --zbyva;
        return __libc_calloc(n, velikost);
    }
    errno = ENOMEM;
    return nullptr;
}
