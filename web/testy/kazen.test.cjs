// The terminal's line discipline (web/jadro/kazen.js): what a read
// gets for what is typed, what is echoed, and when Ctrl-C and Ctrl-D act;
// and the runs a large paste is handed over in (noveDavky).
// Usage: node --test kazen.test.cjs
'use strict';

const { test, before } = require('node:test');
const assert = require('node:assert/strict');
let kazen, noveDavky;
before(async () => ({ kazen, noveDavky } = await import('../jadro/kazen.js')));

// A line discipline open for typing, with what it tells: the echo, the
// interrupts, and each time a read found everything typed read already.
function novaKazen() {
  const s = { otevreno: true, radek: '', fronta: [], cekatel: null, zadano: '' };
  const r = { ozvena: '', preruseni: 0, precteno: 0 };
  const k = kazen(s, { preruseni: () => { r.preruseni += 1; }, precteno: () => { r.precteno += 1; } });
  return {
    r,
    s,
    napis: (data) => k.napis(data, (e) => { r.ozvena += e; }),
    // A read of at most n bytes: what it was handed, as text; or null
    // while it waits (it is then withdrawn). '' is the end of the input.
    cti(n = 1024) {
      let dano = null;
      s.cekatel = { n, hotovo: (b) => { dano = Buffer.from(b).toString('utf8'); } };
      k.predej();
      s.cekatel = null;
      return dano;
    },
  };
}

// Typed text, then the reads it gives (null: a read that waits) and the echo.
const PRIPADY = [
  { co: 'a line', psano: ['3\r'], cteni: ['3\n', null], ozvena: '3\r\n' },
  { co: 'either line end', psano: ['3\n7\r'], cteni: ['3\n', '7\n', null], ozvena: '3\r\n7\r\n' },
  { co: 'a line typed in pieces', psano: ['1', '2', '\r'], cteni: ['12\n'], ozvena: '12\r\n' },
  { co: 'no read before the line ends', psano: ['12'], cteni: [null], ozvena: '12' },
  { co: 'Backspace', psano: ['12\x7f3\r'], cteni: ['13\n'], ozvena: '12\b \b3\r\n' },
  { co: 'Ctrl-H as Backspace', psano: ['12\b\r'], cteni: ['1\n'], ozvena: '12\b \b\r\n' },
  { co: 'Backspace on an empty line echoes nothing', psano: ['\x7f\x7f1\r'], cteni: ['1\n'], ozvena: '1\r\n' },
  { co: 'Backspace over a wide character takes its two cells', psano: ['a中\x7f\r'], cteni: ['a\n'], ozvena: 'a中\b\b  \b\b\r\n' },
  { co: 'Backspace over a combining mark moves nothing', psano: ['e\u0301\x7f\r'], cteni: ['e\n'], ozvena: 'e\u0301\r\n' },
  { co: 'Backspace over a control character takes its stand-in', psano: ['\x01\x7f\r'], cteni: ['\n'], ozvena: '^A\b\b  \b\b\r\n' },
  { co: 'Backspace over an astral character takes all of it', psano: ['\u{1F600}\x7fx\r'], cteni: ['x\n'], ozvena: '\u{1F600}\b \bx\r\n' },
  { co: 'Backspace edits no line already sent', psano: ['1\r\x7f2\r'], cteni: ['1\n', '2\n'], ozvena: '1\r\n2\r\n' },
  { co: 'Ctrl-D on an empty line: the end of the input', psano: ['\x04'], cteni: ['', null], ozvena: '' },
  { co: 'Ctrl-D after text: the text, no line end', psano: ['ab\x04'], cteni: ['ab', null], ozvena: 'ab' },
  { co: 'Ctrl-D after a line: the line, then the end', psano: ['5\r\x04'], cteni: ['5\n', ''], ozvena: '5\r\n' },
  { co: 'control characters go as they are, echoed visibly', psano: ['\x01\x1b\u009b\r'], cteni: ['\x01\x1b\u009b\n'], ozvena: '^A^[M-^[\r\n' },
  { co: 'a key\'s escape sequence is no text', psano: ['\x1b[A', '\x1bOP', '4\r'], cteni: ['4\n'], ozvena: '4\r\n' },
];

test('what is typed, what a read gets and what is echoed', () => {
  for (const p of PRIPADY) {
    const t = novaKazen();
    for (const d of p.psano) t.napis(d);
    for (const [i, c] of p.cteni.entries()) assert.equal(t.cti(), c, p.co + ': read ' + i);
    assert.equal(t.r.ozvena, p.ozvena, p.co + ': the echo');
    assert.equal(t.r.preruseni, 0, p.co + ': no interrupt');
  }
});

test('a read gets one line at most, and no more than it asks for', () => {
  const t = novaKazen();
  t.napis('abcdef\r1\r');
  assert.deepEqual([t.cti(4), t.cti(4), t.cti(4), t.cti(4)], ['abcd', 'ef\n', '1\n', null]);
  // What was typed, for the transcript of the run.
  assert.equal(t.s.zadano, 'abcdef\n1\n');
});

test('Ctrl-C interrupts: lines ended before it are sent, the rest of the text is dropped', () => {
  const t = novaKazen();
  t.napis('3\r4\x035\r');
  assert.equal(t.r.preruseni, 1);
  assert.equal(t.r.ozvena, '3\r\n4', 'echoed up to the Ctrl-C');
  assert.equal(t.cti(), '3\n');
  assert.equal(t.cti(), null, 'nothing of the line it interrupted, nor after it');
});

test('a read told when everything typed is read; nothing taken once closed', () => {
  const t = novaKazen();
  t.napis('1\r');
  t.cti();
  assert.equal(t.r.precteno, 0, 'not while a line waited');
  assert.equal(t.cti(), null);
  assert.equal(t.r.precteno, 1, 'a read that found nothing');
  t.s.otevreno = false;
  t.napis('2\r');
  assert.deepEqual([t.s.fronta.length, t.r.ozvena], [0, '1\r\n'], 'nothing typed into a closed terminal');
});

// Until `podminka` holds, the page's turns (timers) going on meanwhile.
async function az(podminka) {
  while (!podminka()) await new Promise((h) => setTimeout(h, 0));
}

test('a large paste goes in runs of at most 4096 characters, cut after a line end, in order', async () => {
  const podano = [];
  const d = noveDavky((x) => podano.push(x));
  const radky = Array.from({ length: 3000 }, (_, i) => String(i * 7919 % 100000) + '\r').join('');
  d.podej(radky);
  assert.equal(podano.length, 1, 'the first run at once, the rest in later tasks');
  await az(() => podano.join('').length >= radky.length);
  assert.equal(podano.join(''), radky, 'all of it, in order');
  for (const [i, x] of podano.entries()) {
    assert.ok(x.length <= 4096, 'run ' + i + ' has ' + x.length);
    if (i < podano.length - 1) assert.ok(x.endsWith('\r'), 'run ' + i + ' ends a line');
  }
  // With no line end, a run is cut between characters, never inside a
  // surrogate pair, and leaves no short tail of its own.
  podano.length = 0;
  const smajlici = 'x' + '\u{1F600}'.repeat(3000);
  d.podej(smajlici);
  await az(() => podano.join('').length >= smajlici.length);
  assert.equal(podano.join(''), smajlici);
  for (const x of podano) assert.ok(!/[\ud800-\udbff]$/.test(x) && !/^[\udc00-\udfff]/.test(x), 'a pair kept whole');
  podano.length = 0;
  d.podej('1'.repeat(4100));
  assert.deepEqual(podano.map((x) => x.length), [4100], 'a tail of 16 or fewer goes with the run before');
});

test('Ctrl-C goes at once, dropping the runs of a paste still waiting', async () => {
  const podano = [];
  const d = noveDavky((x) => podano.push(x));
  d.podej('9\r'.repeat(10000));
  d.podej('\x03');
  // (A timer set later fires later: the next run's, had it stayed, first.)
  await new Promise((h) => setTimeout(h, 5));
  assert.deepEqual(podano.map((x) => x.includes('\x03')), [false, true], 'the first run, then the Ctrl-C; the rest dropped');
});
