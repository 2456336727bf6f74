// The page's reader (cteni.js) on the sessions of tests/ukazky, the files
// the C++ tests hold each program to byte for byte: the answers and their
// steps as records, and the states the bars show, as worked out by hand
// from the lines. A step line the reader does not know fails here.
// Usage: node --test cteni.test.cjs    (PRVKY_UKAZKY: the folder of sessions;
//        PRVKY_FAKTA: web/sestaveni/fakta.cpp built)
'use strict';

const { test, before } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
let cteni;
before(async () => { cteni = await require('./stranka.cjs').cteni(); });

const UKAZKY = process.env.PRVKY_UKAZKY || path.join(__dirname, '..', '..', 'tests', 'ukazky');
const RELISTUJE = { rozdel: true, poradi: false };

function ukazka(jmeno) {
  const text = fs.readFileSync(path.join(UKAZKY, jmeno + '.txt'), 'latin1');
  const konec = text.indexOf('\n---\n');
  const hlava = Object.fromEntries(text.slice(0, konec).split('\n').map((r) => r.split(/: ?/, 2)));
  return { ...hlava, vystup: text.slice(konec + 5) };
}

// Everything the reader gives for `vystup` fed in pieces of `po` bytes
// (all at once when 0), with the screen clear the page's terminal shows
// first.
function precti(u, po = 0) {
  // (--kroky and --pocty both close an answer with its counts line.)
  const c = cteni.novyCtenar({ relistuje: RELISTUJE[u.program], sKroky: /--kroky|--pocty/.test(u.argumenty) });
  const text = '\x1b[H\x1b[2J' + u.vystup;
  const udalosti = [];
  for (let i = 0; i < text.length; i += po || text.length) udalosti.push(...c.pridej(text.slice(i, i + (po || text.length))));
  return { c, udalosti, text };
}

const druhy = (o) => o.kroky.map((k) => k.druh).join(' ');
// (The states an answer keeps once they are asked for set aside.)
const zaznamy = (odpovedi) => odpovedi.map(({ stavy, ...o }) => o);

test('every session: every step line known, and pieces read as the whole', () => {
  for (const soubor of fs.readdirSync(UKAZKY).filter((f) => f.endsWith('.txt'))) {
    const u = ukazka(soubor.slice(0, -4));
    const { c, udalosti, text } = precti(u);
    for (const o of c.odpovedi) {
      for (const k of o.kroky) assert.notEqual(k.druh, 'krok', soubor + ': a step line of no known form: ' + k.text);
      assert.equal(cteni.stavy(o).length, o.kroky.length ? o.kroky.length + 1 : 1, soubor + ': a state a step, and step 0');
    }
    const otazek = (u.vystup.match(/ hledam /g) || []).length;
    assert.equal(udalosti.filter((x) => x.druh === 'odpoved').length, otazek, soubor + ': each answer complete once');
    assert.equal(udalosti.filter((x) => x.druh === 'otazka').length, otazek, soubor + ': each question told once');
    // Each told with where the line that made it ends, in order: a
    // question at its own line's end, the rest where they came whole.
    let pred = 0;
    for (const x of udalosti) {
      assert.ok(x.pozice >= pred && text[x.pozice - 1] === '\n', soubor + ': ' + x.druh + ' at ' + x.pozice);
      if (x.druh === 'otazka') assert.match(text.slice(0, x.pozice), new RegExp(' hledam ' + x.odpoved.k + ' nejvetsi prvek: [^\n]*\n$'));
      pred = x.pozice;
    }
    for (const po of [1, 7, 100]) {
      const kusy = precti(u, po);
      assert.deepEqual(zaznamy(kusy.c.odpovedi), zaznamy(c.odpovedi), soubor + ': in pieces of ' + po);
      assert.deepEqual(kusy.udalosti.map((x) => x.druh + ' ' + x.pozice), udalosti.map((x) => x.druh + ' ' + x.pozice),
        soubor + ': the same events, at the same places, in pieces of ' + po);
    }
  }
});

test('rozdel with its steps', () => {
  const { c, udalosti } = precti(ukazka('rozdel-kroky'));
  const { pozice, ...vypis } = udalosti[0];
  assert.deepEqual(vypis, { druh: 'vypis', klice: '5,3,8,1,9,2,7,4,6,10'.split(',') }, 'the opening listing');
  assert.equal(pozice, '\x1b[H\x1b[2J5,3,8,1,9,2,7,4,6,10\n'.length, 'where its line ends');
  const [k3, k7, k0, znovu] = c.odpovedi;
  assert.deepEqual([k3.k, k3.odpoved, k3.porovnani, k3.vymeny], [3, '8', 11, 3]);
  assert.equal(druhy(k3), 'usek vymena vymena vymena konec_kola souhrn');
  assert.deepEqual(k3.kroky[0], { druh: 'usek', text: 'usek 0..9, pivot 8 (pozice 2)', od: 0, po: 9, pivot: '8', pozice: 2 });
  assert.deepEqual(k3.kroky[1], { druh: 'vymena', text: 'vymena 0 a 9: 10,3,8,1,9,2,7,4,6,5', i: 0, j: 9,
    poradi: '10,3,8,1,9,2,7,4,6,5'.split(',') });
  assert.equal(k3.potom.join(','), '10,9,8,1,3,2,7,4,6,5', 'the listing after it');
  assert.equal(k7.pred, k3.potom, 'the next question starts from that order');
  assert.equal(druhy(k7), 'usek vymena konec_kola usek vymena konec_kola usek vymena vymena konec_kola '
    + 'usek vymena konec_kola usek vymena konec_kola souhrn');
  assert.deepEqual(k7.kroky.filter((k) => k.druh === 'konec_kola').map((k) => [k.i, k.j, k.vysledek]),
    [[4, 3, 'dal_vpravo'], [9, 8, 'dal_vlevo'], [6, 5, 'dal_vpravo'], [7, 7, 'dal_vlevo'], [7, 6, 'dal_vlevo']]);
  assert.deepEqual([k0.k, k0.odpoved, k0.porovnani, k0.vymeny, druhy(k0)], [0, null, 0, 0, 'souhrn'], 'no such key');
  assert.deepEqual([znovu.k, znovu.odpoved, znovu.vymeny], [3, '8', 1]);
  assert.deepEqual([c.porovnani, c.vymeny], [11 + 29 + 0 + znovu.porovnani, 3 + 6 + 0 + 1], 'the run\'s counts');

  // The states, as the lines say: the order after each exchange, the
  // round's window and pivot kept through its exchanges, the answer last.
  const st = cteni.stavy(k3);
  assert.deepEqual(st.map((s) => s.druh), ['pred', 'usek', 'vymena', 'vymena', 'vymena', 'konec_kola', 'konec']);
  assert.equal(st[0].poradi.join(','), '5,3,8,1,9,2,7,4,6,10');
  assert.deepEqual([st[1].usek, st[1].pivot, st[1].poradi.join(',')], [[0, 9], '8', '5,3,8,1,9,2,7,4,6,10']);
  assert.deepEqual([st[3].usek, st[3].pivot, st[3].vymena, st[3].poradi.join(',')], [[0, 9], '8', [1, 4], '10,9,8,1,3,2,7,4,6,5']);
  assert.deepEqual(st[3].skeny, [1, 4], 'an exchange: the scans stand at its two positions');
  assert.deepEqual([st[5].skeny, st[5].vysledek, st[5].usek, st[5].poradi.join(',')], [[3, 1], 'nalezeno', [0, 9], '10,9,8,1,3,2,7,4,6,5'],
    'the round\'s end: the scans, the word, the round and the order kept');
  assert.deepEqual([st[6].odpoved, st[6].poradi.join(',')], ['8', '10,9,8,1,3,2,7,4,6,5']);
  const st7 = cteni.stavy(k7);
  assert.deepEqual([st7[4].usek, st7[4].pivot], [[4, 9], '1'], 'the second round of k = 7');
  assert.deepEqual(cteni.stavy(znovu)[2].vymena, [2, 2], 'an exchange with itself');
});

test('rozdel: a round whose scans meet at the target is played again', () => {
  const [k2] = precti(ukazka('rozdel-znovu')).c.odpovedi;
  assert.deepEqual(k2.kroky.filter((k) => k.druh !== 'vymena').map((k) => k.text), [
    'usek 0..9, pivot 9 (pozice 1)', 'konec kola: i 1, j 1, znovu',
    'usek 0..9, pivot 9 (pozice 1)', 'konec kola: i 2, j 0, nalezeno', 'porovnani 20, vymeny 2']);
  assert.deepEqual(k2.kroky[2], { druh: 'konec_kola', text: 'konec kola: i 1, j 1, znovu', i: 1, j: 1, vysledek: 'znovu' });
});

test('rozdel without its steps: one state an answer, the listing after it', () => {
  const { c } = precti(ukazka('rozdel'));
  assert.deepEqual(c.odpovedi.map((o) => [o.k, o.odpoved, o.potom.join(','), o.porovnani]),
    [[3, '8', '10,9,8,1,3,2,7,4,6,5', null], [7, '4', '10,9,8,7,6,5,4,3,2,1', null], [11, null, '10,9,8,7,6,5,4,3,2,1', null]]);
  assert.deepEqual(cteni.stavy(c.odpovedi[0]), [{ druh: 'konec', poradi: c.odpovedi[0].potom, odpoved: '8', krok: null }]);
});

test('poradi with its steps', () => {
  const { c } = precti(ukazka('poradi-kroky'));
  const [k3, k7, k0, k10, k11] = c.odpovedi;
  assert.deepEqual(k3.kroky[0], { druh: 'kandidat', text: 'pozice 0: 5, vetsich aspon 3: hledany je vetsi, okno (5, 32768)',
    pozice: 0, klic: '5', aspon: true, vetsich: 3, verdikt: 'vetsi', okno: [5, 32768] });
  assert.deepEqual(k3.kroky[1], { druh: 'mimo_okno', text: 'pozice 1: 3 mimo okno', pozice: 1, klic: '3' });
  assert.deepEqual(k3.kroky[2], { druh: 'kandidat', text: 'pozice 2: 8, vetsich 2: to je on', pozice: 2, klic: '8',
    aspon: false, vetsich: 2, verdikt: 'je_to_on', okno: null });
  assert.deepEqual([k3.odpoved, k3.vymeny], ['8', null], 'no exchanges counted');
  assert.equal(k7.kroky[0].verdikt, 'mensi');
  assert.deepEqual([k0.odpoved, k10.odpoved, k11.odpoved], [null, '1', null]);
  // The array never changes; the window holds from the step that set it.
  for (const o of c.odpovedi) assert.equal(o.potom.join(','), '5,3,8,1,9,2,7,4,6,10');
  const st = cteni.stavy(k7);
  assert.deepEqual(st.slice(1, 4).map((s) => [s.druh, s.kandidat, s.okno]),
    [['kandidat', 0, [-32769, 5]], ['kandidat', 1, [3, 5]], ['mimo_okno', 2, [3, 5]]]);
  assert.deepEqual([st[st.length - 1].druh, st[st.length - 1].odpoved], ['konec', '4']);
});

test('poradi on negative keys, and without its steps', () => {
  const { c } = precti(ukazka('poradi-zaporne'));
  assert.deepEqual(c.odpovedi.map((o) => [o.k, o.odpoved]), [[10, '-5'], [1, '9']]);
  assert.deepEqual(c.odpovedi[1].kroky[3], { druh: 'mimo_okno', text: 'pozice 3: -1 mimo okno', pozice: 3, klic: '-1' });
  assert.deepEqual(c.odpovedi[1].kroky[0].okno, [-5, 32768]);
  const bez = precti(ukazka('poradi')).c;
  assert.deepEqual(bez.odpovedi.map((o) => [o.k, o.odpoved, o.kroky.length]), [[3, '8', 0], [11, null, 0]]);
});

test('a refused key file: why, as the program said it', () => {
  for (const [radek, duvod, hodnota] of [['Jiz existujici hodnota klice u prvku s hodnotou: -5', 'opakovany', '-5'],
    ['V souboru je mene prvku nez je rozsah pole', 'mene', null], ['V souboru je vice prvku nez je rozsah pole', 'vice', null],
    ['Nepodarilo se otevrit soubor: cisla.txt', 'neotevren', 'cisla.txt']]) {
    const c = cteni.novyCtenar({ relistuje: true, sKroky: false });
    assert.deepEqual(c.pridej(radek + '\n'), [], 'no answer, no listing');
    assert.deepEqual(c.odmitnuti, { druh: 'odmitnuti', duvod, text: radek, hodnota });
  }
});

test('a held answer: where it starts, and its question once whole', () => {
  const text = '\n Zadej k-ty nejvetsi prvek (-1 pro ukonceni): hledam 3 nejvetsi prvek: 8\n';
  const od = cteni.zacatekOdpovedi(text);
  assert.equal(text.slice(od, od + 8), ' hledam ');
  const c = cteni.novyCtenar({ relistuje: true, sKroky: true });
  assert.deepEqual(c.pridej(text.slice(0, -1)), [], 'not before its line ends');
  const [u] = c.pridej('\n');
  assert.deepEqual([u.druh, u.odpoved.k, u.odpoved.odpoved, u.pozice], ['otazka', 3, '8', text.length]);
  const [n] = c.pridej(' hledam -7 nejvetsi prvek: takovy prvek neexistuje\n');
  assert.deepEqual([n.druh, n.odpoved.k, n.odpoved.odpoved], ['otazka', -7, null]);
  // In bytes, as the gate holds them: from a position on, the next start.
  const bajty = Buffer.from(text + text, 'latin1');
  assert.deepEqual([0, od, od + 1, text.length + od + 1].map((x) => cteni.zacatekOdpovediVBajtech(bajty, x)),
    [od, od, text.length + od, -1]);
});
