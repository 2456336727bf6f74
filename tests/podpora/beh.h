#ifndef BEH_H
#define BEH_H

// Runs a built program the way a user would: in a fresh folder of its own,
// with a given key file and standard input, capturing standard output.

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
// environment names a Windows build tree in PRVKY_WINDOWS, its `nazev`.exe,
// which spust and spust_v then run under Wine.
std::string program(const std::string &nazev, const char *sestaveny);
bool pod_wine();
// The command line that starts `program`: under Wine, through it.
std::vector<std::string> prikaz(const std::string &program);

struct vysledek {
    std::string vystup;  // standard output, byte for byte
    std::string chyby;   // standard error
    int status;          // exit status, or 128 + signal
};

// What stands at prac/cisla.txt: nothing, a file with these bytes, or a
// folder.
struct klicovy_soubor {
    klicovy_soubor() = default;
    klicovy_soubor(std::string s) : obsah(std::move(s)) {}
    static klicovy_soubor jako_slozka() {
        klicovy_soubor k;
        k.slozka = true;
        return k;
    }

    std::optional<std::string> obsah;
    bool slozka = false;
};

// Where a standard stream of the program goes, beyond the captured files.
struct proud {
    enum { zachyceny, zavreny, cesta } jak = zachyceny;
    std::string kam; // for `cesta`: a file or device to open
};

struct pripojeni {
    proud vstup, vystup;
    bool bez_sigpipe = false; // start the program with SIGPIPE ignored
};

// Starts `argv` in `prac` with the given descriptors as its standard input,
// output and error (-1: closed). Returns the process id.
pid_t spust_proces(const std::vector<std::string> &argv, const std::string &prac, int in, int out,
                   int err, bool bez_sigpipe = false);
// The exit status (or 128 + signal) once `pid` has ended, or -1 after
// `sekundy`, when the process is killed.
int pockej_na(pid_t pid, double sekundy);

// `obal` goes before the program on its command line (valgrind, say).
vysledek spust(const std::string &program, const klicovy_soubor &soubor,
               const std::string &vstup, const std::vector<std::string> &obal = {});

// The same in a folder the caller owns, so it can look at it afterwards.
vysledek spust_v(const slozka_behu &s, const std::string &program,
                 const klicovy_soubor &soubor, const std::string &vstup,
                 const std::vector<std::string> &obal = {}, const pripojeni &spojeni = {});

std::string precti_soubor(const std::string &cesta);

// Puts the key file (or folder, or nothing) in place in s.prac.
void priprav_klice(const slozka_behu &s, const klicovy_soubor &soubor);


// One end-to-end case: the key file, the replies, and exactly what the
// program must print and return.
struct pripad {
    const char *jak;
    klicovy_soubor soubor;
    std::string vstup;
    std::string vystup;
    int status;
};

// Runs every case and reports each difference under the case's name.
void over_pripady(const std::string &program, const std::vector<pripad> &tab,
                  const std::vector<std::string> &obal = {});

// Every file name in `slozka`, sorted.
std::vector<std::string> soubory_ve(const std::string &slozka);

#endif
