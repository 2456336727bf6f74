// The key file's text, as the editor meets it: what in it the program
// reads as no number, keys made for a lesson from a seed (and what is a
// seed), and the text the editor was left with, kept in the browser. No DOM.
import { fakta } from '../vygenerovano/fakta.js';


// The kinds of character in `text` that look like white space, digits or
// a minus but that the program reads as no number, or that it reads as
// no number at all: [Czech, English, what it is], once each.
function podezrele(text) {
  const podezrele = [];
  for (const z of new Set(text)) {
    const c = z.codePointAt(0);
    if (c === 0xa0 || (c >= 0x2000 && c <= 0x200b) || c === 0x202f || c === 0x205f || c === 0x3000 || c === 0xfeff) {
      podezrele.push(['neobvyklá mezera', 'an unusual space', ' (U+' + c.toString(16).toUpperCase().padStart(4, '0') + ')']);
    } else if (c >= 0xff10 && c <= 0xff19) {
      podezrele.push(['číslice plné šířky', 'a full-width digit', ' (' + z + ')']);
    } else if (c === 0x2212 || c === 0x2013 || c === 0xff0d) {
      podezrele.push(['znak podobný minusu', 'a character like a minus', ' (' + z + ')']);
    } else if (z === ',') {
      podezrele.push(['čárky', 'commas', '']);
    } else if (!/[0-9+\- \t-\r]/.test(z)) {
      // (The program reads digits, signs and spaces, \t to \r among them.)
      podezrele.push(['znak', 'the character', ' ' + JSON.stringify(z)]);
    }
  }
  return podezrele;
}

// `n` distinct keys from od..po, in the order `tvar` asks, drawn from
// `seed` (the same seed, the same keys); null when the range is short.
function vygeneruj(n, tvar, seed, od = fakta.nejmensi, po = fakta.nejvetsi) {
  if (!(po - od + 1 >= n)) return null;
  let stav = seed >>> 0;
  // (mulberry32: a small generator whose sequence a seed fixes.)
  const nahoda = () => {
    stav = (stav + 0x6d2b79f5) >>> 0;
    let x = Math.imul(stav ^ (stav >>> 15), 1 | stav);
    x ^= x + Math.imul(x ^ (x >>> 7), 61 | x);
    return ((x ^ (x >>> 14)) >>> 0) / 4294967296;
  };
  const vybrane = new Set();
  while (vybrane.size < n) vybrane.add(od + Math.floor(nahoda() * (po - od + 1)));
  const r = [...vybrane];
  if (tvar === 'vzestupne') r.sort((a, b) => a - b);
  if (tvar === 'sestupne') r.sort((a, b) => b - a);
  return r;
}

// The editor's text kept with the number of keys it was left with (a
// restored file of other than ten keys would be refused without it):
// { text, pocet } or null, pocet null when none was kept; and keeping
// them (pocet null: the text alone). (No storage, as in a private window
// or a page from a disk in some browsers: nothing is kept.)
function ulozene() {
  try {
    const text = localStorage.getItem('prvky-klice');
    return text === null ? null : { text, pocet: localStorage.getItem('prvky-pocet') };
  } catch {
    return null;
  }
}
function uloz(text, pocet) {
  try {
    localStorage.setItem('prvky-klice', text);
    if (pocet !== null) localStorage.setItem('prvky-pocet', String(pocet));
  } catch {
    // (Nowhere to keep them.)
  }
}

// The seed a field's text is, or null where it is none the programs take.
const seminko = (text) => {
  const s = Number(text);
  return Number.isInteger(s) && s >= fakta.seminko.od && s <= fakta.seminko.do ? s : null;
};

export { podezrele, vygeneruj, ulozene, uloz, seminko };
