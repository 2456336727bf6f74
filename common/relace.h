#ifndef RELACE_H
#define RELACE_H

#include "kroky.h"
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
};

// The whole run of `program` with the command line `argv`: load and list
// the keys in the current folder's key file, then answer k-th-largest
// questions until -1 or the end of input (with --kroky, each answer's steps
// after it). --help and --version print what they say and end the run.
// Returns the exit status (navratovy_kod, konzole.h); a bad command line
// gets a line of usage on standard error.
int relace(const program_vyberu &program, int argc, char **argv);

#endif
