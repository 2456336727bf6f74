// A wrong move held against the programs' misconceived variants
// (web/jadro/omyly.js), each variant run by the programs themselves
// (--omyl) on the example keys and on seeded ones, under every rule: a
// variant's own moves, fed as a learner's, are named at the first move
// where it leaves the routine, the routine's own moves never are; and a
// run's evidence names a variant its learner holds, and seldom one for
// random slips (the figures printed).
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
let vsechnyOdpovedi = null;
function odpovedi() {
  if (vsechnyOdpovedi) return vsechnyOdpovedi;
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
  return (vsechnyOdpovedi = r);
}

const jeTah = (s) => s && ['vymena', 'konec_kola', 'kandidat', 'mimo_okno'].includes(s.druh);
// Each variant's first step off the routine in answer `a`, where it is a
// move (one off at a round, which the page gives, no learner can make).
const odchylka = (a, v) => {
  const x = v.stavy.findIndex((s, i) => omyly.krok(s) !== omyly.krok(a.rutina[i] || {}));
  return x >= 0 && jeTah(v.stavy[x]) && jeTah(a.rutina[x]) ? x : -1;
};

// A small generator of the tests' own (xorshift32).
function nahodna(seed) {
  let x = seed;
  return (n) => {
    x ^= x << 13; x >>>= 0; x ^= x >>> 17; x ^= x << 5; x >>>= 0;
    return x % n;
  };
}

test('a variant shows at its first move off the routine, the routine\'s own moves never', (t) => {
  const vse = odpovedi();
  const odchylek = {}, sam = {};
  const chyby = [];
  for (const a of vse) {
    const kde = (x) => a.program + (a.pravidlo ? ' --pivot ' + a.pravidlo : '') + ' on ' + a.pole.join(' ') + ', k = ' + a.k + ', state ' + x;
    a.rutina.forEach((s, x) => {
      const d = omyly.diagnoza(a.rutina, x, omyly.krok(s), a.varianty);
      if (jeTah(s) && d.ukazuje.length + d.jinak.length) chyby.push(kde(x) + ': the routine\'s own move held against a variant');
    });
    for (const v of a.varianty) {
      const x = odchylka(a, v);
      if (x < 0) continue;
      odchylek[v.nazev] = (odchylek[v.nazev] || 0) + 1;
      const { ukazuje, jinak } = omyly.diagnoza(a.rutina, x, omyly.krok(v.stavy[x]), a.varianty);
      if (!ukazuje.includes(v.nazev)) chyby.push(kde(x) + ': ' + v.nazev + ' not shown, but ' + ukazuje.join(', '));
      if (ukazuje.length === 1) sam[v.nazev] = (sam[v.nazev] || 0) + 1;
      // (Others shown with it make the same move there; those that make
      // another are told apart.)
      for (const w of a.varianty) {
        const stejne = omyly.krok(w.stavy[x] || {}) === omyly.krok(v.stavy[x]);
        if (ukazuje.includes(w.nazev) !== (stejne && ukazuje.includes(w.nazev))) chyby.push(kde(x) + ': ' + w.nazev + ' shown, with another move');
        if (jinak.includes(w.nazev) && stejne) chyby.push(kde(x) + ': ' + w.nazev + ' makes that move, but is told apart');
      }
    }
  }
  assert.deepEqual(chyby.slice(0, 10), []);
  for (const { nazev } of [...fakta.programy.rozdel.omyly, ...fakta.programy.poradi.omyly]) {
    assert.ok(odchylek[nazev] > 0, nazev + ': no first move off the routine met');
    t.diagnostic(nazev + ': shown at each of its ' + odchylek[nazev] + ' first moves off the routine, alone at ' + (sam[nazev] || 0));
  }
});

// A run's evidence: a learner who holds a variant's idea, making its
// first move off the routine in answer after answer of a run, has it named
// by the third such move (by the first, at an exchange among many keys);
// one who slips at random, at a move chosen at random, a wrong one of its
// kind chosen at random, in runs of 20 slips, has a variant named at no
// more than 5 % of the slips (the figures printed).
test('a run names a variant its learner holds, and seldom one for slips', (t) => {
  const vse = odpovedi();
  const behy = {};
  for (const a of vse) (behy[a.program + ' ' + a.pravidlo] = behy[a.program + ' ' + a.pravidlo] || []).push(a);
  const nejpozdeji = {};
  for (const [beh, odp] of Object.entries(behy)) {
    for (const { nazev } of odp[0].varianty) {
      const e = omyly.novaEvidence();
      let tahu = 0;
      for (const a of odp) {
        const v = a.varianty.find((w) => w.nazev === nazev);
        const x = odchylka(a, v);
        if (x < 0) continue;
        tahu += 1;
        if (e.zapis(omyly.diagnoza(a.rutina, x, omyly.krok(v.stavy[x]), a.varianty), omyly.moznosti(a.rutina[x], a.pole.length)).includes(nazev)) break;
        assert.ok(tahu < 3, beh + ': ' + nazev + ' not named after ' + tahu + ' of its moves');
      }
      nejpozdeji[nazev] = Math.max(nejpozdeji[nazev] || 0, tahu);
    }
  }
  t.diagnostic('the most of its moves a variant took to be named, in a run: ' + JSON.stringify(nejpozdeji));
  // (A wrong button tried again and again at the one move asked counts
  // once: it is one move of the learner's, not three.)
  const e = omyly.novaEvidence();
  const d = { ukazuje: ['zla-strana'], jinak: [] };
  for (let i = 0; i < 3; i++) assert.deepEqual(e.zapis(d, 3, '1:4'), [], 'the same move asked, try ' + (i + 1));
  assert.deepEqual([e.zapis(d, 3, '2:4'), e.zapis(d, 3, '3:4')], [[], ['zla-strana']], 'three moves asked, named at the third');

  const nahodne = nahodna(2027);
  const druhy = {};
  let pokusu = 0, omylem = 0;
  const vsechny = Object.values(behy);
  while (pokusu < 4000) {
    const odp = vsechny[nahodne(vsechny.length)];
    const e = omyly.novaEvidence();
    for (let i = 0; i < 20; i++) {
      const a = odp[nahodne(odp.length)];
      const tahy = a.rutina.map((s, x) => x).filter((x) => jeTah(a.rutina[x]));
      if (!tahy.length) continue;
      const x = tahy[nahodne(tahy.length)];
      const s = a.rutina[x];
      const moznosti = s.druh === 'vymena'
        ? a.pole.flatMap((_, p) => a.pole.map((__, q) => omyly.tahVymeny(p, q)))
        : s.druh === 'konec_kola' ? ['dal_vpravo', 'dal_vlevo', 'nalezeno', 'znovu'].map(omyly.tahKola)
          : ['mimo_okno', 'je_to_on', 'mensi', 'vetsi'].map(omyly.tahVerdiktu);
      const spatne = [...new Set(moznosti)].filter((m) => m !== omyly.krok(s));
      pokusu += 1;
      druhy[s.druh] = druhy[s.druh] || [0, 0];
      druhy[s.druh][0] += 1;
      if (e.zapis(omyly.diagnoza(a.rutina, x, spatne[nahodne(spatne.length)], a.varianty), omyly.moznosti(s, a.pole.length)).length) {
        omylem += 1;
        druhy[s.druh][1] += 1;
      }
    }
  }
  t.diagnostic(vse.length + ' answers; of ' + pokusu + ' random slips, ' + omylem + ' named a variant (' + (100 * omylem / pokusu).toFixed(1)
    + ' %); by kind (slips, named): ' + JSON.stringify(druhy));
  assert.ok(omylem <= 0.05 * pokusu, omylem + ' of ' + pokusu + ' random slips named a variant');
});
