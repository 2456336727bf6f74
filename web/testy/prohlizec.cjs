// The page in headless Chromium, driven through the keyboard as a user
// drives it: each run's bytes and status against the Linux build of the
// same program on the same key file and replies, the terminal's line
// discipline, the drawn array, a linked key set. Every test also requires
// that the page asks nothing of another origin, that every request is
// answered, and that the page's console shows no error.
//
// Usage: node prohlizec.cjs relace|odmitnuti|klavesnice|pole|odkaz|kroky|prehravac
// Environment: PRVKY_SITE (the site folder), PRVKY_LINUX (a build tree of
// this machine's programs), PRVKY_CHROMIUM (the browser), PRVKY_SNIMEK
// (where the pole test saves a screenshot); NODE_PATH finds puppeteer-core.
'use strict';

const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
const puppeteer = require('puppeteer-core');

const SITE = process.env.PRVKY_SITE;
const LINUX = process.env.PRVKY_LINUX;
const CHROMIUM = process.env.PRVKY_CHROMIUM;

const VYZVA = '\n Zadej k-ty nejvetsi prvek (-1 pro ukonceni):';
const SMAZANI = '\x1b[H\x1b[2J';
const PRIKLAD = '5 3 8 1 9 2 7 4 6 10\n';

let selhani = 0;
function over(podminka, co, podrobnosti) {
  if (!podminka) {
    selhani += 1;
    console.log('FAILED: ' + co + (podrobnosti === undefined ? '' : '\n  ' + podrobnosti));
  }
}
function overRovno(mame, cekame, co) {
  over(mame === cekame, co, 'got ' + JSON.stringify(mame) + '\n  expected ' + JSON.stringify(cekame));
}

// -- the site, served from 127.0.0.1 ----------------------------------------

const TYPY = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png',
};
const neobslouzeno = [];
function server() {
  const s = http.createServer((pozadavek, odpoved) => {
    const cesta = decodeURIComponent(new URL(pozadavek.url, 'http://x').pathname);
    const soubor = path.join(SITE, cesta === '/' ? 'index.html' : cesta);
    if (!soubor.startsWith(SITE) || !fs.existsSync(soubor) || fs.statSync(soubor).isDirectory()) {
      neobslouzeno.push(cesta);
      odpoved.writeHead(404).end();
      return;
    }
    odpoved.writeHead(200, { 'Content-Type': TYPY[path.extname(soubor)] || 'application/octet-stream' });
    fs.createReadStream(soubor).pipe(odpoved);
  });
  return new Promise((hotovo) => s.listen(0, '127.0.0.1', () => hotovo(s)));
}

// -- the Linux build, for the bytes the page must match ----------------------

function naLinuxu(program, klice, vstup, argumenty = []) {
  const slozka = fs.mkdtempSync(path.join(os.tmpdir(), 'prvky-web-'));
  try {
    fs.writeFileSync(path.join(slozka, 'cisla.txt'), Buffer.from(klice, 'utf8'));
    const r = spawnSync(path.join(LINUX, program, program), argumenty, {
      cwd: slozka, input: Buffer.from(vstup, 'utf8'), timeout: 20000,
    });
    return { vystup: r.stdout.toString('latin1'), stav: r.status };
  } finally {
    fs.rmSync(slozka, { recursive: true, force: true });
  }
}

// -- the browser -------------------------------------------------------------

async function prohlizec() {
  const volby = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  // Chromium refuses to start as root with its sandbox on.
  if (process.getuid && process.getuid() === 0) volby.push('--no-sandbox');
  return puppeteer.launch({ executablePath: CHROMIUM, headless: true, args: volby });
}

async function stranka(b, adresa, dotaz = '') {
  const p = await b.newPage();
  p.chyby = [];
  p.on('console', (z) => { if (z.type() === 'error') p.chyby.push(z.text()); });
  p.on('pageerror', (e) => p.chyby.push(String(e)));
  p.on('request', (r) => {
    if (!r.url().startsWith(adresa + '/')) p.chyby.push('a request outside the page: ' + r.url());
  });
  await p.goto(adresa + '/' + dotaz);
  await p.waitForFunction(() => window.prvky && window.prvky.pripraveno());
  return p;
}

// Starts a run as a user does, with the steps shown (--kroky) unless told
// otherwise.
async function spust(p, program, klice, kroky = true) {
  await p.select('#program', program);
  await p.$eval('#klice', (e, text) => { e.value = text; }, klice);
  await p.$eval('#kroky', (e, zapnuto) => { e.checked = zapnuto; }, kroky);
  await p.click('#spustit');
  await p.waitForFunction(() => window.prvky.ceka() || window.prvky.stav() !== null);
}

// Types replies as a user does: each character a key, Enter ends a line.
async function napis(p, text) {
  for (const znak of text) {
    if (znak === '\n') await p.keyboard.press('Enter');
    else await p.keyboard.sendCharacter(znak);
  }
}
async function ctrl(p, klavesa) {
  await p.keyboard.down('Control');
  await p.keyboard.press(klavesa);
  await p.keyboard.up('Control');
}
async function konec(p) {
  await p.waitForFunction(() => window.prvky.stav() !== null, { timeout: 10000 });
  return p.evaluate(() => ({ vystup: window.prvky.vystup(), stav: window.prvky.stav() }));
}
async function cekej(p) {
  await p.waitForFunction(() => window.prvky.ceka() || window.prvky.stav() !== null, { timeout: 10000 });
}

// One session: its replies typed one line at a time (each after the
// prompt), `ctrlD` at the end; the page's bytes and status must be the Linux
// build's, once the opening screen clear is set aside.
async function sezeni(p, t) {
  const kroky = t.kroky !== false;
  await spust(p, t.program, t.klice, kroky);
  for (const radek of t.radky) {
    await cekej(p);
    await napis(p, radek + '\n');
  }
  if (t.ctrlD) {
    await cekej(p);
    await ctrl(p, 'KeyD');
  }
  const web = await konec(p);
  const linux = naLinuxu(t.program, t.klice, t.radky.map((r) => r + '\n').join(''), kroky ? ['--kroky'] : []);
  over(web.vystup.startsWith(SMAZANI), t.jak + ': the screen is cleared first');
  overRovno(web.vystup.slice(web.vystup.startsWith(SMAZANI) ? SMAZANI.length : 0), linux.vystup,
    t.jak + ': the same bytes as on Linux');
  overRovno(web.stav, linux.stav, t.jak + ': the same status as on Linux');
  return web;
}

// -- the tests -----------------------------------------------------------------

const TESTY = {
  async relace(p) {
    const tab = [
      { jak: 'rozdel, the example run', program: 'rozdel', klice: PRIKLAD, radky: ['3', '7', '0', '-1'] },
      { jak: 'poradi, the example run', program: 'poradi', klice: PRIKLAD, radky: ['3', '11', '-1'] },
      { jak: 'two replies on one line', program: 'rozdel', klice: PRIKLAD, radky: ['1 10', '-1'] },
      { jak: 'every k', program: 'poradi', klice: PRIKLAD, radky: ['1 2 3 4 5 6 7 8 9 10 -1'] },
      { jak: 'a reply that is no number', program: 'rozdel', klice: PRIKLAD, radky: ['tri', '3', '-1'] },
      { jak: 'a reply outside ASCII', program: 'poradi', klice: PRIKLAD, radky: ['čtyři', '4', '-1'] },
      { jak: '65535 ends like -1', program: 'rozdel', klice: PRIKLAD, radky: ['65535'] },
      { jak: '-1 ends at once', program: 'poradi', klice: PRIKLAD, radky: ['-1'] },
      { jak: 'out of range', program: 'rozdel', klice: PRIKLAD, radky: ['0', '-7', '11', '-1'] },
      { jak: 'negative keys', program: 'poradi', klice: '-5 3 8 -1 9 2 7 4 6 0', radky: ['8', '9', '10', '-1'] },
      { jak: 'both ends of the range', program: 'rozdel', klice: '32767 3 8 1 9 2 7 4 6 -32768',
        radky: ['1', '10', '-1'] },
      { jak: 'the end of input after replies', program: 'rozdel', klice: PRIKLAD, radky: ['3', '3'], ctrlD: true },
      { jak: 'a key file over several lines', program: 'poradi', klice: '\n 5 3\r\n8 1\t9\n2 7 4 6 10  \n',
        radky: ['2', '-1'] },
      { jak: 'rozdel without its steps', program: 'rozdel', klice: PRIKLAD, radky: ['3', '7', '-1'], kroky: false },
      { jak: 'poradi without its steps', program: 'poradi', klice: PRIKLAD, radky: ['3', '0', '-1'], kroky: false },
    ];
    for (const t of tab) await sezeni(p, t);
  },

  async odmitnuti(p) {
    const tab = [
      ['a repeated key', '1 2 3 2 4 5 6 7 8 9'],
      ['too few', '5 3 8'],
      ['an empty editor', ''],
      ['too many', '5 3 8 1 9 2 7 4 6 10 11'],
      ['commas', '5,3,8,1,9,2,7,4,6,10'],
      ['a lone sign first', '- 3 8 1 9 2 7 4 6 10'],
      ['a word first', 'x 5 3 8 1 9 2 7 4 6'],
      ['a key outside ASCII', '5 3 8 1 9 2 7 4 6 ř'],
    ];
    for (const program of ['rozdel', 'poradi']) {
      for (const [jak, klice] of tab) {
        const web = await sezeni(p, { jak: program + ': ' + jak, program, klice, radky: [] });
        overRovno(web.stav, 1, program + ': ' + jak + ': status 1');
        overRovno(await p.$$eval('#pole > *', (s) => s.length), 0, program + ': ' + jak + ': no array drawn');
      }
    }
    const web = await sezeni(p, { jak: 'an empty editor', program: 'rozdel', klice: '', radky: [] });
    overRovno(web.vystup, SMAZANI + 'V souboru je mene prvku nez je rozsah pole\n', 'an empty editor is refused');
  },

  async klavesnice(p, b, adresa) {
    const ZACATEK = SMAZANI + '5,3,8,1,9,2,7,4,6,10\n pocet prvku: 10\n';
    // Ctrl-D on an empty line is the end of the input.
    await spust(p, 'poradi', PRIKLAD, false);
    await ctrl(p, 'KeyD');
    let r = await konec(p);
    overRovno(r.vystup, ZACATEK + VYZVA + '\n', 'Ctrl-D at once: the output');
    overRovno(r.stav, 0, 'Ctrl-D at once: status 0');
    // Ctrl-D after text hands the text over without a line end; a second
    // ends the input.
    await spust(p, 'poradi', PRIKLAD, false);
    await napis(p, '3');
    await ctrl(p, 'KeyD');
    await cekej(p);
    overRovno(await p.evaluate(() => window.prvky.vystup()), ZACATEK + VYZVA,
      'Ctrl-D after a number: the number alone is not yet an answer');
    await ctrl(p, 'KeyD');
    r = await konec(p);
    overRovno(r.vystup, ZACATEK + VYZVA + ' hledam 3 nejvetsi prvek: 8\n' + VYZVA + '\n',
      'Ctrl-D after a number: answered at the end of input');
    overRovno(r.stav, 0, 'Ctrl-D after a number: status 0');
    // Backspace erases, on the screen and in the line.
    await spust(p, 'poradi', PRIKLAD, false);
    await napis(p, '38');
    await p.keyboard.press('Backspace');
    await napis(p, '\n-1\n');
    r = await konec(p);
    overRovno(r.vystup, ZACATEK + VYZVA + ' hledam 3 nejvetsi prvek: 8\n' + VYZVA, 'Backspace');
    const obrazovka = await p.evaluate(() => window.prvky.obrazovka());
    over(obrazovka.includes('(-1 pro ukonceni):3\n hledam 3'), 'the screen shows the echoed, corrected reply',
      obrazovka);
    // Text typed before the prompt is kept for it: on a page whose modules
    // take long to compile (as on a slow machine), the run starts and the
    // replies are typed before the program can ask.
    const pozdni = await b.newPage();
    await pozdni.evaluateOnNewDocument(() => {
      const kompiluj = WebAssembly.compile;
      WebAssembly.compile = (bajty) => new Promise((hotovo) => setTimeout(() => hotovo(kompiluj(bajty)), 700));
    });
    await pozdni.goto(adresa + '/?kroky=0');
    await pozdni.waitForFunction(() => window.prvky);
    await pozdni.click('#spustit');
    await napis(pozdni, '3\n-1\n');
    overRovno(await pozdni.evaluate(() => window.prvky.vystup()), '', 'type-ahead: typed before the program runs');
    r = await konec(pozdni);
    overRovno(r.vystup, ZACATEK + VYZVA + ' hledam 3 nejvetsi prvek: 8\n10,9,8,1,3,2,7,4,6,5\n' + VYZVA,
      'type-ahead');
    await pozdni.close();
    // Ctrl-C ends the run at once: interrupted, no exit status.
    const pred = await p.evaluate(() => window.prvky.beh());
    await spust(p, 'rozdel', PRIKLAD, false);
    overRovno(await p.evaluate(() => window.prvky.beh()), pred + 1, 'a start counts a run');
    await napis(p, '3\n');
    await cekej(p);
    await ctrl(p, 'KeyC');
    await napis(p, '7\n');
    r = await p.evaluate(() => ({ vystup: window.prvky.vystup(), stav: window.prvky.stav(), ceka: window.prvky.ceka() }));
    overRovno(r.stav, 'preruseno', 'Ctrl-C: the run is interrupted');
    overRovno(r.ceka, false, 'Ctrl-C: nothing waits any more');
    overRovno(r.vystup, ZACATEK + VYZVA + ' hledam 3 nejvetsi prvek: 8\n10,9,8,1,3,2,7,4,6,5\n' + VYZVA,
      'Ctrl-C: nothing typed after it is answered');
    over((await p.$eval('#stav', (e) => e.textContent)).includes('Přerušeno'), 'Ctrl-C: shown as interrupted');
    // A second run starts at once, while the first still waits.
    await spust(p, 'poradi', PRIKLAD, false);
    await napis(p, '2\n');
    await spust(p, 'rozdel', '1 2 3 4 5 6 7 8 9 10', false);
    const hned = await p.evaluate(() => ({ vystup: window.prvky.vystup(), stav: window.prvky.stav() }));
    overRovno(hned.stav, null, 'a new run has no status yet');
    await cekej(p);
    await napis(p, '-1\n');
    r = await konec(p);
    overRovno(r.vystup, SMAZANI + '1,2,3,4,5,6,7,8,9,10\n pocet prvku: 10\n' + VYZVA, 'the second run is its own');
    overRovno(r.stav, 0, 'the second run ends with status 0');
  },

  async pole(p) {
    // The bars in order, the marked one with a '*' before its key.
    const sloupce = async () => {
      await snimek(p);
      return p.$$eval('#pole > *', (s) => s.map((e) => (e.hasAttribute('data-odpoved') ? '*' : '') + e.dataset.klic).join(','));
    };
    await spust(p, 'rozdel', PRIKLAD);
    overRovno(await sloupce(), '5,3,8,1,9,2,7,4,6,10', 'rozdel: the keys as loaded');
    await napis(p, '3\n');
    await cekej(p);
    overRovno(await sloupce(), '10,9,*8,1,3,2,7,4,6,5', 'rozdel: the bars after the partition, 8 marked');
    const cestaSnimku = process.env.PRVKY_SNIMEK;
    if (cestaSnimku) await p.screenshot({ path: cestaSnimku, fullPage: true });
    await napis(p, '0\n');
    await cekej(p);
    overRovno(await sloupce(), '10,9,8,1,3,2,7,4,6,5', 'rozdel: no bar marked after takovy prvek neexistuje');
    await napis(p, '-1\n');
    await konec(p);
    await spust(p, 'poradi', PRIKLAD);
    await napis(p, '3\n');
    await cekej(p);
    overRovno(await sloupce(), '5,3,*8,1,9,2,7,4,6,10', 'poradi: the bars stay, 8 marked');
    await napis(p, '10\n');
    await cekej(p);
    overRovno(await sloupce(), '5,3,8,*1,9,2,7,4,6,10', 'poradi: the next answer (k = 10, key 1) marked instead');
  },

  async odkaz(p, b, adresa) {
    const klice = '-5 3 8 -1 9 2 7 4 6 0';
    const q = await stranka(b, adresa, '?program=poradi&klice=' + encodeURIComponent(klice));
    overRovno(await q.$eval('#program', (e) => e.value), 'poradi', 'the link sets the program');
    overRovno(await q.$eval('#klice', (e) => e.value), klice, 'the link sets the keys');
    await q.click('#spustit');
    await cekej(q);
    await napis(q, '10\n-1\n');
    const r = await konec(q);
    const linux = naLinuxu('poradi', klice, '10\n-1\n', ['--kroky']);
    overRovno(r.vystup, SMAZANI + linux.vystup, 'the linked keys run as on Linux');
    over(q.chyby.length === 0, 'no error on the linked page', q.chyby.join('\n  '));
    await q.close();
  },
};

// -- the step player ----------------------------------------------------------

// After the next frame, when the page has drawn what it has been given.
function snimek(p) {
  return p.evaluate(() => new Promise((hotovo) => requestAnimationFrame(() => hotovo())));
}

// What the bars show: each bar's key and its marks, in order.
async function bary(p) {
  await snimek(p);
  return p.$$eval('#pole > *', (s) => s.map((e) => ({
    klic: e.dataset.klic,
    znacky: ['odpoved', 'pivot', 'mimo', 'vymena', 'kandidat'].filter((z) => e.hasAttribute('data-' + z)),
  })));
}

// The step lines of the last answer in a run's output, and the listing
// that follows them (rozdel).
function poslednikroky(vystup) {
  const radky = vystup.split('\n');
  let od = -1;
  radky.forEach((r, i) => { if (/ hledam -?\d+ nejvetsi prvek: /.test(r)) od = i; });
  const kroky = [];
  let i = od + 1;
  for (; i < radky.length && radky[i].startsWith('  '); i++) kroky.push(radky[i].slice(2));
  const vypis = /^-?\d+(,-?\d+)*$/.test(radky[i] || '') ? radky[i] : null;
  return { kroky, vypis };
}

// What the bars must show at each step, from the printed lines alone: the
// order after each exchange, the pivot at its position, the window.
function cekaneBary(program, pred, kroky, vypis, odpoved) {
  const stavy = [pred.map((k) => ({ klic: k, znacky: [] }))];
  let poradi = pred, usek = null, pivot = null, okno = null;
  for (const r of kroky) {
    let m, s;
    if ((m = /^usek (-?\d+)\.\.(-?\d+), pivot (-?\d+) \(pozice (\d+)\)$/.exec(r))) {
      usek = [Number(m[1]), Number(m[2])];
      pivot = m[3];
      if (poradi[Number(m[4])] !== pivot) throw new Error('the pivot is not at its position: ' + r);
      s = poradi.map((k, i) => ({ klic: k, znacky: [k === pivot && 'pivot', (i < usek[0] || i > usek[1]) && 'mimo'].filter(Boolean) }));
    } else if ((m = /^vymena (\d+) a (\d+): (.*)$/.exec(r))) {
      poradi = m[3].split(',');
      const v = [Number(m[1]), Number(m[2])];
      s = poradi.map((k, i) => ({ klic: k, znacky: [k === pivot && 'pivot', (i < usek[0] || i > usek[1]) && 'mimo', v.includes(i) && 'vymena'].filter(Boolean) }));
    } else if ((m = /^pozice (\d+): (-?\d+)(?:, vetsich (?:aspon )?\d+: [a-z ]+(?:, okno \((-?\d+), (-?\d+)\))?| mimo okno)$/.exec(r))) {
      if (m[3] !== undefined) okno = [Number(m[3]), Number(m[4])];
      s = pred.map((k, i) => ({ klic: k, znacky: [okno && (Number(k) <= okno[0] || Number(k) >= okno[1]) && 'mimo', i === Number(m[1]) && 'kandidat'].filter(Boolean) }));
    } else if (/^porovnani /.test(r)) {
      s = (vypis ? vypis.split(',') : poradi).map((k) => ({ klic: k, znacky: k === odpoved ? ['odpoved'] : [] }));
    } else {
      throw new Error('a step line of no known form: ' + r);
    }
    stavy.push(s);
  }
  return stavy;
}

async function krokujOdpoved(p, jak, program, pred, vystup) {
  const { kroky, vypis } = poslednikroky(vystup);
  const odpoved = (/ hledam -?\d+ nejvetsi prvek: (-?\d+)\n(?![\s\S]* hledam )/.exec(vystup) || [])[1];
  const cekam = cekaneBary(program, pred, kroky, vypis, odpoved);
  overRovno(await p.evaluate(() => window.prvky.kroky()), kroky.length + 1, jak + ': one step a line, and step 0');
  overRovno(await p.evaluate(() => window.prvky.krok()), kroky.length, jak + ': the answer is shown at its last step');
  // From the last step back to the first, by the button, and forward again.
  const videno = [];
  videno[kroky.length] = await bary(p);
  for (let i = kroky.length - 1; i >= 0; i--) {
    await p.click('#krok-zpet');
    overRovno(await p.evaluate(() => window.prvky.krok()), i, jak + ': a step back');
    videno[i] = await bary(p);
  }
  for (let i = 0; i <= kroky.length; i++) {
    overRovno(JSON.stringify(videno[i]), JSON.stringify(cekam[i]), jak + ': step ' + i + ' as the lines say');
    if (i > 0) {
      await p.click('#krok-vpred');
    }
    overRovno(JSON.stringify(await bary(p)), JSON.stringify(videno[i]), jak + ': step ' + i + ' the same going forward');
  }
  if (vypis) overRovno((await bary(p)).map((x) => x.klic).join(','), vypis, jak + ': the last step is the listing printed');
}

const TESTY_KROKU = {
  async kroky(p) {
    // rozdel: the example questions, each stepped through
    await spust(p, 'rozdel', PRIKLAD);
    let pred = '5,3,8,1,9,2,7,4,6,10'.split(',');
    for (const k of ['3', '7', '1', '11']) {
      await cekej(p);
      await napis(p, k + '\n');
      await cekej(p);
      const vystup = await p.evaluate(() => window.prvky.vystup());
      await krokujOdpoved(p, 'rozdel, k = ' + k, 'rozdel', pred, vystup);
      const { vypis } = poslednikroky(vystup);
      pred = vypis.split(',');
    }
    overRovno(await p.$$eval('#otazky option', (o) => o.length), 4, 'rozdel: each question can be chosen again');
    await p.select('#otazky', '0');
    overRovno(JSON.stringify((await bary(p)).map((x) => x.klic)), JSON.stringify('10,9,8,1,3,2,7,4,6,5'.split(',')),
      'rozdel: the first answer chosen again shows its own listing');
    over((await p.$eval('#pocitadla', (e) => e.textContent)).includes('11 porovnání, 3 výměny'), 'rozdel: the first answer\'s counts',
      await p.$eval('#pocitadla', (e) => e.textContent));
    // poradi: candidates and windows
    await spust(p, 'poradi', PRIKLAD);
    pred = '5,3,8,1,9,2,7,4,6,10'.split(',');
    for (const k of ['7', '0', '10']) {
      await cekej(p);
      await napis(p, k + '\n');
      await cekej(p);
      await krokujOdpoved(p, 'poradi, k = ' + k, 'poradi', pred, await p.evaluate(() => window.prvky.vystup()));
    }
    // without --kroky an answer has one step: the array after it
    await spust(p, 'rozdel', PRIKLAD, false);
    await napis(p, '3\n');
    await cekej(p);
    overRovno(await p.evaluate(() => window.prvky.kroky()), 1, 'without steps: one step');
    overRovno((await bary(p)).map((x) => (x.znacky.length ? '*' : '') + x.klic).join(','), '10,9,*8,1,3,2,7,4,6,5',
      'without steps: the array after the answer');
  },

  async prehravac(p, b, adresa) {
    // Keyboard: focus in the player, the arrows, Home, End and Space.
    await spust(p, 'rozdel', PRIKLAD);
    await napis(p, '7\n');
    await cekej(p);
    const posledni = (await p.evaluate(() => window.prvky.kroky())) - 1;
    await p.focus('#krok-zpet');
    await p.keyboard.press('Home');
    overRovno(await p.evaluate(() => window.prvky.krok()), 0, 'Home: step 0');
    await p.keyboard.press('ArrowRight');
    await p.keyboard.press('ArrowRight');
    overRovno(await p.evaluate(() => window.prvky.krok()), 2, 'Right twice: step 2');
    await p.keyboard.press('ArrowLeft');
    overRovno(await p.evaluate(() => window.prvky.krok()), 1, 'Left: step 1');
    await p.keyboard.press('End');
    overRovno(await p.evaluate(() => window.prvky.krok()), posledni, 'End: the last step');
    await p.keyboard.press('Home');
    await p.$eval('#rychlost', (e) => { e.value = e.max; });
    await p.keyboard.press('Space');
    overRovno(await p.$eval('#prehrat', (e) => e.getAttribute('aria-pressed')), 'true', 'Space: playing');
    await p.waitForFunction((n) => window.prvky.krok() === n, { timeout: 10000 }, posledni);
    overRovno(await p.$eval('#prehrat', (e) => e.getAttribute('aria-pressed')), 'false', 'playing stops at the last step');
    // Tab reaches every control of the player.
    const dosazeno = new Set();
    await p.focus('#otazky');
    for (let i = 0; i < 8; i++) {
      dosazeno.add(await p.evaluate(() => document.activeElement.id));
      await p.keyboard.press('Tab');
    }
    for (const id of ['otazky', 'na-zacatek', 'krok-zpet', 'prehrat', 'krok-vpred', 'na-konec', 'rychlost']) {
      over(dosazeno.has(id), 'Tab reaches #' + id, [...dosazeno].join(' '));
    }
    // Touch.
    const dotyk = await b.newPage();
    await dotyk.setViewport({ width: 400, height: 900, hasTouch: true, isMobile: true });
    await dotyk.goto(adresa + '/?program=rozdel&vstup=' + encodeURIComponent('3\n'));
    await dotyk.waitForFunction(() => window.prvky && window.prvky.kroky() > 0);
    await dotyk.tap('#na-zacatek');
    await dotyk.tap('#krok-vpred');
    overRovno(await dotyk.evaluate(() => window.prvky.krok()), 1, 'touch: the buttons step');
    await dotyk.close();
    // A link to the third exchange of the second question: ?vstup and ?krok.
    const lekce = await b.newPage();
    await lekce.goto(adresa + '/?program=rozdel&klice=' + encodeURIComponent(PRIKLAD) + '&vstup='
      + encodeURIComponent('3\n7\n') + '&krok=4');
    await lekce.waitForFunction(() => window.prvky && window.prvky.ceka() && window.prvky.krok() === 4, { timeout: 10000 });
    overRovno(await lekce.$eval('#otazky', (e) => e.value), '1', 'the link shows the second question');
    overRovno((await bary(lekce)).map((x) => x.klic + (x.znacky.includes('vymena') ? '<' : '')).join(','),
      '10,9,8,7,3,2,5<,4,6,1<', 'the link shows its step: the exchange of positions 6 and 9');
    over(/^Výměna pozic 6 a 9/.test(await lekce.$eval('#popis-kroku', (e) => e.textContent)), 'the step is described');
    await lekce.close();
    // axe-core with the player shown.
    await p.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
    const vysledek = await p.evaluate(() => window.axe.run(document));
    overRovno(vysledek.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(' | ')).join('\n'), '',
      'axe-core: no violation with the player shown');
  },
};
Object.assign(TESTY, TESTY_KROKU);

(async () => {
  const nazev = process.argv[2];
  if (!TESTY[nazev]) throw new Error('no such test: ' + nazev);
  if (!CHROMIUM || !fs.existsSync(CHROMIUM)) {
    console.log('SKIPPED: no Chromium (PRVKY_CHROMIUM)');
    process.exit(77);
  }
  const s = await server();
  const adresa = 'http://127.0.0.1:' + s.address().port;
  const b = await prohlizec();
  try {
    const p = await stranka(b, adresa);
    await TESTY[nazev](p, b, adresa);
    over(p.chyby.length === 0, 'no error in the page', p.chyby.join('\n  '));
  } finally {
    await b.close();
    s.close();
  }
  over(neobslouzeno.length === 0, 'every request the page made was answered', neobslouzeno.join(', '));
  console.log(selhani === 0 ? nazev + ': passed' : nazev + ': ' + selhani + ' failed');
  process.exit(selhani === 0 ? 0 : 1);
})().catch((e) => {
  console.log('FAILED: ' + (e && e.stack ? e.stack : e));
  process.exit(1);
});
