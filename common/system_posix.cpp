// The console layer's system calls on POSIX (Linux).
//
// They go to the kernel through the C library's one general gate,
// syscall(2), rather than through a wrapper each: every function a program
// imports costs a symbol lookup at each start, more than a whole session's
// questions. syscall(2) reports a failure as the wrappers do, -1 with errno.

#include "system.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <csignal>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <termios.h>
#include <unistd.h>

namespace {

int fd_z(tkanal k) { return static_cast<int>(k); }

// (Every architecture has openat and ppoll; not all have open and poll.)
int otevri(const char *jmeno) {
    return static_cast<int>(::syscall(SYS_openat, AT_FDCWD, jmeno, O_RDONLY | O_CLOEXEC | O_LARGEFILE));
}
long cti(int fd, char *kam, std::size_t n) { return ::syscall(SYS_read, fd, kam, n); }
long pis(int fd, const char *co, std::size_t n) { return ::syscall(SYS_write, fd, co, n); }
// (No signal mask is given, so its size is not looked at: the kernel's.)
int cekej(pollfd *p) { return static_cast<int>(::syscall(SYS_ppoll, p, 1, nullptr, nullptr, _NSIG / 8)); }

// A descriptor the parent left non-blocking answers EAGAIN instead of
// waiting; wait for it here, so that no byte is dropped or taken for the end.
bool pockej(int fd, short udalost, int &chyba) {
    pollfd p{fd, udalost, 0};
    while (cekej(&p) < 0) {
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
        fd = otevri(jmeno);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        chyba = errno;
        return zadny_kanal;
    }
    // With a standard descriptor closed, open hands out its number; the
    // file must not stand where the dialogue is read or written.
    if (fd <= STDERR_FILENO) {
        int vyssi = static_cast<int>(::syscall(SYS_fcntl, fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
        int e = errno;
        ::syscall(SYS_close, fd);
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
    ::syscall(SYS_close, fd_z(k));
}

long precti(tkanal k, char *kam, std::size_t n, int &chyba) {
    int fd = fd_z(k);
    for (;;) {
        long z = cti(fd, kam, n);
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
        long z = pis(fd, co, n);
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

bool je_terminal(tkanal k) {
    termios t;
    return ::syscall(SYS_ioctl, fd_z(k), TCGETS, &t) == 0;
}

bool smaz_terminal(tkanal) { return false; }

const char *popis_chyby(int chyba) { return std::strerror(chyba); }
