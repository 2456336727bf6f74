/*
 * Runs a program under test as a child process and hands back its output, errors and exit status.
 * The key file goes into prac, where the child works, while the files behind its three streams lie
 * one level up, outside that working directory. spust_v forks, waits and collects; spust does the
 * same in a fresh directory, and over_pripady compares a table of cases with the results.
 */
#include "beh.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    // mkdtemp replaces the X's in vzor itself, so only after this call does it hold the
    // directory's real name.
    if (!::mkdtemp(vzor.data()))
        throw std::runtime_error("mkdtemp failed");
    koren = vzor;
    prac = koren + "/prac";
    fs::create_directory(prac);
}

slozka_behu::~slozka_behu() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code e;
    fs::remove_all(koren, e);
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
    std::string klice = s.prac + "/cisla.txt";
    if (soubor.slozka)
        fs::create_directory(klice);
    else if (soubor.obsah)
        zapis(klice, *soubor.obsah);
}

vysledek spust_v(const slozka_behu &s, const std::string &program,
                 const klicovy_soubor &soubor, const std::string &vstup,
                 const std::vector<std::string> &obal) {
    priprav_klice(s, soubor);
    std::string vst = s.koren + "/stdin", vys = s.koren + "/stdout", chy = s.koren + "/stderr";
    zapis(vst, vstup);

    std::vector<std::string> slova = obal;
    slova.push_back(program);
    std::vector<char *> argv;
    for (std::string &w : slova)
        argv.push_back(w.data());
    // argv points into the strings of slova, which must not change from here on; execvp needs the
    // closing null.
    argv.push_back(nullptr);

    pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        // The paths are opened before chdir. Set-up failures leave with 126 and a failed exec with
        // 127, through _exit, so the copied test process runs no exit handlers.
        int i = ::open(vst.c_str(), O_RDONLY);
        int o = ::open(vys.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int e = ::open(chy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (i < 0 || o < 0 || e < 0 || ::dup2(i, 0) < 0 || ::dup2(o, 1) < 0 ||
            ::dup2(e, 2) < 0 || ::chdir(s.prac.c_str()) != 0)
            ::_exit(126);
        ::alarm(60); // a hang ends as SIGALRM instead of stalling the suite
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int st = 0;
    while (::waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    vysledek v;
    // A death by signal is told apart by adding 128: the alarm's SIGALRM, 14, gives 142.
    v.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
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
    return spust_v(s, program, soubor, vstup, obal);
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
