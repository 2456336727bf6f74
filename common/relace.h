#ifndef RELACE_H
#define RELACE_H

#include "prvky.h"

// A selection routine: the position of the k-th largest key, or -1.
typedef int (*tvyber)(polozky *p, int k);

// The whole run of the program `program` on the key file in the current
// folder: load and list the keys, then answer k-th-largest questions with
// `vyber` until -1 or the end of input, relisting the array after each
// answer when `vypis_po_odpovedi` is set. Returns the exit status: 0 when
// the questions ended, 1 when the key file was refused, 2 when the console
// failed (said on standard error), 3 when memory for the array ran out.
int relace(const char *program, tvyber vyber, bool vypis_po_odpovedi);

#endif
