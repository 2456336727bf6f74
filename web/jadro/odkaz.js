// A link to the page as it stands (#odkaz): its parameters in one order,
// each left out where the page has its default (the README lists them).
import { fakta } from '../vygenerovano/fakta.js';

// Each parameter's name, and its value from the page's state `v`, or null
// to leave it out.
const PARAMETRY = [
  ['program', (v) => v.program],
  ['rezim', (v) => (v.rezim !== v.vychoziRezim ? v.rezim : null)],
  ['jazyk', (v) => (v.jazyk !== 'cs' ? v.jazyk : null)],
  ['klice', (v) => v.klice],
  ['kroky', (v) => (v.kroky ? null : '0')],
  ['pocet', (v) => (v.pocet !== String(fakta.pocet) ? v.pocet : null)],
  ['tvar', (v) => (v.tvar !== 'nahodne' ? v.tvar : null)],
  // (The question the worst order is made for.)
  ['k', (v) => (v.tvar === 'nejhorsi' && v.k ? v.k : null)],
  ['seed', (v) => v.seed],
  ['pivot', (v) => (v.pivot !== fakta.pravidla[0] ? v.pivot : null)],
  ['promitani', (v) => (v.promitani ? '1' : null)],
  // (Asking why first, where the mode's own default is otherwise.)
  ['proc', (v) => (v.proc === null || v.proc === v.vychoziProc ? null : v.proc ? '1' : '0')],
  // (The exercise's level, where it is not the learner's every move.)
  ['uroven', (v) => (v.uroven !== '3' ? v.uroven : null)],
  ['vstup', (v) => v.vstup || null],
  // (The question and step the player shows, where the input is there
  // to bring them back.)
  ['otazka', (v) => (v.vstup && v.otazka ? String(v.otazka) : null)],
  ['krok', (v) => (v.vstup && v.otazka ? String(v.krok) : null)],
];

// The page at `adresa` with the state `v`.
function adresaOdkazu(adresa, v) {
  const q = new URLSearchParams();
  for (const [nazev, hodnota] of PARAMETRY) {
    const h = hodnota(v);
    if (h !== null) q.set(nazev, h);
  }
  return adresa.split(/[?#]/)[0] + '?' + q.toString();
}

export { adresaOdkazu };
