// A learner's wrong move held against the programs' misconceived variants
// (--omyl, rozdel/omyly_rozdelu.h and poradi/omyly_poradi.h), each run on
// the answer's keys by the program itself: the variant a wrong move shows,
// if one does. Nothing here works out either method; it compares what the
// routine and its variants printed. No DOM: node loads it too
// (web/testy/omyly.test.cjs).

// A state's step (cteni.stavy) as one text: a round with its range and
// pivot (given to the learner, no move), an exchange's pair, a round's
// outcome, a verdict (a key outside the window being one); none for the
// states before and after.
function krok(s) {
  switch (s.druh) {
    case 'usek': return 'usek ' + s.usek.join('..') + ' ' + s.pivot + ' ' + s.krok.pozice;
    case 'vymena': return 'vymena ' + Math.min(...s.vymena) + ' ' + Math.max(...s.vymena);
    case 'konec_kola': return 'kolo ' + s.vysledek;
    case 'kandidat': return 'verdikt ' + s.krok.verdikt;
    case 'mimo_okno': return 'verdikt mimo_okno';
    default: return null;
  }
}

// The learner's move as krok has it: a pair of positions, a round's
// outcome (`kolo`), or a verdict (`verdikt`).
const tahVymeny = (a, b) => 'vymena ' + Math.min(a, b) + ' ' + Math.max(a, b);
const tahKola = (vysledek) => 'kolo ' + vysledek;
const tahVerdiktu = (verdikt) => 'verdikt ' + verdikt;

// What the learner's wrong move `tah` at state `x` of the routine's
// states `rutina` tells of `varianty` ({ nazev, stavy }, each the states of
// the same answer as its variant printed it), among those whose steps
// before `x` are the routine's and whose step `x` is not: the names of
// those that make the learner's move there (`ukazuje`, in their table's
// order: several when the move shows each alike), and of those that make
// another (`jinak`). Nothing, for a right move.
function diagnoza(rutina, x, tah, varianty) {
  const r = { ukazuje: [], jinak: [] };
  if (!rutina[x] || krok(rutina[x]) === tah) return r;
  for (const v of varianty) {
    if (!v.stavy[x] || krok(v.stavy[x]) === krok(rutina[x])) continue;
    let shoda = true;
    for (let i = 1; i < x && shoda; i++) shoda = krok(v.stavy[i]) === krok(rutina[i]);
    if (shoda) (krok(v.stavy[x]) === tah ? r.ukazuje : r.jinak).push(v.nazev);
  }
  return r;
}

// How many wrong moves a learner has where the routine's step `s` is
// asked: any other pair of the n bars (the same bar twice being one), or
// another of the four buttons.
const moznosti = (s, n) => (s.druh === 'vymena' ? (n * (n + 1)) / 2 - 1 : 3);

// The evidence of a run's wrong moves, a variant at a time: the chance
// that slips at random would have made the moves it explained, since it
// last made another where the learner slipped. A variant is named once
// that chance is at most MEZ, so that a slip is seldom taken for a
// misconception: one exchange among many keys names it, one of the four
// buttons not before the third. (The same move asked again after a wrong
// try, `kde`, counts once.)
const MEZ = 0.05;
function novaEvidence() {
  const sance = new Map();
  const videno = new Set();
  return {
    // A wrong move's diagnosis, of `kolik` wrong moves of its kind, at
    // the move `kde` of the run: the variants it names.
    zapis({ ukazuje, jinak }, kolik, kde = null) {
      for (const j of jinak) sance.delete(j);
      for (const j of ukazuje) {
        if (kde !== null && videno.has(j + ' ' + kde)) continue;
        if (kde !== null) videno.add(j + ' ' + kde);
        sance.set(j, (sance.has(j) ? sance.get(j) : 1) / Math.max(1, kolik));
      }
      return ukazuje.filter((j) => sance.get(j) <= MEZ);
    },
  };
}

export { krok, tahVymeny, tahKola, tahVerdiktu, diagnoza, moznosti, novaEvidence };
