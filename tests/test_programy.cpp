// What holds for both programs alike: console failures are reported, never
// lost; the folder is left as it was found; runs are clean under valgrind.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <optional>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

#include "beh.h"
#include "dialog.h"
#include "prvky.h"
#include "terminal.h"

using namespace dialog;

namespace {

struct testovany {
    const char *nazev;
    std::string cesta;
};
const testovany PROGRAMY[] = {{"rozdel", program("rozdel", ROZDEL_PROGRAM)},
                              {"poradi", program("poradi", PORADI_PROGRAM)}};

#define JEN_POSIX(proc)                                                                            \
    if (pod_wine())                                                                                \
    GTEST_SKIP() << "POSIX only: " proc

// The cause at the end of a console failure's line. POSIX causes are
// strerror's words; a Windows program names its own, so under Wine the
// expected line takes whatever cause it gave, as long as it gave one.
std::string pricina(const char *posix, const std::string &radek) {
    if (!pod_wine())
        return posix;
    std::size_t z = radek.rfind(": ");
    std::string p = z == std::string::npos ? "" : radek.substr(z + 2);
    if (!p.empty() && p.back() == '\n')
        p.pop_back();
    EXPECT_FALSE(p.empty()) << "no cause in " << radek;
    return p;
}

// The key file and folder after a run: exactly as they were.
void over_slozku(const slozka_behu &s, const std::optional<std::string> &klice) {
    if (!klice) {
        EXPECT_EQ(soubory_ve(s.prac), std::vector<std::string>{});
        return;
    }
    EXPECT_EQ(soubory_ve(s.prac), std::vector<std::string>{soubor_klicu});
    EXPECT_EQ(precti_soubor(s.prac + "/" + soubor_klicu), *klice);
}

// Every way a run ends, with its status, and what goes to standard error:
// nothing, or after a console failure one line with the cause. Whatever
// happened, the key file and the folder are as they were.
TEST(Programy, EveryEndLeavesTheKeyFileAndTheFolderAlone) {
    const proud PLNY{proud::cesta, "/dev/full"}, ZAVRENY{proud::zavreny, ""},
        SLOZKA{proud::cesta, "."};
    enum { nic, zapis, cteni };
    struct {
        const char *jak;
        std::optional<std::string> soubor;
        std::string vstup;
        pripojeni spojeni;
        int status;
        int selhani;          // which console failure, if any
        const char *pricina;  // its cause
    } tab[] = {
        {"questions, then -1", PRIKLAD, "3 7 0 11 -1\n", {}, 0, nic, ""},
        {"end of input", "5\r\n3 8 1 9 2 7 4 6 10\x1a junk", "1 2 x", {}, 0, nic, ""},
        {"too few", "5 3 8", "1\n", {}, 1, nic, ""},
        {"too many", "5 3 8 1 9 2 7 4 6 10 11", "1\n", {}, 1, nic, ""},
        {"a repeated key", "5 3 5", "1\n", {}, 1, nic, ""},
        {"no key file", std::nullopt, "1\n", {}, 1, nic, ""},
        {"standard output full", PRIKLAD, "3\n-1\n", {{}, PLNY}, 2, zapis,
         "No space left on device"},
        {"a refusal that cannot be shown", "1 2 2", "", {{}, PLNY}, 2, zapis,
         "No space left on device"},
        {"standard output closed", PRIKLAD, "3\n-1\n", {{}, ZAVRENY}, 2, zapis,
         "Bad file descriptor"},
        {"standard input a folder", PRIKLAD, "", {SLOZKA, {}}, 2, cteni, "Is a directory"},
        {"standard input closed", PRIKLAD, "", {ZAVRENY, {}}, 2, cteni, "Bad file descriptor"},
    };
    for (const testovany &p : PROGRAMY) {
        for (auto &t : tab) {
            SCOPED_TRACE(std::string(p.nazev) + ": " + t.jak);
            slozka_behu s;
            klicovy_soubor k;
            k.obsah = t.soubor;
            vysledek v = spust_v(s, p.cesta, k, t.vstup, {}, t.spojeni);
            EXPECT_EQ(v.status, t.status);
            std::string proc = t.selhani == nic ? "" : pricina(t.pricina, v.chyby);
            EXPECT_EQ(v.chyby, t.selhani == zapis   ? chyba_zapisu(p.nazev, proc)
                               : t.selhani == cteni ? chyba_cteni(p.nazev, proc)
                                                    : "");
            // a failed read ends the dialogue as the end of input does
            if (t.selhani == cteni) {
                EXPECT_EQ(v.vystup, ZACATEK + VYZVA + "\n");
            }
            over_slozku(s, t.soubor);
        }
    }
}

// Everything a test end of a pipe needs: both ends close on exec, so the
// program holds only what it is given.
struct roura {
    int cteni = -1, zapis = -1;
    roura() {
        int f[2];
        if (::pipe2(f, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe2 failed");
        cteni = f[0];
        zapis = f[1];
    }
    ~roura() {
        zavri_cteni();
        zavri_zapis();
    }
    void zavri_cteni() {
        if (cteni >= 0)
            ::close(cteni);
        cteni = -1;
    }
    void zavri_zapis() {
        if (zapis >= 0)
            ::close(zapis);
        zapis = -1;
    }
};

int otevri(const char *cesta, int priznaky) {
    int fd = ::open(cesta, priznaky | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error(std::string("cannot open ") + cesta);
    return fd;
}

std::string precti_vse(int fd) {
    std::string r;
    char buf[65536];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw std::runtime_error("read failed");
        r.append(buf, static_cast<std::size_t>(n));
    }
    return r;
}

// Replies without end: `yes 3` on a pipe into the program.
TEST(Programy, EndlessRepliesEndWhenOutputCannotBeWritten) {
    for (const testovany &p : PROGRAMY) {
        for (bool bez_sigpipe : {true, false}) {
            SCOPED_TRACE(std::string(p.nazev) + (bez_sigpipe ? ", SIGPIPE ignored" : ""));
            slozka_behu s;
            priprav_klice(s, {PRIKLAD});
            roura odpovedi, vystup;
            int chyby = otevri((s.koren + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC);
            pid_t yes = spust_proces({"yes", "3"}, s.prac, -1, odpovedi.zapis, -1);
            pid_t pid = spust_proces(prikaz(p.cesta), s.prac, odpovedi.cteni, vystup.zapis, chyby,
                                     bez_sigpipe);
            odpovedi.zavri_cteni();
            odpovedi.zavri_zapis();
            vystup.zavri_zapis();
            ::close(chyby);
            // The reader takes a few bytes and goes, like `head -c 10`.
            char deset[10];
            ASSERT_EQ(::read(vystup.cteni, deset, sizeof deset), 10);
            vystup.zavri_cteni();
            auto zacatek = std::chrono::steady_clock::now();
            int status = pockej_na(pid, 5);
            double trvalo = std::chrono::duration<double>(std::chrono::steady_clock::now() - zacatek).count();
            EXPECT_LT(trvalo, 1.0) << "it should end at once";
            // (Windows has no SIGPIPE: a closed pipe is always a failed write.)
            if (bez_sigpipe || pod_wine()) {
                EXPECT_EQ(status, 2);
                std::string chyby = precti_soubor(s.koren + "/stderr");
                EXPECT_EQ(chyby, chyba_zapisu(p.nazev, pricina("Broken pipe", chyby)));
            } else {
                EXPECT_EQ(status, 128 + SIGPIPE);
            }
            pockej_na(yes, 5);
        }
        SCOPED_TRACE(std::string(p.nazev) + ": onto a full device");
        slozka_behu s;
        priprav_klice(s, {PRIKLAD});
        roura odpovedi;
        int plny = otevri("/dev/full", O_WRONLY);
        pid_t yes = spust_proces({"yes", "3"}, s.prac, -1, odpovedi.zapis, -1);
        pid_t pid = spust_proces(prikaz(p.cesta), s.prac, odpovedi.cteni, plny, -1);
        odpovedi.zavri_cteni();
        odpovedi.zavri_zapis();
        ::close(plny);
        EXPECT_EQ(pockej_na(pid, 5), 2);
        pockej_na(yes, 5);
    }
}

void nastav_neblokujici(int fd) {
    int f = ::fcntl(fd, F_GETFL);
    ASSERT_GE(f, 0);
    ASSERT_EQ(::fcntl(fd, F_SETFL, f | O_NONBLOCK), 0);
}

// A parent may hand over descriptors in non-blocking mode; "not ready yet"
// is then waited out, never taken for a failure or the end.
TEST(Programy, NonBlockingDescriptorsLoseNothing) {
    JEN_POSIX("descriptors in O_NONBLOCK mode");
    // A program that ends early must fail this test, not kill it.
    ::signal(SIGPIPE, SIG_IGN);
    std::string mnoho;
    for (int i = 0; i < 20000; ++i)
        mnoho += std::to_string(i % 12 + 1) + "\n";
    mnoho += "-1\n";
    for (const testovany &p : PROGRAMY) {
        SCOPED_TRACE(p.nazev);
        vysledek blokujici = spust(p.cesta, {PRIKLAD}, mnoho);
        ASSERT_EQ(blokujici.status, 0);

        // Output into a non-blocking pipe that is read slowly.
        slozka_behu s;
        priprav_klice(s, {PRIKLAD});
        std::string odpovedi = s.koren + "/odpovedi";
        {
            std::ofstream f(odpovedi, std::ios::binary);
            f << mnoho;
        }
        roura vystup;
        nastav_neblokujici(vystup.zapis);
        int vstup = otevri(odpovedi.c_str(), O_RDONLY);
        pid_t pid = spust_proces(prikaz(p.cesta), s.prac, vstup, vystup.zapis, -1);
        ::close(vstup);
        vystup.zavri_zapis();
        std::string dostal;
        char buf[4096];
        for (ssize_t n; (n = ::read(vystup.cteni, buf, sizeof buf)) != 0;) {
            if (n < 0 && errno == EINTR)
                continue;
            ASSERT_GT(n, 0);
            dostal.append(buf, static_cast<std::size_t>(n));
            if (dostal.size() < 200000)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        EXPECT_EQ(pockej_na(pid, 30), 0);
        EXPECT_TRUE(dostal == blokujici.vystup) << "got " << dostal.size() << " bytes of "
                                                << blokujici.vystup.size();

        // Input from a non-blocking pipe whose reply comes late.
        roura vstupni, vystupni;
        nastav_neblokujici(vstupni.cteni);
        pid = spust_proces(prikaz(p.cesta), s.prac, vstupni.cteni, vystupni.zapis, -1);
        vstupni.zavri_cteni();
        vystupni.zavri_zapis();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_EQ(::write(vstupni.zapis, "3\n-1\n", 5), 5);
        vstupni.zavri_zapis();
        std::string prepis = precti_vse(vystupni.cteni);
        EXPECT_EQ(pockej_na(pid, 10), 0);
        EXPECT_EQ(prepis.substr(0, (ZACATEK + hledam(3, 8)).size()), ZACATEK + hledam(3, 8));
    }
}

// A read of the key file that fails half-way refuses the file, however good
// the part before it was.
TEST(Programy, AKeyFileReadErrorRefusesTheFile) {
    JEN_POSIX("the read error is injected with strace");
#ifndef STRACE
    GTEST_SKIP() << "strace is not available to this build";
#else
    // Ten good keys, then more than one read's worth of spaces, then an
    // eleventh number in the part the failed read would have brought.
    const std::string klice = PRIKLAD + std::string(5000, ' ') + "11\n";
    for (const testovany &p : PROGRAMY) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(spust(p.cesta, {klice}, "-1\n").vystup, VICE) << "without the failure";
        slozka_behu s;
        // Only reads of the key file count, and the second of them fails.
        // (LeakSanitizer cannot work under a tracer.)
        const std::vector<std::string> eio{"env", "ASAN_OPTIONS=detect_leaks=0", STRACE, "-f", "-qq", "-o", "/dev/null",
                                           "-P", s.prac + "/" + soubor_klicu, "-e", "trace=read",
                                           "-e", "inject=read:error=EIO:when=2"};
        vysledek v = spust_v(s, p.cesta, {klice}, "-1\n", eio);
        EXPECT_EQ(v.vystup, NEOTEVREN);
        EXPECT_EQ(v.status, 1);
        EXPECT_EQ(v.chyby, "");
        over_slozku(s, klice);
    }
#endif
}

// Each system call the console makes, made to fail by strace: an
// interrupted or unready call is retried (the run is as without it), any
// other failure ends the run with status 2 and its cause.
TEST(Programy, EverySystemCallResultIsHandled) {
    JEN_POSIX("the failures are injected with strace");
#ifndef STRACE
    GTEST_SKIP() << "strace is not available to this build";
#else
    enum kde { vstup, vystup, klice };
    enum { nic, zapis, cteni };
    struct {
        const char *jak;
        kde na;             // whose calls fail: standard input, output, key file
        const char *volani; // the calls strace follows there
        std::vector<std::string> vstrikni;
        int selhani;
        const char *pricina;
    } tab[] = {
        {"reads interrupted", vstup, "read", {"read:error=EINTR:when=1..3"}, nic, ""},
        {"a read not ready", vstup, "read", {"read:error=EAGAIN:when=1..2"}, nic, ""},
        {"a read fails", vstup, "read", {"read:error=EIO:when=1"}, cteni, "Input/output error"},
        {"writes interrupted", vystup, "write", {"write:error=EINTR:when=1..3"}, nic, ""},
        {"a write not ready", vystup, "write", {"write:error=EAGAIN:when=1..2"}, nic, ""},
        {"a write fails", vystup, "write", {"write:error=EIO:when=2"}, zapis, "Input/output error"},
        {"waiting fails", vystup, "write,poll",
         {"write:error=EAGAIN:when=1", "poll:error=ENOMEM"}, zapis, "Cannot allocate memory"},
        {"opening the key file interrupted", klice, "openat", {"openat:error=EINTR:when=1"}, nic, ""},
    };
    const std::string odpovedi = "3\n7\n-1\n";
    for (const testovany &p : PROGRAMY) {
        vysledek normalne = spust(p.cesta, {PRIKLAD}, odpovedi);
        ASSERT_EQ(normalne.status, 0);
        for (auto &t : tab) {
            SCOPED_TRACE(std::string(p.nazev) + ": " + t.jak);
            slozka_behu s;
            const std::string cesta[] = {s.koren + "/stdin", s.koren + "/stdout",
                                         s.prac + "/" + soubor_klicu};
            std::vector<std::string> strace{"env", "ASAN_OPTIONS=detect_leaks=0", STRACE, "-f",
                                            "-qq", "-o", "/dev/null", "-P", cesta[t.na],
                                            "-e", std::string("trace=") + t.volani};
            for (const std::string &v : t.vstrikni)
                strace.insert(strace.end(), {"-e", "inject=" + v});
            vysledek v = spust_v(s, p.cesta, {PRIKLAD}, odpovedi, strace);
            if (t.selhani == nic) {
                EXPECT_EQ(v.status, 0);
                EXPECT_EQ(v.vystup, normalne.vystup);
                EXPECT_EQ(v.chyby, "");
            } else {
                EXPECT_EQ(v.status, 2);
                EXPECT_EQ(v.chyby, t.selhani == zapis ? chyba_zapisu(p.nazev, t.pricina)
                                                      : chyba_cteni(p.nazev, t.pricina));
            }
            over_slozku(s, PRIKLAD);
        }
    }
#endif
}

// On a terminal the screen is cleared first, and each prompt is on the
// screen before anything is typed.
TEST(Programy, InATerminal) {
    JEN_POSIX("a pseudo-terminal");
    const std::string odpoved = " hledam 3 nejvetsi prvek: 8\n";
    const struct {
        const char *cesta;
        std::string po_odpovedi; // what follows the answer before the next prompt
    } tab[] = {{ROZDEL_PROGRAM, "10,9,8,1,3,2,7,4,6,5\n"}, {PORADI_PROGRAM, ""}};
    for (auto &t : tab) {
        SCOPED_TRACE(t.cesta);
        terminal term(t.cesta, PRIKLAD);
        ASSERT_TRUE(term.cekej_na(VYZVA)) << term.obrazovka;
        EXPECT_EQ(term.obrazovka, SMAZANI + ZACATEK + VYZVA);
        term.napis("3\n");
        ASSERT_TRUE(term.cekej_na(odpoved + t.po_odpovedi + VYZVA)) << term.obrazovka;
        term.napis("-1\n");
        EXPECT_EQ(term.konec(), 0);
        // the terminal echoes what was typed
        EXPECT_EQ(term.obrazovka,
                  SMAZANI + ZACATEK + VYZVA + "3\n" + odpoved + t.po_odpovedi + VYZVA + "-1\n");
    }
}

TEST(Programy, RunCleanUnderValgrind) {
    JEN_POSIX("valgrind runs the POSIX programs");
#ifndef VALGRIND
    GTEST_SKIP() << "valgrind is not available to this build";
#else
    const std::vector<std::string> valgrind{VALGRIND, "-q", "--error-exitcode=99",
                                            "--leak-check=full",
                                            "--errors-for-leak-kinds=definite,indirect"};
    over_pripady(ROZDEL_PROGRAM, {
        {"a session", {PRIKLAD}, "3\n7\n0\n-1\n",
         ZACATEK + hledam(3, 8) + "10,9,8,1,3,2,7,4,6,5\n" + hledam(7, 4) +
             "10,9,8,7,6,5,4,3,2,1\n" + hledam(0, NEEXISTUJE) + "10,9,8,7,6,5,4,3,2,1\n" + VYZVA,
         0},
        {"a refused file", {"1 2 3 2"}, "", opakovany(2), 1},
        {"end of input after junk", {PRIKLAD}, "x", ZACATEK + VYZVA + VYZVA + "\n", 0},
    }, valgrind);
    over_pripady(PORADI_PROGRAM, {
        {"a session", {PRIKLAD}, "3\n11\n-1\n", ZACATEK + hledam(3, 8) + hledam(11, NEEXISTUJE) + VYZVA,
         0},
        {"no key file", {}, "", NEOTEVREN, 1},
        {"end of input", {PRIKLAD}, "10", ZACATEK + hledam(10, 1) + VYZVA + "\n", 0},
    }, valgrind);
#endif
}

} // namespace
