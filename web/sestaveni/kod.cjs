// The selection routines' own code for the page's code panel, taken from
// their headers as they stand, with the line of each call to the listener
// (common/kroky.h) that prints a step: the page lights that line at the
// step. A call it cannot place, once and only once, stops the build.
// Usage: node kod.cjs FAKTA.js ROZDEL.h PORADI.h > zdrojak.js
//        (or, from node: require('./kod.cjs').vyber(text, nazev, formy))
'use strict';

const fs = require('fs');

// The summary's line, a routine's return: `navrat` when there is an
// answer and `bez_odpovedi` (return -1) when there is none. (The state
// before the first step is the routine's first line.) And a step the
// pivot's rule tells from inside its call (common/pivot.h), on the
// routine's line of that call: the choice of a pivot by medians.
const NAVRATY = {
  rozdel_po_krocich: { navrat: ['return k;'], bez_odpovedi: ['return -1;'], mediany: ['pivot.pozice('] },
  k_max_po_krocich: { navrat: ['return i;'], bez_odpovedi: ['return -1;'] },
};

// Which line makes each kind of step, named as the listener's table of
// step forms names them (`formy`, from common/kroky.h through fakta.js;
// cteni.js names a state's line the same way): the line of the form's call
// to the listener, `kroky.KIND(`, in the routine `kod` (a form whose call
// it does not make is the other routine's). Where the routine hands a
// form's variant to the call as a value (`verdikt::mensi`), each variant
// is a line of its own, the call with its value; where the listener works
// the variant out (which way a round's end goes on), the variants share
// the call's line.
function kdeKroky(formy, kod) {
  const vKodu = (co) => kod.some((r) => co.every((c) => r.includes(c)));
  const kroky = {};
  for (const { nazev } of formy) {
    const [druh, varianta] = nazev.split(':');
    const volani = 'kroky.' + druh + '(';
    if (!vKodu([volani])) continue;
    const hodnotou = varianta && formy.some((f) => f.nazev.startsWith(druh + ':') && vKodu([volani, '::' + f.nazev.split(':')[1]]));
    if (hodnotou) kroky[nazev] = [volani, '::' + varianta];
    else kroky[druh] = [volani];
  }
  return kroky;
}

// The routines' comments in Czech, line for line, for a Czech class: the
// code stays the header's own, and only what follows a line's `//` is
// shown in Czech. A comment with no Czech here, or Czech for a comment no
// longer there, stops the build, so the two never drift apart.
const CESKY = {
  '[0, min) holds only keys larger than the answer, (max, n) only smaller':
    '[0, min) drží jen klíče větší než odpověď, (max, n) jen menší',
  'ones, and position k lies in [min, max]: the answer is there.': 'a pozice k leží v [min, max]: tam je odpověď.',
  '[min, i) holds no key smaller than klic and (j, max] no key larger.':
    'V [min, i) není klíč menší než klic a v (j, max] žádný větší.',
  'Each scan stops at klic itself (which is in the range, whatever the':
    'Každé hledání se zastaví na klic samém (ten je v úseku, ať je pravidlo',
  'rule) or at a key an earlier exchange put in its way, so neither':
    'jakékoli), nebo na klíči, který mu do cesty dala dřívější výměna, takže',
  'leaves [min, max].': 'žádné neopustí [min, max].',
  'The keys only move, so the key test is no concern here.': 'Klíče se jen přesouvají: zda klíč v poli už je, se tu nezkoumá.',
  'Both scans have passed k when the answer stands between them;': 'Obě hledání minula k, když mezi nimi stojí odpověď;',
  'neither, when they met at k without crossing: the range stays.': 'žádné, když se potkala na k a neminula se: úsek zůstává.',
  'The answer lies strictly between min and max. Both start outside the':
    'Odpověď leží mezi min a max, ne na nich. Obě začínají mimo',
  'range of thodnota, so every key is a candidate at first.': 'rozsah thodnota, takže zprvu připadá v úvahu každý klíč.',
  'citac: 1 + the number of larger keys, counted until it passes k.': 'citac: 1 + počet větších klíčů, počítaný, dokud nepřeroste k.',
  'It passes k only as it grows, unless k < 1: then it has passed': 'Přeroste ho jen tím, že roste, leda je k < 1: pak je za ním',
  'before anything is counted, and the first comparison is the last.': 'dřív, než se cokoli spočítá, a první porovnání je poslední.',
  'the answer is smaller': 'odpověď je menší',
  'the answer is larger': 'odpověď je větší',
};

// Where a line's comment starts (its `//` outside a string or a character),
// or -1.
function komentar(r) {
  let uvozovka = null;
  for (let i = 0; i < r.length; i++) {
    const z = r[i];
    if (uvozovka) {
      if (z === '\\') i++;
      else if (z === uvozovka) uvozovka = null;
    } else if (z === '"' || z === "'") uvozovka = z;
    else if (z === '/' && r[i + 1] === '/') return i;
  }
  return -1;
}

// The lines with their comments in Czech; `pouzite` gathers what was used.
function cesky(radky, pouzite) {
  return radky.map((r) => {
    const z = komentar(r);
    if (z < 0) return r;
    const text = r.slice(z + 2).trim();
    if (!Object.hasOwn(CESKY, text)) chyba('the comment "' + text + '" has no Czech in kod.cjs');
    pouzite.add(text);
    return r.slice(0, z) + '// ' + CESKY[text];
  });
}

function chyba(zprava) {
  const e = new Error('kod.cjs: ' + zprava);
  e.kod = true;
  throw e;
}

// The line of the brace that closes the one opened on line `z`.
function zavorka(radky, z) {
  let hloubka = 0;
  for (let i = z; i < radky.length; i++) {
    for (const znak of radky[i].replace(/\/\/.*$/, '').replace(/'.'|"(\\.|[^"])*"/g, '')) {
      if (znak === '{') hloubka++;
      else if (znak === '}' && --hloubka === 0) return i;
    }
  }
  chyba('a routine on line ' + (z + 1) + ' does not close');
}

// The routine `nazev` in the header's `text`: its lines from the one that
// opens it to its closing brace, and the line of each step of the forms
// `formy`.
function vyber(text, nazev, formy, omyly = []) {
  const radky = text.split('\n');
  // (Where the routine has a shorter overload that calls it, the longer.)
  let zacatek = -1, konec = -1;
  radky.forEach((r, z) => {
    if (!r.includes(' ' + nazev + '(') || !r.includes('K &kroky') || !r.trimEnd().endsWith('{')) return;
    const k = zavorka(radky, z);
    if (k - z > konec - zacatek) [zacatek, konec] = [z, k];
  });
  if (zacatek < 0) chyba('no routine ' + nazev + ' taking a listener');
  const kod = radky.slice(zacatek, konec + 1);
  const kroky = { pred: 0 };
  for (const [druh, znaky] of Object.entries({ ...kdeKroky(formy, kod), ...NAVRATY[nazev] })) {
    const kde = [];
    kod.forEach((r, i) => { if (!/^\s*\/\//.test(r) && znaky.every((z) => r.includes(z))) kde.push(i); });
    if (kde.length !== 1) {
      chyba(nazev + ': the call ' + znaky.join(' … ') + ' is on ' + (kde.length ? kde.length + ' lines' : 'no line')
        + ', not on one');
    }
    kroky[druh] = kde[0];
  }
  // (A line that only tells the listener is dimmed; a comparison told in a
  // condition is the algorithm's own.)
  const naslouchac = kod.map((r, i) => (/^\s*kroky\.\w+\(/.test(r) ? i : -1)).filter((i) => i >= 0);
  // The line each misconceived variant differs at (fakta.js's omyly): the
  // one line that is, trimmed, what the variants' table quotes.
  const kdeOmyly = {};
  for (const o of omyly) {
    const kde = kod.flatMap((r, i) => (r.trim() === o.radek ? [i] : []));
    if (kde.length !== 1) chyba(nazev + ': the line of the variant ' + o.nazev + ', "' + o.radek + '", is ' + kde.length + ' lines, not one');
    kdeOmyly[o.nazev] = kde[0];
  }
  return { radky: kod, kroky, naslouchac, omyly: kdeOmyly };
}

// Both routines for the page, each with its lines in Czech as well; every
// step form but the summary's is the call of one of them.
function obe(rozdel, poradi, formy, omyly = { rozdel: [], poradi: [] }) {
  const pouzite = new Set();
  const kod = {
    rozdel: vyber(rozdel, 'rozdel_po_krocich', formy, omyly.rozdel),
    poradi: vyber(poradi, 'k_max_po_krocich', formy, omyly.poradi),
  };
  for (const { nazev } of formy) {
    const druh = nazev.split(':')[0];
    const v = Object.values(kod).filter((k) => Object.keys(k.kroky).some((x) => x.split(':')[0] === druh)).length;
    if (druh !== 'souhrn' && v !== 1) chyba('the call kroky.' + druh + '( is on ' + (v ? 'both routines\' lines' : 'no line') + ', not on one');
  }
  for (const k of Object.values(kod)) k.cesky = cesky(k.radky, pouzite);
  const navic = Object.keys(CESKY).filter((t) => !pouzite.has(t));
  if (navic.length) chyba('Czech for no comment in the routines: "' + navic.join('", "') + '"');
  return kod;
}

// The page's fakta.js as the build made it (a module of one export, of
// data alone).
function fakta(soubor) {
  const text = fs.readFileSync(soubor, 'utf8').replace(/^export const fakta =/m, 'fakta =');
  return require('vm').runInNewContext(text + '\nfakta;', {});
}

if (require.main === module) {
  const [faktaJs, rozdelH, poradiH] = process.argv.slice(2);
  try {
    const f = fakta(faktaJs);
    const omyly = { rozdel: f.programy.rozdel.omyly, poradi: f.programy.poradi.omyly };
    const kod = obe(fs.readFileSync(rozdelH, 'utf8'), fs.readFileSync(poradiH, 'utf8'), f.formy, omyly);
    process.stdout.write('// The routines\' code, from rozdel/rozdel.h and poradi/poradi.h (web/sestaveni/kod.cjs).\n'
      + 'export const zdrojak = ' + JSON.stringify(kod, null, 1) + ';\n');
  } catch (e) {
    if (!e.kod) throw e;
    console.error(e.message);
    process.exit(1);
  }
}

module.exports = { vyber, obe };
