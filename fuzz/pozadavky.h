/*
 * A check that, unlike assert, stays active under NDEBUG: it names the file, line and condition on
 * stderr, then aborts.
 */
#ifndef POZADAVKY_H
#define POZADAVKY_H

// A broken invariant ends the fuzzing run with a reproducer.

#include <cstdio>
#include <cstdlib>

// The do/while shell makes this one statement, so it can stand unbraced before an else.
#define POZADUJ(podminka)                                                                   \
    do {                                                                                    \
        if (!(podminka)) {                                                                  \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #podminka);     \
            std::abort();                                                                   \
        }                                                                                   \
    } while (0)

#endif
