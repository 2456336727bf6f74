// What holds for both programs alike: console failures are reported, never
// lost; the folder is left as it was found; runs are clean under valgrind.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <vector>
#include <random>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

#include "beh.h"
#include "dialog.h"
#include "klice.h"
#include "prvky.h"
#include "terminal.h"
#include "vstrikovani.h"

using namespace dialog;

namespace {

struct testovany {
    const char *nazev;
    std::string cesta;
};
const testovany PROGRAMY[] = {{"rozdel", program("rozdel", ROZDEL_PROGRAM)},
                              {"poradi", program("poradi", PORADI_PROGRAM)}};

#define JEN_POSIX(proc)                                                                            \
    if (pod_wine() || pod_strankou())                                                              \
    GTEST_SKIP() << "POSIX only: " proc

// Only where a preloaded library (BEZ_PAMETI) can take a program's memory:
// this machine's own POSIX programs, not under an emulator, their calloc
// the C library's.
#ifdef SANITIZER
#define BERE_PAMET() GTEST_SKIP() << "the sanitizer's allocator answers calloc before a preloaded one"
#else
#define BERE_PAMET()                                                                               \
    JEN_POSIX("a preloaded library takes the memory");                                            \
    if (pod_emulatorem())                                                                          \
    GTEST_SKIP() << "a preloaded library would reach the emulator, not the program"
#endif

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
    const proud PLNY = proud::do_souboru("/dev/full"), ZAVRENY = proud::zavrit(),
                SLOZKA = proud::do_souboru(".");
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
        {"standard output full", PRIKLAD, "3\n-1\n", pripojeni::s_vystupem(PLNY), 2, zapis,
         "No space left on device"},
        {"a refusal that cannot be shown", "1 2 2", "", pripojeni::s_vystupem(PLNY), 2, zapis,
         "No space left on device"},
        {"standard output closed", PRIKLAD, "3\n-1\n", pripojeni::s_vystupem(ZAVRENY), 2, zapis,
         "Bad file descriptor"},
        {"standard input a folder", PRIKLAD, "", pripojeni::se_vstupem(SLOZKA), 2, cteni, "Is a directory"},
        {"standard input closed", PRIKLAD, "", pripojeni::se_vstupem(ZAVRENY), 2, cteni, "Bad file descriptor"},
    };
    for (const testovany &p : PROGRAMY) {
        for (auto &t : tab) {
            SCOPED_TRACE(std::string(p.nazev) + ": " + t.jak);
            // (A page has no stream but the three its wrapper captures.)
            if (pod_strankou() && t.selhani != nic)
                continue;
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

// --help tells how to run the program, on standard output, and does nothing
// else: no key file is looked for, no screen cleared, no reply read. Its
// text is the whole of tests/napovedy/PROGRAM.txt, each program's own.
TEST(Programy, HelpSaysHowToRunTheProgram) {
    for (const testovany &p : PROGRAMY) {
        SCOPED_TRACE(p.nazev);
        slozka_behu s;
        pripojeni spojeni;
        spojeni.argumenty = {"--help"};
        vysledek v = spust_v(s, p.cesta, {}, "3\n", {}, spojeni);
        EXPECT_EQ(v.status, 0);
        EXPECT_EQ(v.chyby, "");
        EXPECT_EQ(v.vystup.substr(0, pouziti(p.nazev).size()), pouziti(p.nazev));
        const std::string cekam = precti_soubor(std::string(NAPOVEDY) + "/" + p.nazev + ".txt");
        ASSERT_FALSE(cekam.empty());
        EXPECT_EQ(v.vystup, cekam);
    }
}

// Replies without end: `yes 3` on a pipe into the program.
TEST(Programy, EndlessRepliesEndWhenOutputCannotBeWritten) {
    if (pod_strankou())
        GTEST_SKIP() << "a page takes its input whole, before the run";
    for (const testovany &p : PROGRAMY) {
        for (bool bez_sigpipe : {true, false}) {
            SCOPED_TRACE(std::string(p.nazev) + (bez_sigpipe ? ", SIGPIPE ignored" : ""));
            slozka_behu s;
            pripojeni spojeni;
            spojeni.vstup = proud::od({"yes", "3"});
            spojeni.vystup = proud::do_roury();
            spojeni.bez_sigpipe = bez_sigpipe;
            bezici b(s, p.cesta, {PRIKLAD}, "", spojeni);
            // The reader takes a few bytes and goes, like `head -c 10`.
            char deset[10];
            ASSERT_EQ(::read(b.vystup, deset, sizeof deset), 10);
            b.zavri_vystup();
            // (Its input never ends: a program that wrote on would never
            // end, and konec gives up on it.)
            vysledek v = b.konec();
            ASSERT_NE(v.status, -1) << "it went on writing after its reader had gone";
            // (Windows has no SIGPIPE: a closed pipe is always a failed write.)
            if (bez_sigpipe || pod_wine()) {
                EXPECT_EQ(v.status, 2);
                EXPECT_EQ(v.chyby, chyba_zapisu(p.nazev, pricina("Broken pipe", v.chyby)));
            } else {
                EXPECT_EQ(v.status, 128 + SIGPIPE);
            }
        }
        SCOPED_TRACE(std::string(p.nazev) + ": onto a full device");
        slozka_behu s;
        pripojeni spojeni = pripojeni::s_vystupem(proud::do_souboru("/dev/full"));
        spojeni.vstup = proud::od({"yes", "3"});
        EXPECT_EQ(bezici(s, p.cesta, {PRIKLAD}, "", spojeni).konec().status, 2);
    }
}

// A parent may hand over descriptors in non-blocking mode; "not ready yet"
// is then waited out, never taken for a failure or the end.
TEST(Programy, NonBlockingDescriptorsLoseNothing) {
    JEN_POSIX("descriptors in O_NONBLOCK mode");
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
        bezici pomalu(s, p.cesta, {PRIKLAD}, mnoho, pripojeni::s_vystupem(proud::do_roury(true)));
        std::string dostal;
        char buf[4096];
        for (ssize_t n; (n = ::read(pomalu.vystup, buf, sizeof buf)) != 0;) {
            if (n < 0 && errno == EINTR)
                continue;
            ASSERT_GT(n, 0);
            dostal.append(buf, static_cast<std::size_t>(n));
            if (dostal.size() < 200000)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        EXPECT_EQ(pomalu.konec().status, 0);
        EXPECT_TRUE(dostal == blokujici.vystup) << "got " << dostal.size() << " bytes of "
                                                << blokujici.vystup.size();

        // Input from a non-blocking pipe whose reply comes late.
        slozka_behu s2;
        pripojeni spojeni = pripojeni::se_vstupem(proud::do_roury(true));
        spojeni.vystup = proud::do_roury();
        bezici pozde(s2, p.cesta, {PRIKLAD}, "", spojeni);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_EQ(::write(pozde.vstup, "3\n-1\n", 5), 5);
        pozde.zavri_vstup();
        std::string prepis = precti_vse(pozde.vystup);
        EXPECT_EQ(pozde.konec().status, 0);
        EXPECT_EQ(prepis.substr(0, (ZACATEK + hledam(3, 8)).size()), ZACATEK + hledam(3, 8));
    }
}

// Replies saved as UTF-16 read as the same replies in ASCII however they
// arrive: many reads' worth in a file (a read then ends inside a
// character), and through a pipe in pieces of odd sizes, some a byte.
TEST(Programy, UTF16RepliesPastTheFirstRead) {
    std::string ascii;
    for (int i = 0; i < 3000; ++i)
        ascii += std::to_string(i % 13) + (i % 7 ? " " : "\r\n");
    ascii += "\r\n-1\r\n";
    const std::u16string text(ascii.begin(), ascii.end());
    for (bool big_endian : {false, true}) {
        const std::string bajty = utf16(text, big_endian);
        for (const testovany &p : PROGRAMY) {
            SCOPED_TRACE(std::string(p.nazev) + (big_endian ? ", big-endian" : ", little-endian"));
            vysledek cekam = spust(p.cesta, {PRIKLAD}, ascii);
            ASSERT_EQ(cekam.status, 0);
            ASSERT_GT(cekam.vystup.size(), 30000u);
            vysledek ze_souboru = spust(p.cesta, {PRIKLAD}, bajty);
            EXPECT_EQ(ze_souboru.status, 0);
            EXPECT_TRUE(ze_souboru.vystup == cekam.vystup) << "from a file";
            if (pod_strankou())
                continue; // (the page is given its input whole)
            slozka_behu s;
            bezici b(s, p.cesta, {PRIKLAD}, "", pripojeni::se_vstupem(proud::do_roury()));
            const std::size_t kusy[] = {1, 3, 4095, 2, 7, 4096, 1, 1, 333};
            for (std::size_t od = 0, i = 0; od < bajty.size(); ++i) {
                const std::size_t n = std::min(kusy[i % std::size(kusy)], bajty.size() - od);
                ASSERT_EQ(::write(b.vstup, bajty.data() + od, n), static_cast<ssize_t>(n));
                od += n;
                // (A piece now and then left to be read alone.)
                if (i % 3 == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            b.zavri_vstup();
            vysledek v = b.konec();
            EXPECT_EQ(v.status, 0);
            EXPECT_TRUE(v.vystup == cekam.vystup) << "through a pipe in pieces";
        }
    }
}

// A read of the key file that fails half-way refuses the file, however good
// the part before it was.
TEST(Programy, AKeyFileReadErrorRefusesTheFile) {
    JEN_POSIX("the read error is injected with strace");
#ifndef STRACE
    GTEST_SKIP() << "strace is off in this build (PRVKY_STRACE, or programs for another machine)";
#else
    // Ten good keys, then more than one read's worth of spaces, then an
    // eleventh number in the part the failed read would have brought.
    const std::string klice = PRIKLAD + std::string(5000, ' ') + "11\n";
    for (const testovany &p : PROGRAMY) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(spust(p.cesta, {klice}, "-1\n").vystup, VICE) << "without the failure";
        slozka_behu s;
        // Only reads of the key file count, and the second of them fails.
        const std::vector<std::string> eio{"read:error=EIO:when=2"};
        const std::string zaznam = s.koren + "/strace";
        vysledek v = spust_v(s, p.cesta, {klice}, "-1\n", pod_strace(STRACE, zaznam, soubor_klicu, "read", eio));
        over_vstriknuti(zaznam, eio);
        EXPECT_EQ(v.vystup, NEOTEVREN);
        EXPECT_EQ(v.status, 1);
        EXPECT_EQ(v.chyby, "");
        over_slozku(s, klice);
    }
#endif
}

// Each system call the console makes, made to fail by strace: an
// interrupted or unready call is retried (the run is as without it), any
// other failure ends the run with status 2 and its cause, and standard
// output holds exactly what was out before it.
TEST(Programy, EverySystemCallResultIsHandled) {
    JEN_POSIX("the failures are injected with strace");
#ifndef STRACE
    GTEST_SKIP() << "strace is off in this build (PRVKY_STRACE, or programs for another machine)";
#else
    enum kde { vstup, vystup, klice };
    enum { nic, zapis, cteni, odmitnut };
    const std::string odpovedi = "3\n7\n-1\n";
    // Output to a file is flushed before each read: the first write is the
    // opening and the prompt, the second everything after.
    const std::string PRVNI = ZACATEK + VYZVA;
    struct {
        const char *jak;
        kde na;             // whose calls fail: standard input, output, key file
        const char *volani; // the calls strace follows there
        std::vector<std::string> vstrikni;
        int selhani;
        const char *pricina;
        std::string vystup; // standard output after a failure
        std::optional<std::string> jine_odpovedi;
        bool naposled = false; // no call of the set after the injected one
    } tab[] = {
        {"reads interrupted", vstup, "read", {"read:error=EINTR:when=1..3"}, nic, "", "", {}},
        {"a read not ready", vstup, "read", {"read:error=EAGAIN:when=1..2"}, nic, "", "", {}},
        {"a read fails, and none follows", vstup, "read", {"read:error=EIO:when=1"}, cteni,
         "Input/output error", PRVNI + "\n", {}, true},
        {"a read refused is not retried", vstup, "read", {"read:error=EPERM:when=1"}, cteni,
         "Operation not permitted", PRVNI + "\n", {}, true},
        {"a wait for a reply interrupted", vstup, "read,?poll,ppoll",
         {"read:error=EAGAIN:when=1", "?poll,ppoll:error=EINTR:when=1"}, nic, "", "", {}},
        {"waiting for a reply fails", vstup, "read,?poll,ppoll",
         {"read:error=EAGAIN:when=1", "?poll,ppoll:error=ENOMEM"}, cteni, "Cannot allocate memory",
         PRVNI + "\n", {}},
        // the read that would show whether more digits follow fails
        {"a reply cut short by a failed read", vstup, "read", {"read:error=EIO:when=2"}, cteni,
         "Input/output error", PRVNI + "\n", "3"},
        {"writes interrupted", vystup, "write", {"write:error=EINTR:when=1..3"}, nic, "", "", {}},
        {"a write not ready", vystup, "write", {"write:error=EAGAIN:when=1..2"}, nic, "", "", {}},
        {"a write fails", vystup, "write", {"write:error=EIO:when=2"}, zapis, "Input/output error", PRVNI, {}},
        {"a write refused is not retried", vystup, "write", {"write:error=EPERM:when=2"}, zapis,
         "Operation not permitted", PRVNI, {}, true},
        {"a write writes nothing", vystup, "write", {"write:retval=0:when=2"}, zapis,
         "No space left on device", PRVNI, {}},
        {"a wait to write interrupted", vystup, "write,?poll,ppoll",
         {"write:error=EAGAIN:when=1", "?poll,ppoll:error=EINTR:when=1"}, nic, "", "", {}},
        {"waiting to write fails", vystup, "write,?poll,ppoll",
         {"write:error=EAGAIN:when=1", "?poll,ppoll:error=ENOMEM"}, zapis, "Cannot allocate memory", "", {}},
        {"opening the key file interrupted", klice, "?open,openat", {"?open,openat:error=EINTR:when=1"},
         nic, "", "", {}},
        {"opening the key file refused", klice, "?open,openat", {"?open,openat:error=EACCES:when=1"},
         odmitnut, "", NEOTEVREN, {}},
    };
    for (const testovany &p : PROGRAMY) {
        vysledek normalne = spust(p.cesta, {PRIKLAD}, odpovedi);
        ASSERT_EQ(normalne.status, 0);
        for (auto &t : tab) {
            SCOPED_TRACE(std::string(p.nazev) + ": " + t.jak);
            slozka_behu s;
            // (strace runs in the program's folder, where the key file is
            // opened by its relative name.)
            const std::string cesta[] = {s.koren + "/stdin", s.koren + "/stdout", soubor_klicu};
            const std::string zaznam = s.koren + "/strace";
            vysledek v = spust_v(s, p.cesta, {PRIKLAD}, t.jine_odpovedi.value_or(odpovedi),
                                 pod_strace(STRACE, zaznam, cesta[t.na], t.volani, t.vstrikni));
            over_vstriknuti(zaznam, t.vstrikni);
            if (t.naposled) {
                EXPECT_EQ(volani_po_vstriknuti(zaznam), 0) << "the failed call was tried again, or another made";
            }
            if (t.selhani == nic) {
                EXPECT_EQ(v.status, 0);
                EXPECT_EQ(v.vystup, normalne.vystup);
                EXPECT_EQ(v.chyby, "");
            } else if (t.selhani == odmitnut) {
                EXPECT_EQ(v.status, 1);
                EXPECT_EQ(v.vystup, t.vystup);
                EXPECT_EQ(v.chyby, "");
            } else {
                EXPECT_EQ(v.status, 2);
                EXPECT_EQ(v.vystup, t.vystup);
                EXPECT_EQ(v.chyby, t.selhani == zapis ? chyba_zapisu(p.nazev, t.pricina)
                                                      : chyba_cteni(p.nazev, t.pricina));
            }
            over_slozku(s, PRIKLAD);
        }
    }
#endif
}

// With no memory for the keys the program says so and ends with status 3.
TEST(Programy, NoMemoryForTheKeys) {
    BERE_PAMET();
    for (const testovany &p : PROGRAMY) {
        SCOPED_TRACE(p.nazev);
        vysledek v = spust(p.cesta, {PRIKLAD}, "3\n-1\n", {"env", "LD_PRELOAD=" BEZ_PAMETI});
        EXPECT_EQ(v.vystup, "Nedostatek pameti\n");
        EXPECT_EQ(v.status, 3);
        EXPECT_EQ(v.chyby, "");
    }
}

// Where the median of medians' scratch memory, or --nejhorsi's, cannot be
// had, rozdel says so, before any answer, and ends with status 3: the Nth
// calloc refused, those before it let through (the keys' array first).
TEST(Programy, NoMemoryForTheMediansOrTheWorstOrder) {
    BERE_PAMET();
    struct radek {
        const char *jak;
        std::vector<std::string> argumenty;
        const char *uspechu;
    };
    const radek tab[] = {
        {"the medians' scratch", {"--pivot", "mediany"}, "1"},
        {"the worst order's keys", {"--pocet", "20", "--nejhorsi", "10"}, "0"},
        {"the adversary's choices", {"--pocet", "20", "--nejhorsi", "10"}, "1"},
        {"the adversary's ranks", {"--pocet", "20", "--nejhorsi", "10"}, "2"},
        {"the adversary's array", {"--pocet", "20", "--nejhorsi", "10"}, "3"},
        {"the medians' scratch for the adversary", {"--pocet", "20", "--nejhorsi", "10", "--pivot", "mediany"}, "1"},
    };
    for (const radek &t : tab) {
        SCOPED_TRACE(std::string(t.jak) + ", " + t.uspechu + " callocs");
        slozka_behu s;
        pripojeni spojeni;
        spojeni.argumenty = t.argumenty;
        vysledek v = spust_v(s, PROGRAMY[0].cesta, {PRIKLAD}, "3\n-1\n",
                             {"env", "LD_PRELOAD=" BEZ_PAMETI, std::string("PRVKY_CALLOC_USPECHU=") + t.uspechu}, spojeni);
        EXPECT_EQ(v.vystup, "Nedostatek pameti\n");
        EXPECT_EQ(v.status, 3);
        EXPECT_EQ(v.chyby, "");
    }
    // (One calloc more, and the medians' run answers.)
    slozka_behu s;
    pripojeni spojeni;
    spojeni.argumenty = {"--pivot", "mediany"};
    vysledek v = spust_v(s, PROGRAMY[0].cesta, {PRIKLAD}, "3\n-1\n", {"env", "LD_PRELOAD=" BEZ_PAMETI, "PRVKY_CALLOC_USPECHU=2"},
                         spojeni);
    EXPECT_EQ(v.status, 0) << v.vystup;
    EXPECT_NE(v.vystup.find(" hledam 3 nejvetsi prvek: 8\n"), std::string::npos) << v.vystup;
}

// Once loaded, the key file is closed: waiting for a reply, the program
// holds standard input, output and error, nothing else.
TEST(Programy, TheKeyFileIsClosedOnceLoaded) {
    JEN_POSIX("the descriptors are read from /proc");
    if (pod_emulatorem())
        GTEST_SKIP() << "the emulator holds descriptors of its own";
    for (const testovany &p : PROGRAMY) {
        SCOPED_TRACE(p.nazev);
        slozka_behu s;
        pripojeni spojeni = pripojeni::se_vstupem(proud::do_roury());
        spojeni.vystup = proud::do_roury();
        bezici b(s, p.cesta, {PRIKLAD}, "", spojeni);
        // The prompt is out: the program now waits for the reply.
        b.cti_po(VYZVA);
        EXPECT_EQ(deskriptory(b.pid), (std::vector<int>{0, 1, 2}));
        ASSERT_EQ(::write(b.vstup, "-1\n", 3), 3);
        EXPECT_EQ(b.konec().status, 0);
    }
}

// The key file never stands where the dialogue is read or written, even
// when the program starts with a standard descriptor closed: it is read
// through a descriptor above 2, and when it cannot be moved there the file
// is refused rather than read as standard input.
TEST(Programy, TheKeyFileNeverStandsAtAStandardDescriptor) {
    JEN_POSIX("descriptors are a POSIX matter");
    const proud ZAVRENY = proud::zavrit();
    pripojeni bez[3];
    bez[0].vstup = ZAVRENY;
    bez[1].vystup = ZAVRENY;
    bez[2].chyby = ZAVRENY;
    const int status[3] = {2, 2, 0}; // with no standard input or output, the dialogue fails
    for (const testovany &p : PROGRAMY) {
        for (int zavreny = 0; zavreny < 3; ++zavreny) {
            SCOPED_TRACE(std::string(p.nazev) + ": descriptor " + std::to_string(zavreny) + " closed");
            slozka_behu s;
            // The file arrives through a FIFO, so it is still open, and can
            // be looked at, while the program waits for its second half.
            int kde = -1;
            pripojeni spojeni = bez[zavreny];
            spojeni.behem_cteni = [&](pid_t pid) {
                // (Under an emulator the pid is the emulator's; descriptor
                // numbers are the program's own all the same.)
                kde = deskriptor_souboru(pid, s.prac + "/" + soubor_klicu);
            };
            vysledek v = spust_v(s, p.cesta, klicovy_soubor::po_kusech({"5 3 8 1 9", " 2 7 4 6 10\n"}), "-1\n",
                                 {}, spojeni);
            EXPECT_GT(kde, 2);
            EXPECT_EQ(v.status, status[zavreny]);
        }
        // Two closed: the file opens at the lower and must pass the other.
        for (auto [a, b] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
            SCOPED_TRACE(std::string(p.nazev) + ": descriptors " + std::to_string(a) + " and " + std::to_string(b) +
                         " closed");
            slozka_behu s;
            int kde = -1;
            pripojeni spojeni;
            for (int z : {a, b})
                (z == 0 ? spojeni.vstup : z == 1 ? spojeni.vystup : spojeni.chyby) = ZAVRENY;
            spojeni.behem_cteni = [&](pid_t pid) { kde = deskriptor_souboru(pid, s.prac + "/" + soubor_klicu); };
            vysledek v = spust_v(s, p.cesta, klicovy_soubor::po_kusech({"5 3 8 1 9", " 2 7 4 6 10\n"}), "-1\n",
                                 {}, spojeni);
            EXPECT_GT(kde, 2);
            EXPECT_EQ(v.status, 2) << "no standard input or output: the dialogue fails";
        }
        // (The emulator, and a sanitizer's runtime, need descriptors of
        // their own.)
        if (pod_emulatorem())
            continue;
#ifdef SANITIZER
        continue;
#endif
        // Three descriptors at most: with one standard descriptor closed,
        // the file can only be opened there, and not moved above 2.
        for (int zavreny : {0, 2}) {
            SCOPED_TRACE(std::string(p.nazev) + ": no descriptor above 2, " + std::to_string(zavreny) +
                         " closed");
            slozka_behu s;
            vysledek v = spust_v(s, p.cesta, {PRIKLAD}, "-1\n", {"prlimit", "--nofile=3", "--"},
                                 bez[zavreny]);
            EXPECT_EQ(v.vystup, NEOTEVREN);
            EXPECT_EQ(v.status, 1);
            EXPECT_EQ(v.chyby, "");
        }
    }
}

// A key file that arrives a few bytes at a time, as from a FIFO whose
// writer pauses, loads exactly as the whole file.
TEST(Programy, AKeyFileInPiecesLoadsAsTheWhole) {
    JEN_POSIX("the key file is a FIFO");
    auto po_bajtu = [](const std::string &s) {
        std::vector<std::string> r;
        for (char c : s)
            r.push_back(std::string(1, c));
        return r;
    };
    const std::string UTF16 = utf16(u"5 3 8 1 9 2 7 4 6 10\r\n");
    const std::string UTF16BE = utf16(u"5 3 8 1 9 2 7 4 6 10\r\n", true);
    // An odd first piece leaves half a character held while the next read
    // has more than the buffer takes.
    const std::string DLOUHY = utf16(std::u16string(5000, u' ') + u"5 3 8 1 9 2 7 4 6 10\r\n");
    const struct {
        const char *jak;
        std::vector<std::string> kusy;
        std::string vystup;
        int status;
    } tab[] = {
        {"a byte a write", po_bajtu(PRIKLAD), ZACATEK + VYZVA, 0},
        {"a pause inside a numeral", {"5 3 8 1 9 2 7 4 6 1", "0\n"}, ZACATEK + VYZVA, 0},
        {"a pause after each byte of the mark", {"\xEF", "\xBB", "\xBF" + PRIKLAD}, ZACATEK + VYZVA, 0},
        {"a pause after the mark", {"\xEF\xBB\xBF", PRIKLAD}, ZACATEK + VYZVA, 0},
        {"the start of a mark, then no more", {"\xEF", "\xBB"}, opakovany(0), 1},
        {"UTF-16 a byte a write", po_bajtu(UTF16), ZACATEK + VYZVA, 0},
        {"UTF-16, big-endian, a byte a write", po_bajtu(UTF16BE), ZACATEK + VYZVA, 0},
        {"UTF-16, big-endian, an odd byte at the end", po_bajtu(UTF16BE + "7"), VICE, 1},
        {"Ctrl-Z, then more in a later read", {PRIKLAD + "\x1a", " 11"}, ZACATEK + VYZVA, 0},
        // (The text rules hold in every read, not only the first.)
        {"a CR inside a numeral, in a later read", {"5 3 8 1 9 2 7 4 6 1", "\r0\r\n"}, ZACATEK + VYZVA, 0},
        {"Ctrl-Z in a later read", {"5 3 8 1 9 2 7 4 6 10", "\x1a 11"}, ZACATEK + VYZVA, 0},
        {"a CR inside a numeral beyond the first 4 KiB", {std::string(5000, ' ') + "5 3 8 1 9 2 7 4 6 1\r0\n"}, ZACATEK + VYZVA, 0},
        {"UTF-16 held bytes and a full buffer", {DLOUHY.substr(0, 4001), DLOUHY.substr(4001)}, ZACATEK + VYZVA, 0},
        {"UTF-16 split inside characters", {UTF16.substr(0, 1), UTF16.substr(1, 4), UTF16.substr(5)},
         ZACATEK + VYZVA, 0},
        {"a lone sign, then the rest", {"-", " 3 8 1 9 2 7 4 6 10"}, opakovany(0), 1},
        {"a repeat in pieces", {"1 2 3", " 2 4"}, opakovany(2), 1},
    };
    for (const testovany &p : PROGRAMY) {
        for (auto &t : tab) {
            SCOPED_TRACE(std::string(p.nazev) + ": " + t.jak);
            vysledek v = spust(p.cesta, klicovy_soubor::po_kusech(t.kusy), "-1\n");
            EXPECT_EQ(v.vystup, t.vystup);
            EXPECT_EQ(v.status, t.status);
            EXPECT_EQ(v.chyby, "");
        }
    }
}

// A run that prints without end is stopped at the cap and fails its test;
// nothing of it is left behind.
TEST(Beh, CapsWhatItCaptures) {
    JEN_POSIX("the cap is a POSIX file-size limit");
    std::string koren;
    {
        slozka_behu s;
        koren = s.koren;
        // (The program's name is only what `yes` repeats.)
        EXPECT_NONFATAL_FAILURE(spust_v(s, "y", {PRIKLAD}, "", {"sh", "-c", "exec yes \"$*\"", "sh"}),
                                "reached the cap");
        EXPECT_EQ(soubory_ve(koren), std::vector<std::string>{"prac"});
    }
    EXPECT_FALSE(std::filesystem::exists(koren));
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
    // Ctrl-D after a number hands it over without a line end; a second
    // Ctrl-D is the end of input. A terminal's end is not for good, so the
    // reader must remember it rather than wait for more.
    for (auto &t : tab) {
        SCOPED_TRACE(std::string(t.cesta) + ": Ctrl-D");
        terminal term(t.cesta, PRIKLAD);
        ASSERT_TRUE(term.cekej_na(VYZVA)) << term.obrazovka;
        term.napis("3\x04");
        term.napis("\x04");
        EXPECT_EQ(term.konec(), 0);
        EXPECT_EQ(term.obrazovka, SMAZANI + ZACATEK + VYZVA + "3" + odpoved + t.po_odpovedi + VYZVA + "\n");
    }
}

// On a terminal the screen is cleared before the key file is read: a slow
// key file (a FIFO that pauses) finds the screen clear already.
TEST(Programy, OnATerminalTheScreenIsClearedFirst) {
    JEN_POSIX("a pseudo-terminal and a FIFO");
    for (const testovany &p : PROGRAMY) {
        SCOPED_TRACE(p.nazev);
        terminal term(p.cesta, klicovy_soubor::po_kusech({"5 3 8 1 9", " 2 7 4 6 10\n"}));
        bool smazano = false;
        term.podavej_klice([&] { smazano = term.cekej_na(SMAZANI); });
        EXPECT_TRUE(smazano) << "while the key file is still being read: " << testing::PrintToString(term.obrazovka);
        ASSERT_TRUE(term.cekej_na(VYZVA)) << term.obrazovka;
        EXPECT_EQ(term.obrazovka, SMAZANI + ZACATEK + VYZVA);
        term.napis("-1\n");
        EXPECT_EQ(term.konec(), 0);
    }
}

TEST(Programy, RunCleanUnderValgrind) {
    JEN_POSIX("valgrind runs the POSIX programs");
#ifndef VALGRIND
    GTEST_SKIP() << "valgrind is off in this build (PRVKY_VALGRIND, not found, a sanitizer, or "
                    "programs for another machine)";
#else
    const std::vector<std::string> valgrind{VALGRIND, "-q", "--error-exitcode=99",
                                            "--leak-check=full",
                                            "--errors-for-leak-kinds=definite,indirect"};
    over_pripady(ROZDEL_PROGRAM, {
        {"a session", {PRIKLAD}, "3\n7\n0\n-1\n", PRIKLAD_ROZDEL, 0},
        {"a refused file", {"1 2 3 2"}, "", opakovany(2), 1},
        {"end of input after junk", {PRIKLAD}, "x", ZACATEK + VYZVA + VYZVA + "\n", 0},
    }, valgrind);
    over_pripady(PORADI_PROGRAM, {
        {"a session", {PRIKLAD}, "3\n11\n-1\n", PRIKLAD_PORADI, 0},
        {"no key file", {}, "", NEOTEVREN, 1},
        {"end of input", {PRIKLAD}, "10", ZACATEK + hledam(10, 1) + VYZVA + "\n", 0},
    }, valgrind);
#endif
}

// --pocet N: N distinct keys, with the listing, the answers and (rozdel)
// each listing after an answer as the keys and the contract say. Every
// answer is held against a sorted copy.
std::string spojene(const std::vector<int> &klice, char mezi) {
    std::string r;
    for (std::size_t i = 0; i < klice.size(); ++i)
        r += (i ? std::string(1, mezi) : "") + std::to_string(klice[i]);
    return r;
}

TEST(Programy, AnyNumberOfKeys) {
    std::mt19937 g(31);
    for (int n : {1, 2, 11, 1000, 65536}) {
        std::vector<int> klice;
        if (n == 65536) {
            for (int x = -32768; x <= 32767; ++x)
                klice.push_back(x);
            std::shuffle(klice.begin(), klice.end(), g);
        } else {
            klice = nahodne_klice(g, n);
        }
        std::vector<int> serazene = klice;
        std::sort(serazene.rbegin(), serazene.rend());
        // (Replies are 16-bit, as ever: k up to 32767.)
        const int nejvyssi = std::min(n, 32767);
        std::vector<int> otazky{1, nejvyssi, (nejvyssi + 1) / 2, 0, n < 32767 ? n + 1 : -7};
        std::string vstup;
        for (int k : otazky)
            vstup += std::to_string(k) + "\n";
        for (const testovany &p : PROGRAMY) {
            SCOPED_TRACE(std::string(p.nazev) + ", " + std::to_string(n) + " keys");
            slozka_behu s;
            pripojeni spojeni;
            spojeni.argumenty = {"--pocet", std::to_string(n)};
            vysledek v = spust_v(s, p.cesta, klicovy_soubor(spojene(klice, ' ') + "\n"), vstup, {}, spojeni);
            ASSERT_EQ(v.status, 0) << v.chyby;
            std::istringstream in(v.vystup);
            std::string radek;
            std::getline(in, radek);
            ASSERT_EQ(radek, spojene(klice, ',')) << "the opening listing, one line";
            std::getline(in, radek);
            EXPECT_EQ(radek, " pocet prvku: " + std::to_string(n));
            for (int k : otazky) {
                std::getline(in, radek);
                ASSERT_TRUE(std::getline(in, radek));
                std::string cekam = " Zadej k-ty nejvetsi prvek (-1 pro ukonceni): hledam " + std::to_string(k) +
                                    " nejvetsi prvek: " +
                                    (k >= 1 && k <= n ? std::to_string(serazene[static_cast<std::size_t>(k - 1)])
                                                      : "takovy prvek neexistuje");
                ASSERT_EQ(radek, cekam);
                if (std::string(p.nazev) != "rozdel")
                    continue;
                std::getline(in, radek);
                std::vector<int> poradi;
                for (std::size_t od = 0, c; od <= radek.size(); od = c + 1) {
                    c = radek.find(',', od);
                    if (c == std::string::npos)
                        c = radek.size();
                    poradi.push_back(std::stoi(radek.substr(od, c - od)));
                }
                std::vector<int> a = poradi, b = klice;
                std::sort(a.begin(), a.end());
                std::sort(b.begin(), b.end());
                ASSERT_EQ(a, b) << "the listing holds the keys";
                if (k < 1 || k > n)
                    continue;
                int m = k - 1, odpoved = poradi[static_cast<std::size_t>(m)];
                EXPECT_EQ(odpoved, serazene[static_cast<std::size_t>(m)]);
                for (int i = 0; i < n; ++i) {
                    if (i != m) {
                        ASSERT_EQ(poradi[static_cast<std::size_t>(i)] > odpoved, i < m) << "position " << i;
                    }
                }
            }
        }
    }
}

// A long session, its output a file, is its questions asked one at a time,
// each on the array the one before left: however the lines fall on the
// output buffer's end (8 KiB), none is cut or written past it. poradi's
// answers with --pocty only (a counts line every 70 bytes or so, 5,000 of
// them), rozdel's with --kroky on 129 keys (107 answers, each some KB).
TEST(Programy, ALongSessionIsItsQuestionsOneAtATime) {
    struct radek {
        const char *nazev;
        int pocet, otazek;
        std::vector<std::string> volby;
    };
    const radek tab[] = {{"poradi", 129, 5000, {"--pocty"}}, {"rozdel", 129, 107, {"--kroky"}}};
    std::mt19937 g(7);
    for (const radek &t : tab) {
        SCOPED_TRACE(t.nazev);
        const std::string cesta = PROGRAMY[std::string(t.nazev) == "rozdel" ? 0 : 1].cesta;
        std::vector<std::string> argumenty = t.volby;
        argumenty.insert(argumenty.end(), {"--pocet", std::to_string(t.pocet)});
        std::vector<int> otazky;
        for (int i = 0; i < t.otazek; ++i)
            otazky.push_back(static_cast<int>(g() % static_cast<unsigned>(t.pocet + 2)));
        // One question on the keys `klice` (a listing): its answer's lines,
        // and the listing after it.
        const std::vector<int> pocatek = nahodne_klice(g, t.pocet);
        std::string klice = spojene(pocatek, ',');
        auto jedna = [&](int k) {
            slozka_behu s;
            pripojeni spojeni;
            spojeni.argumenty = argumenty;
            std::string soubor = klice;
            std::replace(soubor.begin(), soubor.end(), ',', ' ');
            vysledek v = spust_v(s, cesta, klicovy_soubor(soubor + "\n"), std::to_string(k) + "\n", {}, spojeni);
            EXPECT_EQ(v.status, 0);
            const std::size_t od = v.vystup.find(VYZVA), po = v.vystup.rfind(VYZVA);
            if (od == std::string::npos || po == od)
                return std::string("(no answer)");
            std::string r = v.vystup.substr(od, po - od);
            if (std::string(t.nazev) == "rozdel") {
                const std::size_t z = r.rfind('\n', r.size() - 2);
                klice = r.substr(z + 1, r.size() - z - 2);
            }
            return r;
        };
        std::string cekam = uvod(klice, t.pocet), vstup;
        std::map<int, std::string> poradi_odpovedi;
        for (int k : otazky) {
            vstup += std::to_string(k) + "\n";
            if (std::string(t.nazev) == "poradi") {
                if (!poradi_odpovedi.count(k))
                    poradi_odpovedi[k] = jedna(k);
                cekam += poradi_odpovedi[k];
            } else {
                cekam += jedna(k);
            }
        }
        cekam += VYZVA + "\n";
        slozka_behu s;
        pripojeni spojeni;
        spojeni.argumenty = argumenty;
        vysledek v = spust_v(s, cesta, klicovy_soubor(spojene(pocatek, ' ') + "\n"), vstup, {}, spojeni);
        EXPECT_EQ(v.status, 0);
        ASSERT_GT(v.vystup.size(), 300000u);
        EXPECT_TRUE(v.vystup == cekam) << v.vystup.size() << " bytes, " << cekam.size() << " expected";
    }
}

// When the memory for an answer's steps cannot be had, the run says so
// after that answer's line and ends with the out-of-memory status. On 200
// keys an answer may take more steps than the record holds without the
// allocator (64): the first answer such, after the keys and the copy the
// steps are replayed on had theirs (2 callocs let through); a later one,
// after answers that took none; and after one whose steps were had and
// freed (3).
TEST(Programy, NoMemoryForTheSteps) {
    BERE_PAMET();
    std::string klice;
    for (int i = 0; i < 200; ++i)
        klice += std::to_string(i * 73 % 200 + 1) + " ";
    struct radek {
        const char *nazev;
        int k1, k2;
        const char *uspechu;
        int selze; // the question that runs out: 1 or 2
    };
    const radek tab[] = {
        {"rozdel", 100, 50, "2", 1},
        {"rozdel", 200, 100, "2", 2},
        {"poradi", 100, 50, "2", 1},
        {"poradi", 100, 50, "3", 2},
    };
    for (const radek &t : tab) {
        SCOPED_TRACE(std::string(t.nazev) + " " + std::to_string(t.k1) + " " + std::to_string(t.k2) + ", " + t.uspechu +
                     " callocs");
        const std::string cesta = PROGRAMY[std::string(t.nazev) == "rozdel" ? 0 : 1].cesta;
        const std::string vstup = std::to_string(t.k1) + "\n" + std::to_string(t.k2) + "\n-1\n";
        auto beh = [&](std::vector<std::string> obal) {
            slozka_behu s;
            pripojeni spojeni;
            spojeni.argumenty = {"--kroky", "--pocet", "200"};
            return spust_v(s, cesta, klicovy_soubor(klice), vstup, obal, spojeni);
        };
        const std::string cele = beh({}).vystup;
        const int k = t.selze == 1 ? t.k1 : t.k2;
        const std::size_t kde = cele.find(" hledam " + std::to_string(k) + " ", t.selze == 1 ? 0 : cele.find(" hledam ") + 1);
        ASSERT_NE(kde, std::string::npos);
        const std::size_t konec_radku = cele.find('\n', kde);
        // (The answer asked for more steps than the record holds.)
        ASSERT_GT(std::count(cele.begin() + static_cast<std::ptrdiff_t>(konec_radku), cele.end(), '\n'), 64);
        vysledek v = beh({"env", "LD_PRELOAD=" BEZ_PAMETI, std::string("PRVKY_CALLOC_USPECHU=") + t.uspechu});
        EXPECT_EQ(v.vystup, cele.substr(0, konec_radku + 1) + "Nedostatek pameti\n");
        EXPECT_EQ(v.status, 3);
        EXPECT_EQ(v.chyby, "");
    }
}

// A key file that does not hold N keys, or repeats one; and an N that is
// no number from 1 to 65536.
TEST(Programy, AKeyFileOfAnotherNumberIsRefused) {
    auto klice = [](int od, int n) {
        std::string r;
        for (int i = 0; i < n; ++i)
            r += std::to_string(od + i) + (i % 20 == 19 ? "\n" : " ");
        return r;
    };
    struct radek {
        const char *jak;
        std::string pocet, soubor, vystup;
    };
    const radek tab[] = {
        {"one key too few", "11", klice(0, 10), MENE},
        {"one key too many", "11", klice(0, 12), VICE},
        {"a repeat among a thousand", "1000", klice(0, 999) + "17", opakovany(17)},
        {"a thousand less one", "1000", klice(-500, 999), MENE},
        {"every 16-bit key and one more", "65536", klice(-32768, 65536) + " 0", VICE},
        {"one key asked, two given", "1", "5 6", VICE},
    };
    for (const testovany &p : PROGRAMY) {
        for (const radek &t : tab) {
            SCOPED_TRACE(std::string(p.nazev) + ": " + t.jak);
            slozka_behu s;
            pripojeni spojeni;
            spojeni.argumenty = {"--pocet", t.pocet};
            vysledek v = spust_v(s, p.cesta, klicovy_soubor(t.soubor), "1\n", {}, spojeni);
            EXPECT_EQ(v.vystup, t.vystup);
            EXPECT_EQ(v.status, 1);
        }
        const std::vector<std::vector<std::string>> chybne = {
            {"--pocet", "0"}, {"--pocet", "65537"}, {"--pocet"}, {"--pocet", "deset"}, {"--pocet", "-5"},
            {"--pocet="}, {"--pocet", "1e3"}, {"--pocet", "+10"}, {"--pocet", "99999999999999999999"}};
        for (const auto &argumenty : chybne) {
            SCOPED_TRACE(std::string(p.nazev) + " " + testing::PrintToString(argumenty));
            slozka_behu s;
            pripojeni spojeni;
            spojeni.argumenty = argumenty;
            vysledek v = spust_v(s, p.cesta, {PRIKLAD}, "1\n", {}, spojeni);
            EXPECT_EQ(v.vystup, "");
            EXPECT_EQ(v.chyby, spatne(p.nazev, "chybna hodnota volby", argumenty[0]));
            EXPECT_EQ(v.status, 64);
        }
    }
}

// An option is one whole word: one that only looks like a real one, or
// starts like one, is refused, whatever follows it.
TEST(Programy, AnOptionIsOneWholeWord) {
    const std::vector<std::vector<std::string>> podobne = {
        {"--pocetx", "10"}, {"--pocet5"}, {"--pocer", "5"}, {"--poce", "5"}, {"--seeds", "7"}, {"--pivotak"},
        {"--pivo", "k"}, {"--krokyx"}, {"--pocty5"}, {"--a"}, {"--"}, {"-"}};
    for (const testovany &p : PROGRAMY) {
        for (const auto &argumenty : podobne) {
            SCOPED_TRACE(std::string(p.nazev) + " " + testing::PrintToString(argumenty));
            slozka_behu s;
            pripojeni spojeni;
            spojeni.argumenty = argumenty;
            vysledek v = spust_v(s, p.cesta, {PRIKLAD}, "1\n", {}, spojeni);
            EXPECT_EQ(v.vystup, "");
            EXPECT_EQ(v.chyby, spatne(p.nazev, "neznama volba", argumenty[0]));
            EXPECT_EQ(v.status, 64);
        }
    }
}

// poradi has no pivot: --pivot and --seed are no options of its.
TEST(Programy, PoradiTakesNoPivot) {
    for (const std::vector<std::string> &argumenty :
         std::vector<std::vector<std::string>>{{"--pivot", "k"}, {"--seed", "3"}, {"--pivot=stred"}}) {
        slozka_behu s;
        pripojeni spojeni;
        spojeni.argumenty = argumenty;
        vysledek v = spust_v(s, PROGRAMY[1].cesta, {PRIKLAD}, "1\n", {}, spojeni);
        EXPECT_EQ(v.chyby, spatne("poradi", "neznama volba", argumenty[0]));
        EXPECT_EQ(v.status, 64);
    }
}

// The sessions in tests/ukazky, one a file: the command line, the keys and
// the replies, then after a line "---" standard output byte for byte. The
// page's reader of the programs' lines is tested on the same files
// (web/testy/cteni.test.cjs), so that a changed line fails both.
struct ukazka {
    std::string jmeno, program, klice, vstup, vystup;
    std::vector<std::string> argumenty;
};
void PrintTo(const ukazka &u, std::ostream *o) { *o << u.jmeno; }

std::vector<std::string> slova(const std::string &radek) {
    std::istringstream in(radek);
    std::vector<std::string> r;
    for (std::string w; in >> w;)
        r.push_back(w);
    return r;
}

ukazka nacti_ukazku(const std::filesystem::path &cesta) {
    std::ifstream in(cesta, std::ios::binary);
    ukazka u;
    u.jmeno = cesta.stem().string();
    std::string radek;
    auto pole = [&](const char *nazev) {
        std::getline(in, radek);
        std::string z = std::string(nazev) + ":";
        if (radek.compare(0, z.size(), z) != 0)
            throw std::runtime_error(cesta.string() + ": no " + z + " line");
        return radek.size() > z.size() ? radek.substr(z.size() + 1) : std::string();
    };
    u.program = pole("program");
    u.argumenty = slova(pole("argumenty"));
    u.klice = pole("klice") + "\n";
    for (const std::string &w : slova(pole("vstup")))
        u.vstup += w + "\n";
    if (!std::getline(in, radek) || radek != "---")
        throw std::runtime_error(cesta.string() + ": no --- line");
    u.vystup.assign(std::istreambuf_iterator<char>(in), {});
    return u;
}

std::vector<ukazka> ukazky() {
    std::vector<std::filesystem::path> cesty;
    for (const auto &f : std::filesystem::directory_iterator(UKAZKY))
        if (f.path().extension() == ".txt")
            cesty.push_back(f.path());
    std::sort(cesty.begin(), cesty.end());
    std::vector<ukazka> r;
    for (const auto &c : cesty)
        r.push_back(nacti_ukazku(c));
    return r;
}

class Ukazky : public testing::TestWithParam<ukazka> {};
TEST_P(Ukazky, PrintedByteForByte) {
    const ukazka &u = GetParam();
    auto p = std::find_if(std::begin(PROGRAMY), std::end(PROGRAMY), [&](const testovany &t) { return u.program == t.nazev; });
    ASSERT_NE(p, std::end(PROGRAMY)) << "no program " << u.program;
    over_pripad(p->cesta, {u.jmeno.c_str(), klicovy_soubor(u.klice), u.vstup, u.vystup, 0, u.argumenty});
}
INSTANTIATE_TEST_SUITE_P(Sessions, Ukazky, testing::ValuesIn(ukazky()),
                         [](const testing::TestParamInfo<ukazka> &i) {
                             std::string r;
                             for (char c : i.param.jmeno)
                                 r += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return r;
                         });

// Every session of tests/ukazky under valgrind, its bytes as ever: their
// steps (--kroky) and counts (--pocty) are kept and freed an answer at a
// time, with no leak, error or uninitialised read.
TEST(Programy, EverySessionRunsCleanUnderValgrind) {
    JEN_POSIX("valgrind runs the POSIX programs");
#ifndef VALGRIND
    GTEST_SKIP() << "valgrind is off in this build (PRVKY_VALGRIND, not found, a sanitizer, or "
                    "programs for another machine)";
#else
    const std::vector<std::string> valgrind{VALGRIND, "-q", "--error-exitcode=99", "--leak-check=full",
                                            "--errors-for-leak-kinds=definite,indirect"};
    for (const ukazka &u : ukazky()) {
        SCOPED_TRACE(u.jmeno);
        auto p = std::find_if(std::begin(PROGRAMY), std::end(PROGRAMY),
                              [&](const testovany &t) { return u.program == t.nazev; });
        ASSERT_NE(p, std::end(PROGRAMY)) << "no program " << u.program;
        over_pripad(p->cesta, {u.jmeno.c_str(), klicovy_soubor(u.klice), u.vstup, u.vystup, 0, u.argumenty}, valgrind);
    }
#endif
}

} // namespace
