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

inline constexpr popis_programu popis_rozdel{"rozdel", "rozdelovanim pole (quickselect)", true, true};
inline constexpr popis_programu popis_poradi{"poradi", "pocitanim poradi klicu", false, false};

#endif
