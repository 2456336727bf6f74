// The reasons a learner picks from before the page says why (#proc-volby):
// at each round's end of rozdel and each of poradi's verdicts, the reason
// for each move the routine could have made there, one of them the move
// its line printed. That one says what #proc says, with the same facts;
// each other one claims a fact of this state that does not hold (the
// claims test, tvrzeni.test.cjs, holds every one against the array), and
// is what a learner would say who holds the misconception named (omyl,
// texty-omylu.js), where one fits. Nothing here is worked out: every
// value comes from the step's line.
import { t, proc, jazyk, okno } from './texty.js';

// A value the line printed (i, j, or the count of larger keys) against
// the position the answer is sought at (k - 1): what a sentence claims
// of it, as a fact (README, "data-fakta").
const vuci = (sken, krok, je, o) => ({ sken, na: krok[sken], je, cil: o.k - 1 });

// A round's end: the four ways it can go, in the order of its buttons.
const KOLO = {
  dal_vlevo: (k, o) => [vuci('i', k, '>', o)],
  dal_vpravo: (k, o) => [vuci('j', k, '<', o)],
  nalezeno: (k, o) => [vuci('j', k, '<', o), vuci('i', k, '>', o)],
  znovu: (k, o) => [vuci('i', k, '=', o), vuci('j', k, '=', o)],
};
const VERDIKT = {
  je_to_on: (k, o) => [vuci('vetsich', k, '=', o)],
  mensi: (k, o) => [vuci('vetsich', k, '<', o)],
  vetsi: (k, o) => [vuci('vetsich', k, '>', o)],
};
// Which misconception a reason that does not hold shows, by the move
// the routine made and the move the reason is for.
const OMYL = {
  'dal_vlevo>dal_vpravo': 'zla-strana', 'dal_vpravo>dal_vlevo': 'zla-strana',
  'mensi>vetsi': 'prohozene', 'vetsi>mensi': 'prohozene',
};

// A key outside the window, taken for one inside it: the sentence each
// misconception would say, in Czech and English.
const UVNITR = {
  'mimo-pocita': [(s, w) => 'Klíč ' + s.krok.klic + ' leží v okně ' + w + ', takže se pro něj spočítají větší klíče a může být odpovědí.',
    (s, w) => 'Key ' + s.krok.klic + ' lies inside the window ' + w + ', so the keys larger than it are counted, and it may be the answer.'],
  'bez-okna': [(s, w) => 'Okno nic nevylučuje: i klíč ' + s.krok.klic + ' v něm ' + w + ' leží, takže se pro něj spočítají větší klíče.',
    (s, w) => 'The window rules nothing out: key ' + s.krok.klic + ' lies in it ' + w + ' too, so the keys larger than it are counted.'],
};

// An option: what its button says, the move it is the reason for (tah),
// whether it is the routine's, the misconception it shows, its facts.
function volba(tah, pravda, omyl, veta, fakta) {
  return { tah, pravda, omyl: (!pravda && omyl) || null, veta, fakta };
}
// The sentence #proc has for state `s` of answer `o`, as if its move were
// the one `zmena` makes; with the facts it claims, and `navic`.
// (A verdict taken for another has no window of its own yet when the
// key is the first weighed: no fact of a window then.)
function jako(s, o, zmena, navic) {
  const s2 = { ...s, ...zmena, krok: { ...s.krok, ...(zmena.krok || {}) } };
  const { id, fakta } = proc(s2, o);
  return { veta: () => t(id, s2, o), fakta: [...fakta.filter((f) => !('okno' in f) || f.okno), ...navic] };
}

// The options at state `x` of `st` (cteni.stavy of answer `o`), or null
// where nothing is asked.
function volby(st, x, o) {
  const s = st[x];
  if (!s || !s.krok) return null;
  if (s.druh === 'konec_kola') {
    return Object.entries(KOLO).map(([tah, f]) => {
      const { veta, fakta } = jako(s, o, { vysledek: tah, krok: { vysledek: tah } }, f(s.krok, o));
      return volba(tah, tah === s.krok.vysledek, OMYL[s.krok.vysledek + '>' + tah], veta, fakta);
    });
  }
  if (s.druh === 'kandidat') {
    const v = Object.entries(VERDIKT).map(([tah, f]) => {
      const { veta, fakta } = jako(s, o, { krok: { verdikt: tah } }, f(s.krok, o));
      return volba(tah, tah === s.krok.verdikt, OMYL[s.krok.verdikt + '>' + tah], veta, fakta);
    });
    // (Outside the window as it was before this key: with no window yet,
    // every key is in it, and that reason is not offered.)
    const pred = st[x - 1] && st[x - 1].okno;
    if (pred) {
      const { veta, fakta } = jako(s, o, { druh: 'mimo_okno', okno: pred }, []);
      v.push(volba('mimo_okno', false, null, veta, fakta));
    }
    return v;
  }
  if (s.druh === 'mimo_okno' && s.okno) {
    const { veta, fakta } = jako(s, o, {}, []);
    const uvnitr = [{ pozice: s.krok.pozice, klic: Number(s.krok.klic) }, { klic: Number(s.krok.klic), okno: s.okno, uvnitr: true }];
    return [volba('mimo_okno', true, null, veta, fakta),
      ...Object.entries(UVNITR).map(([omyl, vety]) => volba('kandidat', false, omyl,
        () => vety[jazyk() === 'en' ? 1 : 0](s, okno(s.okno, jazyk() === 'en')), uvnitr))];
  }
  return null;
}

// What #proc says before the reason once one was picked, and the hint
// while none is.
const VETY = {
  spravne: ['Správně. ', 'Right. '],
  spatne: ['To neplatí. Platí tohle: ', 'That does not hold. This does: '],
  vyzva: ['Proč? Vyber důvod, který pro tento stav platí.', 'Why? Pick the reason that holds for this state.'],
  'vyzva-cviceni': ['Proč to tak je? Vyber důvod u kódu rutiny.', 'Why is that so? Pick the reason by the routine\'s code.'],
  skore: [(a, z) => a + ' z ' + z, (a, z) => a + ' of ' + z],
};
const veta = (id, ...h) => {
  const x = VETY[id][jazyk() === 'en' ? 1 : 0];
  return typeof x === 'function' ? x(...h) : x;
};

export { volby, veta };
