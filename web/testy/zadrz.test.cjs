// The gate's store of held output (web/jadro/zadrz.js): what goes in
// comes out byte for byte and in its order with echo and errors, one
// answer at a time, however the output was cut into pieces and however
// large the store had to grow.
// Usage: node --test zadrz.test.cjs   (PRVKY_FAKTA: web/sestaveni/fakta.cpp built)
'use strict';

const { test, before } = require('node:test');
const assert = require('node:assert/strict');
const stranka = require('./stranka.cjs');
// The store (with the run's reader `ctenar`, from position `zaklad` of
// the run's output).
let cteni, novaZadrz;
before(async () => {
  cteni = await stranka.cteni();
  ({ novaZadrz } = await stranka.modul('zadrz'));
});
const bajty = (text) => Uint8Array.from(text, (c) => c.charCodeAt(0));
const vystup = (text) => ({ kanal: 1, bajty: bajty(text) });

// Everything let out by one propust, as [kanal, text] pieces, what the
// reader found in it (its kinds and k), and whether the next answer is held.
function propust(z) {
  const ven = [], precteno = [];
  const dalsi = z.propust((k) => ven.push([k.kanal, k.kanal === 1 ? String.fromCharCode(...k.bajty) : k.text]),
    (u) => precteno.push(u.druh + ' ' + u.odpoved.k));
  return { ven, precteno, dalsi };
}

const ODPOVED = (k, o) => ' hledam ' + k + ' nejvetsi prvek: ' + o + '\n' + ' 10, 9, 8\n\n Zadej k-ty nejvetsi prvek (-1 pro ukonceni):';

test('one answer at a time, echo and errors in their order', () => {
  // (The reader of a run with no steps and no listing: an answer is whole
  // with its question line. It has read what came before the holding.)
  const ctenar = cteni.novyCtenar({ relistuje: false, sKroky: false });
  const pred = '5,3,8\n\n Zadej k-ty nejvetsi prvek (-1 pro ukonceni):';
  ctenar.pridej(pred);
  const z = novaZadrz(pred.length, ctenar);
  const otazka = () => (z.zaznam('otazka') || { odpoved: null }).odpoved;
  z.pridej(vystup(' hledam 3 nejv'));
  assert.equal(otazka(), null, 'no question before its line ends');
  z.pridej(vystup('etsi prvek: 8\n 10, 9'));
  assert.deepEqual([otazka().k, otazka().odpoved], [3, '8'], 'the held question, as the run\'s reader read it');
  assert.equal(ctenar.celkem, 1, 'read no further than the held answer');
  z.pridej({ kanal: 0, text: '7\r\n' });
  z.pridej(vystup(', 8\n\n Zadej k-ty nejvetsi prvek (-1 pro ukonceni):'));
  z.pridej({ kanal: 2, text: 'chyba\n' });
  z.pridej(vystup(ODPOVED(7, 4)));
  const drzeno = z.drzeno();
  assert.deepEqual([otazka().k, ctenar.celkem], [3, 1], 'the next answer, held too, not read before this one is let out');
  let r = propust(z);
  assert.deepEqual(r.ven, [[1, ' hledam 3 nejvetsi prvek: 8\n 10, 9'], [0, '7\r\n'],
    [1, ', 8\n\n Zadej k-ty nejvetsi prvek (-1 pro ukonceni):'], [2, 'chyba\n']], 'the first answer, up to the next');
  assert.deepEqual(r.precteno, ['otazka 3', 'odpoved 3'], 'what was read in it, told as it is let out');
  assert.equal(r.dalsi, true, 'the next answer held');
  assert.equal(z.drzeno(), drzeno - r.ven.filter(([k]) => k === 1).reduce((n, [, t]) => n + t.length, 0));
  assert.equal(otazka().k, 7, 'the next answer\'s question');
  r = propust(z);
  assert.deepEqual(r.ven, [[1, ODPOVED(7, 4)]]);
  assert.deepEqual(r.precteno, ['otazka 7', 'odpoved 7']);
  assert.equal(r.dalsi, false, 'nothing after it');
  assert.deepEqual([z.drzeno(), propust(z).ven], [0, []], 'empty, and nothing let out twice');
});

// Many answers in pieces of odd sizes, with echo between, let out while
// more comes (as predictions are made during a paste) or all at the end,
// through the store's growth, its reuse of room let out and its dropping
// of pieces let out: every byte and piece once, in the order they came,
// and no propust past the next answer's start.
test('byte for byte and in order through growth, whatever the pieces', () => {
  const slouc = (kusy) => kusy.reduce((a, [k, t]) => {
    if (a.length && a[a.length - 1][0] === k && k === 1) a[a.length - 1][1] += t;
    else a.push([k, t]);
    return a;
  }, []);
  for (const [kus, kazdych] of [[1, 0], [7, 0], [4096, 0], [70000, 0], [1, 97], [7, 5], [300, 2], [5000, 1]]) {
    const jak = kus + ' bytes a piece, let out ' + (kazdych ? 'every ' + kazdych + ' pieces' : 'at the end');
    const z = novaZadrz();
    const vse = Array.from({ length: 1500 }, (_, i) => ODPOVED(i + 1, 1000 - i) + ' x'.repeat(i % 50)).join('');
    const dovnitr = [], ven = [];
    const pust = () => {
      const r = propust(z);
      const text = r.ven.filter(([k]) => k === 1).map(([, t]) => t).join('');
      assert.equal(text.indexOf(' hledam ', 1), -1, jak + ': one answer a propust');
      ven.push(...r.ven);
      return r.dalsi;
    };
    for (let i = 0, n = 0; i < vse.length; i += kus, n++) {
      dovnitr.push([1, vse.slice(i, i + kus)]);
      z.pridej(vystup(vse.slice(i, i + kus)));
      if (n % 3 === 0) {
        dovnitr.push([0, '\r\n' + n]);
        z.pridej({ kanal: 0, text: '\r\n' + n });
      }
      if (kazdych && n % kazdych === 0) pust();
    }
    while (pust());
    pust();
    assert.deepEqual(slouc(ven), slouc(dovnitr), jak + ': every byte and piece once, in order');
    assert.equal(z.drzeno(), 0, jak + ': nothing left held');
  }
});
