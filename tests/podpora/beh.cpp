#include "beh.h"

#include "prvky.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

slozka_behu::slozka_behu() {
    std::string vzor = (fs::temp_directory_path() / "prvky-XXXXXX").string();
    if (!::mkdtemp(vzor.data()))
        throw std::runtime_error("mkdtemp failed");
    koren = vzor;
    prac = koren + "/prac";
    fs::create_directory(prac);
}

slozka_behu::~slozka_behu() {
    std::error_code e;
    fs::remove_all(koren, e);
}

static const char *windows() { return std::getenv("PRVKY_WINDOWS"); }

bool pod_wine() { return windows() && *windows(); }

std::string program(const std::string &nazev, const char *sestaveny) {
    if (!pod_wine())
        return sestaveny;
    return std::string(windows()) + "/" + nazev + "/" + nazev + ".exe";
}

std::vector<std::string> prikaz(const std::string &program) {
    if (pod_wine())
        return {WINE, program};
    return {program};
}

static void zapis(const std::string &cesta, const std::string &obsah) {
    std::ofstream f(cesta, std::ios::binary);
    f << obsah;
}

std::string precti_soubor(const std::string &cesta) {
    std::ifstream f(cesta, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void priprav_klice(const slozka_behu &s, const klicovy_soubor &soubor) {
    std::string klice = s.prac + "/" + soubor_klicu;
    if (soubor.slozka)
        fs::create_directory(klice);
    else if (soubor.obsah)
        zapis(klice, *soubor.obsah);
}

pid_t spust_proces(const std::vector<std::string> &slova, const std::string &prac, int in, int out,
                   int err, bool bez_sigpipe) {
    std::vector<std::string> kopie = slova;
    std::vector<char *> argv;
    for (std::string &w : kopie)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Move the three out of the way first, so no dup2 clobbers another.
        int fds[3] = {in, out, err};
        for (int &fd : fds)
            if (fd >= 0 && (fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 10)) < 0)
                ::_exit(126);
        for (int i = 0; i < 3; ++i) {
            if (fds[i] < 0)
                ::close(i);
            else if (::dup2(fds[i], i) < 0)
                ::_exit(126);
        }
        if (::chdir(prac.c_str()) != 0)
            ::_exit(126);
        ::signal(SIGPIPE, bez_sigpipe ? SIG_IGN : SIG_DFL);
        ::alarm(60); // a hang ends as SIGALRM instead of stalling the suite
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

int pockej_na(pid_t pid, double sekundy) {
    auto do_kdy = std::chrono::steady_clock::now() + std::chrono::duration<double>(sekundy);
    for (;;) {
        int st = 0;
        pid_t r = ::waitpid(pid, &st, WNOHANG);
        if (r == pid)
            return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
        if (r < 0 && errno != EINTR)
            throw std::runtime_error("waitpid failed");
        if (std::chrono::steady_clock::now() > do_kdy) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &st, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

static int otevri_proud(const proud &p, const std::string &zachyceny, int priznaky) {
    if (p.jak == proud::zavreny)
        return -1;
    const std::string &cesta = p.jak == proud::cesta ? p.kam : zachyceny;
    int fd = ::open(cesta.c_str(), priznaky, 0600);
    if (fd < 0)
        throw std::runtime_error("cannot open " + cesta);
    return fd;
}

vysledek spust_v(const slozka_behu &s, const std::string &program,
                 const klicovy_soubor &soubor, const std::string &vstup,
                 const std::vector<std::string> &obal, const pripojeni &spojeni) {
    priprav_klice(s, soubor);
    std::string vst = s.koren + "/stdin", vys = s.koren + "/stdout", chy = s.koren + "/stderr";
    zapis(vst, vstup);
    zapis(vys, "");

    std::vector<std::string> slova = obal;
    if (obal.empty())
        slova = prikaz(program);
    else
        slova.push_back(program);
    int i = otevri_proud(spojeni.vstup, vst, O_RDONLY);
    int o = otevri_proud(spojeni.vystup, vys, O_WRONLY | O_CREAT | O_TRUNC);
    int e = ::open(chy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = spust_proces(slova, s.prac, i, o, e, spojeni.bez_sigpipe);
    for (int fd : {i, o, e})
        if (fd >= 0)
            ::close(fd);
    vysledek v;
    v.status = pockej_na(pid, 120);
    v.vystup = precti_soubor(vys);
    v.chyby = precti_soubor(chy);
    fs::remove(vst);
    fs::remove(vys);
    fs::remove(chy);
    return v;
}

vysledek spust(const std::string &program, const klicovy_soubor &soubor,
               const std::string &vstup, const std::vector<std::string> &obal) {
    slozka_behu s;
    return spust_v(s, program, soubor, vstup, obal, {});
}

std::vector<std::string> soubory_ve(const std::string &slozka) {
    std::vector<std::string> r;
    for (const auto &e : fs::directory_iterator(slozka))
        r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

void over_pripady(const std::string &program, const std::vector<pripad> &tab,
                  const std::vector<std::string> &obal) {
    for (const pripad &t : tab) {
        SCOPED_TRACE(t.jak);
        vysledek v = spust(program, t.soubor, t.vstup, obal);
        EXPECT_EQ(v.vystup, t.vystup);
        EXPECT_EQ(v.status, t.status);
        EXPECT_EQ(v.chyby, "");
    }
}
