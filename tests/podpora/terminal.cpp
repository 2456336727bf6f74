/*
 * Starts a program on the slave side of a pseudo-terminal and plays the person at the master side.
 * Each read of the master goes through cekej_na, which gathers the output in obrazovka; konec
 * calls it with no waiting time to drain what is there while it polls for the exit. The destructor
 * kills and reaps a program that konec has not reaped.
 */
#include "terminal.h"

#include "beh.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

terminal::terminal(const std::string &program, const klicovy_soubor &klice) : soubor(klice) {
    priprav_klice(slozka, soubor);
    int podrizeny = -1;
    if (::openpty(&master, &podrizeny, nullptr, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    // The program's standard streams are the terminal, in a session of its
    // own, as after a login.
    try {
        pid = spust_proces(prikaz(program), slozka.prac, podrizeny, podrizeny, podrizeny, false, true);
    } catch (...) {
        ::close(podrizeny);
        throw;
    }
    ::close(podrizeny);
}

terminal::~terminal() {
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    if (master >= 0)
        ::close(master);
}

bool terminal::cekej_na(const std::string &text, int sekundy) {
    auto do_kdy = std::chrono::steady_clock::now() +
                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                      std::chrono::duration<double>(sekundy * pomalost()));
    for (;;) {
        // The search covers everything read since the start, so a text split between two reads is
        // found, and one shown earlier matches at once.
        if (obrazovka.find(text) != std::string::npos)
            return true;
        auto zbyva = std::chrono::duration_cast<std::chrono::milliseconds>(
            do_kdy - std::chrono::steady_clock::now());
        // A negative timeout would make poll wait forever; 0 still collects output that is ready.
        int ms = zbyva.count() > 0 ? static_cast<int>(zbyva.count()) : 0;
        pollfd p{master, POLLIN, 0};
        int r = ::poll(&p, 1, ms);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        char buf[4096];
        ssize_t n = ::read(master, buf, sizeof buf);
        if (n <= 0)
            return false; // the program is gone and has nothing more to say
        for (ssize_t i = 0; i < n; ++i)
            if (buf[i] != '\r')
                obrazovka += buf[i];
    }
}

void terminal::podavej_klice(const std::function<void()> &behem) {
    podavej(slozka, soubor, [&](pid_t) { behem(); }, pid);
}

void terminal::napis(const std::string &text) {
    if (::write(master, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("write to the terminal failed");
}

int terminal::konec(int sekundy) {
    // Each turn sleeps 10 ms, so 2 seconds at a pomalost() of 1 are 200 turns.
    for (int i = 0; i < sekundy * 100 * pomalost(); ++i) {
        int st;
        if (::waitpid(pid, &st, WNOHANG) == pid) {
            // Once reaped, the number may go to another process, which the destructor must not
            // kill.
            pid = -1;
            // what it wrote last is still waiting on the terminal
            cekej_na("\x01", 0);
            // A death by signal gives 128 plus its number: SIGABRT, 6, gives 134.
            return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
        }
        // keep draining, so the program never blocks on a full terminal
        cekej_na("\x01", 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}
