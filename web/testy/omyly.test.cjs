// A wrong move held against the programs' misconceived variants
// (web/jadro/omyly.js), each variant run by the programs themselves
// (--omyl) on the example keys and on seeded ones, under every rule: a
// variant's own moves, fed as a learner's, are named at the first move
// where it leaves the routine; the routine's own moves never are; and
// random slipped exchanges are seldom taken for a misconception (the
// figures printed, of the other moves too).
// Usage: node --test omyly.test.cjs   (PRVKY_FAKTA, PRVKY_ROZDEL, PRVKY_PORADI:
//        web/sestaveni/fakta.cpp and both programs built for this machine)
'use strict';

const { test, before } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
const stranka = require('./stranka.cjs');

const PROGRAMY = { rozdel: process.env.PRVKY_ROZDEL, poradi: process.env.PRVKY_PORADI };
const PRAVIDLA = ['k', 'stred', 'prvni', 'median3', 'nahodny'];
let cteni, fakta, omyly;
before(async () => {
  cteni = await stranka.cteni();
  fakta = await stranka.fakta();
  omyly = await stranka.modul('omyly');
});

// n distinct keys from a small generator of the seed's own (xorshift32).
function klice(n, seed) {
  let x = seed >>> 0 || 1;
  const mnozina = new Set();
  while (mnozina.size < n) {
    x ^= x << 13; x >>>= 0; x ^= x >>> 17; x ^= x << 5; x >>>= 0;
    mnozina.add((x % (4 * n)) - 2 * n);
  }
  return [...mnozina];
}

// The states of the answer to k on `pole`, its first question, as
// `program` prints it with `argumenty` (a variant's too).
function stavy(slozka, program, pole, k, argumenty) {
  fs.writeFileSync(path.join(slozka, 'cisla.txt'), pole.join(' ') + '\n');
  const r = spawnSync(PROGRAMY[program], ['--kroky', '--pocet', String(pole.length), ...argumenty],
    { cwd: slozka, input: k + '\n-1\n', encoding: 'latin1' });
  assert.equal(r.status, 0, program + ' ' + argumenty.join(' ') + ': ' + (r.error || r.stderr));
  const ctenar = cteni.novyCtenar({ relistuje: program === 'rozdel', sKroky: true, drzet: Infinity });
  const [o] = ctenar.pridej(r.stdout).filter((u) => u.druh === 'odpoved').map((u) => u.odpoved);
  return cteni.stavy(o);
}

// Every answer of the table: each program, rule, key set and k, with the
// routine's states and each variant's.
function odpovedi() {
  const slozka = fs.mkdtempSync(path.join(os.tmpdir(), 'prvky-omyly-'));
  const r = [];
  try {
    const sady = [fakta.priklad.trim().split(/\s+/).map(Number), ...[3, 5, 8, 12].map((n) => klice(n, 1000 + n))];
    for (const [program, pravidla] of [['rozdel', PRAVIDLA], ['poradi', [null]]]) {
      for (const pravidlo of pravidla) {
        const volby = pravidlo ? ['--pivot', pravidlo, '--seed', '7'] : [];
        for (const pole of sady) {
          for (let k = 1; k <= pole.length; k++) {
            r.push({
              program, pravidlo, pole, k,
              rutina: stavy(slozka, program, pole, k, volby),
              varianty: fakta.programy[program].omyly.map(({ nazev }) => ({ nazev, stavy: stavy(slozka, program, pole, k, [...volby, '--omyl', nazev]) })),
            });
          }
        }
      }
    }
  } finally {
    fs.rmSync(slozka, { recursive: true, force: true });
  }
  return r;
}

const jeTah = (s) => s && ['vymena', 'konec_kola', 'kandidat', 'mimo_okno'].includes(s.druh);

test('a variant is named at its first move off the routine, the routine never, a slip seldom', (t) => {
  const vse = odpovedi();
  const nazvano = {}, odchylek = {};
  const chyby = [];
  for (const a of vse) {
    const kde = (x) => a.program + (a.pravidlo ? ' --pivot ' + a.pravidlo : '') + ' on ' + a.pole.join(' ') + ', k = ' + a.k + ', state ' + x;
    // The routine's own moves.
    a.rutina.forEach((s, x) => {
      if (jeTah(s) && omyly.diagnoza(a.rutina, x, omyly.krok(s), a.varianty).length) chyby.push(kde(x) + ': the routine\'s own move named');
    });
    // Each variant's first step off the routine, where it is a move (one
    // off at a round, which the page gives, no learner can make).
    for (const v of a.varianty) {
      const x = v.stavy.findIndex((s, i) => omyly.krok(s) !== omyly.krok(a.rutina[i] || {}));
      if (x < 0 || !jeTah(v.stavy[x]) || !jeTah(a.rutina[x])) continue;
      odchylek[v.nazev] = (odchylek[v.nazev] || 0) + 1;
      const jmena = omyly.diagnoza(a.rutina, x, omyly.krok(v.stavy[x]), a.varianty);
      if (!jmena.includes(v.nazev)) chyby.push(kde(x) + ': ' + v.nazev + ' not named, but ' + jmena.join(', '));
      // (Others named with it make the same move there: it shows them alike.)
      if (jmena.length === 1) nazvano[v.nazev] = (nazvano[v.nazev] || 0) + 1;
      for (const j of jmena) {
        const w = a.varianty.find((u) => u.nazev === j);
        if (omyly.krok(w.stavy[x]) !== omyly.krok(v.stavy[x])) chyby.push(kde(x) + ': ' + j + ' named, with another move');
      }
    }
  }
  assert.deepEqual(chyby.slice(0, 10), []);
  for (const { nazev } of [...fakta.programy.rozdel.omyly, ...fakta.programy.poradi.omyly]) {
    assert.ok(odchylek[nazev] > 0, nazev + ': no first move off the routine met');
    t.diagnostic(nazev + ': named at each of its ' + odchylek[nazev] + ' first moves off the routine, alone at ' + (nazvano[nazev] || 0));
  }

  // Random slips: at a move chosen at random, a wrong one of its kind (a
  // pair, a round's outcome, a verdict) chosen at random.
  let x32 = 2027;
  const nahodne = (n) => {
    x32 ^= x32 << 13; x32 >>>= 0; x32 ^= x32 >>> 17; x32 ^= x32 << 5; x32 >>>= 0;
    return x32 % n;
  };
  let pokusu = 0, omylem = 0;
  const druhy = {};
  while (pokusu < 3000) {
    const a = vse[nahodne(vse.length)];
    const tahy = a.rutina.map((s, x) => x).filter((x) => jeTah(a.rutina[x]));
    if (!tahy.length) continue;
    const x = tahy[nahodne(tahy.length)];
    const s = a.rutina[x];
    const moznosti = s.druh === 'vymena'
      ? a.pole.flatMap((_, i) => a.pole.map((__, j) => omyly.tahVymeny(i, j)))
      : s.druh === 'konec_kola' ? ['dal_vpravo', 'dal_vlevo', 'nalezeno', 'znovu'].map(omyly.tahKola)
        : ['mimo_okno', 'je_to_on', 'mensi', 'vetsi'].map(omyly.tahVerdiktu);
    const spatne = moznosti.filter((m) => m !== omyly.krok(s));
    pokusu += 1;
    druhy[s.druh] = druhy[s.druh] || [0, 0];
    druhy[s.druh][0] += 1;
    const j = omyly.diagnoza(a.rutina, x, spatne[nahodne(spatne.length)], a.varianty);
    if (j.length) {
      omylem += 1;
      druhy[s.druh][1] += 1;
    }
  }
  t.diagnostic('by kind (slips, named): ' + JSON.stringify(druhy));
  t.diagnostic(vse.length + ' answers; of ' + pokusu + ' random slips, ' + omylem + ' named a variant (' + (100 * omylem / pokusu).toFixed(1) + ' %)');
  // A slipped exchange is one pair of many, seldom a variant's: at most 5 %
  // of them are taken for one. (A round's outcome or a verdict is one of
  // four buttons, a slip on them a variant's one time in three or four
  // where the variant leaves the routine there: one such move alone cannot
  // tell a misconception from a slip.)
  const [vymen, vymenNazvano] = druhy.vymena;
  assert.ok(vymen >= 500 && vymenNazvano <= 0.05 * vymen, vymenNazvano + ' of ' + vymen + ' slipped exchanges named a variant');
});
