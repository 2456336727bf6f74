// What #proc and #popis-kroku say of a step, held against the programs
// themselves: every fact their sentences claim (data-fakta, texty.js)
// checked against the array the programs listed, on every step of
// thousands of sessions of both programs built for this machine (every
// pivot rule, 1 to 64 keys, random and sorted keys, every k and two with no
// answer). The answer itself is known here from the keys, not from what
// the program printed.
// Usage: node --test tvrzeni.test.cjs
//   (PRVKY_ROZDEL, PRVKY_PORADI: the programs; PRVKY_FAKTA: web/sestaveni/fakta.cpp's)
'use strict';

const { test, before } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
let cteni, volby;
before(async () => {
  cteni = await require('./stranka.cjs').cteni();
  ({ volby } = await require('./stranka.cjs').modul('volby'));
});
const { plati, texty } = require('./tvrzeni.cjs');

const PROGRAMY = { rozdel: process.env.PRVKY_ROZDEL, poradi: process.env.PRVKY_PORADI };

// Keys of a session: n distinct ones, from a small generator of its own
// (xorshift32), in the order `tvar` asks for.
function klice(n, seed, tvar) {
  let x = seed >>> 0 || 1;
  const dalsi = () => {
    x ^= x << 13; x >>>= 0; x ^= x >>> 17; x ^= x << 5; x >>>= 0;
    return x;
  };
  // (Some sets from a narrow range, some from the whole 16 bits.)
  const rozsah = seed % 3 === 0 ? 65536 : 4 * n;
  const mnozina = new Set();
  while (mnozina.size < n) mnozina.add((dalsi() % rozsah) - (rozsah === 65536 ? 32768 : 0));
  const k = [...mnozina];
  if (tvar === 'vzestupne') k.sort((a, b) => a - b);
  if (tvar === 'sestupne') k.sort((a, b) => b - a);
  return k;
}

test('every fact #proc and the step\'s own sentence state holds, and of the reasons offered at a decision exactly one, #proc\'s, on every step of thousands of sessions', async (t) => {
  const { proc, t: veta, popisKroku, faktaKroku } = await texty();
  const slozka = fs.mkdtempSync(path.join(os.tmpdir(), 'prvky-tvrzeni-'));
  const chyby = [];
  const videno = {};
  const vid = (co) => { videno[co] = (videno[co] || 0) + 1; };
  let sezeni = 0, kroku = 0, faktu = 0, rozhodnuti = 0;
  try {
    const behy = [...['k', 'stred', 'prvni', 'median3', 'nahodny', 'mediany'].map((pivot) => ['rozdel', pivot]), ['poradi', null]];
    for (const [program, pivot] of behy) {
      for (let n = 1; n <= 64; n++) {
        for (const [x, tvar] of ['nahodne', 'nahodne', 'nahodne', 'nahodne', 'vzestupne', 'sestupne'].entries()) {
          const seed = n * 1000 + x * 7 + (pivot || '').length;
          const pole = klice(n, seed, tvar);
          fs.writeFileSync(path.join(slozka, 'cisla.txt'), pole.join(' ') + '\n');
          const argumenty = ['--kroky', '--pocet', String(n), ...(pivot ? ['--pivot', pivot, '--seed', String(seed)] : [])];
          // (Every k and two with no answer, in an order of the seed's: the
          // first one meets the keys as they were made, sorted or not.)
          const otazky = klice(n + 2, seed, 'nahodne').map((x, i) => [x, i]).sort((p, q) => p[0] - q[0]).map(([, i]) => i);
          const r = spawnSync(PROGRAMY[program], argumenty, { cwd: slozka, input: otazky.join('\n') + '\n-1\n', encoding: 'latin1', maxBuffer: 1 << 28 });
          assert.equal(r.status, 0, program + ' ' + argumenty.join(' ') + ': ' + (r.error || r.stderr));
          sezeni += 1;
          const serazene = [...pole].sort((a, b) => b - a);
          const ctenar = cteni.novyCtenar({ relistuje: program === 'rozdel', sKroky: true, drzet: Infinity });
          const odpovedi = ctenar.pridej(r.stdout).filter((u) => u.druh === 'odpoved').map((u) => u.odpoved);
          assert.equal(odpovedi.length, otazky.length, 'every question answered');
          for (const o of odpovedi) {
            const odpoved = o.k >= 1 && o.k <= n ? serazene[o.k - 1] : null;
            const st = cteni.stavy(o);
            const cisla = new Map();
            const jakoCisla = (poradi) => cisla.get(poradi) || cisla.set(poradi, poradi.map(Number)).get(poradi);
            st.forEach((s, i) => {
              const { id, fakta } = proc(s, o);
              kroku += 1;
              vid(id);
              if (s.druh === 'konec_kola' && s.krok.i === s.krok.j) vid('i = j');
              if (s.druh === 'konec_kola') vid(s.krok.vysledek);
              if (s.druh === 'kandidat' && s.okno && (s.okno[0] < -32768 || s.okno[1] > 32767)) vid('a window without a bound');
              if (s.druh === 'kandidat' && s.krok.aspon) vid('aspon');
              assert.ok(veta(id, s, o).length > 20, id + ': a sentence');
              // (#proc's sentence, then the step's own.)
              for (const [f, jaka] of [...fakta.map((f) => [f, null]), ...faktaKroku(s, o).map((f) => [f, 'krok'])]) {
                faktu += 1;
                const pred = f.pred ? st[i - 1].poradi : s.poradi;
                const vysledek = plati(f, jakoCisla(pred), odpoved);
                const kdo = jaka ? 'krok-' + s.druh : id;
                if (vysledek !== true && chyby.filter((x) => x.startsWith(kdo + ': ')).length < 2) {
                  chyby.push(kdo + ': ' + program + (pivot ? ' --pivot ' + pivot + ' --seed ' + seed : '') + ' on ' + pole.join(' ')
                    + ', k = ' + o.k + ', step ' + i + ' (' + (s.krok ? s.krok.text || s.druh : s.druh) + '): "'
                    + (jaka ? popisKroku(s, o) : veta(id, s, o)) + '" claims ' + JSON.stringify(f) + ', but ' + vysledek);
                }
                if (vysledek !== true) vid('false');
                if ('kolem' in f && f.aspon > 0) vid('kolem');
              }
              // (The reasons offered: exactly one holds, the one for the
              // move the line printed, and it claims what #proc does.)
              const v = volby(st, i, o);
              if (!v) return;
              rozhodnuti += 1;
              const plat = v.map((x) => x.fakta.map((f) => plati(f, jakoCisla(f.pred ? st[i - 1].poradi : s.poradi), odpoved, { krok: s.krok, k: o.k }))
                .find((r) => r !== true) || true);
              const kde = program + (pivot ? ' --pivot ' + pivot + ' --seed ' + seed : '') + ' on ' + pole.join(' ') + ', k = ' + o.k + ', step ' + i;
              const pravych = v.filter((x, y) => plat[y] === true);
              vid('volby-' + s.druh + ':' + v.length);
              for (const x of v) if (x.omyl) vid('omyl ' + x.omyl);
              const spatne = pravych.length !== 1 || !pravych[0].pravda || v.filter((x) => x.pravda).length !== 1
                || !fakta.every((f) => pravych[0].fakta.some((g) => JSON.stringify(g) === JSON.stringify(f)));
              if (spatne && chyby.filter((x) => x.startsWith('volby-' + s.druh)).length < 3) {
                chyby.push('volby-' + s.druh + ': ' + kde + ': ' + v.map((x, y) => x.tah + (x.pravda ? ' (the routine\'s)' : '') + ': "' + x.veta() + '" '
                  + (plat[y] === true ? 'holds' : 'does not: ' + plat[y])).join('; '));
              }
            });
          }
        }
      }
    }
  } finally {
    fs.rmSync(slozka, { recursive: true, force: true });
  }
  t.diagnostic(sezeni + ' sessions, ' + kroku + ' steps, ' + faktu + ' facts checked, ' + rozhodnuti + ' decisions with reasons offered');
  assert.deepEqual(chyby, [], (videno.false || 0) + ' facts false');
  // (Each kind of step and every hard case met, so that the facts of each
  // were tried.)
  for (const co of ['proc-pred', 'proc-usek', 'proc-vymena', 'proc-vymena-sebe', 'proc-konec_kola', 'proc-mimo_okno',
    'proc-mediany', 'kolem', 'proc-kandidat:je_to_on', 'proc-kandidat:mensi', 'proc-kandidat:vetsi', 'proc-navrat', 'proc-bez_odpovedi',
    'i = j', 'znovu', 'a window without a bound', 'aspon', 'volby-konec_kola:4', 'volby-kandidat:3', 'volby-kandidat:4',
    'volby-mimo_okno:3', 'omyl zla-strana', 'omyl prohozene', 'omyl mimo-pocita', 'omyl bez-okna']) {
    assert.ok(videno[co] > 0, co + ' met');
  }
  assert.ok(sezeni >= 2000, sezeni + ' sessions');
});
