// A fact of #proc's data-fakta (the README lists their kinds) against the
// array it is about: for the claims test (tvrzeni.test.cjs) and the
// browser's (prohlizec.cjs); and the page's texts, loaded as the page has
// them, for the node tests of what they say.
'use strict';

const stranka = require('./stranka.cjs');

// Fact `f` of a state, against `pole` (the array it is about, numbers),
// `odpoved` (the answer, or null), and `stav`: the step's record as its
// line printed it (krok) and the question's k, for a fact of a value the
// line printed against the position the answer is sought at: true, or
// why not.
function plati(f, pole, odpoved, stav = null) {
  const usek = (a, b) => pole.slice(Math.max(a, 0), Math.min(b, pole.length - 1) + 1);
  const v = (podminka, proc) => (podminka ? true : proc);
  if ('vetsi_nez' in f) return v(usek(f.od, f.do).every((x) => x > f.vetsi_nez), 'a key there is not larger');
  if ('mensi_nez' in f) return v(usek(f.od, f.do).every((x) => x < f.mensi_nez), 'a key there is not smaller');
  if ('nejvyse' in f) return v(usek(f.od, f.do).every((x) => x <= f.nejvyse), 'a key there is larger');
  if ('nejmene' in f) return v(usek(f.od, f.do).every((x) => x >= f.nejmene), 'a key there is smaller');
  if ('obsahuje' in f) return v(usek(f.od, f.do).includes(f.obsahuje), 'the key is not there');
  if ('pozice' in f) return v(pole[f.pozice] === f.klic, 'position ' + f.pozice + ' holds ' + pole[f.pozice]);
  if ('vetsich' in f) {
    const vetsich = pole.filter((x) => x > f.klic).length;
    return v(f.aspon ? vetsich >= f.vetsich : vetsich === f.vetsich, vetsich + ' keys are larger');
  }
  if ('okno' in f) return v((f.okno[0] < f.klic && f.klic < f.okno[1]) === f.uvnitr, 'inside the window: ' + !f.uvnitr);
  if ('odpoved' in f) return v(f.odpoved === odpoved, 'the answer is ' + odpoved);
  if ('kolem' in f) {
    const r = usek(f.od, f.do);
    const vetsich = r.filter((x) => x > f.kolem).length, mensich = r.filter((x) => x < f.kolem).length;
    return v(vetsich >= f.aspon && mensich >= f.aspon, vetsich + ' keys of the range are larger, ' + mensich + ' smaller');
  }
  if ('sken' in f) {
    if (!stav || !stav.krok || stav.krok[f.sken] !== f.na) return 'the step has ' + f.sken + ' = ' + (stav && stav.krok && stav.krok[f.sken]);
    if (f.cil !== stav.k - 1) return 'the answer is sought at position ' + (stav.k - 1);
    const rozdil = f.na - f.cil;
    return v(f.je === '<' ? rozdil < 0 : f.je === '>' ? rozdil > 0 : f.je === '=' && rozdil === 0, f.sken + ' = ' + f.na + ' is not ' + f.je + ' ' + f.cil);
  }
  return 'a fact of no known kind';
}

// The page's texts, as the page has them: web/jadro/texty.js, with what
// fakta.cpp (PRVKY_FAKTA) tells the page.
// (A promise.)
const texty = () => stranka.modul('texty');

module.exports = { plati, texty };
