#ifndef ROZDEL_H
#define ROZDEL_H

#include "prvky.h"

// Partition-exchange selection of the k-th largest key (k = 1 is the
// largest). For 1 <= k <= p->pocet() it rearranges the items so that the
// answer stands at position k-1, only larger keys before it and only smaller
// ones after it, and returns k-1. Otherwise it returns -1 and touches
// nothing. The keys must be pairwise distinct.
int rozdel(polozky *p, int k);

#endif
