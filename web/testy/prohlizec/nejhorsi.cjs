// The worst case: the key editor's worst order for rozdel, made by the
// program itself (--nejhorsi), and the median of medians (--pivot mediany)
// in the player and the exercise, each against the native programs.
'use strict';

const assert = require('node:assert/strict');
const {
  SMAZANI, vsude, otevri, zavri, naLinuxu, spust, cekej, vystup, krokujOdpoved, odpovediVeVystupu, poslednikroky, axe
} = require('./spolecne.cjs');

// What the editor and its hint hold, and the seed the worst order was
// made with.
const editor = (s) => s.eval(() => ({
  klice: document.getElementById('klice').value, tvar: document.getElementById('tvar').value,
  k: document.getElementById('nejhorsi-k').value, skryto: document.getElementById('volba-nejhorsiho').hidden,
  varovani: document.getElementById('varovani-klicu').textContent, seed: document.getElementById('seed').value,
}));
const nejhorsi = (n, k, pivot, seed) => naLinuxu('rozdel', '', '', ['--pocet', String(n), '--nejhorsi', String(k), '--pivot', pivot,
  '--seed', String(seed)]).vystup;

// A link's worst order: the keys rozdel --nejhorsi makes for the link's
// rule, seed and k, written into the editor before the link's run, which
// then costs what the native run on them costs, more than the same keys
// sorted do; the link made again keeps the order and its k. A k outside
// 1..n gives the middle one, and the button makes the order anew.
vsude('nejhorsi-klice', async () => {
  const s = await otevri('?pocet=20&tvar=nejhorsi&k=7&pivot=stred&seed=3&vstup=' + encodeURIComponent('7\n'));
  await s.cekej(() => window.prvky.ceka() && / hledam 7 /.test(window.prvky.vystup()));
  let e = await editor(s);
  const klice = nejhorsi(20, 7, 'stred', 3);
  assert.equal(e.klice, klice, 'the editor holds rozdel --nejhorsi\'s keys');
  assert.deepEqual([e.tvar, e.k, e.skryto], ['nejhorsi', '7', false]);
  assert.match(e.varovani, /1 až 20 .*k = 7.*\(rozdel --pocet 20 --nejhorsi 7 --pivot stred\)/, 'the hint says what the keys are');
  // (axe-core where the driver can add it: the field for k shown.)
  if (s.p) assert.deepEqual(await axe(s), [], 'axe-core with the worst order\'s k');
  const stranka = odpovediVeVystupu(await vystup(s)).find((o) => o.k === 7);
  const argumenty = ['--pocet', '20', '--kroky', '--pivot', 'stred', '--seed', '3'];
  const natvivne = odpovediVeVystupu(naLinuxu('rozdel', klice, '7\n-1\n', argumenty).vystup)[0];
  assert.equal(stranka.porovnani, natvivne.porovnani, 'the run on them as the native one');
  const serazene = klice.trim().split(' ').map(Number).sort((a, b) => a - b).join(' ') + '\n';
  const jinak = odpovediVeVystupu(naLinuxu('rozdel', serazene, '7\n-1\n', argumenty).vystup)[0];
  assert.ok(stranka.porovnani > jinak.porovnani, stranka.porovnani + ' comparisons against ' + jinak.porovnani + ' sorted');
  await s.klik('#odkaz');
  await s.cekej(() => document.getElementById('odkaz-text').value !== '');
  const adresa = new URL(await s.eval(() => document.getElementById('odkaz-text').value));
  assert.deepEqual([adresa.searchParams.get('tvar'), adresa.searchParams.get('k')], ['nejhorsi', '7'], 'the link keeps it');
  // (By the keyboard: a k past the keys, then the button.)
  await s.eval(() => { document.getElementById('nejhorsi-k').value = ''; });
  await s.klik('#nejhorsi-k');
  await s.napis('25');
  await s.klik('#nahodne-klice');
  await s.cekej(() => document.getElementById('nejhorsi-k').value === '10' && /--nejhorsi 10 /.test(document.getElementById('varovani-klicu').textContent));
  e = await editor(s);
  assert.equal(e.klice, nejhorsi(20, 10, 'stred', e.seed), 'the middle k, and the new seed');
  await zavri(s);
});

// The median of medians in the player, on 50 keys: each answer's steps,
// the medians' lines among them, as the bars must show them; the choice's
// sentence and why from its line, the round after it claiming its
// pivot's sides (ten fives: at least 9 keys each way), and the code's line
// of the pivot's choice lit.
vsude('mediany', async () => {
  const klice = Array.from({ length: 50 }, (_, i) => (i * 17) % 50 + 1).join(' ') + '\n';
  const s = await otevri('?pivot=mediany&pocet=50');
  await spust(s, 'rozdel', klice);
  await s.napis('25\n');
  await cekej(s);
  const text = await vystup(s);
  const linux = naLinuxu('rozdel', klice, '25\n', ['--kroky', '--pocet', '50', '--pivot', 'mediany']).vystup;
  assert.ok(text.startsWith(SMAZANI) && linux.startsWith(text.slice(SMAZANI.length)), 'as the native run prints');
  await krokujOdpoved(s, 'rozdel --pivot mediany, k = 25', klice.trim().split(' '), text);
  const kroky = poslednikroky(text).kroky;
  const [, porovnani] = /^mediany 0\.\.49: petic 10, porovnani (\d+)$/.exec(kroky[0]) || [];
  assert.ok(porovnani, 'the first round\'s choice: ' + kroky[0]);
  const stav = async (i) => {
    await s.eval((n) => window.prvky.krok(n), i);
    return s.eval(() => ({
      popis: document.getElementById('popis-kroku').textContent, proc: document.getElementById('proc').textContent,
      fakta: JSON.parse(document.getElementById('proc').dataset.fakta || '[]'),
      radek: (document.querySelector('#kod-text [aria-current="step"]') || {}).textContent || '',
    }));
  };
  const volba = await stav(1);
  assert.equal(volba.popis, 'Volba pivotu pro úsek 0..49: medián mediánů z 10 pětic. Stála ' + porovnani + ' porovnání.');
  assert.match(volba.proc, new RegExp('po pěticích.*\\(10 pětic\\).*zde ' + porovnani + ','), volba.proc);
  assert.deepEqual(volba.fakta, [{ od: 0, do: 49, obsahuje: 26 }], 'the answer, 26, is in the range');
  assert.match(volba.radek, /pivot\.pozice\(/, 'the line of the pivot\'s choice lit');
  const pivot = Number(/^usek 0\.\.49, pivot (-?\d+)/.exec(kroky[1])[1]);
  const kolo = await stav(2);
  assert.match(kolo.proc, /medián mediánů 10 pětic, takže v úseku je aspoň 9 klíčů větších a aspoň tolik menších\./, kolo.proc);
  assert.deepEqual(kolo.fakta.filter((f) => 'kolem' in f), [{ od: 0, do: 49, kolem: pivot, aspon: 9 }]);
  const pole = klice.trim().split(' ').map(Number);
  assert.ok(pole.filter((x) => x > pivot).length >= 9 && pole.filter((x) => x < pivot).length >= 9, 'as the bars hold: pivot ' + pivot);
  await zavri(s);
});
