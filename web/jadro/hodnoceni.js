// An attempt's grading (zkouska): the credit of an answer made in the
// exercise, from its record (window.prvky.cviceni()), and the attempt's
// score; and an attempt's questions, drawn from its seed. No DOM: node
// loads it too (web/testy/hodnoceni.test.cjs).
import { vygeneruj } from './klice.js';

// An answer's items in the order they were asked: each of the learner's
// moves (the state it makes), right when its first try was right and not
// shown, and each reason picked, right when it holds; a decision's reason
// comes after its move.
function polozky(odpoved) {
  const tahy = new Map();
  for (const t of odpoved.tahy) if (!tahy.has(t.krok)) tahy.set(t.krok, t.spravne && !t.ukazano);
  return [...[...tahy].map(([krok, ok]) => ({ krok, druh: 0, ok })), ...odpoved.duvody.map((d) => ({ krok: d.krok, druh: 1, ok: d.spravne }))]
    .sort((a, b) => a.krok - b.krok || a.druh - b.druh);
}

// An answer's credit: its items right up to the first that is not, of
// all of them; none when a step was shown.
function kredit(odpoved) {
  const p = polozky(odpoved);
  const ukazano = odpoved.tahy.some((t) => t.ukazano);
  const prvni = p.findIndex((x) => !x.ok);
  return { kredit: ukazano ? 0 : prvni < 0 ? p.length : prvni, moznych: p.length, ukazano };
}

// The attempt's score, 0 to 100: the credits of its answers, of all their
// items, rounded down to a whole number (so 100 is only for no error);
// null while there is no item at all.
function skore(kredity) {
  const moznych = kredity.reduce((a, k) => a + k.moznych, 0);
  if (moznych === 0) return null;
  return Math.floor((100 * kredity.reduce((a, k) => a + k.kredit, 0)) / moznych);
}

// What the learner did in an answer, in the order done (from its record):
// each move tried (as omyly.js writes it, null for a step shown), and
// after a decision's move its reason; as text, a doing a string: the move,
// 'u' for a step shown, 'd:' and the move a reason is for.
function udalosti(odpoved) {
  const r = [];
  const duvody = [...odpoved.duvody];
  for (const t of odpoved.tahy) {
    while (duvody.length && duvody[0].krok < t.krok) r.push('d:' + duvody.shift().tah);
    r.push(t.tah === null ? 'u' : t.tah);
  }
  for (const d of duvody) r.push('d:' + d.tah);
  return r;
}

// The questions of an attempt of seed `seed` on `n` keys: `kolik`
// distinct k from 1 to n (as many as there are keys, at most).
const otazky = (n, kolik, seed) => vygeneruj(Math.min(kolik, n), 'nahodne', (seed ^ 0x5bd1e995) >>> 0, 1, n);

export { polozky, kredit, skore, otazky, udalosti };
