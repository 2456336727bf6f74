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

// The variants that the learner's move `tah` at state `x` of the
// routine's states `rutina` shows: the names of those of `varianty`
// ({ nazev, stavy }, each the states of the same answer as its variant
// printed it) whose steps before `x` are the routine's and whose step `x`
// is the learner's move, in their table's order (several when the move
// shows each alike); none for a right move, and for a slip no variant
// explains.
function diagnoza(rutina, x, tah, varianty) {
  if (!rutina[x] || krok(rutina[x]) === tah) return [];
  return varianty.filter((v) => {
    if (!v.stavy[x] || krok(v.stavy[x]) !== tah) return false;
    for (let i = 1; i < x; i++) if (krok(v.stavy[i]) !== krok(rutina[i])) return false;
    return true;
  }).map((v) => v.nazev);
}

export { krok, tahVymeny, tahKola, tahVerdiktu, diagnoza };
