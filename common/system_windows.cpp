// The console layer's system calls on Windows. Standard streams and the key
// file are read and written as raw bytes through the Win32 API, so the
// dialogue is byte for byte the same as on POSIX (LF line ends).

#include "system.h"

#include <cstdlib>
#include <cstring>
#include <windows.h>

#ifndef ENABLE_VIRTUAL_TERMINAL_PROCESSING
#define ENABLE_VIRTUAL_TERMINAL_PROCESSING 0x0004
#endif

namespace {

HANDLE h_z(tkanal k) { return reinterpret_cast<HANDLE>(k); }

bool konzole(HANDLE h) {
    DWORD m;
    return GetConsoleMode(h, &m) != 0;
}

// The console's own end-of-input gesture, Ctrl-Z then Enter, comes in as a
// 0x1A byte; once it has, the input is over.
bool konzole_skoncila = false;

// The output console's mode as the program found it, put back at exit.
HANDLE obnovit = INVALID_HANDLE_VALUE;
DWORD puvodni_rezim = 0;

void obnov_rezim() {
    if (obnovit != INVALID_HANDLE_VALUE)
        SetConsoleMode(obnovit, puvodni_rezim);
}

} // namespace

tkanal kanal(standardni s) {
    DWORD ktery = s == standardni::vstup    ? STD_INPUT_HANDLE
                  : s == standardni::vystup ? STD_OUTPUT_HANDLE
                                            : STD_ERROR_HANDLE;
    return reinterpret_cast<tkanal>(GetStdHandle(ktery));
}

tkanal otevri_pro_cteni(const char *jmeno, int &chyba) {
    HANDLE h = CreateFileA(jmeno, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        chyba = static_cast<int>(GetLastError());
        return zadny_kanal;
    }
    return reinterpret_cast<tkanal>(h);
}

void zavri(tkanal k) { CloseHandle(h_z(k)); }

long precti(tkanal k, char *kam, std::size_t n, int &chyba) {
    HANDLE h = h_z(k);
    bool z_konzole = konzole(h);
    if (z_konzole && konzole_skoncila)
        return 0;
    DWORD kolik = n < 65536 ? static_cast<DWORD>(n) : 65536;
    DWORD precteno = 0;
    if (!ReadFile(h, kam, kolik, &precteno, nullptr)) {
        DWORD e = GetLastError();
        // A pipe whose writer has gone is the end of the data.
        if (e == ERROR_BROKEN_PIPE || e == ERROR_HANDLE_EOF)
            return 0;
        chyba = static_cast<int>(e);
        return -1;
    }
    if (z_konzole) {
        // In a pipe or a file 0x1A is an ordinary byte, as on POSIX.
        if (const void *z = std::memchr(kam, 0x1a, precteno)) {
            konzole_skoncila = true;
            precteno = static_cast<DWORD>(static_cast<const char *>(z) - kam);
        }
    }
    return static_cast<long>(precteno);
}

bool zapis(tkanal k, const char *co, std::size_t n, int &chyba) {
    HANDLE h = h_z(k);
    while (n > 0) {
        DWORD kolik = n < 65536 ? static_cast<DWORD>(n) : 65536;
        DWORD zapsano = 0;
        if (!WriteFile(h, co, kolik, &zapsano, nullptr)) {
            chyba = static_cast<int>(GetLastError());
            return false;
        }
        if (zapsano == 0) {
            chyba = ERROR_WRITE_FAULT;
            return false;
        }
        co += zapsano;
        n -= zapsano;
    }
    return true;
}

bool je_terminal(tkanal k) { return konzole(h_z(k)); }

bool smaz_terminal(tkanal k) {
    HANDLE h = h_z(k);
    DWORD rezim;
    bool umi = GetConsoleMode(h, &rezim) != 0;
    if (umi && (rezim & ENABLE_VIRTUAL_TERMINAL_PROCESSING))
        return false; // the console takes the escape sequence already
    // The console is switched to escape sequences only if its mode can be
    // put back at exit; otherwise it is cleared through the API below.
    if (umi && std::atexit(obnov_rezim) == 0) {
        obnovit = h;
        puvodni_rezim = rezim;
        if (SetConsoleMode(h, rezim | ENABLE_VIRTUAL_TERMINAL_PROCESSING))
            return false; // the console takes the escape sequence now
        obnovit = INVALID_HANDLE_VALUE;
    }
    // A console without escape sequences: blank every cell, cursor home.
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(h, &info))
        return true;
    DWORD bunek = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    DWORD hotovo;
    COORD roh{0, 0};
    FillConsoleOutputCharacterA(h, ' ', bunek, roh, &hotovo);
    FillConsoleOutputAttribute(h, info.wAttributes, bunek, roh, &hotovo);
    SetConsoleCursorPosition(h, roh);
    return true;
}

const char *popis_chyby(int chyba) {
    static char text[256];
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                             static_cast<DWORD>(chyba), 0, text, sizeof text, nullptr);
    // The system's texts end in a full stop and a line end.
    while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r' || text[n - 1] == '.'))
        --n;
    if (n == 0)
        return "unknown error";
    text[n] = '\0';
    return text;
}
