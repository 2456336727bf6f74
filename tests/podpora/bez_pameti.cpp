// Preloaded into a program (LD_PRELOAD), takes its memory away: every
// calloc fails as it does when none is left.

#include <cerrno>
#include <cstddef>

extern "C" void *calloc(std::size_t, std::size_t) {
    errno = ENOMEM;
    return nullptr;
}
