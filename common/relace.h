#ifndef RELACE_H
#define RELACE_H

#include "kroky.h"
#include "pivot.h"
#include "programy.h"
#include "prvky.h"

// One of the programs: its name, how it finds the answer (for --help), and
// its selection routine, which gives the position of the k-th largest key
// or -1, both without and with a listener for its steps (programy.h has
// the rest).
struct program_vyberu {
    const char *nazev;
    const char *metoda;
    int (*vyber)(polozky *p, int k);
    int (*vyber_po_krocich)(polozky *p, int k, zaznam_kroku &kroky);
    // The routine rearranges the array: it is listed again after each
    // answer, and the steps count exchanges.
    bool preusporadava;
    // The routine with a rule for its pivot (`kroky` may be null), for
    // --pivot and --seed; null when the program has no pivot to choose,
    // and refuses both.
    int (*s_pivotem)(polozky *p, int k, zaznam_kroku *kroky, volba_pivotu &pivot);
    // The routine's misconceived variants, for --omyl: their names, and
    // variant `omyl` of them run (`kroky` may be null; `pivot` is the
    // rule's, for a program that has one).
    const popis_omylu *omyly;
    int pocet_omylu;
    int (*s_omylem)(polozky *p, int k, zaznam_kroku *kroky, volba_pivotu &pivot, int omyl);
    // For --nejhorsi: fills p with the order of its keys that costs the
    // routine, asked for k first under `pivot`, the most comparisons it
    // can make, and returns them (-1: no memory); null for a program that
    // has no pivot to choose.
    long long (*nejhorsi)(polozky *p, int k, const volba_pivotu &pivot);
};

// The whole run of `program` with the command line `argv`: load and list
// the keys in the current folder's key file (ten, or --pocet N), then
// answer k-th-largest questions until -1 or the end of input (with --kroky,
// each answer's steps after it; with --pocty, only its counts; with
// --pivot and --seed, rozdel's pivots by that rule; with --omyl, a
// misconceived variant's answers). --help and --version print what they
// say and end the run, and --nejhorsi K prints the costliest order of the
// keys for question K, instead of reading them.
// Returns the exit status (navratovy_kod, konzole.h); a bad command line
// gets a line of usage on standard error.
int relace(const program_vyberu &program, int argc, char **argv);

#endif
