// The page's counted words in their forms for the numbers a learner meets
// (0, 1, 2 to 4, 5 and up, 21), in Czech and English: each sentence that
// counts, with the case its words take there.
// Usage: node --test texty.test.cjs   (PRVKY_FAKTA: web/sestaveni/fakta.cpp built)
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { texty } = require('./tvrzeni.cjs');

const CISLA = [0, 1, 2, 4, 5, 21];
// id: what it says for each number of CISLA, Czech then English.
const TABULKA = {
  'rust-hotovo': [
    ['Hotovo: 0 bodů.', 'Hotovo: 1 bod.', 'Hotovo: 2 body.', 'Hotovo: 4 body.', 'Hotovo: 5 bodů.', 'Hotovo: 21 bodů.'],
    ['Done: 0 points.', 'Done: 1 point.', 'Done: 2 points.', 'Done: 4 points.', 'Done: 5 points.', 'Done: 21 points.'],
  ],
  'rust-zruseno': [
    ['Zrušeno po 0 bodech.', 'Zrušeno po 1 bodu.', 'Zrušeno po 2 bodech.', 'Zrušeno po 4 bodech.', 'Zrušeno po 5 bodech.',
      'Zrušeno po 21 bodech.'],
    ['Cancelled after 0 points.', 'Cancelled after 1 point.', 'Cancelled after 2 points.', 'Cancelled after 4 points.',
      'Cancelled after 5 points.', 'Cancelled after 21 points.'],
  ],
  'odpovedi-shodne': [
    ['0 otázek', '1 otázka', '2 otázky', '4 otázky', '5 otázek', '21 otázek'].map((x) => 'Obě metody odpověděly stejně (' + x + ').'),
    ['0 questions', '1 question', '2 questions', '4 questions', '5 questions', '21 questions']
      .map((x) => 'Both methods gave the same answers (' + x + ').'),
  ],
  // (The exchanges after the comparisons, which take one form.)
  'pocty': [
    ['0 výměn', '1 výměna', '2 výměny', '4 výměny', '5 výměn', '21 výměn'].map((x) => '3 porovnání, ' + x),
    ['0 exchanges', '1 exchange', '2 exchanges', '4 exchanges', '5 exchanges', '21 exchanges'].map((x) => '3 comparisons, ' + x),
  ],
  'skore-cviceni': [
    ['2 z 0 kroků', '2 z 1 kroku', '2 z 2 kroků', '2 z 4 kroků', '2 z 5 kroků', '2 z 21 kroků'].map((x) => x + ' bez pomoci'),
    ['2 of 0 moves', '2 of 1 move', '2 of 2 moves', '2 of 4 moves', '2 of 5 moves', '2 of 21 moves'].map((x) => x + ' without help'),
  ],
  // (Ten in words, as the programs' own count.)
  'maly-rozsah': [
    ['0 různých čísel', '1 číslo', '2 různá čísla', '4 různá čísla', '5 různých čísel', '21 různých čísel']
      .map((x) => 'Rozsah od 20 do 10 nemá ' + x + ': rozšiř ho v polích od a do.'),
    ['0 distinct numbers', '1 number', '2 distinct numbers', '4 distinct numbers', '5 distinct numbers', '21 distinct numbers']
      .map((x) => 'The range from 20 to 10 does not hold ' + x + ': widen it in the from and to fields.'),
  ],
};
const HODNOTY = { pocty: (n) => [3, n], 'skore-cviceni': (n) => [2, n], 'maly-rozsah': (n) => [20, 10, n] };

test('the counted words in every form, both languages', async () => {
  const { t, nastav } = await texty();
  for (const [jazyk, x] of [['cs', 0], ['en', 1]]) {
    nastav(jazyk);
    for (const [id, vety] of Object.entries(TABULKA)) {
      assert.deepEqual(CISLA.map((n) => t(id, ...(HODNOTY[id] ? HODNOTY[id](n) : [n]))), vety[x], id + ', ' + jazyk);
    }
  }
});

// Why a round's range holds the answer: a side of the array with no key
// outside the range is neither said nor claimed (a first round's range is
// the whole array, and "the keys before position 0" are none).
test('a round says only the sides of the array that have keys outside its range', async () => {
  const { t, proc, nastav } = await texty();
  const poradi = [5, 3, 8, 1, 9, 2, 7, 4, 6, 10];
  // od, po: the sides said (before, after), in the sentence and as facts
  const PRIPADY = [[0, 9, false, false], [0, 5, false, true], [3, 9, true, false], [3, 5, true, true]];
  for (const [od, po, pred, za] of PRIPADY) {
    const s = { druh: 'usek', poradi, krok: { od, po, pivot: poradi[od], pozice: od } };
    const o = { k: od + 1, odpoved: poradi[od], pred: poradi };
    const fakta = proc(s, o).fakta;
    assert.equal(fakta.some((f) => 'vetsi_nez' in f), pred, od + '..' + po + ': facts before');
    assert.equal(fakta.some((f) => 'mensi_nez' in f), za, od + '..' + po + ': facts after');
    for (const [jazyk, slova] of [['cs', ['před pozicí ' + od, 'za pozicí ' + po, 'celé pole']],
      ['en', ['before position ' + od, 'after position ' + po, 'whole array']]]) {
      nastav(jazyk);
      const veta = t('proc-usek', s);
      assert.equal(veta.includes(slova[0]), pred, jazyk + ' ' + od + '..' + po + ': ' + veta);
      assert.equal(veta.includes(slova[1]), za, jazyk + ' ' + od + '..' + po + ': ' + veta);
      assert.equal(veta.includes(slova[2]), !pred && !za, jazyk + ' ' + od + '..' + po + ': ' + veta);
      assert.match(veta, /^[A-ZÚK]/, veta);
    }
  }
});

// Each variant the programs have (--omyl, fakta.js) has its clause in
// both languages, and a move that shows two names both.
test('every misconception the programs have is said in both languages', async () => {
  const { t, nastav } = await texty();
  const fakta = await require('./stranka.cjs').fakta();
  const vsechny = [...fakta.programy.rozdel.omyly, ...fakta.programy.poradi.omyly].map((o) => o.nazev);
  for (const [jazyk, zacatek, spoj] of [['cs', 'Takhle by táhl někdo, kdo si myslí, že ', ', nebo že '], ['en', 'That is the move of someone who thinks that ', ', or that ']]) {
    nastav(jazyk);
    const vety = vsechny.map((n) => t('diagnoza', [n]));
    for (const [i, v] of vety.entries()) assert.match(v, new RegExp('^' + zacatek + '\\S.{10,}\\.$'), jazyk + ', ' + vsechny[i] + ': ' + v);
    assert.equal(new Set(vety).size, vety.length, jazyk + ': each its own');
    assert.equal(t('diagnoza', ['bez-okna', 'mimo-pocita']), vety[vsechny.indexOf('bez-okna')].slice(0, -1) + spoj
      + vety[vsechny.indexOf('mimo-pocita')].slice(zacatek.length), jazyk + ': two names');
  }
});
