#ifndef RELACE_H
#define RELACE_H

#include "prvky.h"

// A selection routine: the position of the k-th largest key, or -1.
typedef int (*tvyber)(polozky *p, int k);

// The whole dialogue of a program on "cisla.txt" in the current folder:
// load and list the keys, then answer k-th-largest questions with `vyber`
// until -1 or the end of input, relisting the array after each answer when
// `vypis_po_odpovedi` is set. Returns the exit status: 0 when the questions
// ended, 1 when the key file was refused.
int relace(tvyber vyber, bool vypis_po_odpovedi);

#endif
