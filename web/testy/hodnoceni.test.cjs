// An attempt's grading (web/jadro/hodnoceni.js) on records of answers as
// the exercise writes them: credit up to the first error, a shown step
// voiding it, the reasons counted among the moves, the score.
// Usage: node --test hodnoceni.test.cjs   (PRVKY_FAKTA: web/sestaveni/fakta.cpp's)
'use strict';

const { test, before } = require('node:test');
const assert = require('node:assert/strict');
let h;
before(async () => { h = await require('./stranka.cjs').modul('hodnoceni'); });

// A record's move and reason, as the exercise writes them.
const tah = (krok, spravne = true, ukazano = false) => ({ krok, druh: 'vymena', tah: ukazano ? null : 'vymena 0 1', spravne, ukazano, diagnoza: [] });
const duvod = (krok, spravne = true) => ({ krok, tah: 'dal_vlevo', spravne, omyl: null });

test('an answer\'s credit: its moves and reasons right up to the first error, none with a step shown', () => {
  for (const [jak, tahy, duvody, cekam] of [
    ['every move and reason right', [tah(2), tah(3), tah(4)], [duvod(4)], { kredit: 4, moznych: 4, ukazano: false }],
    ['a wrong try, then the right move: the error ends the credit', [tah(2), tah(3, false), tah(3), tah(4)], [duvod(4)], { kredit: 1, moznych: 4, ukazano: false }],
    ['a wrong reason after its move', [tah(2), tah(4)], [duvod(4, false), duvod(7)], { kredit: 2, moznych: 4, ukazano: false }],
    ['the reason comes after its own move, not before', [tah(4), tah(5, false)], [duvod(4)], { kredit: 2, moznych: 3, ukazano: false }],
    ['a step shown', [tah(2), tah(3, true, true), tah(4)], [duvod(4)], { kredit: 0, moznych: 4, ukazano: true }],
    ['a wrong try, then the step shown', [tah(2, false), tah(2, true, true)], [], { kredit: 0, moznych: 1, ukazano: true }],
    ['level 1: the reasons alone', [], [duvod(3), duvod(6)], { kredit: 2, moznych: 2, ukazano: false }],
    ['records in any order', [tah(4), tah(2)], [duvod(4, false)], { kredit: 2, moznych: 3, ukazano: false }],
  ]) {
    assert.deepEqual(h.kredit({ tahy, duvody }), cekam, jak);
  }
});

test('the score: the credits of all answers of all their items, 0 to 100, 100 only with no error', () => {
  assert.equal(h.skore([{ kredit: 4, moznych: 4 }, { kredit: 3, moznych: 3 }]), 100);
  assert.equal(h.skore([{ kredit: 4, moznych: 4 }, { kredit: 0, moznych: 3 }]), 57);
  assert.equal(h.skore([{ kredit: 199, moznych: 200 }]), 99, 'rounded down');
  assert.equal(h.skore([{ kredit: 0, moznych: 5 }]), 0);
  assert.equal(h.skore([]), null, 'nothing to grade');
});

test('an attempt\'s questions: distinct k from 1 to n, the same for the same seed', () => {
  for (const [n, kolik, seed] of [[10, 3, 1], [10, 10, 7], [10, 12, 3], [200, 5, 4294967295], [10, 1, 0]]) {
    const k = h.otazky(n, kolik, seed);
    assert.equal(k.length, Math.min(n, kolik));
    assert.equal(new Set(k).size, k.length);
    assert.ok(k.every((x) => Number.isInteger(x) && x >= 1 && x <= n), JSON.stringify(k));
    assert.deepEqual(h.otazky(n, kolik, seed), k, 'the same seed, the same questions');
  }
  assert.notDeepEqual(h.otazky(100, 5, 1), h.otazky(100, 5, 2), 'another seed, other questions');
});

test('what the learner did, in the order done: each move tried, a step shown, a reason after its move', () => {
  const t = (krok, tah, spravne = true) => ({ krok, druh: 'vymena', tah, spravne, ukazano: tah === null, diagnoza: [] });
  assert.deepEqual(h.udalosti({ tahy: [t(2, 'vymena 0 9'), t(3, 'vymena 1 1', false), t(3, 'vymena 1 4'), t(4, 'kolo nalezeno'), t(6, null)],
    duvody: [{ krok: 4, tah: 'nalezeno', spravne: true, omyl: null }, { krok: 6, tah: 'mensi', spravne: false, omyl: null }] }),
  ['vymena 0 9', 'vymena 1 1', 'vymena 1 4', 'kolo nalezeno', 'd:nalezeno', 'u', 'd:mensi']);
  assert.deepEqual(h.udalosti({ tahy: [], duvody: [{ krok: 3, tah: 'dal_vlevo', spravne: true, omyl: null }] }), ['d:dal_vlevo'], 'level 1');
});
