// The page in a browser, driven as a user drives it, for what only a page
// has: the keyboard and its line discipline, type-ahead, Ctrl-D and
// Ctrl-C, the touch buttons, the bars and the step player, links, the
// layout on a phone, keyboard and screen-reader use, loading from any
// server, from a disk and offline, a large paste, and the lesson modes
// (predict first, both methods side by side) in Czech and English. What the programs
// print for given input is the business of the C++ tables, which run
// against the page too (web/testy/spust.cjs).
//
// Every test registered with `vsude` runs in each engine (Chromium,
// Firefox, WebKitGTK; PRVKY_PROHLIZEC chooses, Chromium by default), one
// registered with `chromium` in Chromium only. One run of this file is one
// engine's tests, or a share of them (PRVKY_DIL), in one browser started
// for them all; web/CMakeLists.txt makes a CTest test of each. Each test
// opens its pages as a first visit (otevri: nothing kept from another
// page), and fails on its own after meze.test. In the engines puppeteer
// drives, each test also fails on a request outside the page's origin and
// on an error in the page's console; every request must be answered.
//
// Usage: node --test-name-pattern='^NAME$' prohlizec.cjs   (one test)
// Environment: PRVKY_SITE (the site folder), PRVKY_LINUX (a build tree of
// this machine's programs), PRVKY_SNIMEK (where the pole test saves a
// screenshot), PRVKY_SNIMKY (a folder where the rezimy test saves one of
// each mode), PRVKY_DIL ("I/N": the I-th of N shares of the engine's
// tests, every N-th by their order here; all of them unless set), and
// those of sluzby.cjs and meze.cjs.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn, spawnSync } = require('child_process');
const { server, prohlizec, cesta } = require('./sluzby.cjs');
const meze = require('./meze.cjs');
const { plati } = require('./tvrzeni.cjs');

const SITE = process.env.PRVKY_SITE;
const LINUX = process.env.PRVKY_LINUX;
const DRUH = process.env.PRVKY_PROHLIZEC || 'chromium';

const VYZVA = '\n Zadej k-ty nejvetsi prvek (-1 pro ukonceni):';
const SMAZANI = '\x1b[H\x1b[2J';
const PRIKLAD = '5 3 8 1 9 2 7 4 6 10\n';
const ZACATEK = SMAZANI + '5,3,8,1,9,2,7,4,6,10\n pocet prvku: 10\n';

if (!cesta(DRUH)) {
  console.log('SKIPPED: no ' + DRUH + ' here');
  process.exit(77);
}

// (A test that hangs fails after meze.test, with its name and the wait it
// hung in, rather than waiting for CTest to kill it.)
const LIMIT = meze.test;
const [DIL, DILU] = (process.env.PRVKY_DIL || '1/1').split('/').map(Number);
if (!(Number.isInteger(DIL) && Number.isInteger(DILU) && DIL >= 1 && DIL <= DILU)) {
  throw new Error('PRVKY_DIL: ' + process.env.PRVKY_DIL + ' is no share I/N');
}
let tohotoProhlizece = 0;
const jinyDil = () => (tohotoProhlizece++ % DILU !== DIL - 1) && 'share ' + ((tohotoProhlizece - 1) % DILU + 1) + ' of ' + DILU;
const vsude = (nazev, f) => test(nazev, { timeout: LIMIT, skip: jinyDil() }, f);
const chromium = (nazev, f, cas = LIMIT) => test(nazev, { timeout: cas, skip: DRUH !== 'chromium' ? 'Chromium only' : jinyDil() }, f);

let sluzba, b;
before(async () => {
  sluzba = await server(SITE);
  b = await prohlizec(DRUH);
});
after(async () => {
  await b.zavri();
  await sluzba.zavri();
  assert.deepEqual(sluzba.neobslouzeno, [], 'every request the page made was answered');
});

// A page of the site (with `dotaz`, a link's query), once it can run a
// program: a first visit, with nothing kept of another page (the keys the
// editor was left with among it). In puppeteer's engines it records what
// the page must not do.
async function otevri(dotaz = '', adresa = sluzba.adresa + '/') {
  const s = await b.stranka({ prvni: true });
  s.chyby = [];
  if (s.p) {
    s.p.on('console', (z) => { if (z.type() === 'error') s.chyby.push(z.text()); });
    s.p.on('pageerror', (e) => s.chyby.push(String(e)));
    s.p.on('request', (r) => {
      if (adresa.startsWith('http') && !r.url().startsWith(sluzba.adresa + '/')) s.chyby.push('a request outside the page: ' + r.url());
    });
  }
  await s.goto(adresa + dotaz);
  await s.cekej(() => window.prvky && window.prvky.pripraveno());
  return s;
}
async function zavri(s) {
  assert.deepEqual(s.chyby, [], 'no error in the page');
  await s.zavri();
}

// -- the Linux build, for the bytes the page must match ----------------------

function naLinuxu(program, klice, vstup, argumenty = []) {
  const slozka = fs.mkdtempSync(path.join(os.tmpdir(), 'prvky-web-'));
  try {
    fs.writeFileSync(path.join(slozka, 'cisla.txt'), Buffer.from(klice, 'utf8'));
    const r = spawnSync(path.join(LINUX, program, program), argumenty, {
      cwd: slozka, input: Buffer.from(vstup, 'utf8'), timeout: meze.program, maxBuffer: 1 << 30,
    });
    return { vystup: r.stdout.toString('latin1'), chyby: r.stderr.toString('latin1'), stav: r.status };
  } finally {
    fs.rmSync(slozka, { recursive: true, force: true });
  }
}

// -- driving a run ----------------------------------------------------------

// Starts a run as a user does, with the steps shown (--kroky) unless told
// otherwise.
async function spust(s, program, klice, kroky = true) {
  const pred = await s.eval((pr, k, kr) => {
    const v = document.getElementById('program');
    v.value = pr;
    v.dispatchEvent(new Event('change'));
    document.getElementById('klice').value = k;
    document.getElementById('kroky').checked = kr;
    return window.prvky.beh();
  }, program, klice, kroky);
  await s.klik('#spustit');
  // (The new run, not the one before it: a driver may hand the click over
  // after its next command.)
  await s.cekej((n) => window.prvky.beh() > n && (window.prvky.ceka() || window.prvky.stav() !== null), undefined, pred);
}
const cekej = (s) => s.cekej(() => window.prvky.ceka() || window.prvky.stav() !== null);
async function konec(s) {
  await s.cekej(() => window.prvky.stav() !== null);
  return s.eval(() => ({ vystup: window.prvky.vystup(), stav: window.prvky.stav() }));
}
const vystup = (s) => s.eval(() => window.prvky.vystup());
// After the next frame, when the page has drawn what it has been given.
// (kroky() draws at once what waits for a frame.)
const snimek = (s) => s.eval(() => {
  window.prvky.kroky();
  return new Promise((h) => requestAnimationFrame(() => h()));
});

// Text pasted into the terminal, as the terminal takes a paste (Firefox
// drops the data of a paste event made by a script)...
const vlozTerminalem = (s, text) => s.eval((t) => window.prvky.vloz(t), text);
// ...or as the browser hands a paste to it.
const vloz = (s, text) => s.eval((t) => {
  const d = new DataTransfer();
  d.setData('text/plain', t);
  document.querySelector('.xterm-helper-textarea').dispatchEvent(new ClipboardEvent('paste', { clipboardData: d, bubbles: true }));
}, text);

// One session: its replies typed one line at a time (each after the
// prompt), `ctrlD` at the end; the page's bytes and status must be the Linux
// build's, once the opening screen clear is set aside.
async function sezeni(s, t) {
  const kroky = t.kroky !== false;
  await spust(s, t.program, t.klice, kroky);
  for (const radek of t.radky) {
    await cekej(s);
    await s.napis(radek + '\n');
  }
  if (t.ctrlD) {
    await cekej(s);
    await s.ctrl('d');
  }
  const web = await konec(s);
  const linux = naLinuxu(t.program, t.klice, t.radky.map((r) => r + '\n').join(''), kroky ? ['--kroky'] : []);
  assert.ok(web.vystup.startsWith(SMAZANI), t.jak + ': the screen is cleared first');
  assert.equal(web.vystup.slice(SMAZANI.length), linux.vystup, t.jak + ': the same bytes as on Linux');
  assert.equal(web.stav, linux.stav, t.jak + ': the same status as on Linux');
  return web;
}

// -- in every engine ----------------------------------------------------------

vsude('relace', async () => {
  const s = await otevri();
  const tab = [
    { jak: 'rozdel, the example run', program: 'rozdel', klice: PRIKLAD, radky: ['3', '7', '0', '-1'] },
    { jak: 'poradi, the example run', program: 'poradi', klice: PRIKLAD, radky: ['3', '11', '-1'] },
    { jak: 'two replies on one line', program: 'rozdel', klice: PRIKLAD, radky: ['1 10', '-1'] },
    { jak: 'a reply that is no number', program: 'rozdel', klice: PRIKLAD, radky: ['tri', '3', '-1'] },
    { jak: 'a reply outside ASCII', program: 'poradi', klice: PRIKLAD, radky: ['čtyři', '4', '-1'] },
    { jak: 'the end of input after replies', program: 'rozdel', klice: PRIKLAD, radky: ['3', '3'], ctrlD: true },
    { jak: 'a key file over several lines', program: 'poradi', klice: '\n 5 3\r\n8 1\t9\n2 7 4 6 10  \n', radky: ['2', '-1'] },
    { jak: 'rozdel without its steps', program: 'rozdel', klice: PRIKLAD, radky: ['3', '7', '-1'], kroky: false },
    { jak: 'poradi without its steps', program: 'poradi', klice: PRIKLAD, radky: ['3', '0', '-1'], kroky: false },
  ];
  for (const t of tab) await sezeni(s, t);
  await zavri(s);
});

// The scripting interface's pipes take a command line of any length (it
// was once put on the program's 64 KB stack, which overflowed), and give
// the output as bytes when asked.
vsude('roura-meze', async () => {
  const s = await otevri();
  const roura = (r) => s.eval(async (x) => {
    const v = await window.prvky.spust(x);
    const jako = (b) => (typeof b === 'string' ? b : { bajty: Array.from(b) });
    return { vystup: jako(v.vystup), chyby: jako(v.chyby), stav: v.stav };
  }, r);
  const tab = [
    { jak: '3,500 arguments', program: 'poradi', argumenty: Array(3500).fill('--kroky') },
    { jak: 'one argument of 100,000 characters', program: 'rozdel', argumenty: ['x'.repeat(100000)] },
    { jak: '20,000 arguments, 60 characters each', program: 'rozdel', argumenty: ['--pivot', 'stred', ...Array(20000).fill('y'.repeat(60))] },
  ];
  for (const { jak, program, argumenty } of tab) {
    const n = naLinuxu(program, PRIKLAD, '3\n', argumenty);
    assert.deepEqual(await roura({ program, klice: PRIKLAD, vstup: '3\n', argumenty }), n, jak + ': as on Linux');
  }
  const n = naLinuxu('rozdel', PRIKLAD, '3\n', ['--kroky']);
  assert.deepEqual(await roura({ program: 'rozdel', klice: PRIKLAD, vstup: '3\n', argumenty: ['--kroky'], bajty: true }),
    { vystup: { bajty: [...Buffer.from(n.vystup, 'latin1')] }, chyby: { bajty: [] }, stav: 0 }, 'the output as bytes');
  await zavri(s);
});

// Output longer than a string holds (642 MB; Chromium's strings end at
// 512 Mi characters) is refused with an error that says so, or given as
// bytes when asked; the page goes on working.
chromium('roura-preteceni', async () => {
  const s = await otevri();
  const OTAZEK = 3000000;
  // (What Linux prints for that many questions, from what it prints for one
  // and for two: each further question adds the same lines.)
  const jedna = naLinuxu('poradi', PRIKLAD, '3\n', ['--kroky']).vystup;
  const dve = naLinuxu('poradi', PRIKLAD, '3\n3\n', ['--kroky']).vystup;
  const r = await s.eval(async (n) => {
    const v = '3\n'.repeat(n);
    const beh = (bajty) => window.prvky.spust({ program: 'poradi', klice: '5 3 8 1 9 2 7 4 6 10', vstup: v, argumenty: ['--kroky'], bajty });
    const jako = await beh(true);
    const konec = Array.from(jako.vystup.subarray(-200));
    const delka = jako.vystup.length;
    const chyba = await beh(false).then(() => null, (e) => ({ druh: e.constructor.name, zprava: e.message }));
    return { delka, konec, stav: jako.stav, chyba };
  }, OTAZEK);
  assert.deepEqual([r.delka, r.stav, Buffer.from(r.konec).toString('latin1')],
    [jedna.length + (OTAZEK - 1) * (dve.length - jedna.length), 0, dve.slice(-200)], 'as bytes, as on Linux');
  assert.equal(r.chyba && r.chyba.druh, 'RangeError', 'as a string: refused');
  assert.match(r.chyba.zprava, /^standard output is longer than the \d+ characters this browser's strings hold; .*bajty: true/);
  await spust(s, 'rozdel', PRIKLAD);
  await s.napis('3\n');
  await cekej(s);
  assert.match(await vystup(s), / hledam 3 nejvetsi prvek: 8\n/, 'the page goes on');
  await zavri(s);
}, 2 * LIMIT);

vsude('klavesnice', async () => {
  const s = await otevri();
  // Ctrl-D on an empty line is the end of the input.
  await spust(s, 'poradi', PRIKLAD, false);
  await s.ctrl('d');
  let r = await konec(s);
  assert.equal(r.vystup, ZACATEK + VYZVA + '\n', 'Ctrl-D at once');
  assert.equal(r.stav, 0, 'Ctrl-D at once: status 0');
  // Ctrl-D after text hands the text over without a line end; a second
  // ends the input.
  await spust(s, 'poradi', PRIKLAD, false);
  await s.napis('3');
  await s.ctrl('d');
  await cekej(s);
  assert.equal(await vystup(s), ZACATEK + VYZVA, 'Ctrl-D after a number: the number alone is not yet an answer');
  await s.ctrl('d');
  r = await konec(s);
  assert.equal(r.vystup, ZACATEK + VYZVA + ' hledam 3 nejvetsi prvek: 8\n' + VYZVA + '\n', 'Ctrl-D after a number');
  // Backspace erases, on the screen and in the line.
  await spust(s, 'poradi', PRIKLAD, false);
  await s.napis('38');
  await s.klavesa('Backspace');
  await s.napis('\n-1\n');
  r = await konec(s);
  assert.equal(r.vystup, ZACATEK + VYZVA + ' hledam 3 nejvetsi prvek: 8\n' + VYZVA, 'Backspace');
  const obrazovka = await s.eval(() => window.prvky.obrazovka());
  assert.ok(obrazovka.includes('(-1 pro ukonceni):3\n hledam 3'), 'the screen shows the echoed, corrected reply:\n' + obrazovka);
  // Ctrl-C ends the run at once: interrupted, no exit status, and nothing
  // typed after it is answered.
  await spust(s, 'rozdel', PRIKLAD, false);
  await s.napis('3\n');
  await cekej(s);
  await s.ctrl('c');
  // (A driver may hand the page its keys a moment later: wait for Ctrl-C.)
  await s.cekej(() => window.prvky.stav() !== null);
  await s.napis('7\n');
  r = await s.eval(() => ({ vystup: window.prvky.vystup(), stav: window.prvky.stav(), ceka: window.prvky.ceka() }));
  assert.equal(r.stav, 'preruseno', 'Ctrl-C: interrupted');
  assert.equal(r.ceka, false, 'Ctrl-C: nothing waits any more');
  assert.equal(r.vystup, ZACATEK + VYZVA + ' hledam 3 nejvetsi prvek: 8\n10,9,8,1,3,2,7,4,6,5\n' + VYZVA, 'Ctrl-C');
  assert.match(await s.eval(() => document.getElementById('stav').textContent), /Přerušeno/, 'Ctrl-C: shown');
  // A second run starts at once, while the first still waits.
  const pred = await s.eval(() => window.prvky.beh());
  await spust(s, 'poradi', PRIKLAD, false);
  await s.napis('2\n');
  await spust(s, 'rozdel', '1 2 3 4 5 6 7 8 9 10', false);
  assert.equal(await s.eval(() => window.prvky.beh()), pred + 2, 'each start counts a run');
  await s.napis('-1\n');
  r = await konec(s);
  assert.equal(r.vystup, SMAZANI + '1,2,3,4,5,6,7,8,9,10\n pocet prvku: 10\n' + VYZVA, 'the second run is its own');
  await zavri(s);
});

// The buttons for keyboards without Ctrl.
vsude('dotyk', async () => {
  const s = await otevri();
  const vypnuta = () => s.eval(() => ['konec-vstupu', 'prerusit'].map((id) => document.getElementById(id).disabled));
  assert.deepEqual(await vypnuta(), [true, true], 'no run: both buttons off');
  await spust(s, 'poradi', PRIKLAD, false);
  assert.deepEqual(await vypnuta(), [false, false], 'a run: both buttons on');
  // A half-typed line goes first, as Ctrl-D sends it; then the end.
  await s.napis('3');
  await s.klik('#konec-vstupu');
  await cekej(s);
  assert.equal(await vystup(s), ZACATEK + VYZVA, 'the half line is sent, not yet answered');
  await s.klik('#konec-vstupu');
  const r = await konec(s);
  assert.equal(r.vystup, ZACATEK + VYZVA + ' hledam 3 nejvetsi prvek: 8\n' + VYZVA + '\n', 'then the end of input');
  assert.equal(r.stav, 0);
  assert.deepEqual(await vypnuta(), [true, true], 'the run over: both buttons off');
  await spust(s, 'rozdel', PRIKLAD, false);
  await s.klik('#prerusit');
  assert.equal(await s.eval(() => window.prvky.stav()), 'preruseno', 'Přerušit interrupts');
  await zavri(s);
});

// A paste of many replies: every answer, as on Linux.
vsude('vlozeni', async () => {
  const s = await otevri();
  const text = '3\n7\n'.repeat(2560) + '-1\n';
  await spust(s, 'rozdel', PRIKLAD, false);
  await vlozTerminalem(s, text);
  const r = await konec(s);
  const linux = naLinuxu('rozdel', PRIKLAD, text);
  assert.ok(r.vystup.slice(SMAZANI.length) === linux.vystup, 'a 10 KB paste: the same bytes as on Linux ('
    + r.vystup.length + ' of ' + (linux.vystup.length + SMAZANI.length) + ')');
  await zavri(s);
});

// -- in Chromium --------------------------------------------------------------

chromium('odmitnuti', async () => {
  const s = await otevri();
  const tab = [
    ['a repeated key', '1 2 3 2 4 5 6 7 8 9', /^Program ohlásil klíč 2 podruhé/], ['too few', '5 3 8', /^V souboru je méně klíčů/],
    ['an empty editor', '', /^V souboru je méně klíčů/],
    ['too many', '5 3 8 1 9 2 7 4 6 10 11', /^V souboru je víc klíčů/], ['commas', '5,3,8,1,9,2,7,4,6,10', /^Program ohlásil klíč 5 podruhé.*čárka/],
    ['a lone sign first', '- 3 8 1 9 2 7 4 6 10', /^Program ohlásil klíč 0 podruhé.*znaménko/],
    ['a key outside ASCII', '5 3 8 1 9 2 7 4 6 ř', /^Program ohlásil klíč 6 podruhé/],
  ];
  for (const program of ['rozdel', 'poradi']) {
    for (const [jak, klice, proc] of tab) {
      const web = await sezeni(s, { jak: program + ': ' + jak, program, klice, radky: [] });
      assert.match(await text(s, 'odmitnuti'), proc, program + ': ' + jak + ': the message explained');
      assert.equal(web.stav, 1, program + ': ' + jak + ': status 1');
      assert.equal(await s.p.$$eval('#pole > *', (x) => x.length), 0, program + ': ' + jak + ': no array drawn');
      assert.deepEqual(await s.eval(() => [document.getElementById('stav').textContent, document.getElementById('stav').title]),
        ['Program odmítl soubor klíčů (zpráva je v terminálu)', 'Návratový kód 1'], program + ': ' + jak + ': said in words');
    }
  }
  // Commas, the listing's own form, are warned of before a run, with a fix.
  await s.eval(() => {
    const k = document.getElementById('klice');
    k.value = '5,3,8,1,9, 2,7,4,6,10';
    k.dispatchEvent(new Event('input'));
  });
  assert.match(await text(s, 'varovani-klicu'), /čárky/);
  await s.klik('#nahradit-carky');
  assert.deepEqual(await s.eval(() => [document.getElementById('klice').value, document.getElementById('varovani-klicu').textContent,
    document.getElementById('nahradit-carky').hidden]), ['5 3 8 1 9 2 7 4 6 10', '', true], 'one click: spaces, and no warning');
  await s.eval(() => {
    const k = document.getElementById('klice');
    k.value = '5;3 8 1 9 2 7 4 6 10';
    k.dispatchEvent(new Event('input'));
  });
  assert.match(await text(s, 'varovani-klicu'), /znak ";"/, 'any other character the program does not read');
  await zavri(s);
});

// Text typed before the prompt is kept for it: on a page whose modules are
// still compiling (as on a slow machine; here they wait for the test), the
// run starts and the replies are typed before the program can ask.
chromium('predstih', async () => {
  const s = await b.stranka();
  await s.p.evaluateOnNewDocument(() => {
    const kompiluj = WebAssembly.compile;
    const cekajici = [];
    window.pustKompilaci = () => cekajici.splice(0).forEach((h) => h());
    WebAssembly.compile = (bajty) => new Promise((hotovo) => cekajici.push(() => hotovo(kompiluj(bajty))));
  });
  await s.goto(sluzba.adresa + '/?kroky=0');
  await s.cekej(() => window.prvky);
  await s.klik('#spustit');
  await s.napis('3\n-1\n');
  assert.equal(await vystup(s), '', 'typed before the program runs');
  await s.eval(() => window.pustKompilaci());
  const r = await konec(s);
  assert.equal(r.vystup, ZACATEK + VYZVA + ' hledam 3 nejvetsi prvek: 8\n10,9,8,1,3,2,7,4,6,5\n' + VYZVA, 'type-ahead');
  await s.zavri();
});

// A link's input is typed even when the modules are compiled before the
// page's last script runs (as on a busy machine): here that script is held
// back until they are.
chromium('pozdni-skript', async () => {
  const s = await b.stranka();
  await s.p.setRequestInterception(true);
  s.p.on('request', (z) => {
    if (/\/stranka\.[0-9a-f]{10}\.js$/.test(z.url())) setTimeout(() => z.continue(), 1500);
    else z.continue();
  });
  await s.goto(sluzba.adresa + '/?kroky=0&program=poradi&vstup=' + encodeURIComponent('3\n'));
  await s.cekej(() => window.prvky && window.prvky.vystup().includes(' hledam 3 nejvetsi prvek: 8\n'));
  await s.zavri();
});

// Control characters typed, pasted or linked reach the program as they
// are (the bytes Linux gets for them); their echo is a visible stand-in
// that moves nothing on the screen.
chromium('ridici-znaky', async () => {
  for (const vstup of ['\x1b3\n7\n', '3\n\x1b7\n', '3\n\u009b8m\n1\n', '2\n\x01\n5\n']) {
    const s = await otevri('?kroky=0&program=poradi&vstup=' + encodeURIComponent(vstup));
    await s.cekej(() => window.prvky.ceka() || window.prvky.stav() !== null);
    await s.napis('-1\n');
    const r = await konec(s);
    const linux = naLinuxu('poradi', PRIKLAD, vstup + '-1\n');
    assert.equal(r.vystup.slice(SMAZANI.length), linux.vystup, JSON.stringify(vstup) + ': the same bytes as on Linux');
    const obrazovka = await s.eval(() => window.prvky.obrazovka());
    assert.ok(obrazovka.startsWith('5,3,8,1,9,2,7,4,6,10'), JSON.stringify(vstup) + ': the screen is as it was: ' + obrazovka);
    await zavri(s);
  }
  // (A link's input is typed before the program clears the screen, as
  // type-ahead is: its echo is seen only when typed after a prompt.)
  // A paste that would overwrite an answer, were its controls acted on.
  const s = await otevri('?kroky=0&program=poradi');
  await spust(s, 'poradi', PRIKLAD, false);
  await s.napis('3\n');
  await cekej(s);
  await vlozTerminalem(s, '\u009b3A\u009b2K hledam 3 nejvetsi prvek: 42');
  const obrazovka = await s.eval(() => window.prvky.obrazovka());
  assert.match(obrazovka, / hledam 3 nejvetsi prvek: 8\n/, 'the real answer stays: ' + obrazovka);
  assert.ok(obrazovka.replace(/\n/g, '').endsWith('M-^[3AM-^[2K hledam 3 nejvetsi prvek: 42'), 'the paste shows as typed');
  // Escape typed after a prompt: a byte for the program, ^[ on the screen.
  await s.napis('\n');
  await cekej(s);
  await s.klavesa('Escape');
  await s.napis('7\n');
  await cekej(s);
  assert.match(await s.eval(() => window.prvky.obrazovka()), /ukonceni\):\^\[7\n/, 'ESC echoed as ^[');
  await s.napis('-1\n');
  const r = await konec(s);
  const cele = '3\n\u009b3A\u009b2K hledam 3 nejvetsi prvek: 42\n\x1b7\n-1\n';
  assert.equal(r.vystup.slice(SMAZANI.length), naLinuxu('poradi', PRIKLAD, cele).vystup, 'the whole session as on Linux');
  await zavri(s);
});

chromium('pole', async () => {
  const s = await otevri();
  // The bars in order, the marked one with a '*' before its key.
  const sloupce = async () => {
    await snimek(s);
    return s.p.$$eval('#pole > *', (x) => x.map((e) => (e.hasAttribute('data-odpoved') ? '*' : '') + e.dataset.klic).join(','));
  };
  await spust(s, 'rozdel', PRIKLAD);
  assert.equal(await sloupce(), '5,3,8,1,9,2,7,4,6,10', 'rozdel: the keys as loaded');
  await s.napis('3\n');
  await cekej(s);
  assert.equal(await sloupce(), '10,9,*8,1,3,2,7,4,6,5', 'rozdel: after the partition, 8 marked');
  if (process.env.PRVKY_SNIMEK) await s.p.screenshot({ path: process.env.PRVKY_SNIMEK, fullPage: true });
  await s.napis('0\n');
  await cekej(s);
  assert.equal(await sloupce(), '10,9,8,1,3,2,7,4,6,5', 'rozdel: no bar marked after takovy prvek neexistuje');
  await spust(s, 'poradi', PRIKLAD);
  await s.napis('3\n');
  await cekej(s);
  assert.equal(await sloupce(), '5,3,*8,1,9,2,7,4,6,10', 'poradi: the bars stay, 8 marked');
  await s.napis('10\n');
  await cekej(s);
  assert.equal(await sloupce(), '5,3,8,*1,9,2,7,4,6,10', 'poradi: the next answer marked instead');
  await zavri(s);
});

chromium('odkaz', async () => {
  const klice = '-5 3 8 -1 9 2 7 4 6 0';
  const s = await otevri('?program=poradi&klice=' + encodeURIComponent(klice));
  assert.equal(await s.eval(() => document.getElementById('program').value), 'poradi', 'the link sets the program');
  assert.equal(await s.eval(() => document.getElementById('klice').value), klice, 'the link sets the keys');
  await s.klik('#spustit');
  await cekej(s);
  await s.napis('10\n-1\n');
  const r = await konec(s);
  assert.equal(r.vystup, SMAZANI + naLinuxu('poradi', klice, '10\n-1\n', ['--kroky']).vystup, 'as on Linux');
  await zavri(s);
});

// -- the step player ----------------------------------------------------------

// What the bars show: each bar's key and its marks, in order.
async function bary(s) {
  await snimek(s);
  return s.eval(() => Array.from(document.querySelectorAll('#pole > *'), (e) => ({
    klic: e.dataset.klic,
    znacky: ['odpoved', 'pivot', 'mimo', 'vymena', 'kandidat', 'i', 'j'].filter((z) => e.hasAttribute('data-' + z)),
  })));
}

// The step lines of the last answer in a run's output, and the listing
// that follows them (rozdel).
function poslednikroky(text) {
  const radky = text.split('\n');
  let od = -1;
  radky.forEach((r, i) => { if (/ hledam -?\d+ nejvetsi prvek: /.test(r)) od = i; });
  const kroky = [];
  let i = od + 1;
  for (; i < radky.length && radky[i].startsWith('  '); i++) kroky.push(radky[i].slice(2));
  const vypis = /^-?\d+(,-?\d+)*$/.test(radky[i] || '') ? radky[i] : null;
  return { kroky, vypis };
}

// What the bars must show at each step, from the printed lines alone: the
// order after each exchange, the pivot at its position, the window, where
// the two scans stand (an exchange's positions, a round's end's i and j).
function cekaneBary(pred, kroky, vypis, odpoved) {
  const stavy = [pred.map((k) => ({ klic: k, znacky: [] }))];
  let poradi = pred, usek = null, pivot = null, okno = null;
  const ven = (i) => i < usek[0] || i > usek[1];
  for (const r of kroky) {
    let m, x;
    if ((m = /^usek (-?\d+)\.\.(-?\d+), pivot (-?\d+) \(pozice (\d+)\)$/.exec(r))) {
      usek = [Number(m[1]), Number(m[2])];
      pivot = m[3];
      assert.equal(poradi[Number(m[4])], pivot, 'the pivot is at its position: ' + r);
      x = poradi.map((k, i) => ({ klic: k, znacky: [k === pivot && 'pivot', ven(i) && 'mimo'].filter(Boolean) }));
    } else if ((m = /^vymena (\d+) a (\d+): (.*)$/.exec(r))) {
      poradi = m[3].split(',');
      const v = [Number(m[1]), Number(m[2])];
      x = poradi.map((k, i) => ({ klic: k, znacky: [k === pivot && 'pivot', ven(i) && 'mimo', v.includes(i) && 'vymena',
        i === v[0] && 'i', i === v[1] && 'j'].filter(Boolean) }));
    } else if ((m = /^konec kola: i (-?\d+), j (-?\d+), (dal vpravo|dal vlevo|nalezeno|znovu)$/.exec(r))) {
      const [i0, j0] = [Number(m[1]), Number(m[2])];
      x = poradi.map((k, i) => ({ klic: k, znacky: [k === pivot && 'pivot', ven(i) && 'mimo', i === i0 && 'i', i === j0 && 'j'].filter(Boolean) }));
    } else if ((m = /^pozice (\d+): (-?\d+)(?:, vetsich (?:aspon )?\d+: [a-z ]+(?:, okno \((-?\d+), (-?\d+)\))?| mimo okno)$/.exec(r))) {
      if (m[3] !== undefined) okno = [Number(m[3]), Number(m[4])];
      x = pred.map((k, i) => ({ klic: k, znacky: [okno && (Number(k) <= okno[0] || Number(k) >= okno[1]) && 'mimo', i === Number(m[1]) && 'kandidat'].filter(Boolean) }));
    } else if (/^porovnani /.test(r)) {
      x = (vypis ? vypis.split(',') : poradi).map((k) => ({ klic: k, znacky: k === odpoved ? ['odpoved'] : [] }));
    } else {
      assert.fail('a step line of no known form: ' + r);
    }
    stavy.push(x);
  }
  return stavy;
}

// Steps the shown answer from its last step back to 0 and forward again:
// the same bars both ways, each as the printed lines say.
async function krokujOdpoved(s, jak, pred, text) {
  const { kroky, vypis } = poslednikroky(text);
  const odpoved = (/ hledam -?\d+ nejvetsi prvek: (-?\d+)\n(?![\s\S]* hledam )/.exec(text) || [])[1];
  const cekam = cekaneBary(pred, kroky, vypis, odpoved);
  assert.equal(await s.eval(() => window.prvky.kroky()), kroky.length + 1, jak + ': one step a line, and step 0');
  assert.equal(await s.eval(() => window.prvky.krok()), kroky.length, jak + ': shown at its last step');
  const videno = [];
  videno[kroky.length] = await bary(s);
  for (let i = kroky.length - 1; i >= 0; i--) {
    await s.klik('#krok-zpet');
    assert.equal(await s.eval(() => window.prvky.krok()), i, jak + ': a step back');
    videno[i] = await bary(s);
  }
  for (let i = 0; i <= kroky.length; i++) {
    assert.deepEqual(videno[i], cekam[i], jak + ': step ' + i + ' as the lines say');
    if (i > 0) await s.klik('#krok-vpred');
    assert.deepEqual(await bary(s), videno[i], jak + ': step ' + i + ' the same going forward');
  }
  if (vypis) assert.equal((await bary(s)).map((x) => x.klic).join(','), vypis, jak + ': the last step is the listing');
}

chromium('kroky', async () => {
  const s = await otevri();
  await spust(s, 'rozdel', PRIKLAD);
  let pred = '5,3,8,1,9,2,7,4,6,10'.split(',');
  for (const k of ['3', '7', '1', '11']) {
    await s.napis(k + '\n');
    await cekej(s);
    const text = await vystup(s);
    await krokujOdpoved(s, 'rozdel, k = ' + k, pred, text);
    pred = poslednikroky(text).vypis.split(',');
  }
  assert.equal(await s.p.$$eval('#otazky option', (o) => o.length), 4, 'rozdel: each question can be chosen again');
  await s.p.select('#otazky', '1');
  assert.equal((await bary(s)).map((x) => x.klic).join(','), '10,9,8,1,3,2,7,4,6,5', 'the first answer again');
  assert.match(await s.eval(() => document.getElementById('pocitadla').textContent), /11 porovnání, 3 výměny/,
    'the first answer\'s counts');
  await spust(s, 'poradi', PRIKLAD);
  pred = '5,3,8,1,9,2,7,4,6,10'.split(',');
  for (const k of ['7', '0', '10']) {
    await s.napis(k + '\n');
    await cekej(s);
    await krokujOdpoved(s, 'poradi, k = ' + k, pred, await vystup(s));
  }
  // Without --kroky an answer has one step: the array after it.
  await spust(s, 'rozdel', PRIKLAD, false);
  await s.napis('3\n');
  await cekej(s);
  assert.equal(await s.eval(() => window.prvky.kroky()), 1, 'without steps: one step');
  assert.equal((await bary(s)).map((x) => (x.znacky.length ? '*' : '') + x.klic).join(','), '10,9,*8,1,3,2,7,4,6,5');
  await zavri(s);
});

// A step that is no whole number, from a script or a link, changes
// nothing and is said; the player goes on working. (The page must raise no
// error.)
chromium('spatny-krok', async () => {
  const s = await otevri('?program=rozdel&vstup=' + encodeURIComponent('3\n') + '&krok=abc');
  await s.cekej(() => window.prvky.kroky() > 0 && /abc/.test(document.getElementById('stav').textContent));
  const posledni = (await s.eval(() => window.prvky.kroky())) - 1;
  assert.equal(await s.eval(() => window.prvky.krok()), posledni, 'the link\'s bad step left the last one shown');
  for (const spatny of ['x', NaN, null, {}, 1.5, -0.5, 2.000001]) {
    assert.equal(await s.eval((n) => window.prvky.krok(n === 'NaN' ? NaN : n), Number.isNaN(spatny) ? 'NaN' : spatny), posledni,
      'krok(' + String(spatny) + ')');
  }
  await s.klik('#krok-zpet');
  assert.equal(await s.eval(() => window.prvky.krok()), posledni - 1, 'the player still steps');
  assert.equal(await s.eval(() => window.prvky.krok('1')), 1, 'a number as text is a step');
  await zavri(s);
});

chromium('prehravac', async () => {
  const s = await otevri();
  await spust(s, 'rozdel', PRIKLAD);
  await s.napis('7\n');
  await cekej(s);
  const krok = () => s.eval(() => window.prvky.krok());
  const posledni = (await s.eval(() => window.prvky.kroky())) - 1;
  await s.p.focus('#krok-zpet');
  await s.p.keyboard.press('Home');
  assert.equal(await krok(), 0, 'Home: step 0');
  await s.p.keyboard.press('ArrowRight');
  await s.p.keyboard.press('ArrowRight');
  assert.equal(await krok(), 2, 'Right twice: step 2');
  await s.p.keyboard.press('ArrowLeft');
  assert.equal(await krok(), 1, 'Left: step 1');
  await s.p.keyboard.press('End');
  assert.equal(await krok(), posledni, 'End: the last step');
  await s.p.keyboard.press('Home');
  await s.eval(() => { const r = document.getElementById('rychlost'); r.value = r.max; });
  await s.p.keyboard.press('Space');
  assert.equal(await s.eval(() => document.getElementById('prehrat').getAttribute('aria-pressed')), 'true', 'Space: playing');
  await s.cekej((n) => window.prvky.krok() === n, undefined, posledni);
  assert.equal(await s.eval(() => document.getElementById('prehrat').getAttribute('aria-pressed')), 'false',
    'playing stops at the last step');
  // Tab reaches every control of the player.
  const dosazeno = new Set();
  await s.p.focus('#otazky');
  for (let i = 0; i < 8; i++) {
    dosazeno.add(await s.eval(() => document.activeElement.id));
    await s.p.keyboard.press('Tab');
  }
  for (const id of ['otazky', 'na-zacatek', 'krok-zpet', 'prehrat', 'krok-vpred', 'na-konec', 'rychlost']) {
    assert.ok(dosazeno.has(id), 'Tab reaches #' + id);
  }
  // Touch.
  const d = await b.stranka();
  await d.p.setViewport({ width: 400, height: 900, hasTouch: true, isMobile: true });
  await d.goto(sluzba.adresa + '/?program=rozdel&vstup=' + encodeURIComponent('3\n'));
  await d.cekej(() => window.prvky && window.prvky.kroky() > 0);
  await d.p.tap('#na-zacatek');
  await d.p.tap('#krok-vpred');
  assert.equal(await d.eval(() => window.prvky.krok()), 1, 'touch: the buttons step');
  await d.zavri();
  // A link to the second exchange of the second question: ?vstup and ?krok.
  const l = await b.stranka();
  await l.goto(sluzba.adresa + '/?program=rozdel&klice=' + encodeURIComponent(PRIKLAD) + '&vstup='
    + encodeURIComponent('3\n7\n') + '&krok=5');
  await l.cekej(() => window.prvky && window.prvky.ceka() && window.prvky.krok() === 5);
  assert.equal(await l.eval(() => document.getElementById('otazky').value), '2', 'the link shows the second question');
  assert.equal((await bary(l)).map((x) => x.klic + (x.znacky.includes('vymena') ? '<' : '')).join(','),
    '10,9,8,7,3,2,5<,4,6,1<', 'the link shows its step: the exchange of positions 6 and 9');
  assert.match(await l.eval(() => document.getElementById('popis-kroku').textContent), /^Výměna pozic 6 a 9/);
  await l.zavri();
  await zavri(s);
});

// -- every learner --------------------------------------------------------------

// axe-core's violations on the page as it stands.
async function axe(s) {
  if (!(await s.eval(() => Boolean(window.axe)))) await s.p.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
  const r = await s.eval(() => window.axe.run(document));
  return r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(' | '));
}

chromium('axe', async () => {
  const s = await otevri();
  assert.deepEqual(await axe(s), [], 'before a run');
  await spust(s, 'rozdel', '12345 -32768 8 1 9 2 7 4 6 10');
  assert.deepEqual(await axe(s), [], 'during a run');
  await s.napis('3\n');
  await cekej(s);
  await snimek(s);
  assert.deepEqual(await axe(s), [], 'after an answer, the player shown');
  await s.klik('#na-zacatek');
  await s.klik('#krok-vpred');
  await snimek(s);
  assert.deepEqual(await axe(s), [], 'at a step with a pivot and a window');
  await zavri(s);
});

// The marked bar stands out by more than its colour, and by contrast.
chromium('znacka', async () => {
  const s = await otevri();
  await spust(s, 'rozdel', PRIKLAD);
  await s.napis('3\n');
  await cekej(s);
  await snimek(s);
  const r = await s.eval(() => {
    const jas = (barva) => {
      const [r, g, b] = barva.match(/\d+/g).map(Number).map((c) => {
        const x = c / 255;
        return x <= 0.03928 ? x / 12.92 : ((x + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const oznaceny = document.querySelector('#pole [data-odpoved]');
    const soused = document.querySelector('#pole .sloupec:not([data-odpoved])');
    const [a, c] = [jas(getComputedStyle(oznaceny).backgroundColor), jas(getComputedStyle(soused).backgroundColor)];
    return {
      kontrast: (Math.max(a, c) + 0.05) / (Math.min(a, c) + 0.05),
      obrys: getComputedStyle(oznaceny).outlineStyle,
      stitek: oznaceny.querySelector('.odznak').textContent,
    };
  });
  assert.ok(r.kontrast >= 3, 'the mark against its neighbours: ' + r.kontrast.toFixed(2) + ':1');
  assert.notEqual(r.obrys, 'none', 'the mark has an outline');
  assert.equal(r.stitek, '★', 'the mark has a label');
  await zavri(s);
});

// The bars' labels, measured at every step of an answer in every mode, from
// a phone to a projector: keys and positions large enough to read (12 px on
// a phone, 16 px at 1280 px), every badge on one line and over no label of
// any bar, and the pivot's badge kept beside the exchange's.
const PRES_STITKY = () => {
  const rect = (e) => e.getBoundingClientRect();
  const pres = (a, c) => a.left < c.right - 0.5 && c.left < a.right - 0.5 && a.top < c.bottom - 0.5 && c.top < a.bottom - 0.5;
  const vady = [];
  for (const pole of document.querySelectorAll('.pole:not(.husta)')) {
    if (!pole.offsetParent) continue;
    const stitky = Array.from(pole.querySelectorAll('.klic, .pozice, .skeny')).filter((e) => e.textContent);
    for (const e of stitky.filter((x) => !x.classList.contains('skeny'))) {
      const px = parseFloat(getComputedStyle(e).fontSize);
      if (px < (window.innerWidth >= 1280 ? 16 : 12)) vady.push(pole.id + ': a ' + e.className + ' label of ' + px + ' px');
    }
    for (const o of pole.querySelectorAll('.odznak')) {
      if (!o.textContent) continue;
      const r = rect(o);
      if (o.getClientRects().length !== 1 || r.height > 1.7 * parseFloat(getComputedStyle(o).fontSize)) {
        vady.push(pole.id + ': the badge "' + o.textContent + '" broken');
      }
      for (const e of stitky) if (pres(r, rect(e))) vady.push(pole.id + ': the badge "' + o.textContent + '" over the label ' + e.textContent);
    }
  }
  return vady;
};
chromium('stitky', async () => {
  const rezimy = [
    ['rozdel', '?program=rozdel&pivot=k&vstup=' + encodeURIComponent('7\n'), [undefined]],
    ['poradi', '?program=poradi&vstup=' + encodeURIComponent('7\n'), [undefined]],
    ['srovnani', '?rezim=srovnani&pivot=k&vstup=' + encodeURIComponent('7\n'), ['rozdel', 'poradi']],
  ];
  let pivotSVymenou = 0;
  for (const sirka of [320, 360, 768, 1280]) {
    for (const [jak, dotaz, panely] of rezimy) {
      const s = await b.stranka();
      await s.p.setViewport({ width: sirka, height: 800, hasTouch: sirka < 600, isMobile: sirka < 600 });
      await s.goto(sluzba.adresa + '/' + dotaz);
      await s.cekej(() => window.prvky && window.prvky.pripraveno());
      await s.cekej((n) => n.every((x) => window.prvky.kroky(x) > 1), undefined, panely);
      for (const nazev of panely) {
        const kroku = await s.eval((n) => window.prvky.kroky(n), nazev);
        for (let x = 0; x < kroku; x++) {
          await s.eval((k, n) => window.prvky.krok(k, n), x, nazev);
          await snimek(s);
          assert.deepEqual(await s.eval(PRES_STITKY), [], jak + ' at ' + sirka + ' px, step ' + x);
          if (await s.eval(() => Boolean(document.querySelector('.pole [data-pivot][data-vymena]')))) {
            assert.equal(await s.eval(() => document.querySelector('.pole [data-pivot][data-vymena] .odznak').textContent), 'pivot ⇄',
              jak + ': the pivot exchanged keeps its badge beside the exchange\'s');
            pivotSVymenou += 1;
          }
        }
      }
      await s.zavri();
    }
    // (The exercise, as it opens and at every step it shows.)
    const s = await b.stranka();
    await s.p.setViewport({ width: sirka, height: 800, hasTouch: sirka < 600, isMobile: sirka < 600 });
    await s.goto(sluzba.adresa + '/?rezim=cviceni&program=rozdel&pivot=k&vstup=' + encodeURIComponent('7\n'));
    await s.cekej(() => window.prvky && window.prvky.pripraveno());
    await s.cekej(() => !document.getElementById('ukaz-krok').disabled);
    for (let x = 0; await s.eval(() => !document.getElementById('ukaz-krok').disabled); x++) {
      await snimek(s);
      assert.deepEqual(await s.eval(PRES_STITKY), [], 'cviceni at ' + sirka + ' px, move ' + x);
      await s.klik('#ukaz-krok');
    }
    await s.zavri();
  }
  assert.ok(pivotSVymenou > 0, 'an exchange that moves the pivot was measured');
  // (Some hundreds of steps, each drawn and measured: more time on a loaded
  // machine than one test usually needs.)
}, 2 * LIMIT);

// No horizontal scrolling, every terminal line inside the terminal, every
// bar's label inside its bar: on phones and at 200 % zoom.
chromium('telefon', async () => {
  for (const [jak, v] of [['320 px, touch', { width: 320, height: 640, hasTouch: true, isMobile: true }],
    ['360 px, touch', { width: 360, height: 740, hasTouch: true, isMobile: true }],
    ['200 % zoom', { width: 640, height: 400, deviceScaleFactor: 2 }]]) {
    const s = await b.stranka();
    await s.p.setViewport(v);
    await s.goto(sluzba.adresa + '/');
    await s.cekej(() => window.prvky && window.prvky.pripraveno());
    await spust(s, 'rozdel', '12345 -32768 31000 1 9 2 7 4 6 10');
    await s.napis('3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3\n');
    await cekej(s);
    await snimek(s);
    const r = await s.eval(() => {
      const t = document.getElementById('terminal').getBoundingClientRect();
      const radky = Array.from(document.querySelectorAll('.xterm-rows > div'), (e) => e.getBoundingClientRect());
      return {
        sirka: document.documentElement.scrollWidth, okno: window.innerWidth,
        venku: radky.filter((x) => x.right > t.right + 1 || x.left < t.left - 1).length,
        stitky: Array.from(document.querySelectorAll('#pole .sloupec'), (e) => e.scrollWidth > e.clientWidth + 1 && e.dataset.klic).filter(Boolean),
      };
    });
    assert.ok(r.sirka <= r.okno, jak + ': no horizontal scrolling (' + r.sirka + ' > ' + r.okno + ')');
    assert.equal(r.venku, 0, jak + ': every terminal line inside the terminal');
    assert.deepEqual(r.stitky, [], jak + ': every label inside its bar');
    assert.deepEqual(await axe(s), [], jak + ': axe-core');
    await s.zavri();
  }
});

// Tab and Shift+Tab leave the terminal; focus shows on it.
chromium('tabulator', async () => {
  const s = await otevri();
  await spust(s, 'rozdel', PRIKLAD, false);
  const aktivni = () => s.eval(() => document.activeElement.id || document.activeElement.className);
  assert.match(await aktivni(), /xterm-helper-textarea/, 'a run starts with focus in the terminal');
  assert.notEqual(await s.eval(() => getComputedStyle(document.getElementById('terminal')).outlineStyle), 'none',
    'focus shows on the terminal');
  await s.p.keyboard.press('Tab');
  assert.equal(await aktivni(), 'konec-vstupu', 'Tab leaves the terminal forward');
  await s.p.focus('.xterm-helper-textarea');
  await s.p.keyboard.down('Shift');
  await s.p.keyboard.press('Tab');
  await s.p.keyboard.up('Shift');
  assert.equal(await aktivni(), 'zeptat-se', 'Shift+Tab leaves it backward, to the question field before it');
  assert.equal(await vystup(s), ZACATEK + VYZVA, 'the program never got a Tab');
  await zavri(s);
});

// A screen reader finds the terminal's text, the prompt and the answer, and
// hears each answer once; the controls are labelled in Czech.
chromium('ctecka', async () => {
  const s = await otevri();
  await spust(s, 'rozdel', PRIKLAD, false);
  await s.napis('3\n');
  await cekej(s);
  // (The log follows the terminal once it is quiet for a moment.)
  await s.cekej(() => document.getElementById('prepis').textContent.includes('hledam 3 nejvetsi prvek: 8'));
  const strom = JSON.stringify(await s.p.accessibility.snapshot({ interestingOnly: false }));
  assert.match(strom, /Zadej k-ty nejvetsi prvek/, 'the prompt is in the accessibility tree');
  assert.match(strom, /hledam 3 nejvetsi prvek: 8/, 'the answer is in the accessibility tree');
  const r = await s.eval(() => ({
    oznameni: document.getElementById('oznameni').textContent,
    zive: document.getElementById('oznameni').getAttribute('aria-live'),
    pole: document.getElementById('pole').getAttribute('aria-label'),
    vstup: document.querySelector('.xterm-helper-textarea').getAttribute('aria-label'),
  }));
  assert.equal(r.zive, 'polite');
  assert.match(r.oznameni, /^Hledám 3\. největší prvek: 8$/, 'the answer announced');
  assert.equal(r.pole, 'Pole klíčů: 10, 9, 8, 1, 3, 2, 7, 4, 6, 5; odpověď 8', 'the bars in words');
  assert.match(r.vstup, /^Vstup terminálu/, 'the terminal input is labelled in Czech');
  await zavri(s);
});

// Changing the program or the keys during a run ends it.
chromium('zmena', async () => {
  const s = await otevri();
  await spust(s, 'rozdel', PRIKLAD, false);
  await s.p.select('#program', 'poradi');
  assert.equal(await s.eval(() => window.prvky.stav()), 'preruseno', 'a new program ends the run');
  assert.match(await s.eval(() => document.getElementById('stav').textContent), /změna programu/);
  await spust(s, 'rozdel', PRIKLAD, false);
  await s.p.type('#klice', ' 11');
  assert.equal(await s.eval(() => window.prvky.stav()), 'preruseno', 'new keys end the run');
  // A run started while the last one's output is still on its way to the
  // terminal: the new screen holds the new run's text alone.
  await spust(s, 'rozdel', PRIKLAD, false);
  await s.eval(() => {
    window.prvky.vloz('3\n7\n'.repeat(300));
    document.getElementById('spustit').click();
  });
  await cekej(s);
  assert.equal(await s.eval(() => window.prvky.obrazovka()), (ZACATEK + VYZVA).slice(SMAZANI.length),
    'nothing of the run before');
  await zavri(s);
});

// The smaller things: a selection copied by Ctrl-C, Backspace over a wide
// character, the editor's warning of look-alike characters.
chromium('drobnosti', async () => {
  const s = await otevri();
  await spust(s, 'rozdel', PRIKLAD, false);
  // (In view, where the mouse can reach it.)
  await s.p.$eval('.xterm-screen', (e) => e.scrollIntoView());
  const t = await s.p.$eval('.xterm-screen', (e) => { const r = e.getBoundingClientRect(); return { x: r.x, y: r.y }; });
  await s.p.mouse.move(t.x + 2, t.y + 5);
  await s.p.mouse.down();
  await s.p.mouse.move(t.x + 120, t.y + 5);
  await s.p.mouse.up();
  await s.p.focus('.xterm-helper-textarea');
  await s.ctrl('c');
  assert.equal(await s.eval(() => window.prvky.stav()), null, 'Ctrl-C with a selection does not interrupt');
  await s.napis('中😀');
  await s.klavesa('Backspace');
  await s.klavesa('Backspace');
  await snimek(s);
  const obrazovka = await s.eval(() => window.prvky.obrazovka());
  assert.ok(obrazovka.endsWith('(-1 pro ukonceni):'), 'Backspace leaves no stray cell: ' + JSON.stringify(obrazovka.slice(-30)));
  await s.eval(() => {
    const k = document.getElementById('klice');
    k.value = '5\u00a03 8 1 9 2 7 4 6 １０';
    k.dispatchEvent(new Event('input'));
  });
  assert.match(await s.eval(() => document.getElementById('varovani-klicu').textContent),
    /neobvyklá mezera \(U\+00A0\).*číslice plné šířky/, 'the editor warns');
  await zavri(s);
});

// The site works from any static server, a disk and offline.
// Once something listens on `port` of this machine (a server just started).
async function nasloucha(port) {
  for (let pokus = 0; ; pokus++) {
    const ok = await new Promise((h) => {
      const c = require('net').connect(port, '127.0.0.1', () => { c.end(); h(true); });
      c.on('error', () => h(false));
    });
    if (ok) return;
    if (pokus > 300) throw new Error('nothing listens on port ' + port);
    await new Promise((h) => setTimeout(h, 50));
  }
}

// A new build of the site in `slozka`, named as the build names it: the
// page's script changed (it sets window.prvkyNova), under its new
// content's name, the old file gone; index.html naming it (and marked
// with a comment at its end), and the service worker's cache named anew.
function novaVerze(slozka) {
  const stary = fs.readdirSync(slozka).find((f) => /^stranka\.[0-9a-f]{10}\.js$/.test(f));
  assert.ok(stary, 'the page\'s script is named after its content');
  const obsah = fs.readFileSync(path.join(slozka, stary), 'utf8') + '\nwindow.prvkyNova = 2;\n';
  const novy = 'stranka.' + crypto.createHash('sha256').update(obsah).digest('hex').slice(0, 10) + '.js';
  fs.writeFileSync(path.join(slozka, novy), obsah);
  fs.rmSync(path.join(slozka, stary));
  const zmen = (f, zmena) => fs.writeFileSync(path.join(slozka, f), zmena(fs.readFileSync(path.join(slozka, f), 'utf8')));
  zmen('index.html', (t) => t.split(stary).join(novy) + '\n<!-- 2 -->\n');
  zmen('sw.js', (t) => {
    const n = t.split(stary).join(novy).replace(/(['"])(prvky-[0-9a-f]{16})\1/, '$1$2-2$1');
    assert.ok(n.includes('-2') && n.includes(novy), "the worker's cache renamed, the new file in it");
    return n;
  });
}

chromium('nacteni', async () => {
  // busybox httpd sends no type for most files
  const port = 20000 + Math.floor(Math.random() * 20000);
  const httpd = spawn('busybox', ['httpd', '-f', '-p', '127.0.0.1:' + port, '-h', SITE], { stdio: 'ignore' });
  try {
    await nasloucha(port);
    const s = await otevri('', 'http://127.0.0.1:' + port + '/');
    await sezeni(s, { jak: 'busybox httpd', program: 'poradi', klice: PRIKLAD, radky: ['3', '-1'] });
    await s.zavri();
  } finally {
    httpd.kill();
  }
  // opened straight from the folder
  const d = await otevri('', 'file://' + path.join(SITE, 'index.html'));
  await sezeni(d, { jak: 'file://', program: 'rozdel', klice: PRIKLAD, radky: ['3', '-1'] });
  await d.zavri();
  // offline, after one visit
  const o = await otevri();
  await o.eval(() => navigator.serviceWorker.ready.then(() => new Promise((h) => {
    if (navigator.serviceWorker.controller) h();
    else navigator.serviceWorker.addEventListener('controllerchange', h);
  })));
  await o.p.reload();
  await o.cekej(() => window.prvky && window.prvky.pripraveno());
  await o.p.setOfflineMode(true);
  await o.p.reload();
  await o.cekej(() => window.prvky && window.prvky.pripraveno());
  await sezeni(o, { jak: 'offline', program: 'rozdel', klice: PRIKLAD, radky: ['7', '-1'] });
  await o.p.setOfflineMode(false);
  await o.zavri();
  // an updated site, served as a plain static server serves it, with files
  // a day old that the browser's cache may take for fresh, and once more
  // with a day's max-age on each: every load pairs a page with its own
  // scripts, in the tab that had the old one (reloaded at once, before its
  // worker has heard of the update, and after) and in a new tab; the new
  // version keeps none of the old files (in a context of its own, each)
  for (const hlavicky of [{ jakoStatickyServer: true }, { jakoStatickyServer: true, maxAge: 86400 }]) {
    const jak = hlavicky.maxAge ? 'max-age ' + hlavicky.maxAge : 'Last-Modified alone';
    const slozka = fs.mkdtempSync(path.join(os.tmpdir(), 'prvky-stara-'));
    fs.cpSync(SITE, slozka, { recursive: true });
    const vcera = new Date(Date.now() - 24 * 3600 * 1000);
    for (const f of fs.readdirSync(slozka)) fs.utimesSync(path.join(slozka, f), vcera, vcera);
    const stara = await server(slozka, hlavicky);
    const kontextStary = await b.kontext();
    try {
      const u = await kontextStary.newPage();
      await u.goto(stara.adresa + '/');
      await u.waitForFunction(() => window.prvky && window.prvky.pripraveno());
      await u.evaluate(() => navigator.serviceWorker.ready);
      novaVerze(slozka);
      // Which build the page is, and which its script: the same, always.
      const verze = async (kde) => {
        await kde.waitForFunction(() => window.prvky && window.prvky.pripraveno());
        const v = await kde.evaluate(() => ({
          stranka: Array.from(document.childNodes).some((x) => x.nodeType === Node.COMMENT_NODE && x.data.trim() === '2'),
          skript: window.prvkyNova === 2,
        }));
        assert.equal(v.skript, v.stranka, jak + ': the page and its script of one build: ' + JSON.stringify(v));
        return v.stranka;
      };
      for (let i = 0; i < 2; i++) {
        await u.reload();
        await verze(u);
      }
      const t = await kontextStary.newPage();
      await t.goto(stara.adresa + '/');
      assert.equal(await verze(t), true, jak + ': a new tab: the new build');
      await t.close();
      await u.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
      await u.waitForFunction(() => navigator.serviceWorker.controller && caches.keys().then((k) => k.some((x) => x.endsWith('-2'))));
      await u.waitForFunction(() => caches.keys().then((k) => k.length === 1));
      for (const kdy of ['a reload', 'offline']) {
        if (kdy === 'offline') await u.setOfflineMode(true);
        await u.reload();
        assert.equal(await verze(u), true, jak + ', ' + kdy + ' after the update: the new build');
      }
      await u.setOfflineMode(false);
    } finally {
      await kontextStary.close();
      await stara.zavri();
      fs.rmSync(slozka, { recursive: true, force: true });
    }
  }
  // a missing file is said at load, in Czech (in a context of its own,
  // where no service worker keeps the site)
  const kontext = await b.kontext();
  const c = await kontext.newPage();
  await c.setRequestInterception(true);
  c.on('request', (z) => (/\/programy\.[0-9a-f]{10}\.js$/.test(z.url()) ? z.abort() : z.continue()));
  await c.goto(sluzba.adresa + '/');
  await c.waitForFunction(() => !document.getElementById('chyba-nacteni').hidden);
  assert.match(await c.$eval('#chyba-nacteni', (e) => e.textContent), /chybí soubor programy\.[0-9a-f]{10}\.js\./);
  await kontext.close();
});

// A 100 KB paste: the same bytes as on Linux, the page drawing meanwhile,
// and a Ctrl-C during it ending the run there.
chromium('velke-vlozeni', async () => {
  const s = await otevri();
  const text = '3\n'.repeat(51199) + '-1\n';
  await spust(s, 'rozdel', PRIKLAD, false);
  // Frames drawn while the paste's replies are answered: the page draws and
  // takes keys meanwhile. (How long each task and the whole paste take is
  // bench/web's business: a test must not time itself on a busy machine.)
  await s.eval(() => {
    window.snimkuBehem = 0;
    const pocitej = () => {
      if (window.prvky.stav() !== null) return;
      if (window.prvky.vystup().includes(' hledam ')) window.snimkuBehem += 1;
      requestAnimationFrame(pocitej);
    };
    requestAnimationFrame(pocitej);
  });
  await vloz(s, text);
  const r = await konec(s);
  const linux = naLinuxu('rozdel', PRIKLAD, text);
  assert.ok(r.vystup.slice(SMAZANI.length) === linux.vystup, 'the same bytes as on Linux');
  const snimku = await s.eval(() => window.snimkuBehem);
  assert.ok(snimku >= 2, 'frames drawn while the paste was answered: ' + snimku);
  // Ctrl-C once the answers have begun: the run ends there, not after them all.
  await spust(s, 'rozdel', PRIKLAD, false);
  await vloz(s, text);
  await s.cekej(() => window.prvky.vystup().includes(' hledam 3 '));
  await s.ctrl('c');
  await s.cekej(() => window.prvky.stav() === 'preruseno', 2 * meze.cekani);
  const preruseny = await s.eval(() => window.prvky.vystup());
  assert.ok(preruseny.length < linux.vystup.length / 2, 'Ctrl-C ended the run part way (' + preruseny.length + ' of '
    + linux.vystup.length + ' bytes)');
  // A piped run as long, with no terminal to wait for, still lets the
  // page take its turn now and then: timers fire while it runs.
  const dlouhy = '3\n'.repeat(600000) + '-1\n';
  const roura = await s.eval((t, k) => new Promise((hotovo) => {
    let bezi = true, tiku = 0;
    const tikani = setInterval(() => { if (bezi) tiku += 1; }, 1);
    setTimeout(async () => {
      const r = await window.prvky.spust({ program: 'poradi', klice: k, vstup: t });
      bezi = false;
      clearInterval(tikani);
      hotovo({ stav: r.stav, delka: r.vystup.length, tiku });
    }, 0);
  }), dlouhy, PRIKLAD);
  const dlouhyLinux = naLinuxu('poradi', PRIKLAD, dlouhy);
  assert.deepEqual([roura.stav, roura.delka], [0, dlouhyLinux.vystup.length], 'the piped run as on Linux');
  assert.ok(roura.tiku >= 2, 'timers fired during the piped run: ' + roura.tiku);
  await zavri(s);
});


// A paste the browser itself makes from the clipboard (Shift+Insert, a
// trusted event): the page takes it in runs, so timers fire while it is
// taken in, and the browser does not put it into the terminal's hidden
// textarea too (laying that out took a second in one task).
chromium('vlozeni-schranky', async () => {
  const s = await otevri();
  const text = '3\n'.repeat(51199) + '-1\n';
  await s.p.browserContext().overridePermissions(await s.eval(() => location.origin), ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  await s.p.bringToFront();
  await spust(s, 'rozdel', PRIKLAD, false);
  await s.p.focus('.xterm-helper-textarea');
  await s.eval(async (t) => {
    await navigator.clipboard.writeText(t);
    window.castecne = 0;
    const tik = () => {
      const n = window.prvky.zadano().length;
      if (n > 0 && n < t.length) window.castecne += 1;
      if (n < t.length && window.prvky.stav() === null) setTimeout(tik, 0);
    };
    setTimeout(tik, 0);
  }, text);
  await s.p.keyboard.down('Shift');
  await s.p.keyboard.press('Insert', { commands: ['Paste'] });
  await s.p.keyboard.up('Shift');
  const r = await konec(s);
  assert.ok(r.vystup.slice(SMAZANI.length) === naLinuxu('rozdel', PRIKLAD, text).vystup, 'the same bytes as on Linux');
  const { castecne, textarea } = await s.eval(() => ({
    castecne: window.castecne, textarea: document.querySelector('.xterm-helper-textarea').value.length,
  }));
  assert.ok(castecne >= 2, 'timers fired while the paste was taken in: ' + castecne);
  assert.equal(textarea, 0, 'nothing left in the hidden textarea');
  await zavri(s);
});

// Keys for a lesson: random ones in a range, the example again, the
// editor's text kept across a reload, and a link that reopens the page as
// it stood.
chromium('klice-lekce', async () => {
  const s = await otevri();
  const editor = () => s.eval(() => document.getElementById('klice').value);
  await s.eval(() => {
    document.getElementById('klice-od').value = '5';
    document.getElementById('klice-do').value = '20';
  });
  for (let i = 0; i < 20; i++) {
    await s.klik('#nahodne-klice');
    const k = (await editor()).trim().split(' ').map(Number);
    assert.equal(k.length, 10, 'ten keys');
    assert.equal(new Set(k).size, 10, 'all distinct: ' + k);
    assert.ok(k.every((x) => Number.isInteger(x) && x >= 5 && x <= 20), 'all in 5..20: ' + k);
  }
  const pred = await editor();
  await s.eval(() => { document.getElementById('klice-do').value = '13'; });
  await s.klik('#nahodne-klice');
  assert.equal(await editor(), pred, 'a range of nine numbers changes nothing');
  assert.match(await s.eval(() => document.getElementById('varovani-klicu').textContent), /nemá deset různých čísel/);
  await s.klik('#vychozi-klice');
  assert.equal(await editor(), PRIKLAD, 'the example keys again');
  // kept across a reload, unless the link sets keys
  await s.p.type('#klice', ' 11');
  const upraveno = await editor();
  await s.p.reload();
  await s.cekej(() => window.prvky && window.prvky.pripraveno());
  assert.equal(await editor(), upraveno, 'the editor\'s text survives a reload');
  await s.goto(sluzba.adresa + '/?klice=' + encodeURIComponent('1 2 3 4 5 6 7 8 9 10'));
  await s.cekej(() => window.prvky && window.prvky.pripraveno());
  assert.equal(await editor(), '1 2 3 4 5 6 7 8 9 10', 'a link\'s keys come first');
  // the link round trip
  await s.klik('#vychozi-klice');
  await spust(s, 'poradi', PRIKLAD, false);
  await s.napis('3\n7\n');
  await cekej(s);
  const puvodni = await vystup(s);
  const stav = await text(s, 'stav');
  assert.ok(stav, 'the status line says the run\'s state');
  await s.klik('#odkaz');
  const adresa = await s.eval(() => document.getElementById('odkaz-text').value);
  assert.equal(await text(s, 'stav'), stav, 'the status line keeps the run\'s state');
  const t = await b.stranka();
  await t.goto(adresa);
  await t.cekej(() => window.prvky && window.prvky.pripraveno() && window.prvky.ceka());
  assert.equal(await t.eval(() => document.getElementById('program').value), 'poradi', 'the link: the program');
  assert.equal(await t.eval(() => document.getElementById('kroky').checked), false, 'the link: no steps');
  assert.equal(await t.eval(() => window.prvky.vystup()), puvodni, 'the link reopens the same run');
  await t.zavri();
  // ...and the question and step shown, in its mode and language
  await s.goto(sluzba.adresa + '/?program=rozdel&pivot=k&jazyk=en&klice=' + encodeURIComponent(PRIKLAD));
  await s.cekej(() => window.prvky && window.prvky.pripraveno());
  await spust(s, 'rozdel', PRIKLAD);
  await s.napis('3\n7\n');
  await cekej(s);
  await s.eval(() => {
    // (kroky() first: the last answer, waiting for a frame, drawn now.)
    window.prvky.kroky();
    const v = document.getElementById('otazky');
    v.value = '1';
    v.dispatchEvent(new Event('change'));
    window.prvky.krok(2);
  });
  const videno = async (x) => x.eval(() => ({ otazka: document.getElementById('otazky').value, krok: window.prvky.krok(),
    popis: document.getElementById('popis-kroku').textContent, jazyk: document.documentElement.lang }));
  const ukazano = await videno(s);
  assert.deepEqual([ukazano.otazka, ukazano.krok], ['1', 2]);
  await s.klik('#odkaz');
  const odkaz2 = await s.eval(() => document.getElementById('odkaz-text').value);
  const u = await b.stranka();
  await u.goto(odkaz2);
  await u.cekej(() => window.prvky && window.prvky.pripraveno() && window.prvky.ceka() && window.prvky.kroky() > 0
    && document.getElementById('otazky').value === '1');
  assert.deepEqual(await videno(u), ukazano, 'the link shows the same question at the same step, in English');
  await u.zavri();
  await zavri(s);
});

// -- the lesson modes --------------------------------------------------------

const nastavRezim = (s, rezim) => s.eval((r) => {
  const v = document.getElementById('rezim');
  v.value = r;
  v.dispatchEvent(new Event('change'));
}, rezim);
const text = (s, id) => s.eval((i) => document.getElementById(i).textContent, id);
const vysledek = (s, id) => s.eval((i) => document.getElementById(i).dataset.vysledek, id);
const tipCeka = (s) => s.cekej(() => !document.getElementById('tip').disabled);
// What a panel's terminal shows and what its bars mark, in one look.
// (kroky() first: it draws what waits for a frame.)
const pohled = (s, nazev) => s.eval(async (n) => ({
  kroky: window.prvky.kroky(n),
  obrazovka: await window.prvky.obrazovka(n),
  vystup: window.prvky.vystup(n),
  odpoved: Array.from(document.querySelectorAll('.pole [data-odpoved]'), (e) => e.dataset.klic),
}), nazev);
const porovnaniVeVystupu = (v) => Array.from(v.matchAll(/^ {2}porovnani (\d+)/gm), (m) => Number(m[1]));

// Predict first, from a link that sets the exercise: each answer is held
// back (nothing of it in the terminal, the bars or the player) until a
// prediction is in, then graded against the answer printed; at the end of
// the link's questions, the score.
// Many answers held at once, each let out by its prediction: one more
// answer shown each time, never more, and at the end the whole output as
// on Linux. (What is held outgrows the gate's first buffer many times;
// then, with a few answers always held, more come in behind those let
// out, until the buffer is filled and what was let out makes room.)
chromium('hadani-mnoho', async () => {
  const otazky = (od, n) => Array.from({ length: n }, (_, i) => String((od + i) % 12) + '\n').join('');
  const s = await otevri('?rezim=hadani&program=poradi&klice=' + encodeURIComponent(PRIKLAD));
  await spust(s, 'poradi', PRIKLAD);
  // Predictions of "no such key", each once the last is graded; how many
  // answers were shown before each.
  const predpovez = (od, n) => s.eval(async (od, n) => {
    const videno = [];
    for (let i = 0; i < n; i++) {
      while (document.getElementById('tip').disabled) await new Promise((h) => setTimeout(h, 0));
      videno.push(window.prvky.vystup().split(' hledam ').length - 1 - od - i);
      document.getElementById('tip-neexistuje').click();
    }
    return videno;
  }, od, n);
  let vstup = '';
  let predpovezeno = 0;
  // `n` more questions pasted; once all are answered (and held), `kolik`
  // more predictions.
  const kolo = async (n, kolik) => {
    const v = otazky(vstup.split('\n').length - 1, n);
    vstup += v;
    await s.eval((x) => window.prvky.vloz(x), v);
    await s.cekej((m) => window.prvky.ceka() && window.prvky.zadano().split('\n').length - 1 === m, 2 * meze.cekani, vstup.split('\n').length - 1);
    assert.deepEqual(await predpovez(predpovezeno, kolik), Array(kolik).fill(0),
      'before each of predictions ' + (predpovezeno + 1) + ' to ' + (predpovezeno + kolik) + ', only the answers predicted shown');
    predpovezeno += kolik;
  };
  await kolo(150, 145);
  for (let i = 0; i < 10; i++) await kolo(20, 20);
  await kolo(0, 5);
  await s.cekej(() => window.prvky.vystup().split(' hledam ').length - 1 === 350);
  assert.equal(await text(s, 'skore'), '59 z 350', 'no such key for k = 0 and 11 only');
  assert.equal((await vystup(s)).slice(SMAZANI.length), naLinuxu('poradi', PRIKLAD, vstup, ['--kroky']).vystup.replace(/\n$/, ''),
    'everything shown, as on Linux');
  await zavri(s);
});

chromium('hadani', async () => {
  const vstup = '3\n11\n7\n2\n';
  const s = await otevri('?rezim=hadani&program=poradi&klice=' + encodeURIComponent(PRIKLAD)
    + '&vstup=' + encodeURIComponent(vstup));
  const otazky = [
    { k: 3, tip: '5', jak: 'spatne', veta: /3\. největší klíč je 8\. Tvůj klíč 5 je menší\./, skore: '0 z 1' },
    { k: 11, tip: null, jak: 'spravne', veta: /^Správně: takový klíč neexistuje: k = 11 není mezi 1 a 10\.$/, skore: '1 z 2' },
    { k: 7, tip: '4', jak: 'spravne', veta: /^Správně: 7\. největší klíč je 4\.$/, skore: '2 z 3' },
    { k: 2, tip: '10', jak: 'spatne', veta: /^Špatně: 2\. největší klíč je 9\. Tvůj klíč 10 je větší\.$/, skore: '2 z 4' },
  ];
  let pred = ZACATEK + VYZVA;
  for (const o of otazky) {
    await tipCeka(s);
    await snimek(s);
    const drzeno = await pohled(s);
    assert.ok(!drzeno.obrazovka.includes('hledam ' + o.k + ' '), 'k = ' + o.k + ': the answer is held back:\n' + drzeno.obrazovka);
    assert.equal(drzeno.vystup, pred, 'k = ' + o.k + ': nothing more shown than before it');
    assert.match(await text(s, 'vyzva-tipu'), new RegExp('k = ' + o.k + ':'), 'the question asked');
    if (o.k === 3) {
      assert.deepEqual([drzeno.odpoved, drzeno.kroky, await s.eval(() => document.getElementById('prehravac').hidden)],
        [[], 0, true], 'nothing of it in the bars or the player');
      // not a key: said, and still waiting
      await s.eval(() => { document.getElementById('tip').value = 'osm'; });
      await s.klik('#odeslat-tip');
      assert.match(await text(s, 'hodnoceni'), /celé číslo/);
      assert.equal(await s.eval(() => document.getElementById('tip').disabled), false);
    }
    if (o.tip === null) {
      await s.klik('#tip-neexistuje');
    } else {
      await s.eval(() => { document.getElementById('tip').value = ''; });
      await s.p.focus('#tip');
      await s.napis(o.tip + '\n');
    }
    assert.equal(await vysledek(s, 'hodnoceni'), o.jak, 'k = ' + o.k + ': graded');
    assert.match(await text(s, 'hodnoceni'), o.veta);
    assert.equal(await text(s, 'skore'), o.skore, 'the score');
    await s.cekej((k) => window.prvky.vystup().includes('hledam ' + k + ' '), undefined, o.k);
    pred = await vystup(s);
  }
  await s.cekej(() => document.getElementById('konec-cviceni').textContent !== '');
  assert.equal(await text(s, 'konec-cviceni'), 'Konec cvičení: 2 z 4 správně.');
  const konecny = await pohled(s);
  assert.deepEqual(konecny.odpoved, ['9'], 'the last answer in the bars');
  // (Linux meets the end of its input there, and says so with a line end.)
  assert.equal(konecny.vystup.slice(SMAZANI.length) + '\n', naLinuxu('poradi', PRIKLAD, vstup, ['--kroky']).vystup,
    'everything shown at the end, as on Linux');
  // the link round trip keeps the mode and the questions
  await s.klik('#odkaz');
  const adresa = await s.eval(() => document.getElementById('odkaz-text').value);
  assert.match(adresa, /rezim=hadani/);
  const t = await b.stranka();
  await t.goto(adresa);
  await t.cekej(() => window.prvky && window.prvky.pripraveno() && !document.getElementById('tip').disabled);
  assert.match(await text(t, 'vyzva-tipu'), /k = 3:/, 'the copied link asks the same questions');
  await t.zavri();
  await zavri(s);
});

// The question field beside the bars: lines sent from it, by Enter or by
// the button, are the lines typed into the terminal: the same screen, echo
// and all, the same bytes as on Linux, Enter reaching nothing else.
vsude('otazka-pole', async () => {
  const radky = [' 3', '7 1', '-1'];
  const pohledy = [];
  for (const poli of [true, false]) {
    const s = await otevri();
    await spust(s, 'rozdel', PRIKLAD);
    for (const [x, radek] of radky.entries()) {
      await cekej(s);
      if (poli) {
        await s.klik('#otazka-k');
        await s.napis(radek);
        if (x === 1) await s.klik('#zeptat-se');
        else await s.napis('\n');
      } else {
        await s.napis(radek + '\n');
      }
    }
    const web = await konec(s);
    assert.equal(web.vystup.slice(SMAZANI.length), naLinuxu('rozdel', PRIKLAD, radky.join('\n') + '\n', ['--kroky']).vystup,
      (poli ? 'the field' : 'typed') + ': as on Linux');
    pohledy.push(await s.eval(() => window.prvky.obrazovka()));
    if (poli) {
      assert.deepEqual(await s.eval(() => [document.getElementById('otazka-k').value, document.getElementById('zeptat-se').disabled]),
        ['', true], 'the field emptied, and no question without a run');
    }
    await zavri(s);
  }
  assert.match(pohledy[1], /ukonceni\): 3\n hledam 3 /, 'the typed line echoed after its prompt');
  assert.equal(pohledy[0], pohledy[1], 'the same screen from the field as typed');
});

// The answer's step lines beside the player, as the program printed them:
// the one shown marked and in view, a click going to its step, and at a
// phone's width no line broken inside a word.
chromium('seznam-kroku', async () => {
  const s = await b.stranka();
  await s.p.setViewport({ width: 320, height: 640, hasTouch: true, isMobile: true });
  await s.goto(sluzba.adresa + '/?program=rozdel&pivot=k&vstup=' + encodeURIComponent('3\n7\n'));
  await s.cekej(() => window.prvky && window.prvky.pripraveno() && window.prvky.ceka() && window.prvky.kroky() > 0);
  const linux = naLinuxu('rozdel', PRIKLAD, '3\n7\n', ['--kroky']).vystup;
  const { kroky } = poslednikroky(linux);
  const r = await s.eval(() => Array.from(document.querySelectorAll('#seznam-kroku li'), (li) => li.textContent));
  assert.deepEqual(r.slice(1), kroky, 'a line a step, as printed');
  assert.equal(r[0], '(pole před otázkou)');
  // (krok() first: it brings into view what waits for a frame to be.)
  const stav = () => s.eval(() => {
    const krok = window.prvky.krok();
    const li = document.querySelectorAll('#seznam-kroku li[aria-current="step"]');
    const box = document.getElementById('seznam-kroku').getBoundingClientRect();
    const x = li.length === 1 ? li[0].getBoundingClientRect() : null;
    return { pocet: li.length, index: li.length ? Array.from(li[0].parentElement.children).indexOf(li[0]) : -1, krok,
      videt: Boolean(x) && x.top >= box.top - 1 && x.bottom <= box.bottom + 1 };
  });
  assert.deepEqual(await stav(), { pocet: 1, index: kroky.length, krok: kroky.length, videt: true }, 'the last step shown and marked');
  await s.klik('#seznam-kroku li:nth-child(4) button');
  assert.deepEqual(await stav(), { pocet: 1, index: 3, krok: 3, videt: true }, 'a click goes to its step');
  await s.klik('#krok-vpred');
  assert.deepEqual((await stav()).index, 4, 'the player moves the mark');
  const zlomena = await s.eval(() => Array.from(document.querySelectorAll('#seznam-kroku button')).flatMap((t) => {
    const text = t.firstChild;
    if (!text) return [];
    const r = [];
    for (const m of text.textContent.matchAll(/\S+/g)) {
      const rozsah = document.createRange();
      rozsah.setStart(text, m.index);
      rozsah.setEnd(text, m.index + m[0].length);
      if (new Set(Array.from(rozsah.getClientRects(), (x) => Math.round(x.top))).size > 1) r.push(m[0]);
    }
    return r;
  }));
  assert.deepEqual(zlomena, [], 'no word broken at 320 px');
  await s.zavri();
});

// On a phone every control is a 44 px target at least, in every mode, the
// exercise's bars among them.
vsude('dotykove-cile', async () => {
  for (const dotaz of ['?vstup=3%0A', '?rezim=hadani&vstup=3%0A', '?rezim=cviceni&vstup=3%0A', '?rezim=srovnani&vstup=3%0A', '?rezim=rust']) {
    const s = await b.stranka();
    await s.okno(320, 700);
    await s.goto(sluzba.adresa + '/' + dotaz);
    await s.cekej(() => window.prvky && window.prvky.pripraveno());
    await s.cekej(() => document.getElementById('rezim').value === 'rust' || window.prvky.ceka() || window.prvky.ceka('rozdel')
      || !document.getElementById('tip').disabled || !document.getElementById('ukaz-krok').disabled);
    await snimek(s);
    // (320 px where the engine's window goes so narrow; MiniBrowser's stops
    // near 450, still a phone's layout, below 40rem.)
    const sirka = await s.eval(() => window.innerWidth);
    assert.ok(sirka < 640, dotaz + ': a phone\'s width (' + sirka + ')');
    const male = await s.eval(() => Array.from(document.querySelectorAll('button, select, input, textarea, [role=button]'))
      .filter((e) => e.getClientRects().length > 0 && !e.closest('.terminal') && getComputedStyle(e).visibility !== 'hidden')
      .map((e) => { const r = e.getBoundingClientRect(); return [e.id || e.className, Math.round(r.width), Math.round(r.height)]; })
      .filter(([, w, h]) => w < 44 || h < 44));
    assert.deepEqual(male, [], dotaz + ': every control 44 × 44 px at least');
    const r = await s.eval(() => ({ sirka: document.documentElement.scrollWidth, okno: window.innerWidth }));
    assert.ok(r.sirka <= r.okno, dotaz + ': no horizontal scrolling');
    await s.zavri();
  }
});

// How each method works, folded until asked for, in the words the step
// lines use, in both languages.
chromium('o-metode', async () => {
  const s = await otevri();
  const obsah = () => s.eval(() => {
    const d = document.getElementById('o-metode');
    return { otevreno: d.open, text: d.textContent, videt: d.querySelector('p').checkVisibility() };
  });
  assert.deepEqual([(await obsah()).otevreno, (await obsah()).videt], [false, false], 'folded at first');
  await s.klik('#o-metode summary');
  assert.deepEqual([(await obsah()).otevreno, (await obsah()).videt], [true, true], 'opened by its summary');
  const cesky = (await obsah()).text;
  await s.eval(() => {
    const j = document.getElementById('jazyk');
    j.value = 'en';
    j.dispatchEvent(new Event('change'));
  });
  const anglicky = (await obsah()).text;
  assert.notEqual(anglicky, cesky);
  for (const text of [cesky, anglicky]) {
    for (const slovo of ['usek', 'pivot', 'vymena', 'konec kola', 'dal vpravo', 'dal vlevo', 'nalezeno', 'znovu', 'pozice', 'vetsich',
      'to je on', 'hledany je mensi', 'hledany je vetsi', 'okno', 'mimo okno']) {
      assert.ok(text.includes(slovo), 'the step lines\' word ' + slovo);
    }
  }
  await zavri(s);
});

// The projector view: at 1280 × 720 the bars fill 60 % of the screen, the
// step's sentence is large, the terminal waits behind its button, the
// player's keys work, nothing for axe-core; the link keeps the view.
chromium('promitani', async () => {
  const s = await b.stranka();
  await s.okno(1280, 720);
  await s.goto(sluzba.adresa + '/?promitani=1&pivot=k&vstup=' + encodeURIComponent('7\n'));
  await s.cekej(() => window.prvky && window.prvky.pripraveno() && window.prvky.ceka() && window.prvky.kroky() > 0);
  await snimek(s);
  const r = await s.eval(() => {
    const pole = document.getElementById('pole').getBoundingClientRect();
    const popis = document.getElementById('popis-kroku');
    return {
      trida: document.body.classList.contains('promitani'), stisknuto: document.getElementById('promitani').getAttribute('aria-pressed'),
      podil: pole.width * pole.height / (innerWidth * innerHeight),
      pismo: parseFloat(getComputedStyle(popis).fontSize), popisNaObrazovce: popis.getBoundingClientRect().bottom <= innerHeight,
      terminal: document.getElementById('terminal').checkVisibility(),
    };
  });
  assert.deepEqual([r.trida, r.stisknuto, r.terminal, r.popisNaObrazovce], [true, 'true', false, true], 'the view, its button pressed, the terminal behind its button, the step on the screen');
  assert.ok(r.podil >= 0.6, 'the bars fill ' + (100 * r.podil).toFixed(0) + ' % of the screen');
  assert.ok(r.pismo >= 24, 'the step\'s sentence at ' + r.pismo + ' px');
  assert.deepEqual(await s.eval(PRES_STITKY), [], 'the labels large, the badges over none');
  assert.deepEqual(await axe(s), [], 'axe-core');
  const krok = await s.eval(() => window.prvky.krok());
  await s.p.focus('#krok-zpet');
  await s.klavesa('ArrowLeft');
  assert.equal(await s.eval(() => window.prvky.krok()), krok - 1, 'the player\'s keys');
  await s.klik('#ukazat-terminal');
  assert.equal(await s.eval(() => document.getElementById('terminal').checkVisibility()), true, 'the terminal, when asked for');
  await s.klik('#odkaz');
  assert.match(await s.eval(() => document.getElementById('odkaz-text').value), /[?&]promitani=1(&|$)/, 'the link keeps the view');
  await s.klik('#promitani');
  assert.deepEqual(await s.eval(() => [document.body.classList.contains('promitani'), document.getElementById('klice').checkVisibility()]),
    [false, true], 'and the page again');
  await s.zavri();
});

// The chart of both methods: at a phone's, a laptop's and a wall's width
// its text is 12 px at least, both axes are labelled in the page's
// language, and the legend covers no point.
chromium('graf', async () => {
  for (const sirka of [320, 768, 1280]) {
    const s = await b.stranka();
    await s.okno(sirka, 800);
    await s.goto(sluzba.adresa + '/?rezim=srovnani&vstup=' + encodeURIComponent('1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n'));
    await s.cekej(() => window.prvky && window.prvky.pripraveno() && document.querySelectorAll('#graf [data-porovnani]').length === 20);
    await snimek(s);
    const r = await s.eval(() => {
      const graf = document.getElementById('graf');
      const meritko = graf.getBoundingClientRect().width / graf.viewBox.baseVal.width;
      const prekryv = (a, c) => a.left < c.right && c.left < a.right && a.top < c.bottom && c.top < a.bottom;
      const body = Array.from(graf.querySelectorAll('[data-porovnani]'), (e) => e.getBoundingClientRect());
      return {
        pismo: Math.min(...Array.from(graf.querySelectorAll('text'), (e) => parseFloat(getComputedStyle(e).fontSize) * meritko)),
        osy: ['.osa-x', '.osa-y'].map((c) => (graf.querySelector(c) || {}).textContent),
        kryje: Array.from(graf.querySelectorAll('.legenda > *'), (e) => e.getBoundingClientRect()).filter((l) => body.some((x) => prekryv(l, x))).length,
      };
    });
    assert.ok(r.pismo >= 11.9, sirka + ' px: the chart\'s text at ' + r.pismo.toFixed(1) + ' px');
    assert.deepEqual(r.osy, ['otázka (nanejvýš posledních 40)', 'porovnání klíčů'], sirka + ' px: both axes labelled');
    assert.equal(r.kryje, 0, sirka + ' px: the legend covers no point');
    await s.eval(() => {
      const j = document.getElementById('jazyk');
      j.value = 'en';
      j.dispatchEvent(new Event('change'));
    });
    assert.deepEqual(await s.eval(() => ['.osa-x', '.osa-y'].map((c) => document.querySelector('#graf ' + c).textContent)),
      ['question (the last 40 at most)', 'key comparisons'], sirka + ' px: in English');
    await s.zavri();
  }
});

// Both methods on a phone: the two bar rows one right under the other, then
// the two players, the terminals after them; side by side on a wide screen.
chromium('srovnani-uzke', async () => {
  for (const sirka of [320, 1280]) {
    const s = await b.stranka();
    await s.okno(sirka, 700);
    await s.goto(sluzba.adresa + '/?rezim=srovnani&vstup=' + encodeURIComponent('3\n'));
    await s.cekej(() => window.prvky && window.prvky.pripraveno() && window.prvky.kroky('rozdel') > 0 && window.prvky.kroky('poradi') > 0);
    await snimek(s);
    const r = await s.eval(() => Object.fromEntries(['pole-rozdel', 'pole-poradi', 'prehravac-rozdel', 'prehravac-poradi', 'terminal-rozdel']
      .map((id) => {
        const { top, bottom } = document.getElementById(id).getBoundingClientRect();
        return [id, { top, bottom }];
      })));
    if (sirka === 320) {
      assert.ok(r['pole-poradi'].top - r['pole-rozdel'].bottom < 120, 'the bar rows together: '
        + Math.round(r['pole-poradi'].top - r['pole-rozdel'].bottom) + ' px between them');
      assert.ok(r['pole-poradi'].bottom < r['prehravac-rozdel'].top && r['prehravac-rozdel'].bottom <= r['prehravac-poradi'].top
        && r['prehravac-poradi'].bottom < r['terminal-rozdel'].top, 'then both players, then the terminals');
    } else {
      assert.equal(Math.round(r['pole-poradi'].top), Math.round(r['pole-rozdel'].top), 'side by side');
    }
    await s.zavri();
  }
});

// A new run starts on an empty terminal, scrollback and log included, even
// while the terminal is still drawing a long earlier run (the new run at
// four moments of the old one's answers to a large paste), and even when
// xterm.js has been handed the old run's output and has not parsed it yet
// (200 keys with their steps, 200 questions pasted, and Spustit clicked
// the moment xterm.js takes a write of their answers).
vsude('novy-beh-prazdny', async () => {
  const p = await otevri('?pocet=200&seed=5');
  const otazky = Array.from({ length: 200 }, (_, i) => String(i + 1) + '\n').join('');
  for (const kolikata of [1, 2, 3]) {
    const jak = 'Spustit at write ' + kolikata + ' of the answers';
    await p.klik('#spustit');
    await cekej(p);
    const n = await p.eval(() => window.prvky.beh());
    await p.eval((t, kolikata) => {
      const zapis = Terminal.prototype.write;
      let zbyva = kolikata;
      Terminal.prototype.write = function (data, ...dal) {
        const r = zapis.call(this, data, ...dal);
        if (typeof data !== 'string' && new TextDecoder().decode(data).includes('hledam') && --zbyva === 0) {
          Terminal.prototype.write = zapis;
          queueMicrotask(() => document.getElementById('spustit').click());
        }
        return r;
      };
      window.prvky.vloz(t);
    }, otazky, kolikata);
    await p.cekej((n) => window.prvky.beh() > n && window.prvky.ceka(), undefined, n);
    const v = await p.eval(() => window.prvky.obrazovka());
    assert.ok(!v.includes('hledam') && v.split('pocet prvku: 200').length === 2 && v.endsWith(VYZVA.trim()),
      jak + ': the new run alone on the screen, scrollback included:\n' + v.slice(0, 3000));
    await p.cekej(() => document.getElementById('prepis').textContent.includes('pocet prvku: 200'));
    const prepis = await p.eval(() => document.getElementById('prepis').textContent);
    assert.ok(!prepis.includes('hledam'), jak + ': the log: nothing of the run before');
  }
  await zavri(p);
  const s = await otevri();
  for (const cas of [200, 500, 900, 1400]) {
    await spust(s, 'poradi', '1 2 3 4 5 6 7 8 9 99\n', false);
    await vlozTerminalem(s, '0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n'.repeat(4000));
    await new Promise((h) => setTimeout(h, cas));
    await spust(s, 'rozdel', PRIKLAD, false);
    await cekej(s);
    await s.cekej(() => window.prvky.ceka());
    const r = await s.eval(async () => ({ obrazovka: await window.prvky.obrazovka(),
      prepis: await new Promise((h) => setTimeout(() => h(document.getElementById('prepis').textContent), 400)) }));
    const cekam = ZACATEK.slice(SMAZANI.length) + VYZVA;
    assert.equal(r.obrazovka, cekam.replace(/\n$/, '').replace(/^\n/, ''), cas + ' ms: the whole buffer, scrollback included: the new run alone');
    assert.ok(!r.prepis.includes('hledam') && !r.prepis.includes('99'), cas + ' ms: the log: nothing of the run before');
  }
  await zavri(s);
});

// The page measures the printable characters' widths for xterm.js
// together, those on the screen as it draws and the rest once it is idle:
// a terminal so measured draws every row as one that measures each
// character itself draws it, to the byte of its HTML, at each font size.
vsude('sirky-znaku', async () => {
  const s = await otevri();
  const r = await s.eval(async (texty) => {
    const misto = document.getElementById('terminal').parentNode;
    const nove = () => {
      const krabice = document.createElement('div');
      // (In view, where xterm.js draws.)
      krabice.style.cssText = 'position: fixed; top: 0; left: 0; width: 720px; z-index: 9';
      misto.appendChild(krabice);
      const term = new window.Terminal({ convertEol: true, cols: 80, rows: 24, fontSize: 15 });
      term.open(krabice);
      return { krabice, term };
    };
    const snimky = () => new Promise((h) => requestAnimationFrame(() => requestAnimationFrame(h)));
    const klid = () => new Promise((h) => (window.requestIdleCallback
      ? window.requestIdleCallback(() => setTimeout(h, 0), { timeout: 2000 }) : setTimeout(h, 200)));
    const vlastni = nove();
    const predmereny = nove();
    const uspech = window.stranka.terminal.predmeruj(predmereny.term);
    const html = [];
    for (const { krabice, term } of [vlastni, predmereny]) {
      const radky = [];
      // (The second text's characters, but for those in the first, are
      // measured while the page is idle, before it is drawn.)
      await new Promise((h) => term.write(texty[0], h));
      await snimky();
      await klid();
      await new Promise((h) => term.write(texty[1], h));
      // (A new size, as at a projector, has the widths measured anew.)
      for (const velikost of [15, 22]) {
        term.options.fontSize = velikost;
        await snimky();
        radky.push(krabice.querySelector('.xterm-rows').innerHTML);
      }
      html.push(radky);
      term.dispose();
      krabice.remove();
    }
    return { uspech, html };
  }, [ZACATEK.slice(SMAZANI.length) + VYZVA, '3\n hledam 3 nejvetsi prvek: 8\n  usek 0..9, pivot 9 (pozice 4)\n'
    + Array.from({ length: 95 }, (_, i) => String.fromCharCode(32 + i)).join('')
    + '\n\x1b[31merror\x1b[0m ^[ M-^[ \u00e9\u010d\n']);
  assert.equal(r.uspech, true, 'the widths are measured together (xterm.js is as the page expects)');
  assert.ok(r.html[0][0].includes('hledam') && r.html[0][1] !== r.html[0][0], 'the rows were drawn, at each size');
  for (const i of [0, 1]) {
    assert.equal(r.html[1][i], r.html[0][i], 'the rows as xterm.js draws them when it measures each character, size ' + i);
  }
  await zavri(s);
});

// Enter that sends a prediction or a listing stays there: the terminal,
// which has the focus next, gets no line of it, so the next k typed echoes
// right after the prompt (and the answer was held until the prediction).
vsude('hadani-enter', async () => {
  for (const [program, vypis] of [['rozdel', '10,9,8,1,3,2,7,4,6,5'], ['poradi', null]]) {
    const s = await otevri('?rezim=hadani&program=' + program + '&vstup=' + encodeURIComponent('3\n'));
    await tipCeka(s);
    await s.klik('#tip');
    await s.napis('8\n');
    if (vypis) {
      await s.cekej(() => !document.getElementById('radek-poradi').hidden);
      await s.napis(vypis + '\n');
    }
    await s.cekej(() => window.prvky.vystup().includes('hledam 3 nejvetsi prvek: 8'));
    await s.cekej(() => document.activeElement.classList.contains('xterm-helper-textarea'));
    await s.napis('7\n');
    await s.cekej(() => !document.getElementById('tip').disabled);
    const radky = (await s.eval(() => window.prvky.obrazovka())).split('\n');
    const vyzvy = radky.filter((r) => r.includes('Zadej k-ty nejvetsi prvek'));
    assert.equal(vyzvy[vyzvy.length - 1].trimEnd(), ' Zadej k-ty nejvetsi prvek (-1 pro ukonceni):7', program + ': 7 echoed after the prompt');
    await zavri(s);
  }
});

// The lesson modes in every engine: a prediction graded, and one line
// reaching both methods.
vsude('lekce', async () => {
  let s = await otevri('?rezim=hadani&program=poradi&vstup=' + encodeURIComponent('3\n'));
  await tipCeka(s);
  assert.ok(!(await s.eval(() => window.prvky.obrazovka())).includes('hledam 3 '), 'the answer held back');
  await s.klik('#tip');
  await s.napis('8\n');
  await s.cekej(() => document.getElementById('hodnoceni').dataset.vysledek === 'spravne');
  await s.cekej(() => window.prvky.vystup().includes('hledam 3 nejvetsi prvek: 8'));
  assert.equal(await text(s, 'skore'), '1 z 1');
  await zavri(s);
  s = await otevri('?rezim=srovnani&vstup=' + encodeURIComponent('7\n'));
  await s.cekej(() => document.getElementById('shoda').dataset.shoda === 'ano');
  for (const nazev of ['rozdel', 'poradi']) {
    assert.match(await s.eval((n) => window.prvky.vystup(n), nazev), /hledam 7 nejvetsi prvek: 4\n/, nazev + ' answered');
  }
  await zavri(s);
});

// rozdel's listing after the partition, predicted: a wrong position is
// marked in the bars; the question can be skipped.
chromium('hadani-vypis', async () => {
  const s = await otevri('?rezim=hadani&program=rozdel&klice=' + encodeURIComponent(PRIKLAD)
    + '&vstup=' + encodeURIComponent('3\n7\n'));
  const vypisy = naLinuxu('rozdel', PRIKLAD, '3\n7\n', ['--kroky']).vystup.split('\n').filter((r) => /^-?\d+(,-?\d+)+$/.test(r));
  const [, po3] = vypisy; // the opening listing, then one after each answer
  const vypisVidet = () => s.eval(() => document.getElementById('radek-poradi').getClientRects().length > 0);
  await tipCeka(s);
  assert.equal(await vypisVidet(), false, 'the listing is not asked for before the key');
  await s.p.focus('#tip');
  await s.napis('8\n');
  assert.equal(await vysledek(s, 'hodnoceni'), 'spravne');
  assert.equal(await vypisVidet(), true, 'the listing asked for');
  assert.ok(!(await pohled(s)).obrazovka.includes('hledam 3 '), 'still held back');
  // two positions planted wrong: 0 and 4 exchanged
  const spatny = po3.split(',');
  [spatny[0], spatny[4]] = [spatny[4], spatny[0]];
  await s.eval((v) => { document.getElementById('tip-poradi').value = v; }, spatny.join(', '));
  await s.klik('#odeslat-poradi');
  await s.cekej((v) => window.prvky.vystup().includes(v), undefined, po3);
  await snimek(s);
  assert.equal(await vysledek(s, 'hodnoceni-poradi'), 'spatne');
  assert.match(await text(s, 'hodnoceni-poradi'), /8 z 10 pozic/);
  // (kroky() draws what waits for a frame.)
  const ruzne = () => s.eval(() => window.prvky.kroky() && Array.from(document.querySelectorAll('#pole [data-ruzny]'),
    (e) => Number(e.dataset.pozice)));
  assert.deepEqual(await ruzne(), [0, 4], 'the differing positions marked');
  assert.deepEqual(await s.eval(() => Array.from(document.querySelectorAll('#rada-tipu .bunka'), (e) => [e.textContent, e.hasAttribute('data-ruzny')])),
    spatny.map((k, i) => [k + (i === 0 || i === 4 ? ' ≠' : ''), i === 0 || i === 4]), 'the learner\'s listing under the bars, the same two marked');
  // (Where the layout puts them: a bar may still be sliding into place.)
  const zarovnano = await s.eval(() => {
    const bary = Array.from(document.querySelectorAll('#pole .sloupec'), (e) => e.offsetLeft);
    return Array.from(document.querySelectorAll('#rada-tipu .bunka'), (e, i) => e.offsetParent !== null && Math.abs(e.offsetLeft - bary[i]) < 2);
  });
  assert.ok(zarovnano.length === 10 && zarovnano.every(Boolean), 'each cell shown under its bar');
  assert.equal(await vypisVidet(), false, 'the listing no longer asked for');
  // the second question: key right, listing skipped
  await tipCeka(s);
  await s.p.focus('#tip');
  await s.napis('4\n');
  await s.klik('#preskocit-poradi');
  await s.cekej((v) => window.prvky.vystup().includes(v), undefined, vypisy[2]);
  await snimek(s);
  assert.deepEqual(await ruzne(), [], 'nothing marked when skipped');
  assert.equal(await s.eval(() => document.getElementById('rada-tipu').hidden), true, 'and no listing of the learner\'s');
  assert.equal(await vysledek(s, 'hodnoceni-poradi'), undefined);
  assert.equal(await text(s, 'skore'), '2 z 2');
  await zavri(s);
});

// Both methods on the same keys: one line typed reaches both runs, each
// answers as on Linux, and the chart and the counts are the step lines'.
chromium('srovnani', async () => {
  const s = await otevri('?rezim=srovnani&klice=' + encodeURIComponent(PRIKLAD));
  await s.klik('#spustit');
  await s.cekej(() => window.prvky.ceka('rozdel') && window.prvky.ceka('poradi'));
  const radky = ['3', '7', '1', '12', '3'];
  for (const r of radky) {
    await s.napis(r + '\n');
    await s.cekej(() => window.prvky.ceka('rozdel') && window.prvky.ceka('poradi'));
  }
  await s.napis('-1\n');
  await s.cekej(() => window.prvky.stav('rozdel') === 0 && window.prvky.stav('poradi') === 0);
  await snimek(s);
  const vstup = radky.map((r) => r + '\n').join('') + '-1\n';
  const vysledky = {};
  for (const nazev of ['rozdel', 'poradi']) {
    const web = await s.eval((n) => window.prvky.vystup(n), nazev);
    const linux = naLinuxu(nazev, PRIKLAD, vstup, ['--kroky']).vystup;
    assert.equal(web.slice(SMAZANI.length), linux, nazev + ': the same bytes as on Linux');
    const graf = await s.eval((n) => Array.from(document.querySelectorAll('#graf [data-program="' + n + '"] [data-porovnani]'),
      (e) => [Number(e.dataset.otazka), Number(e.dataset.porovnani)]), nazev);
    const pocty = porovnaniVeVystupu(linux);
    assert.equal(pocty.length, radky.length, nazev + ': every answer with its counts');
    assert.deepEqual(graf, pocty.map((c, i) => [i + 1, c]), nazev + ': the chart');
    vysledky[nazev] = { pocty, pocitadla: await text(s, 'pocitadla-' + nazev) };
  }
  assert.match(vysledky.rozdel.pocitadla, new RegExp('^Tato odpověď: ' + vysledky.rozdel.pocty[4] + ' porovnání, '));
  assert.match(vysledky.poradi.pocitadla, new RegExp('^Tato odpověď: ' + vysledky.poradi.pocty[4] + ' porovnání\\. '));
  assert.equal(await s.eval(() => document.getElementById('shoda').dataset.shoda), 'ano', 'the answers agree');
  assert.match(await text(s, 'shoda'), /5 otázek/);
  // each panel's bars show its own answer
  const hvezdy = await s.eval(() => ['rozdel', 'poradi'].map((n) => window.prvky.kroky(n)
    && document.querySelector('#pole-' + n + ' [data-odpoved]').dataset.klic));
  assert.deepEqual(hvezdy, ['8', '8'], 'both bars mark the answer');
  // Ctrl-C ends both
  await s.klik('#spustit');
  await s.cekej(() => window.prvky.ceka('rozdel') && window.prvky.ceka('poradi'));
  await s.ctrl('c');
  await s.cekej(() => window.prvky.stav('rozdel') === 'preruseno' && window.prvky.stav('poradi') === 'preruseno');
  await zavri(s);
});

// The page's own texts, each element's in one look: every element outside
// the terminals that shows text of its own, with that text, and the
// accessible names the page gives.
const textyStranky = (s) => s.eval(() => {
  const r = [];
  const vidi = (e) => (e.checkVisibility ? e.checkVisibility() : e.getClientRects().length > 0);
  document.querySelectorAll('body *').forEach((e, i) => {
    // (The routine's code is C++, the bars' labels keys, positions and
    // signs, and the step lines the program's own, in either language.)
    if (e.closest('.terminal, script, style, svg, .kod-text, .pole, .seznam-kroku button')) return;
    // (A terminal's transcript for screen readers holds the dialogue, which
    // stays as it is; its name is the page's.)
    const vlastni = e.closest('[role="log"]') ? ''
      : Array.from(e.childNodes).filter((u) => u.nodeType === 3).map((u) => u.textContent).join('').trim();
    const viditelny = e.tagName === 'OPTION' ? vidi(e.parentElement) : vidi(e);
    if (vlastni && viditelny) r.push({ i, kde: e.id || e.tagName, text: vlastni.replace(/\s+/g, ' ') });
    for (const a of ['aria-label', 'title']) if (e.hasAttribute(a) && viditelny) r.push({ i, kde: (e.id || e.tagName) + '@' + a, text: e.getAttribute(a) });
  });
  return r;
});
// Texts that are the same in both languages: names, signs, numbers.
const STEJNE = /^(cisla\.txt|Program|rozdel|poradi|čeština|English|[▶◀⇤⇥▏❚]+|\d+\. k = -?\d+: -?\d+|k = -?\d+|[\d\s,.:;=()–-]*)$/;

async function prelozeno(s, jak) {
  const cs = await textyStranky(s);
  const pred = await s.eval(async () => ({ vystup: window.prvky.vystup(), obrazovka: await window.prvky.obrazovka() }));
  await s.eval(() => {
    const v = document.getElementById('jazyk');
    v.value = 'en';
    v.dispatchEvent(new Event('change'));
  });
  await snimek(s);
  const en = await textyStranky(s);
  const zustalo = cs.filter((x) => !STEJNE.test(x.text) && en.some((y) => y.i === x.i && y.kde === x.kde && y.text === x.text));
  assert.deepEqual(zustalo, [], jak + ': every text of the page changes');
  assert.equal(await s.eval(() => document.documentElement.lang), 'en', jak + ': lang follows');
  const po = await s.eval(async () => ({ vystup: window.prvky.vystup(), obrazovka: await window.prvky.obrazovka() }));
  assert.deepEqual(po, pred, jak + ': the terminal\'s bytes stay as they were');
  return { cs, en };
}

// Czech or English: the browser's language, the link's, the choice; every
// text of the page in every mode changes with it, the dialogue does not.
chromium('jazyk', async () => {
  // prohlizeni, after an answer
  let s = await otevri();
  assert.equal(await s.eval(() => document.documentElement.lang), 'cs', 'a Czech browser: Czech');
  await spust(s, 'rozdel', PRIKLAD);
  await s.napis('3\n');
  await cekej(s);
  await snimek(s);
  const { en } = await prelozeno(s, 'watching');
  assert.ok(en.some((x) => x.kde === 'popis-kroku' && /^Done: the 3rd largest key is 8\. Key comparisons: 11, 3 exchanges\.$/.test(x.text)),
    'the step described in English');
  assert.equal(await s.eval(() => document.getElementById('glosa').hidden), false, 'the gloss of the dialogue shown');
  assert.match(await text(s, 'glosa'), /Zadej k-ty nejvetsi prvek.*enter k for the k-th largest key/);
  // Every kind of line the programs print has its words glossed: each
  // phrase here is in the C++ that prints it, and in the gloss.
  const zdroje = ['common/relace.cpp', 'common/kroky.cpp', 'common/prvky.cpp', 'common/konzole.cpp']
    .map((f) => fs.readFileSync(path.join(__dirname, '..', '..', f), 'utf8')).join('\n');
  const glosa = await text(s, 'glosa');
  for (const fraze of ['Zadej k-ty nejvetsi prvek', 'pocet prvku', 'hledam', 'takovy prvek neexistuje', 'usek', 'pozice', 'vymena',
    'konec kola', 'dal vpravo', 'dal vlevo', 'nalezeno', 'znovu', 'vetsich', 'aspon', 'to je on', 'hledany je mensi', 'hledany je vetsi',
    'mimo okno', 'porovnani', 'vymeny', 'Nepodarilo se otevrit soubor', 'Jiz existujici hodnota klice u prvku s hodnotou',
    'V souboru je mene prvku nez je rozsah pole', 'V souboru je vice prvku nez je rozsah pole', 'Nedostatek pameti', 'neznama volba', 'chybna hodnota volby', 'nadbytecny argument',
    'napoveda']) {
    assert.ok(zdroje.includes(fraze), fraze + ': printed by the programs');
    assert.ok(glosa.includes(fraze), fraze + ': glossed');
  }
  await s.eval(() => {
    const v = document.getElementById('jazyk');
    v.value = 'cs';
    v.dispatchEvent(new Event('change'));
  });
  assert.equal(await text(s, 'popis-kroku'), 'Hotovo: 3. největší klíč je 8. Porovnání klíčů: 11, 3 výměny.', 'and back');
  await zavri(s);
  // predict first, with a verdict
  s = await otevri('?rezim=hadani&program=rozdel&vstup=' + encodeURIComponent('3\n'));
  await tipCeka(s);
  await s.p.focus('#tip');
  await s.napis('5\n');
  await prelozeno(s, 'predicting');
  assert.equal(await text(s, 'hodnoceni'), 'Wrong: the 3rd largest key is 8. Your key 5 is smaller.', 'the verdict in English');
  await zavri(s);
  // both methods, after an answer
  s = await otevri('?rezim=srovnani&vstup=' + encodeURIComponent('3\n'));
  await s.cekej(() => window.prvky.ceka('rozdel') && window.prvky.ceka('poradi') && document.getElementById('shoda').dataset.shoda);
  await prelozeno(s, 'comparing');
  await zavri(s);
  // the link's choice, and an English browser
  s = await otevri('?jazyk=en');
  assert.equal(await text(s, 'spustit'), 'Run');
  await zavri(s);
  const anglicky = await prohlizec('chromium', 'en');
  try {
    const a = await anglicky.stranka();
    await a.goto(sluzba.adresa + '/');
    await a.cekej(() => window.prvky && window.prvky.pripraveno());
    assert.equal(await a.eval(() => [document.documentElement.lang, document.getElementById('jazyk').value].join()), 'en,en',
      'an English browser: English');
    await a.goto(sluzba.adresa + '/?jazyk=cs');
    await a.cekej(() => window.prvky && window.prvky.pripraveno());
    assert.equal(await a.eval(() => document.documentElement.lang), 'cs', 'the link before the browser');
    // The language is set before the page's scripts run, so the page is
    // never first drawn in the other one: it holds without them.
    // (In a context of its own: no service worker of the earlier visits.)
    const kontext = await anglicky.kontext();
    const bez = await kontext.newPage();
    await bez.setRequestInterception(true);
    bez.on('request', (r) => (/\/stranka\.[0-9a-f]{10}\.js$/.test(r.url()) ? r.abort() : r.continue()));
    await bez.goto(sluzba.adresa + '/');
    await bez.waitForFunction(() => document.readyState === 'complete' && document.documentElement.dataset.chybaNacteni);
    assert.deepEqual(await bez.evaluate(() => [typeof window.prvky, document.documentElement.lang, document.getElementById('spustit').textContent]),
      ['undefined', 'en', 'Run'], 'English without the page\'s scripts');
    await kontext.close();
  } finally {
    await anglicky.zavri();
  }
});

// Every mode, for everyone: axe-core, and no sideways scrolling on a phone.
chromium('rezimy', async () => {
  const pripravy = {
    prohlizeni: { dotaz: '?vstup=' + encodeURIComponent('3\n'), hotovo: () => window.prvky.kroky() > 0 },
    hadani: { dotaz: '?rezim=hadani&program=rozdel&vstup=' + encodeURIComponent('3\n'), hotovo: () => !document.getElementById('tip').disabled },
    cviceni: { dotaz: '?rezim=cviceni&program=rozdel&vstup=' + encodeURIComponent('3\n'), hotovo: () => !document.getElementById('ukaz-krok').disabled },
    rust: { dotaz: '?rezim=rust', hotovo: () => !document.getElementById('rust').hidden },
    srovnani: { dotaz: '?rezim=srovnani&vstup=' + encodeURIComponent('3\n7\n1\n5\n3\n'),
      hotovo: () => document.querySelectorAll('#graf [data-porovnani]').length === 10 && window.prvky.ceka('rozdel') && window.prvky.ceka('poradi') },
    // (Its chart before a point is drawn: named all the same.)
    'srovnani, no question yet': { dotaz: '?rezim=srovnani', hotovo: () => !document.getElementById('srovnani').hidden },
  };
  for (const [rezim, { dotaz, hotovo }] of Object.entries(pripravy)) {
    for (const [jak, v, jazyk] of [['desktop', { width: 1280, height: 900 }, 'cs'],
      ['desktop in English', { width: 1280, height: 900 }, 'en'],
      ['320 px', { width: 320, height: 640, hasTouch: true, isMobile: true }, 'cs'],
      ['320 px in English', { width: 320, height: 640, hasTouch: true, isMobile: true }, 'en']]) {
      const s = await b.stranka();
      await s.p.setViewport(v);
      await s.goto(sluzba.adresa + '/' + dotaz + '&jazyk=' + jazyk);
      await s.cekej(() => window.prvky && window.prvky.pripraveno());
      await s.cekej(hotovo);
      await snimek(s);
      assert.deepEqual(await axe(s), [], rezim + ', ' + jak + ': axe-core');
      if (rezim === 'cviceni') {
        await s.klik('#pole .sloupec:nth-child(2)');
        await s.klik('#pole .sloupec:nth-child(2)');
        await snimek(s);
        assert.deepEqual(await axe(s), [], rezim + ', ' + jak + ': axe-core with a hint shown');
      }
      if (rezim === 'hadani') {
        await s.p.focus('#tip');
        await s.napis('8\n');
        await snimek(s);
        assert.deepEqual(await axe(s), [], rezim + ', ' + jak + ': axe-core with a verdict and the listing asked');
      }
      const r = await s.eval(() => ({ sirka: document.documentElement.scrollWidth, okno: window.innerWidth }));
      assert.ok(r.sirka <= r.okno, rezim + ', ' + jak + ': no horizontal scrolling (' + r.sirka + ' > ' + r.okno + ')');
      if (rezim === 'srovnani') {
        const [a, c] = await s.eval(() => ['terminal-rozdel', 'terminal-poradi'].map((id) => document.getElementById(id).getBoundingClientRect().top));
        assert.ok(v.width < 600 ? c > a : c === a, jak + ': the terminals ' + (v.width < 600 ? 'one above the other' : 'side by side'));
      }
      if (process.env.PRVKY_SNIMKY && jak === 'desktop') {
        await s.p.screenshot({ path: path.join(process.env.PRVKY_SNIMKY, 'rezim-' + rezim + '.png'), fullPage: true });
      }
      await s.zavri();
    }
  }
});

// -- the exercise and the routine's code ---------------------------------------

// The moves of each answer in a native --kroky run's output, read here with
// patterns of this test's own: a pair of positions for an exchange, else
// the id of the button that says it.
function tahy(vystup) {
  return vystup.split(/ hledam -?\d+ nejvetsi prvek: [^\n]*\n/).slice(1).map((odpoved) => {
    const t = [];
    for (const radek of odpoved.split('\n')) {
      let m;
      if ((m = /^ {2}vymena (\d+) a (\d+):/.exec(radek))) t.push([Number(m[1]), Number(m[2])]);
      else if ((m = /^ {2}konec kola: i -?\d+, j -?\d+, (dal vlevo|dal vpravo|nalezeno|znovu)$/.exec(radek))) t.push(m[1].replace(' ', '-'));
      else if (/^ {2}pozice \d+: -?\d+ mimo okno$/.test(radek)) t.push('mimo-okno');
      else if ((m = /^ {2}pozice \d+: .*: (to je on|hledany je mensi|hledany je vetsi)/.exec(radek))) {
        t.push({ 'to je on': 'je-to-on', 'hledany je mensi': 'je-mensi', 'hledany je vetsi': 'je-vetsi' }[m[1]]);
      }
    }
    return t;
  });
}
const PORADI_TLACITEK = ['dal-vlevo', 'dal-vpravo', 'nalezeno', 'znovu', 'mimo-okno', 'je-to-on', 'je-mensi', 'je-vetsi'];

// One move made by keyboard alone, from where the page put the focus: a
// bar (Home, the arrows, Space, twice), or the first button of its group
// (Tab to the one wanted, Enter).
async function tahni(s, tah) {
  if (Array.isArray(tah)) {
    for (const i of tah) {
      await s.klavesa('Home');
      for (let x = 0; x < i; x++) await s.klavesa('ArrowRight');
      await s.klavesa('Space');
    }
  } else {
    for (let x = 0; x < PORADI_TLACITEK.indexOf(tah) % 4; x++) await s.klavesa('Tab');
    await s.klavesa('Enter');
  }
}
const skoreCviceni = (s) => s.eval(() => {
  const e = document.getElementById('skore-cviceni');
  return { text: e.textContent, chyby: e.dataset.chyby, ukazano: e.dataset.ukazano };
});
// (What a learner and a screen reader have of the run so far.)
const videno = (s) => s.eval(async () => ({
  obrazovka: await window.prvky.obrazovka(),
  prepis: document.getElementById('prepis').textContent,
  odpoved: document.querySelectorAll('#pole [data-odpoved]').length,
  oznameni: document.getElementById('oznameni').textContent,
}));

// The learner makes every step, by keyboard alone, as the native program
// made it: for rozdel's exchanges and rounds' ends and poradi's verdicts,
// on the example keys and on seeded random keys, k = 3 from the link and
// then 7 typed in; a full score, and the session byte for byte Linux's.
vsude('cviceni', async () => {
  for (const [program, klice] of [['rozdel', ''], ['poradi', ''], ['rozdel', '&seed=5'], ['poradi', '&seed=11']]) {
    const jak = program + (klice || ' on the example keys');
    const s = await otevri('?rezim=cviceni&program=' + program + '&pivot=k' + klice + '&vstup=' + encodeURIComponent('3\n'));
    const klic = await s.eval(() => document.getElementById('klice').value);
    const linux = naLinuxu(program, klic, '3\n7\n-1\n', ['--kroky']);
    const [t3, t7] = tahy(linux.vystup);
    assert.ok(t3.length > 0 && t7.length > 0, jak + ': moves to make');
    let celkem = 0;
    for (const [k, tahyOdpovedi] of [[3, t3], [7, t7]]) {
      if (k === 7) await s.napis('7\n');
      await s.cekej(() => !document.getElementById('ukaz-krok').disabled);
      const v = await videno(s);
      assert.ok(!v.obrazovka.includes('hledam ' + k) && !v.prepis.includes('hledam ' + k), jak + ', k = ' + k + ': the answer held back');
      for (const tah of tahyOdpovedi) await tahni(s, tah);
      celkem += tahyOdpovedi.length;
      await s.cekej((k) => window.prvky.vystup().includes('hledam ' + k + ' '), undefined, k);
      assert.deepEqual(await skoreCviceni(s), { text: celkem + ' z ' + celkem + ' kroků bez pomoci', chyby: '0', ukazano: '0' },
        jak + ', k = ' + k + ': every move right the first time');
    }
    await s.napis('-1\n');
    const web = await konec(s);
    assert.equal(web.vystup.slice(SMAZANI.length), linux.vystup, jak + ': the session as on Linux');
    await zavri(s);
  }
});

// A wrong pair is refused (the bars as they were, one error, the rule
// said); a step shown counts as shown; a wrong verdict too; nothing of the
// held answer reaches the terminal, its log or the bars before the last step.
chromium('cviceni-chyby', async () => {
  let s = await otevri('?rezim=cviceni&program=rozdel&pivot=k&vstup=' + encodeURIComponent('3\n'));
  // (Clicks go to where a bar stands: with motion, one may still be sliding.)
  await s.p.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  await s.cekej(() => !document.getElementById('ukaz-krok').disabled);
  const bary = () => s.eval(() => Array.from(document.querySelectorAll('#pole .sloupec'), (e) => e.dataset.klic).join(','));
  assert.equal(await bary(), '5,3,8,1,9,2,7,4,6,10');
  // (The first exchange is 0 and 9.)
  await s.klik('#pole .sloupec:nth-child(1)');
  await s.klik('#pole .sloupec:nth-child(2)');
  assert.equal(await bary(), '5,3,8,1,9,2,7,4,6,10', 'a wrong pair: the bars unchanged');
  assert.deepEqual(await skoreCviceni(s), { text: '0 z 0 kroků bez pomoci', chyby: '1', ukazano: '0' });
  assert.match(await text(s, 'napoveda-cviceni'), /Levé hledání i jde zleva/);
  assert.match(await text(s, 'hlaseni-cviceni'), /^Ne: Levé hledání/, 'the result said to a screen reader');
  await s.klik('#pole .sloupec:nth-child(10)');
  await s.klik('#pole .sloupec:nth-child(1)');
  assert.equal(await bary(), '10,3,8,1,9,2,7,4,6,5', 'the right pair, in either order: exchanged');
  assert.deepEqual(await skoreCviceni(s), { text: '0 z 1 kroku bez pomoci', chyby: '1', ukazano: '0' }, 'made after an error: with help');
  assert.match(await text(s, 'hlaseni-cviceni'), /^Správně\. Výměna pozic 0 a 9/);
  await s.klik('#ukaz-krok');
  assert.equal(await bary(), '10,9,8,1,3,2,7,4,6,5', 'the step shown, as the program made it');
  assert.deepEqual(await skoreCviceni(s), { text: '0 z 2 kroků bez pomoci', chyby: '1', ukazano: '1' });
  const v = await videno(s);
  assert.ok(!v.obrazovka.includes('hledam') && !v.prepis.includes('hledam') && !v.prepis.includes('vymena'), 'nothing of the answer in the terminal or its log');
  assert.deepEqual([v.odpoved, v.oznameni], [0, ''], 'nor in the bars or the announcements');
  // (A self-exchange: the same bar twice.)
  await s.klik('#pole .sloupec:nth-child(3)');
  await s.klik('#pole .sloupec:nth-child(3)');
  assert.equal(await s.eval(() => document.getElementById('tlacitka-kola').hidden), false, 'the round\'s end asked');
  await s.klik('#dal-vlevo');
  assert.deepEqual((await skoreCviceni(s)).chyby, '2', 'a wrong word for the round\'s end');
  assert.ok(!(await vystup(s)).includes('hledam'), 'still held');
  await s.klik('#nalezeno');
  await s.cekej(() => window.prvky.vystup().includes('konec kola: i 3, j 1, nalezeno'));
  assert.deepEqual(await skoreCviceni(s), { text: '1 z 4 kroků bez pomoci', chyby: '2', ukazano: '1' }, 'only the self-exchange made without help');
  await zavri(s);

  s = await otevri('?rezim=cviceni&program=poradi&vstup=' + encodeURIComponent('3\n'));
  await s.cekej(() => !document.getElementById('tlacitka-verdiktu').hidden);
  assert.match(await text(s, 'vyzva-cviceni'), /^Pozice 0: klíč 5\./);
  await s.klik('#je-to-on');
  assert.deepEqual((await skoreCviceni(s)).chyby, '1', 'a wrong verdict');
  assert.match(await text(s, 'napoveda-cviceni'), /Klíč mimo okno se nepočítá/);
  await s.klik('#je-vetsi');
  assert.match(await text(s, 'hlaseni-cviceni'), /větších klíčů je aspoň 3.*Okno je teď \(5, zatím bez horní meze\)\./, 'the count and the new window said, the bound not yet set in words');
  await zavri(s);
});

// What a move needs is on the screen when it is asked, and nothing of its
// outcome: at a round's end the scans where the program's line has them
// (beside the end bar when one left the array) and the target k - 1
// marked, named in the prompt, the code's line of the round's end lit; at
// a verdict, the position asked about marked. Three answers each, on the
// example keys and on seeded ones, each step shown in turn.
vsude('cviceni-pred-tahem', async () => {
  for (const [program, klice] of [['rozdel', ''], ['rozdel', '&seed=5&pocet=12'], ['poradi', ''], ['poradi', '&seed=11']]) {
    const s = await otevri('?rezim=cviceni&program=' + program + '&pivot=k' + klice + '&vstup=' + encodeURIComponent('3\n'));
    const klic = await s.eval(() => document.getElementById('klice').value);
    const n = klic.trim().split(/\s+/).length;
    const vystup = naLinuxu(program, klic, '3\n7\n1\n-1\n', ['--kroky', '--pocet', String(n)]).vystup;
    const odpovedi = vystup.split(/(?= hledam -?\d+ nejvetsi prvek)/).slice(1);
    let konce = 0, verdiktu = 0;
    for (const [x, k] of [3, 7, 1].entries()) {
      const jak = program + (klice || ' on the example keys') + ', k = ' + k;
      // (Pasted: the line the learner types, with no key of its own lost in
      // a driver's way of typing after Enter.)
      if (x > 0) await s.eval((k) => window.prvky.vloz(k + '\n'), k);
      let pivot = null;
      for (const radek of odpovedi[x].split('\n').filter((r) => /^ {2}(usek|vymena|konec kola|pozice)/.test(r))) {
        const usek = /^ {2}usek \S+, pivot (-?\d+)/.exec(radek);
        if (usek) {
          pivot = usek[1];
          continue;
        }
        await s.cekej(() => !document.getElementById('ukaz-krok').disabled);
        const v = await s.eval(() => {
          const bary = [...document.querySelectorAll('#pole .sloupec')];
          const kde = (a) => bary.filter((e) => e.hasAttribute(a)).map((e) => Number(e.dataset.pozice));
          return { i: kde('data-i'), j: kde('data-j'), iZa: kde('data-i-za'), jPred: kde('data-j-pred'), cil: kde('data-cil'),
            pivot: bary.filter((e) => e.hasAttribute('data-pivot')).map((e) => e.dataset.klic),
            kandidat: kde('data-kandidat'), vyzva: document.getElementById('vyzva-cviceni').textContent,
            radek: (document.querySelector('#kod-text [aria-current="step"]') || {}).textContent };
        });
        let m;
        if ((m = /^ {2}konec kola: i (-?\d+), j (-?\d+)/.exec(radek))) {
          const [i, j] = [Number(m[1]), Number(m[2])];
          konce += 1;
          assert.deepEqual([v.i, v.iZa], i === n ? [[], [n - 1]] : [[i], []], jak + ', ' + radek.trim() + ': i on the bars');
          assert.deepEqual([v.j, v.jPred], j === -1 ? [[], [0]] : [[j], []], jak + ', ' + radek.trim() + ': j on the bars');
          assert.deepEqual(v.cil, [k - 1], jak + ': the target marked');
          assert.ok(v.vyzva.includes('i stojí na ' + i + ', j na ' + j) && v.vyzva.includes('k − 1 = ' + (k - 1)), v.vyzva);
          assert.match(v.radek, /kroky\.konec_kola\(/, jak + ': the line of the move asked lit');
        } else if ((m = /^ {2}pozice (\d+)/.exec(radek))) {
          verdiktu += 1;
          assert.deepEqual(v.kandidat, [Number(m[1])], jak + ', ' + radek.trim() + ': the position asked about marked');
          assert.ok(v.vyzva.startsWith('Pozice ' + m[1] + ':'), v.vyzva);
        } else {
          assert.deepEqual(v.cil, [k - 1], jak + ': the target marked at an exchange');
        }
        // (The first question comes with the link, in the run's first output.)
        if (pivot !== null) assert.deepEqual(v.pivot, [pivot], jak + ', ' + radek.trim() + ': the round\'s pivot marked');
        await s.klik('#ukaz-krok');
      }
      await s.cekej((k) => window.prvky.vystup().includes('hledam ' + k + ' '), undefined, k);
    }
    assert.ok(program === 'rozdel' ? konce >= 6 : verdiktu >= 6, program + klice + ': moves met');
    await zavri(s);
  }
});

// While a move is asked, its prompt, its controls and the bars with their
// labels are on the screen together, on a laptop and on a phone.
vsude('cviceni-na-obrazovce', async () => {
  for (const [sirka, vyska] of [[1280, 800], [360, 740]]) {
    const s = await otevri();
    await s.okno(sirka, vyska);
    await s.goto(sluzba.adresa + '/?rezim=cviceni&program=rozdel&pivot=k&vstup=' + encodeURIComponent('7\n'));
    await s.cekej(() => window.prvky && window.prvky.pripraveno());
    await s.cekej(() => !document.getElementById('ukaz-krok').disabled);
    for (let x = 0; await s.eval(() => !document.getElementById('ukaz-krok').disabled); x++) {
      const mimo = await s.eval(() => {
        const pole = document.getElementById('pole');
        const viditelne = [document.getElementById('vyzva-cviceni'), document.getElementById('ukaz-krok'),
          ...[document.getElementById('tlacitka-kola'), document.getElementById('tlacitka-verdiktu')].filter((e) => !e.hidden),
          ...pole.querySelectorAll('.sloupec, .sloupec .pozice, .sloupec .skeny')];
        return viditelne.filter((e) => {
          const r = e.getBoundingClientRect();
          return r.height > 0 && (r.top < 0 || r.bottom > window.innerHeight);
        }).map((e) => e.id || e.className + ' ' + (e.closest('.sloupec') || {}).dataset.pozice);
      });
      assert.deepEqual(mimo, [], sirka + ' x ' + vyska + ', move ' + x + ': on the screen');
      await s.klik('#ukaz-krok');
    }
    await zavri(s);
  }
});

// The bar with focus is the one Space and Enter act on, however it got
// the focus; a wrong move says what was wrong on the screen, and again,
// counted, at each further one; the finished exercise clears it.
vsude('cviceni-fokus', async () => {
  const s = await otevri('?rezim=cviceni&program=rozdel&pivot=k&klice=' + encodeURIComponent(PRIKLAD) + '&vstup=' + encodeURIComponent('3\n'));
  await s.cekej(() => !document.getElementById('ukaz-krok').disabled);
  const stav = () => s.eval(() => {
    const e = document.getElementById('napoveda-cviceni');
    const r = e.getBoundingClientRect();
    return { vybrane: [...document.querySelectorAll('#pole [data-vybrany]')].map((b) => Number(b.dataset.pozice)),
      rada: e.textContent, videt: r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== 'hidden',
      chyby: document.getElementById('chyby-cviceni').textContent };
  });
  // (The first exchange is 0 and 9: bar 4 by script, then Space.)
  await s.eval(() => document.querySelector('#pole .sloupec:nth-child(5)').focus());
  await s.klavesa('Space');
  assert.deepEqual((await stav()).vybrane, [4], 'the focused bar picked');
  await s.eval(() => document.querySelector('#pole .sloupec:nth-child(6)').focus());
  await s.klavesa('Enter');
  let v = await stav();
  assert.deepEqual([v.vybrane, v.chyby, v.videt], [[], '1', true], 'a wrong pair: counted, and said on the screen');
  assert.match(v.rada, /^Ne: Levé hledání/);
  await s.eval(() => document.querySelector('#pole .sloupec:nth-child(2)').focus());
  await s.klavesa('Space');
  await s.klavesa('Space');
  v = await stav();
  assert.deepEqual([v.chyby, v.videt], ['2', true], 'a second wrong move: counted');
  assert.match(v.rada, /^Ne, ani to \(2\. chyba u tohoto kroku\): Levé hledání/, 'and said again, so that it shows');
  while (await s.eval(() => !document.getElementById('ukaz-krok').disabled)) await s.klik('#ukaz-krok');
  await s.cekej(() => window.prvky.vystup().includes('hledam 3 '));
  v = await stav();
  assert.deepEqual([v.rada, v.chyby], ['', '2'], 'the finished exercise: no hint left, the errors still counted');
  await zavri(s);
});

// However a run is interrupted (Ctrl-C, Přerušit, a change of the keys,
// the program or the mode), the exercise that holds its answer ends there:
// the held answer is never shown, nothing is graded or shown after it, and
// the controls are off; the interruption is on the screen at once.
vsude('preruseni-drzene', async () => {
  const ZPUSOBY = {
    'Ctrl-C': async (s) => {
      await s.eval(() => document.querySelector('#panel .xterm-helper-textarea').focus());
      await s.ctrl('c');
    },
    'Přerušit': (s) => s.klik('#prerusit'),
    'the keys': (s) => s.eval(() => {
      const k = document.getElementById('klice');
      k.value = k.value.replace('10', '11');
      k.dispatchEvent(new Event('input'));
    }),
    'the program': (s) => s.eval(() => {
      const v = document.getElementById('program');
      v.value = v.value === 'rozdel' ? 'poradi' : 'rozdel';
      v.dispatchEvent(new Event('change'));
    }),
    'the mode': (s) => nastavRezim(s, 'prohlizeni'),
  };
  const ovladani = (s) => s.eval(() => {
    const e = (id) => document.getElementById(id);
    return {
      tip: ['tip', 'odeslat-tip', 'tip-neexistuje'].every((id) => e(id).disabled),
      poradi: e('radek-poradi').hidden,
      krok: e('ukaz-krok').disabled,
      tlacitka: e('tlacitka-kola').hidden && e('tlacitka-verdiktu').hidden,
    };
  });
  // Every move either mode takes, tried after the end.
  const zkusVse = (s) => s.eval(() => {
    document.getElementById('tip').value = '8';
    for (const id of ['odeslat-tip', 'tip-neexistuje', 'preskocit-poradi', 'ukaz-krok', 'dal-vlevo', 'dal-vpravo', 'nalezeno',
      'znovu', 'mimo-okno', 'je-to-on', 'je-mensi', 'je-vetsi']) document.getElementById(id).click();
    for (const bar of document.querySelectorAll('#pole .sloupec')) bar.click();
  });
  const skore = (s) => s.eval(() => [document.getElementById('skore').textContent, document.getElementById('hodnoceni').textContent,
    document.getElementById('skore-cviceni').textContent, document.getElementById('skore-cviceni').dataset.ukazano]);
  const s = await otevri();
  for (const rezim of ['hadani', 'cviceni']) {
    for (const program of ['rozdel', 'poradi']) {
      for (const [jak, preruse] of Object.entries(ZPUSOBY)) {
        const kde = rezim + ', ' + program + ', ' + jak;
        await nastavRezim(s, rezim);
        await spust(s, program, PRIKLAD);
        await cekej(s);
        // (From the question field, the same line typed: a key typed into
        // the terminal, whose release reached the prediction's field
        // instead, would leave xterm.js waiting for it.)
        await s.eval(() => {
          document.getElementById('otazka-k').value = '3';
          document.getElementById('zeptat-se').click();
        });
        await s.cekej((r) => !document.getElementById(r === 'hadani' ? 'tip' : 'ukaz-krok').disabled, undefined, rezim);
        const pred = await skore(s);
        await preruse(s);
        await s.cekej(() => window.prvky.stav() === 'preruseno');
        assert.deepEqual(await ovladani(s), { tip: true, poradi: true, krok: true, tlacitka: true }, kde + ': the controls off');
        await zkusVse(s);
        assert.deepEqual(await skore(s), pred, kde + ': nothing graded or shown after it');
        assert.equal(await s.eval((r) => document.getElementById(r === 'hadani' ? 'vyzva-tipu' : 'vyzva-cviceni').textContent, rezim),
          'Běh je přerušený, další odpověď už nepřijde. Nový začneš tlačítkem Spustit.', kde + ': said');
        const v = await s.eval(async () => ({ vystup: window.prvky.vystup(), obrazovka: await window.prvky.obrazovka() }));
        assert.ok(!v.vystup.includes('hledam') && !v.obrazovka.includes('hledam'), kde + ': the held answer never shown');
        assert.ok(v.obrazovka.endsWith('3\n^C'), kde + ': the interruption on the screen at once:\n' + v.obrazovka);
      }
    }
  }
  await zavri(s);
});

// However much is pasted while answers are held back, no more than a
// bound of the program's output waits: memory stays flat with 40,000
// questions pasted, and each answer still comes out in turn, as on Linux.
chromium('hadani-mez', async () => {
  const s = await otevri('?rezim=hadani&program=poradi&pocet=200&seed=5');
  const klic = await s.eval(() => document.getElementById('klice').value);
  await spust(s, 'poradi', klic);
  await cekej(s);
  const cdp = await s.p.createCDPSession();
  const pamet = async () => {
    await cdp.send('HeapProfiler.collectGarbage');
    const h = await cdp.send('Runtime.getHeapUsage');
    assert.equal(typeof h.backingStorageSize, 'number', 'the heap and the buffers outside it');
    return h.usedSize + h.backingStorageSize;
  };
  const otazky = Array.from({ length: 40000 }, (_, i) => String(1 + (i % 200)) + '\n').join('');
  const pred = await pamet();
  await s.eval((t) => window.prvky.vloz(t), otazky);
  // (Each line is handed to the program as the line discipline takes it,
  // so once it has taken the last, the program has read all it will.)
  await s.cekej(() => window.prvky.zadano().split('\n').length === 40001);
  const narust = (await pamet()) - pred;
  assert.ok(narust < 24 * 1024 * 1024, 'memory grew by ' + Math.round(narust / 1048576) + ' MB');
  // Answers let out one by one, past the bound: 150 of them.
  const N = 150;
  await s.eval(async (n) => {
    for (let i = 0; i < n; i++) {
      while (document.getElementById('tip').disabled) await new Promise((h) => setTimeout(h, 0));
      document.getElementById('tip-neexistuje').click();
    }
  }, N);
  await s.cekej((n) => window.prvky.vystup().split(' hledam ').length - 1 === n, undefined, N);
  const web = (await vystup(s)).slice(SMAZANI.length);
  const linux = naLinuxu('poradi', klic, otazky.split('\n').slice(0, N + 1).join('\n') + '\n', ['--kroky', '--pocet', '200']).vystup;
  assert.ok(linux.startsWith(web) && web.split(' hledam ').length - 1 === N, 'the first ' + N + ' answers as on Linux');
  await zavri(s);
});

// The keys the editor was left with run on the next visit, with the number
// of keys they were made for, from a plain lesson link too; a link's own
// keys come with its own number (ten unless it says).
chromium('dalsi-navsteva', async () => {
  const kontext = await b.kontext();
  try {
    const navsteva = async (dotaz) => {
      const p = await kontext.newPage();
      await p.goto(sluzba.adresa + '/' + dotaz);
      await p.waitForFunction(() => window.prvky && window.prvky.pripraveno());
      await p.click('#spustit');
      await p.waitForFunction(() => window.prvky.ceka() || window.prvky.stav() !== null);
      const r = await p.evaluate(() => ({ pocet: document.getElementById('pocet').value, klice: document.getElementById('klice').value,
        stav: window.prvky.stav(), vystup: window.prvky.vystup() }));
      await p.close();
      return r;
    };
    const prvni = await navsteva('?pocet=200&seed=5');
    assert.deepEqual([prvni.pocet, prvni.stav, prvni.klice.trim().split(' ').length], ['200', null, 200], 'the link\'s 200 keys run');
    for (const dotaz of ['?rezim=hadani', '', '?program=poradi&kroky=0']) {
      const r = await navsteva(dotaz);
      assert.deepEqual([r.pocet, r.klice, r.stav], ['200', prvni.klice, null], dotaz + ': the keys left, and their number');
      assert.match(r.vystup, /\n pocet prvku: 200\n/, dotaz + ': they run');
    }
    const r = await navsteva('?klice=' + encodeURIComponent(PRIKLAD));
    assert.deepEqual([r.pocet, r.stav], ['10', null], 'a link\'s own keys, ten');
  } finally {
    await kontext.close();
  }
});

// The routine's own code: at every step of every answer exactly one line is
// current, the line of the call that printed the step, found here in the
// header itself; and why, in the page's language.
chromium('kod', async () => {
  const hlavicky = { rozdel: ['rozdel/rozdel.h', 'rozdel_po_krocich'], poradi: ['poradi/poradi.h', 'k_max_po_krocich'] };
  const koren = path.join(__dirname, '..', '..');
  for (const [program, klice] of [['rozdel', ''], ['poradi', ''], ['rozdel', '&seed=3'], ['poradi', '&seed=4']]) {
    const [soubor, nazev] = hlavicky[program];
    const radky = fs.readFileSync(path.join(koren, soubor), 'utf8').split('\n');
    const od = radky.findIndex((r) => r.includes('int ' + nazev + '(') && r.includes('K &kroky') && (program === 'poradi' || r.includes('V &pivot')));
    const radek = (co) => {
      const i = radky.findIndex((r, x) => x > od && co.every((c) => r.includes(c)));
      assert.ok(i > od, soubor + ': ' + co.join(' '));
      return i - od;
    };
    const s = await otevri('?program=' + program + '&pivot=k' + klice + '&vstup=' + encodeURIComponent('3\n7\n0\n'));
    await s.cekej(() => window.prvky.vystup().split(' hledam ').length === 4);
    await snimek(s);
    const klic = await s.eval(() => document.getElementById('klice').value);
    const odpovedi = naLinuxu(program, klic, '3\n7\n0\n', ['--kroky']).vystup.split(/(?= hledam -?\d+ nejvetsi prvek)/).slice(1);
    assert.equal(odpovedi.length, 3, 'three answers');
    for (const [n, odpoved] of odpovedi.entries()) {
      const [otazka, ...kroky] = odpoved.split('\n').filter((r) => r.startsWith(' hledam') || r.startsWith('  '));
      const cekane = [0, ...kroky.map((r) => (
        r.startsWith('  usek') ? radek(['kroky.usek('])
          : r.startsWith('  vymena') ? radek(['kroky.vymena('])
            : r.startsWith('  konec kola') ? radek(['kroky.konec_kola('])
              : r.includes('mimo okno') ? radek(['kroky.mimo_okno('])
                : r.includes('to je on') ? radek(['verdikt::je_to_on'])
                  : r.includes('hledany je mensi') ? radek(['verdikt::mensi'])
                    : r.includes('hledany je vetsi') ? radek(['verdikt::vetsi'])
                      : radek([otazka.includes('neexistuje') ? 'return -1;' : program === 'rozdel' ? 'return k;' : 'return i;'])))];
      await s.eval((c) => {
        const v = document.getElementById('otazky');
        v.value = String(c);
        v.dispatchEvent(new Event('change'));
      }, n + 1);
      const videne = await s.eval((pocet) => Array.from({ length: pocet }, (_, x) => {
        window.prvky.krok(x);
        const soucasne = document.querySelectorAll('#kod-text [aria-current="step"]');
        const box = document.getElementById('kod-text').getBoundingClientRect();
        const r = soucasne.length ? soucasne[0].getBoundingClientRect() : null;
        return { pocet: soucasne.length, radek: soucasne.length ? Number(soucasne[0].dataset.radek) : null,
          text: soucasne.length ? soucasne[0].textContent : null, proc: document.getElementById('proc').textContent,
          videt: Boolean(r) && r.top >= box.top && r.bottom <= box.bottom };
      }), cekane.length);
      videne.forEach((v, x) => {
        const jak = program + klice + ', ' + otazka.trim() + ', step ' + x;
        assert.deepEqual([v.pocet, v.radek, v.text], [1, cekane[x], radky[od + cekane[x]]], jak + ': the line of its call');
        assert.ok(v.proc.length > 20, jak + ': why');
        assert.ok(v.videt, jak + ': the line in view in the code\'s box');
      });
    }
    const cesky = await text(s, 'proc');
    await s.eval(() => {
      const j = document.getElementById('jazyk');
      j.value = 'en';
      j.dispatchEvent(new Event('change'));
    });
    assert.notEqual(await text(s, 'proc'), cesky, 'why, in English');
    assert.ok((await text(s, 'kod-hlaseni')).startsWith('Line '), 'the line and why, for a screen reader');
    await zavri(s);
  }
});

// What each reason claims, as data beside its words: at every step of an
// answer, the facts in #proc's data-fakta hold on the bars as they stand
// (those about the array before the step on the bars of the step before).
// The answer 6 of the example keys (k = 5) has a round whose scans meet,
// at its step 9: what stays is the range up to j, the key at j among it.
vsude('proc-fakta', async () => {
  const s = await otevri('?program=rozdel&klice=' + encodeURIComponent(PRIKLAD) + '&vstup=5%0A&krok=9');
  await s.cekej(() => window.prvky.krok() === 9 && document.getElementById('proc').dataset.fakta !== undefined);
  const veta = await text(s, 'proc');
  assert.match(veta, /^Hledání skončila na i = 6 a j = 6\. .*za j jsou jen klíče menší než odpověď/, veta);
  const kroky = await s.eval(() => {
    const r = [];
    for (let x = 0; x < window.prvky.kroky(); x++) {
      window.prvky.krok(x);
      r.push({ pole: [...document.querySelectorAll('#pole [data-pozice]')].map((e) => Number(e.dataset.klic)),
        fakta: JSON.parse(document.getElementById('proc').dataset.fakta), proc: document.getElementById('proc').textContent });
    }
    return r;
  });
  assert.equal(kroky.length, 15, 'the answer\'s steps, its array before and after');
  let faktu = 0;
  kroky.forEach((k, x) => {
    for (const f of k.fakta) {
      faktu += 1;
      assert.equal(plati(f, f.pred ? kroky[x - 1].pole : k.pole, 6), true, 'step ' + x + ': "' + k.proc + '" claims ' + JSON.stringify(f));
    }
  });
  assert.ok(faktu >= 30, faktu + ' facts');
  await zavri(s);
});

// From 1024 px the code and #proc stand beside the bars, and with the
// bars on the screen so are the lit line and the reason; narrower, or
// with keys too long for bars that narrow (20 of up to six characters),
// the code comes under the bars.
vsude('kod-vedle', async () => {
  const priklad = 'klice=' + encodeURIComponent(PRIKLAD), dlouhe = 'pocet=20&seed=3';
  for (const [sirka, vyska, klice] of [[1280, 800, priklad], [1024, 768, priklad], [360, 740, priklad], [1280, 800, dlouhe]]) {
    const s = await otevri('?program=rozdel&' + klice + '&vstup=5%0A&krok=9');
    await s.okno(sirka, vyska);
    await s.cekej(() => window.prvky.krok() === 9 && document.querySelector('#kod-text [aria-current="step"]') !== null
      && window.innerWidth <= 1280);
    const r = await s.eval(() => {
      document.getElementById('pole').scrollIntoView({ block: 'start' });
      const m = (e) => {
        const { left, right, top, bottom } = e.getBoundingClientRect();
        return { left, right, top, bottom };
      };
      return { sirka: window.innerWidth, vyska: window.innerHeight, pole: m(document.getElementById('pole')),
        kod: m(document.getElementById('kod')), radek: m(document.querySelector('#kod-text [aria-current="step"]')),
        proc: m(document.getElementById('proc')) };
    });
    const kde = sirka + ' x ' + vyska + ', ' + klice + ' (' + r.sirka + ' wide inside): ' + JSON.stringify(r);
    assert.equal(r.sirka >= 1024, sirka >= 1024, 'the window as wide as asked: ' + kde);
    if (sirka >= 1024 && klice === priklad) {
      assert.ok(r.kod.left >= r.pole.right && r.kod.top < r.pole.bottom, 'the code beside the bars: ' + kde);
      for (const e of [r.pole, r.radek, r.proc]) assert.ok(e.top > -1 && e.bottom < r.vyska + 1, 'all on the screen: ' + kde);
    } else {
      assert.ok(r.kod.top >= r.pole.bottom, 'the code under the bars: ' + kde);
    }
    await zavri(s);
  }
});

// -- how the cost grows -----------------------------------------------------------

// The comparisons of each answer in a native run's output: its counts
// lines, read here with a pattern of this test's own.
function natively(bod) {
  const { vystup, stav } = naLinuxu(bod.program, bod.klice, bod.k.join('\n') + '\n-1\n', bod.argumenty);
  const c = [...vystup.matchAll(/^ {2}porovnani (\d+)/gm)].map((m) => Number(m[1]));
  return { stav, prumer: c.reduce((a, b) => a + b, 0) / c.length, nejvic: Math.max(...c), otazek: c.length };
}

// Every point the view draws is what the native programs print for the
// same keys, questions and options; and the page yields while it
// measures: a timer set once the first point is drawn fires before the
// measurement ends.
chromium('rust', async () => {
  const s = await otevri('?rezim=rust&seed=5&pivot=median3');
  await s.eval(() => {
    document.getElementById('rust-do').value = '1000';
    new MutationObserver((_, o) => {
      o.disconnect();
      setTimeout(() => { window.behemMereni = window.prvky.rustBezi(); }, 0);
    }).observe(document.querySelector('#rust-tabulka tbody'), { childList: true });
  });
  await s.klik('#rust-spustit');
  await s.cekej(() => !window.prvky.rustBezi() && window.prvky.rust().length > 0, 100000);
  const body = await s.eval(() => window.prvky.rust());
  assert.equal(body.length, 3 * 7 * 2, 'each order, size up to 1000 and program');
  assert.equal(await s.eval(() => window.behemMereni), true, 'a timer fired while it measured');
  for (const b of body) {
    const jak = b.program + ', ' + b.tvar + ', ' + b.velikost + ' keys';
    assert.equal(b.klice.trim().split(' ').length, b.velikost, jak + ': the keys');
    assert.deepEqual(b.argumenty.slice(0, 3), ['--pocty', '--pocet', String(b.velikost)], jak);
    if (b.program === 'rozdel') assert.deepEqual(b.argumenty.slice(3), ['--pivot', 'median3', '--seed', '5'], jak);
    const n = natively(b);
    assert.equal(n.otazek, b.k.length, jak + ': one counts line a question');
    assert.deepEqual([b.stav, b.prumer, b.nejvic], [n.stav, n.prumer, n.nejvic], jak + ': as the native run prints');
  }
  assert.equal(await s.eval(() => document.querySelectorAll('#rust-tabulka tbody tr').length), body.length, 'a row a point');
  assert.equal(await s.eval(() => document.querySelectorAll('#rust-graf [data-prumer]').length), body.length, 'a mark a point');
  const v = await s.eval(() => {
    const g = document.getElementById('rust-graf');
    const rady = [...g.querySelectorAll('g[data-program]')].map((r) => ({
      rada: r.dataset.program + ' ' + r.dataset.tvar,
      tvary: [...new Set([...r.querySelectorAll('.znacka')].map((z) => z.tagName))],
      vypln: [...new Set([...r.querySelectorAll('.znacka')].map((z) => getComputedStyle(z).fill))],
    }));
    // (Czech puts a no-break space between thousands.)
    const text = (e) => e.textContent.replace(/[\u00a0\u202f]/g, ' ');
    const osa = [...g.querySelectorAll(':scope > text')].map(text);
    return { rady, osa, prumery: [...document.querySelectorAll('#rust-tabulka tbody tr')].map((r) => text(r.children[3])) };
  });
  // (Each series by more than its colour: the order by its mark's shape,
  // the program by a filled or hollow mark; the legend's the same.)
  const podpis = v.rady.map((r) => r.tvary.join() + ' ' + r.vypln.join());
  assert.equal(new Set(podpis).size, 6, 'six series told apart without colour: ' + JSON.stringify(v.rady));
  assert.ok(v.rady.every((r) => r.tvary.length === 1 && r.vypln.length === 1), 'one mark a series, in the legend too');
  assert.ok(v.osa.includes('1 000') && !v.osa.includes('2000') && !v.osa.includes('5000'), 'the x axis ends at the largest size measured: ' + v.osa);
  assert.ok(v.prumery.every((x) => /^\d{1,3}( \d{3})*,\d$/.test(x)), 'the means with a decimal comma, one decimal each: ' + v.prumery.slice(0, 5));
  await zavri(s);
});

// While it measures, the page has its turns inside each run too, the
// 5,000-key ones included: a 50 ms timer fires again and again while the
// slowest runs (poradi on sorted keys) go on, not only between runs.
chromium('rust-tahy', async () => {
  const s = await otevri('?rezim=rust');
  await s.eval(() => {
    document.getElementById('rust-do').value = '5000';
    window.tiky = [];
    window.casovac = setInterval(() => window.tiky.push(Number(document.getElementById('rust-postup').value)), 50);
  });
  await s.klik('#rust-spustit');
  await s.cekej(() => !window.prvky.rustBezi() && window.prvky.rust().length === 3 * 9 * 2, 4 * meze.cekani);
  const { body, tiky } = await s.eval(() => {
    clearInterval(window.casovac);
    return { body: window.prvky.rust().map((b) => b.program + ' ' + b.tvar + ' ' + b.velikost), tiky: window.tiky };
  });
  // (While run i goes on, the progress bar says i: i runs done.)
  for (const beh of ['poradi vzestupne 5000', 'poradi sestupne 5000']) {
    const i = body.indexOf(beh);
    const behem = tiky.filter((x) => x === i).length;
    assert.ok(behem >= 3, beh + ': the timer fired ' + behem + ' times while it ran');
  }
  await zavri(s);
});

chromium('rust-zruseni', async () => {
  const s = await otevri('?rezim=rust');
  await s.klik('#rust-spustit');
  await s.cekej(() => window.prvky.rust().length > 0);
  await s.klik('#rust-zrusit');
  await s.cekej(() => !window.prvky.rustBezi(), 2 * meze.cekani);
  const n = await s.eval(() => window.prvky.rust().length);
  assert.ok(n < 3 * 9 * 2, 'it stopped before the end (' + n + ' points)');
  assert.match(await text(s, 'rust-stav'), /Zrušeno/);
  await new Promise((h) => setTimeout(h, 300));
  assert.equal(await s.eval(() => window.prvky.rust().length), n, 'and measures nothing more');
  // At a phone's width, measured or not, nothing for axe-core to report.
  await s.p.setViewport({ width: 320, height: 700, hasTouch: true, isMobile: true });
  assert.deepEqual(await axe(s), [], 'the growth view at 320 px');
  await zavri(s);
});

// Many keys: up to 200 the player steps through each answer as the
// printed lines say, on a dense strip of bars; above, the run has the
// counts alone, and the bars show the printed listing.
chromium('mnoho-klicu', async () => {
  const s = await otevri('?seed=9&pocet=150&tvar=sestupne');
  const klice = await s.eval(() => document.getElementById('klice').value);
  const cisla = klice.trim().split(' ').map(Number);
  assert.equal(cisla.length, 150, 'the link made 150 keys');
  assert.deepEqual(cisla, [...cisla].sort((a, b) => b - a), 'in descending order');
  await spust(s, 'rozdel', klice);
  await s.napis('40\n');
  await cekej(s);
  assert.equal(await s.eval(() => document.getElementById('pole').classList.contains('husta')), true, 'a dense strip');
  await krokujOdpoved(s, 'rozdel on 150 keys, k = 40', cisla.map(String), await vystup(s));
  await s.eval(() => {
    const p = document.getElementById('pocet');
    p.value = '1000';
    p.dispatchEvent(new Event('change'));
    document.getElementById('klice-od').value = '-32768';
    document.getElementById('klice-do').value = '32767';
  });
  await s.klik('#nahodne-klice');
  const tisic = await s.eval(() => document.getElementById('klice').value);
  await spust(s, 'rozdel', tisic);
  await s.napis('300\n');
  await cekej(s);
  assert.match(await text(s, 'stav'), /--pocty/, 'says the steps are off');
  const v = await vystup(s);
  assert.ok(!/\n {2}vymena /.test(v) && /\n {2}porovnani \d+, vymeny \d+\n/.test(v), 'the counts line alone');
  const vypis = v.split('\n').filter((r) => /^-?\d+(,-?\d+)+$/.test(r)).pop();
  assert.equal(await s.eval(() => window.prvky.kroky()), 2, 'the array before and after');
  assert.equal((await bary(s)).map((x) => x.klic).join(','), vypis, 'the bars are the printed listing');
  // A size the page does not take is said, and nothing is lost.
  await s.eval(() => {
    const p = document.getElementById('pocet');
    p.value = '6000';
    p.dispatchEvent(new Event('change'));
  });
  await s.klik('#nahodne-klice');
  assert.equal(await s.eval(() => document.getElementById('klice').value), tisic, 'the keys kept');
  assert.match(await text(s, 'varovani-klicu'), /6000/);
  await zavri(s);
});
