// The routines' code as the page's code panel takes it from their headers
// (web/sestaveni/kod.cjs): the whole routine, each step's line where its call is, and
// a header it cannot place refused, naming the call.
// Usage: node --test kod.test.cjs
'use strict';

const { test, before } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');
const { vyber: vyberS, obe: obeS } = require('../sestaveni/kod.cjs');
const { fakta } = require('./stranka.cjs');

// (With the step forms as the build gives them.)
let FORMY, OMYLY;
before(async () => {
  const f = await fakta();
  FORMY = f.formy;
  OMYLY = { rozdel: f.programy.rozdel.omyly, poradi: f.programy.poradi.omyly };
});
const vyber = (text, nazev, omyly) => vyberS(text, nazev, FORMY, omyly);
const obe = (rozdel, poradi) => obeS(rozdel, poradi, FORMY);

const KOREN = path.join(__dirname, '..', '..');
const ROZDEL = fs.readFileSync(path.join(KOREN, 'rozdel', 'rozdel.h'), 'utf8');
const PORADI = fs.readFileSync(path.join(KOREN, 'poradi', 'poradi.h'), 'utf8');

// The header with the line holding `co` and the one after it swapped.
function posunDolu(text, co) {
  const r = text.split('\n');
  const i = r.findIndex((x) => x.includes(co));
  [r[i], r[i + 1]] = [r[i + 1], r[i]];
  return r.join('\n');
}

test('the whole routine, and each step on the line of its call', () => {
  const r = vyber(ROZDEL, 'rozdel_po_krocich');
  assert.match(r.radky[0], /int rozdel_po_krocich\(P \*p, int k, K &kroky, V &pivot\) \{$/, 'the routine, not its overload');
  assert.equal(r.radky[r.radky.length - 1], '}');
  const telo = ROZDEL.slice(ROZDEL.indexOf(r.radky[0]));
  assert.ok(telo.startsWith(r.radky.join('\n')), 'every line as it stands in the header');
  for (const [druh, volani] of [['usek', 'kroky.usek('], ['vymena', 'kroky.vymena('], ['konec_kola', 'kroky.konec_kola('],
    ['navrat', 'return k;'], ['bez_odpovedi', 'return -1;']]) {
    assert.ok(r.radky[r.kroky[druh]].includes(volani), druh);
  }
  const p = vyber(PORADI, 'k_max_po_krocich');
  for (const v of ['je_to_on', 'mensi', 'vetsi']) assert.match(p.radky[p.kroky['kandidat:' + v]], new RegExp('kroky\\.kandidat\\(.*verdikt::' + v));
  assert.ok(p.radky[p.kroky.mimo_okno].includes('kroky.mimo_okno('));
  assert.deepEqual(p.naslouchac.map((i) => p.radky[i].trim().split('(')[0]),
    ['kroky.mimo_okno', 'kroky.kandidat', 'kroky.kandidat', 'kroky.kandidat'], 'only the listener\'s own lines dimmed');
});

// Each misconceived variant's line (the variants' tables, through
// fakta.js), found where the routine has it; one the routine does not
// have, or has twice, stops the build.
test('each variant lit on the line it differs at', () => {
  for (const [program, text, nazev] of [['rozdel', ROZDEL, 'rozdel_po_krocich'], ['poradi', PORADI, 'k_max_po_krocich']]) {
    const r = vyber(text, nazev, OMYLY[program]);
    assert.deepEqual(Object.keys(r.omyly), OMYLY[program].map((o) => o.nazev));
    for (const o of OMYLY[program]) assert.equal(r.radky[r.omyly[o.nazev]].trim(), o.radek, o.nazev);
  }
  assert.equal(vyber(ROZDEL, 'rozdel_po_krocich', OMYLY.rozdel).omyly['pozice-k'], 4, 'k = k - 1, after the check of k and the assertion');
  const bez = ROZDEL.replace('k = k - 1;', 'k -= 1;');
  assert.throws(() => vyber(bez, 'rozdel_po_krocich', OMYLY.rozdel), /pozice-k, "k = k - 1;", is 0 lines/);
  const dvakrat = PORADI.replace('if (citac < k) {', 'if (citac < k) {\n        }\n        if (citac < k) {');
  assert.throws(() => vyber(dvakrat, 'k_max_po_krocich', OMYLY.poradi), /prohozene, "if \(citac < k\) \{", is 2 lines/);
});

test('a call moved down a line moves its step\'s line', () => {
  const pred = vyber(ROZDEL, 'rozdel_po_krocich');
  const po = vyber(posunDolu(ROZDEL, 'kroky.usek('), 'rozdel_po_krocich');
  assert.equal(po.kroky.usek, pred.kroky.usek + 1);
  assert.equal(po.kroky.vymena, pred.kroky.vymena);
});

test('a call it cannot place stops the build, naming the call', () => {
  const dvakrat = ROZDEL.replace('kroky.vymena(i, j, p);', 'kroky.vymena(i, j, p);\n                kroky.vymena(i, j, p);');
  assert.throws(() => vyber(dvakrat, 'rozdel_po_krocich'), /kroky\.vymena\( is on 2 lines/);
  assert.throws(() => vyber(PORADI.replace('verdikt::mensi, min, max', 'v, min, max'), 'k_max_po_krocich'),
    /kroky\.kandidat\( … ::mensi is on no line/);
  // (And so the build: the tool exits with the message.)
  const kopie = path.join(fs.mkdtempSync(path.join(require('os').tmpdir(), 'prvky-kod-')), 'rozdel.h');
  fs.writeFileSync(kopie, ROZDEL.replace('kroky.konec_kola(i, j, vpravo, vlevo);', ''));
  const faktaJs = path.join(path.dirname(kopie), 'fakta.js');
  fs.writeFileSync(faktaJs, spawnSync(process.env.PRVKY_FAKTA, [path.join(KOREN, 'examples', 'cisla.txt')]).stdout);
  const r = spawnSync(process.execPath, [path.join(__dirname, '..', 'sestaveni', 'kod.cjs'), faktaJs, kopie, path.join(KOREN, 'poradi', 'poradi.h')]);
  fs.rmSync(path.dirname(kopie), { recursive: true, force: true });
  assert.notEqual(r.status, 0);
  assert.match(r.stderr.toString(), /kroky\.konec_kola\( is on no line/);
  assert.equal(r.stdout.toString(), '', 'nothing for the page');
});

// A Czech class reads the routines' comments in Czech: the code of every
// line stays the header's, only a comment is given in Czech, and a comment
// with no Czech, or Czech for a comment gone, stops the build.
test('the comments in Czech, the code as it stands', () => {
  const kod = obe(ROZDEL, PORADI);
  for (const [nazev, k] of Object.entries(kod)) {
    assert.equal(k.cesky.length, k.radky.length, nazev);
    let komentaru = 0;
    k.radky.forEach((r, i) => {
      const z = r.indexOf('//');
      if (z < 0 || r.includes('"')) return assert.equal(k.cesky[i], r, nazev + ' line ' + (i + 1) + ' as it stands');
      komentaru++;
      assert.equal(k.cesky[i].slice(0, z + 3), r.slice(0, z + 3), nazev + ' line ' + (i + 1) + ': the code kept');
      assert.notEqual(k.cesky[i], r, nazev + ' line ' + (i + 1) + ': the comment in Czech');
      assert.match(k.cesky[i].slice(z), /[áčďéěíňóřšťúůýž]/, nazev + ' line ' + (i + 1) + ' reads as Czech');
    });
    assert.ok(komentaru >= 7, nazev + ': its comments');
  }
  // (A string holding // is code, not a comment.)
  const retezec = ROZDEL.replace('"rozdel: the keys must be pairwise distinct"', '"rozdel: // keys"');
  assert.equal(obe(retezec, PORADI).rozdel.cesky.find((r) => r.includes('// keys')).trim().startsWith('assert('), true);
  assert.throws(() => obe(ROZDEL.replace('// The keys only move', '// The keys merely move'), PORADI),
    /the comment "The keys merely move, so the key test is no concern here." has no Czech/);
  assert.throws(() => obe(ROZDEL, PORADI.replace('max = klic; // the answer is smaller', 'max = klic;')),
    /Czech for no comment in the routines: "the answer is smaller"/);
});
