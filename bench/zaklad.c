/* The baseline for bench/run: the same dialogue written the plain C way,
   with stdio. For measurement only; never built into the programs.
   Built twice: with -DRELISTUJ it answers like rozdel, without like poradi.
   `zaklad --pocet N` reads N keys, as the programs do. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Loads the keys into one static array, lists them, then answers each typed rank with the key at
   the index `vyber` returns. Both forms of `vyber` share that contract: an index into `a`, or -1
   when no key has the rank. The RELISTUJ form reorders `a`, so each question starts from the order
   the last one left. */
static int POCET = 10;
static int a[65536];
/* Indexed by the key's 16 bits taken as unsigned: key -1 marks entry 65535. */
static unsigned char videno[65536];

static void pis(void) {
    for (int i = 0; i < POCET - 1; i++)
        printf("%d,", a[i]);
    printf("%d\n", a[POCET - 1]);
}

static int nacti(void) {
    FILE *f = fopen("cisla.txt", "r");
    if (!f) {
        printf("Nepodarilo se otevrit soubor: cisla.txt\n");
        return 0;
    }
    int i = 0, h = 0, r;
    while ((r = fscanf(f, "%d", &h)) != EOF) {
        if (r == 0)
            fgetc(f);
        if (i >= POCET) {
            printf("V souboru je vice prvku nez je rozsah pole\n");
            fclose(f);
            return 0;
        }
        /* Keeps the low 16 bits: 65537 becomes 1, and is refused if 1 was read already. */
        h = (short)h;
        if (videno[(unsigned short)h]) {
            printf("Jiz existujici hodnota klice u prvku s hodnotou: %d\n", h);
            fclose(f);
            return 0;
        }
        videno[(unsigned short)h] = 1;
        a[i++] = h;
    }
    fclose(f);
    if (i != POCET) {
        printf("V souboru je mene prvku nez je rozsah pole\n");
        return 0;
    }
    return 1;
}

static int pocetp(void) {
    for (;;) {
        int prv, r;
        printf("\n Zadej k-ty nejvetsi prvek (-1 pro ukonceni):");
        fflush(stdout);
        r = scanf("%d", &prv);
        /* Narrowed the same way, so a reply of 65535 comes back as -1 and ends the questions. */
        if (r == 1)
            return (short)prv;
        if (r == EOF) {
            printf("\n");
            return -1;
        }
        /* Otherwise the next scanf would stop at the same byte again. */
        for (int c; (c = getchar()) != EOF && c != '\n';)
            ;
    }
}

#ifdef RELISTUJ
static int vyber(int k) {
    if (k <= 0 || k > POCET)
        return -1;
    k--;
    int min = 0, max = POCET - 1;
    while (min < max) {
        int klic = a[k], i = min, j = max;
        while (i < j) {
            while (a[i] > klic)
                i++;
            while (a[j] < klic)
                j--;
            if (i <= j) {
                int h = a[i];
                a[i] = a[j];
                a[j] = h;
                i++;
                j--;
            }
        }
        /* With keys 5,3,8 and rank 1 the first round leaves 8,3,5 and i = j = 1, so only max
           moves, to 1. The second ends with i = 1, j = -1: both bounds move, the window closes,
           and a[0] = 8 is the answer. */
        if (j < k)
            min = i;
        if (i > k)
            max = j;
    }
    return k;
}
#else
static int vyber(int k) {
    /* Exclusive bounds just outside the 16-bit range, so at first no key is skipped. */
    int max = 32768, min = -32769;
    for (int i = 0; i < POCET; i++) {
        if (a[i] <= min || a[i] >= max)
            continue;
        int citac = 1;
        for (int j = 0; j < POCET; j++) {
            if (a[i] < a[j])
                citac++;
            if (citac > k)
                break;
        }
        if (citac == k)
            return i;
        /* With keys 5,3,8 and rank 1, counting for 5 reaches 2, so min = 5; 3 is then skipped and
           8 returns index 2. */
        if (citac < k)
            max = a[i];
        else
            min = a[i];
    }
    return -1;
}
#endif

int main(int argc, char **argv) {
    if (argc == 3 && strcmp(argv[1], "--pocet") == 0)
        POCET = atoi(argv[2]);
    if (POCET < 1 || POCET > 65536)
        return 64;
    if (isatty(1))
        printf("\033[H\033[2J");
    if (!nacti())
        return 1;
    pis();
    printf(" pocet prvku: %d\n", POCET);
    for (;;) {
        int prv = pocetp();
        if (prv == -1)
            break;
        printf(" hledam %d nejvetsi prvek: ", prv);
        int m = vyber(prv);
        if (m == -1)
            printf("takovy prvek neexistuje\n");
        else
            printf("%d\n", a[m]);
#ifdef RELISTUJ
        pis();
#endif
    }
    return 0;
}
