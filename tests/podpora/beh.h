#ifndef BEH_H
#define BEH_H

// Runs a built program the way a user would: in a fresh folder of its own,
// with a given key file and standard input, capturing standard output.

#include <gtest/gtest.h>

#include <cstddef>
#include <fcntl.h>
#include <functional>
#include <stdexcept>
#include <unistd.h>
#include <optional>
#include <sys/types.h>
#include <string>
#include <vector>

struct slozka_behu {
    slozka_behu();
    ~slozka_behu();
    slozka_behu(const slozka_behu &) = delete;
    slozka_behu &operator=(const slozka_behu &) = delete;

    std::string koren;   // holds `prac` and the captured streams
    std::string prac;    // the program's current folder
};

// The program a suite runs: the one built here (`sestaveny`) or, when the
// environment names a Windows build tree in PRVKY_WINDOWS, its `nazev`.exe.
std::string program(const std::string &nazev, const char *sestaveny);
bool pod_wine();
// Whether the programs run in the web page (PRVKY_STRANKA), through its
// wrapper as the emulator: input given whole before the run, no stream but
// the three captured ones.
bool pod_strankou();
// What every program is started through: the build's emulator (qemu for a
// cross build), or the one PRVKY_EMULATOR names (Wine for the .exe files;
// words separated by '|'); empty on the host.
const std::vector<std::string> &emulator();
// Whether the programs run under an emulator, where tools that watch the
// host's processes (valgrind, strace, /proc) do not see them as they are.
bool pod_emulatorem();
// The command line that starts `program`: through the emulator, if any.
std::vector<std::string> prikaz(const std::string &program);

// How many times longer than on a quiet machine of four cores or more a
// run may take here: PRVKY_POMALOST (cmake/pomalost) when the environment
// has it, else what the build measured (pomalost.txt in its tree), else 1.
// Every wait of this support, and the CPU time a program is allowed, is
// its figure times this.
double pomalost();

// How much of a stream a run captures: a program that prints without end
// fails its test there instead of filling the disk.
inline constexpr std::size_t strop_vystupu = std::size_t{64} << 20;

struct vysledek {
    std::string vystup;  // standard output, byte for byte
    std::string chyby;   // standard error
    int status;          // exit status, or 128 + signal
};

// What stands at prac/cisla.txt: nothing, a file with these bytes, a
// folder, or a FIFO through which the bytes arrive piece by piece.
struct klicovy_soubor {
    klicovy_soubor() = default;
    klicovy_soubor(std::string s) : obsah(std::move(s)) {}
    static klicovy_soubor jako_slozka() {
        klicovy_soubor k;
        k.slozka = true;
        return k;
    }
    // Each piece is one write, with a pause after it, so the reader meets
    // the data a piece at a time.
    static klicovy_soubor po_kusech(std::vector<std::string> kusy) {
        klicovy_soubor k;
        k.kusy = std::move(kusy);
        return k;
    }

    std::optional<std::string> obsah;
    bool slozka = false;
    std::vector<std::string> kusy;
};

// Where a standard stream of the program goes, beyond the captured files.
struct proud {
    enum { zachyceny, zavreny, cesta, rourou, z_prikazu } jak = zachyceny;
    std::string kam;                // for `cesta`: a file or device to open
    std::vector<std::string> slova; // for `z_prikazu`: whose output is the program's input
    bool neblokujici = false;       // for `rourou`: the program's end in O_NONBLOCK mode

    // A pipe whose other end the test holds (bezici::vstup or ::vystup).
    static proud do_roury(bool neblokujici = false) {
        proud p;
        p.jak = rourou;
        p.neblokujici = neblokujici;
        return p;
    }
    // Standard input only: the output of a command started with it, as in
    // `yes 3 | rozdel`.
    static proud od(std::vector<std::string> slova) {
        proud p;
        p.jak = z_prikazu;
        p.slova = std::move(slova);
        return p;
    }
    static proud zavrit() {
        proud p;
        p.jak = zavreny;
        return p;
    }
    static proud do_souboru(std::string kam) {
        proud p;
        p.jak = cesta;
        p.kam = std::move(kam);
        return p;
    }
};

struct pripojeni {
    static pripojeni se_vstupem(proud p) {
        pripojeni r;
        r.vstup = std::move(p);
        return r;
    }
    static pripojeni s_vystupem(proud p) {
        pripojeni r;
        r.vystup = std::move(p);
        return r;
    }

    proud vstup, vystup, chyby;
    std::vector<std::string> argumenty; // the program's command line after its name
    bool bez_sigpipe = false; // start the program with SIGPIPE ignored
    // For a key file that arrives in pieces: called with the program's pid
    // after the first piece, while the program waits for the rest.
    std::function<void(pid_t)> behem_cteni;
};

// A program started in `s` and left running, so that a test can talk to it
// through the pipes it asked for, or look at it while it waits. Whatever
// still runs when it goes is killed.
class bezici {
public:
    // `vstup` is what a captured standard input holds; `obal` goes before
    // the program's command line (valgrind, say). A key file in pieces has
    // been handed over when this returns.
    bezici(const slozka_behu &s, const std::string &program, const klicovy_soubor &soubor,
           const std::string &vstup, const pripojeni &spojeni = {},
           const std::vector<std::string> &obal = {});
    ~bezici();
    bezici(const bezici &) = delete;
    bezici &operator=(const bezici &) = delete;

    // Reads standard output (a pipe) until `text` has appeared in it;
    // returns all it read, or fails the test at its end.
    std::string cti_po(const std::string &text);
    void zavri_vstup();
    void zavri_vystup();
    // Waits for the end (the test's ends of the pipes closed first, the
    // program killed after `sekundy` times pomalost(), status -1), then gives the status
    // and the captured streams. Standard output and error are captured up
    // to strop_vystupu each; a run that reaches that fails the test.
    vysledek konec(double sekundy = 120);

    pid_t pid = -1;
    int vstup = -1;  // write here to reach its standard input, when a pipe
    int vystup = -1; // read its standard output here, when a pipe

private:
    const slozka_behu &s;
    pid_t pred = -1; // the command feeding standard input, if any
};

// Starts `argv` in `prac` with the given descriptors as its standard input,
// output and error (-1: closed), and no other; `vlastni_relace` puts it in
// a session of its own. Returns the process id.
pid_t spust_proces(const std::vector<std::string> &argv, const std::string &prac, int in, int out,
                   int err, bool bez_sigpipe = false, bool vlastni_relace = false);
// The exit status (or 128 + signal) once `pid` has ended, or -1 after
// `sekundy` times pomalost(), when the process is killed.
int pockej_na(pid_t pid, double sekundy);

// A run to its end: `bezici` then `konec`.
vysledek spust(const std::string &program, const klicovy_soubor &soubor,
               const std::string &vstup, const std::vector<std::string> &obal = {});

// The same in a folder the caller owns, so it can look at it afterwards.
vysledek spust_v(const slozka_behu &s, const std::string &program,
                 const klicovy_soubor &soubor, const std::string &vstup,
                 const std::vector<std::string> &obal = {}, const pripojeni &spojeni = {});

std::string precti_soubor(const std::string &cesta);

// Puts the key file (or folder, or FIFO, or nothing) in place in s.prac;
// a FIFO's pieces are written by `podavej`.
void priprav_klice(const slozka_behu &s, const klicovy_soubor &soubor);
// Writes the FIFO's pieces once a reader has opened it, calling `behem`
// after the first; gives up after a while if nobody does.
void podavej(const slozka_behu &s, const klicovy_soubor &soubor,
             const std::function<void(pid_t)> &behem, pid_t pid);


// One end-to-end case: the key file, the replies, and exactly what the
// program must print and return; the arguments it gets, and what it must
// print on standard error, when not none.
struct pripad {
    const char *jak;
    klicovy_soubor soubor;
    std::string vstup;
    std::string vystup;
    int status;
    std::vector<std::string> argumenty = {};
    std::string chyby = {};
};

// Runs a case and reports each difference.
void over_pripad(const std::string &program, const pripad &t, const std::vector<std::string> &obal = {});
// Runs every case and reports each difference under the case's name.
void over_pripady(const std::string &program, const std::vector<pripad> &tab,
                  const std::vector<std::string> &obal = {});

// A case as a test of its own (a value-parameterised test): its name is the
// case's, in the letters and digits a test name may have.
std::string jmeno_pripadu(const testing::TestParamInfo<pripad> &i);
inline void PrintTo(const pripad &p, std::ostream *o) { *o << p.jak; }

// Every file name in `slozka`, sorted.
std::vector<std::string> soubory_ve(const std::string &slozka);

// -- the pieces a test wires a program's streams with ---------------------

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

// Opens `cesta` (closed on exec), or throws.
int otevri(const char *cesta, int priznaky);
// Everything `fd` gives until its end.
std::string precti_vse(int fd);
// Puts `fd` in non-blocking mode (a failed assertion when it cannot).
void nastav_neblokujici(int fd);
// The descriptors a process holds, by number, from /proc.
std::vector<int> deskriptory(pid_t pid);
// Which descriptor of `pid` has `cesta` open, or -1.
int deskriptor_souboru(pid_t pid, const std::string &cesta);

#endif
