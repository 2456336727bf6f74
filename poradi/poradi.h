#ifndef PORADI_H
#define PORADI_H

#include "prvky.h"

// Rank-counting selection of the k-th largest key (k = 1 is the largest).
// Returns the position of that key for 1 <= k <= p->pocet(), otherwise -1.
// Only reads the array. The keys must be pairwise distinct.
int k_max(const polozky *p, int k);

#endif
