// Prints, as a script for the page, what the page must know of the key
// file and of the two programs: the build runs it (web/CMakeLists.txt), so
// that none of it is typed again on the page and a change here reaches it.
// Usage: fakta EXAMPLE-KEY-FILE > fakta.js

#include <cstddef>
#include <cstdio>
#include <limits>

#include "konzole.h"
#include "kroky.h"
#include "omyly_poradi.h"
#include "omyly_rozdelu.h"
#include "pivot.h"
#include "programy.h"
#include "prvky.h"

namespace {

// A C string as a JavaScript string literal.
void retezec(const char *s) {
    std::putchar('"');
    for (; *s; ++s) {
        unsigned char c = static_cast<unsigned char>(*s);
        if (c == '"' || c == '\\')
            std::printf("\\%c", c);
        else if (c < 0x20 || c >= 0x7f)
            std::printf("\\u%04x", c);
        else
            std::putchar(c);
    }
    std::putchar('"');
}

// (Its misconceived variants too, by name, each with the routine's line it
// differs at, which the code panel lights: web/sestaveni/kod.cjs.)
template <std::size_t N> void program(const popis_programu &p, const popis_omylu (&omyly)[N]) {
    std::printf("    ");
    retezec(p.nazev);
    // (A program that rearranges the array lists it after each answer, and
    // its steps count exchanges: the page reads both from the one flag.)
    std::printf(": {\n      preusporadava: %s, pivot: %s,\n      omyly: [\n", p.preusporadava ? "true" : "false",
                p.voli_pivot ? "true" : "false");
    for (const popis_omylu &o : omyly) {
        std::printf("        { nazev: ");
        retezec(o.nazev);
        std::printf(", radek: ");
        retezec(o.radek);
        std::printf(" },\n");
    }
    std::printf("      ],\n    },\n");
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: fakta EXAMPLE-KEY-FILE\n");
        return 1;
    }
    std::FILE *f = std::fopen(argv[1], "rb");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    char priklad[4096];
    std::size_t n = std::fread(priklad, 1, sizeof priklad - 1, f);
    bool chyba = std::ferror(f) || !std::feof(f);
    std::fclose(f);
    if (chyba) {
        std::fprintf(stderr, "%s: unreadable, or over %zu bytes\n", argv[1], sizeof priklad - 1);
        return 1;
    }
    priklad[n] = '\0';

    std::printf("// What the page knows of the key file and the programs, made by the\n"
                "// build from their C++ (web/sestaveni/fakta.cpp): not to be edited.\n"
                "export const fakta = {\n"
                "  soubor: ");
    retezec(soubor_klicu);
    std::printf(",\n  pocet: %d,\n  nejmensi: %d,\n  nejvetsi: %d,\n  priklad: ", pocet_klicu,
                std::numeric_limits<thodnota>::min(), std::numeric_limits<thodnota>::max());
    retezec(priklad);
    std::printf(",\n  nejvic: %d,\n  seminko: { od: 0, do: %llu },\n  pravidla: [", nejvic_klicu, volba_pivotu::nejvetsi_seminko);
    for (const char *r : nazvy_pravidel) {
        retezec(r);
        std::printf(", ");
    }
    // (The exit statuses by name, so that the page says what a status means.)
    std::printf("],\n  stavy: { konec_otazek: %d, odmitnuty_soubor: %d, chyba_konzole: %d, bez_pameti: %d, chybne_pouziti: %d },\n",
                konec_otazek, odmitnuty_soubor, chyba_konzole, bez_pameti, chybne_pouziti);
    // (The step lines' forms, each its words and the field after them.)
    std::printf("  formy: [\n");
    for (const forma_kroku &f : formy_kroku) {
        std::printf("    { nazev: ");
        retezec(f.nazev);
        std::printf(", kusy: [");
        for (const kus_formy &k : f.kusy) {
            if (!k.delka)
                break;
            std::printf("[");
            retezec(k.slova);
            std::printf(", ");
            retezec(nazvy_poli[static_cast<int>(k.pole)]);
            std::printf("], ");
        }
        std::printf("] },\n");
    }
    std::printf("  ],\n");
    std::printf("  programy: {\n");
    program(popis_rozdel, omyly_rozdel);
    program(popis_poradi, omyly_poradi);
    std::printf("  },\n};\n");
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
