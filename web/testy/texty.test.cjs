// The page's counted words in their forms for the numbers a learner meets
// (0, 1, 2 to 4, 5 and up, 21), in Czech and English: each sentence that
// counts, with the case its words take there.
// Usage: node --test texty.test.cjs   (PRVKY_FAKTA: web/fakta.cpp built)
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

test('the counted words in every form, both languages', () => {
  const { t, nastav } = texty();
  for (const [jazyk, x] of [['cs', 0], ['en', 1]]) {
    nastav(jazyk);
    for (const [id, vety] of Object.entries(TABULKA)) {
      assert.deepEqual(CISLA.map((n) => t(id, ...(HODNOTY[id] ? HODNOTY[id](n) : [n]))), vety[x], id + ', ' + jazyk);
    }
  }
});
