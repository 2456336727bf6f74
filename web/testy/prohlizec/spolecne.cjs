// What the browser tests share: the engine and its share of the tests, the
// server and the one browser, opening and closing a page, driving a run,
// the Linux build the page's bytes are held to, and the readers and checks
// more than one area needs.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn, spawnSync } = require('child_process');
const { server, httpd, prohlizec, cesta } = require('../sluzby.cjs');
const meze = require('../meze.cjs');
const { plati } = require('../tvrzeni.cjs');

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
// (WebKitGTK's web process has been seen to crash on a loaded machine,
// WebKit's own fault: a test in whose time it crashed runs once more, and
// says so on standard error, which .ci/run shows.)
const poPadu = (nazev, f) => async (t) => {
  const pred = b.pady ? b.pady() : 0;
  try {
    return await f(t);
  } catch (e) {
    if (!b.pady || b.pady() === pred) throw e;
    process.stderr.write('WebKit\'s web process crashed in ' + nazev + ' (' + String(e.message).split('\n')[0]
      + '); the test runs once more\n');
    return f(t);
  }
};
const vsude = (nazev, f) => test(nazev, { timeout: LIMIT, skip: jinyDil() }, poPadu(nazev, f));
const chromium = (nazev, f, cas = LIMIT) => test(nazev, { timeout: cas, skip: DRUH !== 'chromium' ? 'Chromium only' : jinyDil() }, f);
// (One in the engines puppeteer drives, Chromium and Firefox: for what
// needs its frames.)
const sPuppeteerem = (nazev, f) => test(nazev, { timeout: LIMIT, skip: DRUH === 'webkit' ? 'Chromium and Firefox only' : jinyDil() }, f);

// The server and the browser, started before the first test: the area
// files take these when they are loaded, and reach them through them.
let sluzbaBehu, prohlizecBehu;
const zive = (dej) => new Proxy({}, {
  get: (_, klic) => {
    const o = dej();
    return typeof o[klic] === 'function' ? o[klic].bind(o) : o[klic];
  },
});
const sluzba = zive(() => sluzbaBehu), b = zive(() => prohlizecBehu);
before(async () => {
  sluzbaBehu = await server(SITE);
  prohlizecBehu = await prohlizec(DRUH);
});
after(async () => {
  await b.zavri();
  await sluzba.zavri();
  assert.deepEqual(sluzba.neobslouzeno, [], 'every request the page made was answered');
});

// A page of the site (with `dotaz`, a link's query; in a window of `okno`,
// [width, height], when given, so that no test need load a page twice),
// once it can run a program: a first visit, with nothing kept of another
// page (the keys the editor was left with among it). In puppeteer's
// engines it records what the page must not do.
async function otevri(dotaz = '', adresa = sluzba.adresa + '/', okno = null) {
  const s = await b.stranka({ prvni: true });
  if (okno) await s.okno(...okno);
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

// What the bars show: each bar's key and its marks, in order.
async function bary(s) {
  await snimek(s);
  return s.eval(() => Array.from(document.querySelectorAll('#pole > *'), (e) => ({
    klic: e.dataset.klic,
    znacky: ['odpoved', 'pivot', 'mimo', 'vymena', 'kandidat', 'i', 'j'].filter((z) => e.hasAttribute('data-' + z)),
  })));
}

// The tests' own reading of what a program prints, their oracle, written
// apart from the page's reader (cteni.js) and with patterns of its own:
// one step line (without its two spaces) as a record, or null when it is
// of no form known here.
function krokVRadku(r) {
  let m;
  if ((m = /^usek (-?\d+)\.\.(-?\d+), pivot (-?\d+) \(pozice (\d+)\)$/.exec(r))) {
    return { druh: 'usek', od: Number(m[1]), po: Number(m[2]), pivot: m[3], pozice: Number(m[4]) };
  }
  if ((m = /^mediany (-?\d+)\.\.(-?\d+): petic (\d+), porovnani (\d+)$/.exec(r))) {
    return { druh: 'mediany', od: Number(m[1]), po: Number(m[2]), petic: Number(m[3]), porovnani: Number(m[4]) };
  }
  if ((m = /^vymena (\d+) a (\d+): (.*)$/.exec(r))) return { druh: 'vymena', i: Number(m[1]), j: Number(m[2]), poradi: m[3].split(',') };
  if ((m = /^konec kola: i (-?\d+), j (-?\d+), (dal vpravo|dal vlevo|nalezeno|znovu)$/.exec(r))) {
    return { druh: 'konec', i: Number(m[1]), j: Number(m[2]), dal: m[3] };
  }
  if ((m = /^pozice (\d+): (-?\d+) mimo okno$/.exec(r))) return { druh: 'pozice', pozice: Number(m[1]), klic: m[2], mimo: true };
  if ((m = /^pozice (\d+): (-?\d+), vetsich (?:aspon )?(\d+): (to je on|hledany je mensi|hledany je vetsi)(?:, okno \((-?\d+), (-?\d+)\))?$/.exec(r))) {
    return { druh: 'pozice', pozice: Number(m[1]), klic: m[2], mimo: false, vetsich: Number(m[3]), verdikt: m[4],
      okno: m[5] === undefined ? null : [Number(m[5]), Number(m[6])] };
  }
  if ((m = /^porovnani (\d+)(?:, vymeny (\d+))?$/.exec(r))) return { druh: 'pocty', porovnani: Number(m[1]), vymen: m[2] === undefined ? null : Number(m[2]) };
  return null;
}

// Each answer of a run's output: its k, the key answered (null for none),
// its step lines (text and record), the comparisons its counts line
// gives, and the listing after them (rozdel), or null.
function odpovediVeVystupu(text) {
  return text.split(/(?= hledam -?\d+ nejvetsi prvek: )/).slice(1).map((kus) => {
    const radky = kus.split('\n');
    const [, k, odpoved] = / hledam (-?\d+) nejvetsi prvek: (.*)$/.exec(radky[0]);
    const kroky = [];
    let i = 1;
    for (; i < radky.length && radky[i].startsWith('  '); i++) kroky.push({ text: radky[i].slice(2), ...krokVRadku(radky[i].slice(2)) });
    const pocty = kroky.find((x) => x.druh === 'pocty');
    return { k: Number(k), odpoved: /^-?\d+$/.test(odpoved) ? odpoved : null, kroky,
      porovnani: pocty ? pocty.porovnani : null, vypis: /^-?\d+(,-?\d+)*$/.test(radky[i] || '') ? radky[i] : null };
  });
}

// The step lines of the last answer in a run's output, and the listing
// that follows them (rozdel).
function poslednikroky(text) {
  const o = odpovediVeVystupu(text).pop();
  return o ? { kroky: o.kroky.map((x) => x.text), vypis: o.vypis } : { kroky: [], vypis: null };
}

// What the bars must show at each step, from the printed lines alone: the
// order after each exchange, the pivot at its position, the window, where
// the two scans stand (an exchange's positions, a round's end's i and j).
function cekaneBary(pred, kroky, vypis, odpoved) {
  const stavy = [pred.map((k) => ({ klic: k, znacky: [] }))];
  let poradi = pred, usek = null, pivot = null, okno = null;
  const ven = (i) => i < usek[0] || i > usek[1];
  for (const r of kroky) {
    const z = krokVRadku(r);
    let x;
    if (!z) {
      assert.fail('a step line of no known form: ' + r);
    } else if (z.druh === 'usek') {
      usek = [z.od, z.po];
      pivot = z.pivot;
      assert.equal(poradi[z.pozice], pivot, 'the pivot is at its position: ' + r);
      x = poradi.map((k, i) => ({ klic: k, znacky: [k === pivot && 'pivot', ven(i) && 'mimo'].filter(Boolean) }));
    } else if (z.druh === 'mediany') {
      // (The round's range, its pivot yet to be chosen.)
      usek = [z.od, z.po];
      pivot = null;
      x = poradi.map((k, i) => ({ klic: k, znacky: [ven(i) && 'mimo'].filter(Boolean) }));
    } else if (z.druh === 'vymena') {
      poradi = z.poradi;
      const v = [z.i, z.j];
      x = poradi.map((k, i) => ({ klic: k, znacky: [k === pivot && 'pivot', ven(i) && 'mimo', v.includes(i) && 'vymena',
        i === v[0] && 'i', i === v[1] && 'j'].filter(Boolean) }));
    } else if (z.druh === 'konec') {
      x = poradi.map((k, i) => ({ klic: k, znacky: [k === pivot && 'pivot', ven(i) && 'mimo', i === z.i && 'i', i === z.j && 'j'].filter(Boolean) }));
    } else if (z.druh === 'pozice') {
      if (z.okno) okno = z.okno;
      x = pred.map((k, i) => ({ klic: k, znacky: [okno && (Number(k) <= okno[0] || Number(k) >= okno[1]) && 'mimo', i === z.pozice && 'kandidat'].filter(Boolean) }));
    } else {
      x = (vypis ? vypis.split(',') : poradi).map((k) => ({ klic: k, znacky: k === odpoved ? ['odpoved'] : [] }));
    }
    stavy.push(x);
  }
  return stavy;
}

// Steps the shown answer from its last step back to 0 and forward again:
// the same bars both ways, each as the printed lines say.
async function krokujOdpoved(s, jak, pred, text) {
  const { kroky, vypis } = poslednikroky(text);
  const posledni = odpovediVeVystupu(text).pop();
  const odpoved = posledni ? posledni.odpoved : null;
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

// axe-core's violations on the page as it stands.
async function axe(s) {
  if (!(await s.eval(() => Boolean(window.axe)))) await s.p.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
  const r = await s.eval(() => window.axe.run(document));
  return r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(' | '));
}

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

const nastavRezim = (s, rezim) => s.eval((r) => {
  const v = document.getElementById('rezim');
  v.value = r;
  v.dispatchEvent(new Event('change'));
}, rezim);
const text = (s, id) => s.eval((i) => document.getElementById(i).textContent, id);

// The moves of each answer in a native --kroky run's output: a pair of
// positions for an exchange, else the id of the button that says it.
const TLACITKO_VERDIKTU = { 'to je on': 'je-to-on', 'hledany je mensi': 'je-mensi', 'hledany je vetsi': 'je-vetsi' };
function tahy(vystup) {
  return odpovediVeVystupu(vystup).map((o) => o.kroky.flatMap((z) => {
    if (z.druh === 'vymena') return [[z.i, z.j]];
    if (z.druh === 'konec') return [z.dal.replace(' ', '-')];
    if (z.druh === 'pozice') return [z.mimo ? 'mimo-okno' : TLACITKO_VERDIKTU[z.verdikt]];
    return [];
  }));
}

module.exports = {
  server, httpd, prohlizec, meze, plati, SITE, VYZVA, SMAZANI, PRIKLAD, ZACATEK, LIMIT, vsude, chromium, sPuppeteerem,
  sluzba, b, otevri, zavri, naLinuxu, spust, cekej, konec, vystup, snimek, vlozTerminalem, vloz,
  sezeni, bary, poslednikroky, krokujOdpoved, axe, PRES_STITKY, nastavRezim, text, tahy, odpovediVeVystupu,
};
