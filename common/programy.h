#ifndef PROGRAMY_H
#define PROGRAMY_H

// What the question loop, --help and the page (web/sestaveni/fakta.cpp) know of each
// program besides its selection routine.
struct popis_programu {
    const char *nazev;
    const char *metoda; // how it finds the answer, for --help
    // The routine rearranges the array: it is listed again after each
    // answer, and the steps count exchanges.
    bool preusporadava;
    // The routine has a pivot to choose (--pivot, --seed).
    bool voli_pivot;
};

// A misconceived variant of a program's routine (rozdel/omyly_rozdelu.h,
// poradi/omyly_poradi.h): its name (--omyl, and the page's data-varianta)
// and the routine's line it differs at, as the routine's header has it (for
// lines it leaves out, the one before them).
// (Characters, not pointers: a table of pointers is relocated at every
// start.)
struct popis_omylu {
    char nazev[14];
    char radek[56];
};

inline constexpr popis_programu popis_rozdel{"rozdel", "rozdelovanim pole (quickselect)", true, true};
inline constexpr popis_programu popis_poradi{"poradi", "pocitanim poradi klicu", false, false};

#endif
