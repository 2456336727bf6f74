// The selection routines' own code for the page's code panel, taken from
// their headers as they stand, with the line of each call to the listener
// (common/kroky.h) that prints a step: the page lights that line at the
// step. A call it cannot place, once and only once, stops the build.
// Usage: node kod.cjs ROZDEL.h PORADI.h > zdrojak.js
//        (or, from node: require('./kod.cjs').vyber(text, nazev))
'use strict';

const fs = require('fs');

// Which line makes each kind of step, as cteni.js names the kinds: a line
// holding every string of its list. `pred`, the state before the first
// step, is the routine's first line; the summary is its return, `navrat`
// when there is an answer and `bez_odpovedi` (return -1) when there is none.
const KROKY = {
  rozdel_po_krocich: {
    usek: ['kroky.usek('],
    vymena: ['kroky.vymena('],
    konec_kola: ['kroky.konec_kola('],
    navrat: ['return k;'],
    bez_odpovedi: ['return -1;'],
  },
  k_max_po_krocich: {
    mimo_okno: ['kroky.mimo_okno('],
    'kandidat:je_to_on': ['kroky.kandidat(', 'verdikt::je_to_on'],
    'kandidat:mensi': ['kroky.kandidat(', 'verdikt::mensi'],
    'kandidat:vetsi': ['kroky.kandidat(', 'verdikt::vetsi'],
    navrat: ['return i;'],
    bez_odpovedi: ['return -1;'],
  },
};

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
// opens it to its closing brace, and the line of each step.
function vyber(text, nazev) {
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
  for (const [druh, znaky] of Object.entries(KROKY[nazev])) {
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
  return { radky: kod, kroky, naslouchac };
}

if (require.main === module) {
  const [rozdelH, poradiH] = process.argv.slice(2);
  try {
    const kod = {
      rozdel: vyber(fs.readFileSync(rozdelH, 'utf8'), 'rozdel_po_krocich'),
      poradi: vyber(fs.readFileSync(poradiH, 'utf8'), 'k_max_po_krocich'),
    };
    process.stdout.write('// The routines\' code, from rozdel/rozdel.h and poradi/poradi.h (web/kod.cjs).\n'
      + '(window.stranka = window.stranka || {}).zdrojak = ' + JSON.stringify(kod, null, 1) + ';\n');
  } catch (e) {
    if (!e.kod) throw e;
    console.error(e.message);
    process.exit(1);
  }
}

module.exports = { vyber };
