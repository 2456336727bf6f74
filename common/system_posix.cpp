// The console layer's system calls on POSIX.

#include "system.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

int fd_z(tkanal k) { return static_cast<int>(k); }

// A descriptor the parent left non-blocking answers EAGAIN instead of
// waiting; wait for it here, so that no byte is dropped or taken for the end.
bool pockej(int fd, short udalost, int &chyba) {
    pollfd p{fd, udalost, 0};
    while (::poll(&p, 1, -1) < 0) {
        if (errno != EINTR) {
            chyba = errno;
            return false;
        }
    }
    // Ready, or in error: the retried call says which.
    return true;
}

bool neni_pripraven(int e) { return e == EAGAIN || e == EWOULDBLOCK; }

} // namespace

tkanal kanal(standardni s) {
    switch (s) {
    case standardni::vstup:
        return STDIN_FILENO;
    case standardni::vystup:
        return STDOUT_FILENO;
    case standardni::chyby:
        break;
    }
    return STDERR_FILENO;
}

tkanal otevri_pro_cteni(const char *jmeno, int &chyba) {
    int fd;
    do
        fd = ::open(jmeno, O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        chyba = errno;
        return zadny_kanal;
    }
    // With a standard descriptor closed, open hands out its number; the
    // file must not stand where the dialogue is read or written.
    if (fd <= STDERR_FILENO) {
        int vyssi = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        int e = errno;
        ::close(fd);
        if (vyssi < 0) {
            chyba = e;
            return zadny_kanal;
        }
        fd = vyssi;
    }
    return fd;
}

void zavri(tkanal k) {
    // Read-only: nothing can be lost, and retrying close after EINTR could
    // close a descriptor reused meanwhile. Nothing to report.
    ::close(fd_z(k));
}

long precti(tkanal k, char *kam, std::size_t n, int &chyba) {
    int fd = fd_z(k);
    for (;;) {
        ssize_t z = ::read(fd, kam, n);
        if (z >= 0)
            return static_cast<long>(z);
        if (errno == EINTR)
            continue;
        if (neni_pripraven(errno)) {
            if (!pockej(fd, POLLIN, chyba))
                return -1;
            continue;
        }
        chyba = errno;
        return -1;
    }
}

bool zapis(tkanal k, const char *co, std::size_t n, int &chyba) {
    int fd = fd_z(k);
    while (n > 0) {
        ssize_t z = ::write(fd, co, n);
        if (z > 0) {
            co += z;
            n -= static_cast<std::size_t>(z);
            continue;
        }
        if (z < 0 && errno == EINTR)
            continue;
        if (z < 0 && neni_pripraven(errno)) {
            if (!pockej(fd, POLLOUT, chyba))
                return false;
            continue;
        }
        // write(2) returns 0 only for a zero-length write; treat it as a
        // full device rather than spin.
        chyba = z < 0 ? errno : ENOSPC;
        return false;
    }
    return true;
}

bool je_terminal(tkanal k) { return ::isatty(fd_z(k)) == 1; }

bool smaz_terminal(tkanal) { return false; }

const char *popis_chyby(int chyba) { return std::strerror(chyba); }
