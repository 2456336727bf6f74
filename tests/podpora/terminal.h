#ifndef TERMINAL_H
#define TERMINAL_H

// Runs a program on a pseudo-terminal, as a person at a keyboard would
// meet it: read what it shows, type a reply, wait for it to end.

#include <functional>
#include <string>
#include <sys/types.h>

#include "beh.h"

class terminal {
public:
    // Starts `program` in a fresh folder holding `klice` as cisla.txt (a
    // FIFO for a file in pieces, handed over by podavej_klice).
    terminal(const std::string &program, const klicovy_soubor &klice);
    ~terminal();
    terminal(const terminal &) = delete;
    terminal &operator=(const terminal &) = delete;

    // Reads until `text` has appeared or `sekundy` (times pomalost(),
    // beh.h) have passed; returns whether it appeared. Everything read is
    // kept in `obrazovka`, with the terminal's carriage returns taken out.
    bool cekej_na(const std::string &text, int sekundy = 60);
    void napis(const std::string &text);
    // A key file in pieces: writes them, and calls `behem` once the first
    // has been read, while the program waits for the rest.
    void podavej_klice(const std::function<void()> &behem);
    // The exit status once the program has ended, or -1 after `sekundy`
    // times pomalost().
    int konec(int sekundy = 120);

    std::string obrazovka;

private:
    slozka_behu slozka;
    klicovy_soubor soubor;
    int master = -1;
    pid_t pid = -1;
};

#endif
