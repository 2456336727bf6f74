// A run in the page: the terminal and its line discipline, type-ahead,
// Ctrl-D and Ctrl-C, the touch buttons, a paste, the pipe's bounds; the
// bars as the program lists them, and a link to the run.
'use strict';

const assert = require('node:assert/strict');
const path = require('path');
const {
  meze, VYZVA, SMAZANI, PRIKLAD, ZACATEK, LIMIT, vsude, chromium, sluzba, b, otevri, zavri,
  naLinuxu, spust, cekej, konec, vystup, snimek, vlozTerminalem, sezeni, text
} = require('./spolecne.cjs');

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

// A first visit says what to do first, beside the empty bars and the dark
// terminal, until a run has started; a link that runs hides it at once,
// and the measuring mode, which runs nothing there, never shows it.
chromium('zacni', async () => {
  const videt = (s) => s.eval(() => {
    const e = document.getElementById('zacni');
    return e.checkVisibility() && e.getBoundingClientRect().top < window.innerHeight ? e.textContent : null;
  });
  let s = await otevri();
  assert.match(await videt(s) || '', /Spustit/, 'on a fresh page, what to press');
  await s.eval(() => document.getElementById('spustit').click());
  await cekej(s);
  assert.equal(await videt(s), null, 'gone once a run started');
  await s.eval(() => {
    const r = document.getElementById('rezim');
    r.value = 'hadani';
    r.dispatchEvent(new Event('change'));
  });
  assert.equal(await videt(s), null, 'not back in another mode');
  await zavri(s);
  s = await otevri('?rezim=rust');
  assert.equal(await videt(s), null, 'none where nothing runs in the terminal');
  await zavri(s);
  s = await otevri('?vstup=3%0A&jazyk=en');
  await cekej(s);
  assert.equal(await videt(s), null, 'a link that runs: none');
  await zavri(s);
});
