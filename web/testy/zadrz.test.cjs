// The gate's store of held output (web/panel.js, novaZadrz): what goes in
// comes out byte for byte and in its order with echo and errors, one
// answer at a time, however the output was cut into pieces and however
// large the store had to grow.
// Usage: node --test zadrz.test.cjs   (PRVKY_FAKTA: web/fakta.cpp built)
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const vm = require('vm');
const cteni = require('./stranka.cjs').cteni();

// The store as panel.js makes it, in a window of its own.
function novaZadrz() {
  const latin1 = (b) => String.fromCharCode(...b);
  const okno = { stranka: { fakta: {}, cteni, texty: {}, terminal: {}, beh: { latin1 }, prehravac: {} } };
  vm.runInNewContext(fs.readFileSync(path.join(__dirname, '..', 'panel.js'), 'utf8'), { window: okno });
  return okno.stranka.panel.novaZadrz();
}
const bajty = (text) => Uint8Array.from(text, (c) => c.charCodeAt(0));
const vystup = (text) => ({ kanal: 1, bajty: bajty(text) });

// Everything let out by one propust, as [kanal, text] pieces, and whether
// the next answer is held.
function propust(z) {
  const ven = [];
  const dalsi = z.propust((k) => ven.push([k.kanal, k.kanal === 1 ? String.fromCharCode(...k.bajty) : k.text]));
  return { ven, dalsi };
}

const ODPOVED = (k, o) => ' hledam ' + k + ' nejvetsi prvek: ' + o + '\n' + ' 10, 9, 8\n\n Zadej k-ty nejvetsi prvek (-1 pro ukonceni):';

test('one answer at a time, echo and errors in their order', () => {
  const z = novaZadrz();
  z.pridej(vystup(' hledam 3 nejv'));
  assert.equal(z.radek(), null, 'no question line before its end');
  z.pridej(vystup('etsi prvek: 8\n 10, 9'));
  assert.equal(z.radek(), ' hledam 3 nejvetsi prvek: 8\n');
  z.pridej({ kanal: 0, text: '7\r\n' });
  z.pridej(vystup(', 8\n\n Zadej k-ty nejvetsi prvek (-1 pro ukonceni):'));
  z.pridej({ kanal: 2, text: 'chyba\n' });
  z.pridej(vystup(ODPOVED(7, 4)));
  const drzeno = z.drzeno();
  let r = propust(z);
  assert.deepEqual(r.ven, [[1, ' hledam 3 nejvetsi prvek: 8\n 10, 9'], [0, '7\r\n'],
    [1, ', 8\n\n Zadej k-ty nejvetsi prvek (-1 pro ukonceni):'], [2, 'chyba\n']], 'the first answer, up to the next');
  assert.equal(r.dalsi, true, 'the next answer held');
  assert.equal(z.drzeno(), drzeno - r.ven.filter(([k]) => k === 1).reduce((n, [, t]) => n + t.length, 0));
  assert.equal(z.radek(), ' hledam 7 nejvetsi prvek: 4\n', 'the next answer\'s question');
  r = propust(z);
  assert.deepEqual(r.ven, [[1, ODPOVED(7, 4)]]);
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
