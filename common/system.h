#ifndef SYSTEM_H
#define SYSTEM_H

// What the console layer needs from the operating system, and nothing more.
// Each platform has one implementation file (system_posix.cpp,
// system_windows.cpp, system_web.cpp). The programs reach the system only
// through these calls and the C allocator (prvky.h), and nothing else of
// theirs tests the platform; the tests and the build's tools do as they
// need.
//
// Every call settles interruptions and "not ready yet" itself: it retries,
// or waits until the channel is ready, so a failure it reports is final.
// A failure's cause is a platform code for `popis_chyby`.

#include <cstddef>
#include <cstdint>

// An open channel: a descriptor on POSIX, a HANDLE on Windows, a number
// the platform file gives out in a page.
typedef std::intptr_t tkanal;
inline constexpr tkanal zadny_kanal = -1;

enum class standardni { vstup, vystup, chyby };
tkanal kanal(standardni s);

// Opens a file for reading as raw bytes. Returns the channel, never one of
// the standard ones, or zadny_kanal with the cause in `chyba`.
tkanal otevri_pro_cteni(const char *jmeno, int &chyba);
void zavri(tkanal k);

// Reads up to `n` (> 0) bytes. Returns how many, 0 at the end of the data,
// or -1 with the cause in `chyba`. On a console, the platform's end-of-input
// gesture reads as the end of the data.
long precti(tkanal k, char *kam, std::size_t n, int &chyba);

// Writes all `n` bytes, in order. Returns false with the cause in `chyba`
// when that could not be done; some of the bytes may be out by then.
bool zapis(tkanal k, const char *co, std::size_t n, int &chyba);

// Whether the channel is a terminal (a console window on Windows).
bool je_terminal(tkanal k);

// Blanks a terminal and homes its cursor. Returns false when the terminal
// takes the escape sequence ESC [ H ESC [ 2 J instead, which the caller then
// writes in order with the rest of its output.
bool smaz_terminal(tkanal k);

// The cause of a failure, in words.
const char *popis_chyby(int chyba);

#endif
