// The page's speed and size in headless Chromium, over several fresh loads
// from a local server, at full speed and with the CPU slowed 4x through the
// DevTools protocol (as on a cheap school laptop); medians. Exits non-zero
// when a target is missed.
//   velikost_kb, gzip_kb   the site, raw and with gzip -9
//   pamet_kb               one run's WebAssembly memory
//   halda_kb               the JS heap's growth over 400 runs (after GC),
//                          after 850 runs of warming up: the median of
//                          three such blocks
//   uzly, posluchaci       the DOM's nodes and event listeners the page
//                          gains a block (the median of the three)
// On the page's defaults (steps shown), in a window of 1280 x 800 and (the
// names ending @360) of 360 x 740, each load a first visit (nothing cached,
// no service worker yet):
//   fcp_ms                 first contentful paint
//   pripraveno_ms          navigation to ready (both modules compiled)
//   vyzva_ms               the click on #spustit to the animation frame
//                          after the first prompt is in the terminal's DOM
//   odpoved_ms             the keydown of Enter after "3" (on the screen by
//                          then) to the frame after the answer's row is in
//                          the terminal's DOM
//                          (a frame's time is the one it gives its
//                          callbacks: what the page does in it before the
//                          benchmark's own is not counted)
//   davka_ms               200 replies pasted at once (no --kroky) to the
//                          last answer on screen and the bars drawn
//   krok_ms                a click on #krok-vpred to the bars drawn and laid
//                          out (the page's part of the frame that shows it)
//   vlozeni_ms             a 100 KB paste (51,200 replies) to the run's end
//   nejdelsi_ms            the longest task during it
//   preruseni_ms           Ctrl-C during such a paste to the run's end
//   schranka_ms            the same 100 KB pasted by the browser itself from
//                          the clipboard (Shift+Insert, a trusted paste) to
//                          the run's end
//   schranka_nejdelsi_ms   the longest task during it
//   hadani_pomer           the JS heap (after GC) once 40,000 questions are
//                          pasted into poradi in the predict-first mode,
//                          where its answers are held back (up to the page's
//                          bound: then it reads no more), over the same in
//                          the default mode, where all are answered and shown
//   tip_prvni_ms, tip_posledni_ms
//                          a prediction ("no such key") on such a run, the
//                          mean over the first and the last 1,000 of them
//   tip_pomer              the last over the first
//   stroj_ms               this machine's own speed as the 4x loads met it:
//                          a fixed piece of work (arrays and strings) timed
//                          in a blank page at full speed just before each of
//                          them (no target: the 4x figures grow with it, so
//                          it tells a slow minute of the machine from a
//                          slower page)
// At 4x, each load of the page is followed by one of its floor: a page of
// the same xterm.js (the site's own build, fitted to a box of the page's
// terminal's size) that draws the bytes the program prints (the opening
// screen on the click, the answer to "3" on Enter, each typed key echoed),
// with the same WebAssembly modules compiled, and nothing else. For the
// first paint, ready, the prompt and the answer, the floor's median is
// printed (podlaha_*) and the page's as a ratio to it (*_pomer): what the
// page costs above what it cannot do without, with a slow minute of the
// machine meeting both alike. Their targets are those ratios; the page's
// absolute 4x figures are for reference.
// With --proti OTHER, only what a learner sees at 4x, of SITE and of the
// site OTHER (a copy of an earlier build), their loads taken in turn, so
// that the machine's drift meets both alike: the way to tell whether a
// change moved a figure, which two runs of their own cannot.
// Usage: node web.cjs SITE [LOADS] [--proti OTHER]
//   (with web/testy/sluzby.cjs's environment)
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { server, prohlizec } = require('../web/testy/sluzby.cjs');

const [site, kolik = '7', volba, proti] = process.argv.slice(2);
if (volba !== undefined && (volba !== '--proti' || !proti)) {
  console.error('usage: node web.cjs SITE [LOADS] [--proti OTHER]');
  process.exit(2);
}
const CILE = {
  velikost_kb: 560, gzip_kb: 150, pamet_kb: 1024, halda_kb: 100, uzly: 0, posluchaci: 0,
  fcp_ms: null, pripraveno_ms: null, vyzva_ms: null, odpoved_ms: null,
  podlaha_fcp_ms: null, podlaha_pripraveno_ms: null, podlaha_vyzva_ms: null, podlaha_odpoved_ms: null,
  fcp_pomer: [null, 1.2], pripraveno_pomer: [null, 1.3], vyzva_pomer: [null, 1.5], odpoved_pomer: [null, 1.15],
  davka_ms: [null, 600], krok_ms: [16, null], vlozeni_ms: [10000, null], nejdelsi_ms: [200, null],
  preruseni_ms: [200, null], schranka_ms: [10000, null], schranka_nejdelsi_ms: [200, null], hadani_pomer: 2, tip_prvni_ms: null, tip_posledni_ms: null, tip_pomer: 1.5,
  stroj_ms: null,
};
// The windows measured: a laptop's at a projector, a phone's.
const OKNA = [[1280, 800], [360, 740]];
// (What a learner sees, measured on the page and on its floor alike.)
const UCEN = ['fcp_ms', 'pripraveno_ms', 'vyzva_ms', 'odpoved_ms'];
for (const k of [...UCEN, ...UCEN.map((x) => 'podlaha_' + x), ...UCEN.map((x) => x.replace(/_ms$/, '_pomer')),
  'davka_ms', 'krok_ms', 'stroj_ms']) CILE[k + '@360'] = CILE[k];
const median = (a) => { const s = [...a].sort((x, y) => x - y); return s[Math.floor(s.length / 2)]; };

// In the page: a yield without the 4 ms clamp of nested timers, so that
// polling does not set the figures; and a wait for text on the screen.
const POMOCNICI = () => {
  window.dalsi = () => new Promise((h) => {
    const k = new MessageChannel();
    k.port1.onmessage = () => h();
    k.port2.postMessage(0);
  });
  window.az = async (podminka) => {
    while (!(await podminka())) await window.dalsi();
    return performance.now();
  };
};

// Each load is a first visit: nothing cached, no service worker.
async function nacteni(b, adresa, zpomaleni, okno = [1280, 800]) {
  const s = await b.stranka({ prvni: true });
  await s.okno(...okno);
  const cdp = await s.p.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: zpomaleni });
  await s.p.evaluateOnNewDocument(POMOCNICI);
  await s.goto(adresa);
  await s.cekej(() => window.prvky && window.prvky.pripraveno(), 30000);
  return { s, cdp };
}

// The fixed piece of work of stroj_ms, in a blank page at full speed: the
// median of five.
async function stroj(b) {
  const s = await b.stranka({ prvni: true });
  await s.goto('about:blank');
  const ms = await s.eval(() => {
    const casy = [];
    for (let kolo = 0; kolo < 5; kolo++) {
      const t0 = performance.now();
      const a = [];
      for (let i = 0; i < 100000; i++) a.push((i * 2654435761) % 1000003);
      a.sort((x, y) => x - y);
      let text = '';
      for (let i = 0; i < 20000; i++) text += i.toString(36);
      casy.push(performance.now() - t0);
      // (Used, so that none of it can be left out.)
      window.soucet = (window.soucet || 0) + a[500] + text.length;
    }
    return casy.sort((x, y) => x - y)[2];
  });
  await s.zavri();
  return ms;
}

// What a learner sees, on the page's defaults (or on its floor) at the
// window's size `okno`, with the terminal in view: the first paint and
// ready; from the click on Spustit, and from the keydown of Enter, to the
// animation frame after the prompt, or the answer, is in the terminal's
// DOM. The page is left open, as `s`.
async function ucen(b, adresa, zpomaleni, okno) {
  const r = {};
  const { s } = await nacteni(b, adresa + '/', zpomaleni, okno);
  await s.eval(() => {
    window.udalost = {};
    addEventListener('click', (e) => { window.udalost.klik = e.timeStamp; }, true);
    addEventListener('keydown', (e) => { if (e.key === 'Enter') window.udalost.enter = e.timeStamp; }, true);
    // The frame after `text` is in the terminal's rows, by the time the
    // frame gives its callbacks: what runs in it before this callback (the
    // player's update, which the page puts after the answer) is no part
    // of the answer's way to the screen.
    window.poSnimku = (text) => new Promise((hotovo) => {
      const radky = document.querySelector('#terminal .xterm-rows');
      const je = () => radky.textContent.includes(text);
      const snimek = () => requestAnimationFrame((kdy) => hotovo(kdy));
      if (je()) {
        snimek();
        return;
      }
      const pozor = new MutationObserver(() => {
        if (!je()) return;
        pozor.disconnect();
        snimek();
      });
      pozor.observe(radky, { childList: true, subtree: true, characterData: true });
    });
  });
  // (The terminal in view, as a learner who answers has it: xterm.js draws
  // nothing while it is out of view. The click is then the page's own, so
  // that nothing scrolls to the button.)
  await s.eval(async () => {
    document.getElementById('terminal').scrollIntoView({ block: 'center' });
    await new Promise((h) => requestAnimationFrame(() => requestAnimationFrame(h)));
    window.vyzva = window.poSnimku('(-1 pro ukonceni):');
    document.getElementById('spustit').click();
  });
  Object.assign(r, await s.eval(async () => {
    const fcp = performance.getEntriesByName('first-contentful-paint')[0];
    return {
      fcp_ms: fcp ? fcp.startTime : NaN,
      pripraveno_ms: performance.getEntriesByName('prvky-pripraveno').pop().startTime,
      vyzva_ms: (await window.vyzva) - window.udalost.klik,
    };
  }));
  // ("3" is on the screen before Enter, as it is when a learner presses it.)
  await s.eval(() => { window.ozvena = window.poSnimku('(-1 pro ukonceni):3'); });
  await s.p.keyboard.sendCharacter('3');
  await s.eval(() => window.ozvena);
  await s.eval(() => { window.odpoved = window.poSnimku('hledam 3 nejvetsi prvek: 8'); });
  await s.p.keyboard.press('Enter');
  r.odpoved_ms = await s.eval(async () => (await window.odpoved) - window.udalost.enter);
  return { r, s };
}

// ucen's figures, then a step of the player and 200 replies.
async function mereni(b, adresa, zpomaleni, okno) {
  let { r, s } = await ucen(b, adresa, zpomaleni, okno);
  // A click on a step of the player, to the bars drawn and laid out: the
  // page's part of the frame that shows the step.
  r.krok_ms = await s.eval(async () => {
    await window.prvky.obrazovka();
    window.prvky.kroky();
    document.getElementById('na-zacatek').click();
    await new Promise((h) => requestAnimationFrame(() => requestAnimationFrame(h)));
    const t0 = performance.now();
    document.getElementById('krok-vpred').click();
    for (const e of document.querySelectorAll('#pole .sloupec')) e.getBoundingClientRect();
    return performance.now() - t0;
  });
  await s.zavri();
  // 200 replies at once.
  ({ s } = await nacteni(b, adresa + '/?kroky=0', zpomaleni, okno));
  r.davka_ms = await s.eval(async () => {
    document.getElementById('terminal').scrollIntoView({ block: 'center' });
    document.getElementById('spustit').click();
    await window.az(() => window.prvky.ceka());
    const t0 = performance.now();
    window.prvky.vloz('3\n7\n'.repeat(100));
    // (The screen's lines wrap on a phone: the output tells the end.)
    await window.az(async () => window.prvky.ceka() && (window.prvky.vystup().match(/ hledam /g) || []).length === 200
      && window.prvky.vystup().endsWith('4,3,2,1\n\n Zadej k-ty nejvetsi prvek (-1 pro ukonceni):')
      && (await window.prvky.obrazovka()).replace(/\n/g, '').endsWith('(-1 pro ukonceni):'));
    await new Promise((h) => requestAnimationFrame(h));
    return performance.now() - t0;
  });
  await s.zavri();
  return r;
}

async function vlozeni(b, adresa) {
  const { s } = await nacteni(b, adresa + '/?kroky=0', 1);
  const r = await s.eval(async () => {
    let nejdelsi = 0;
    new PerformanceObserver((l) => { for (const e of l.getEntries()) nejdelsi = Math.max(nejdelsi, e.duration); })
      .observe({ type: 'longtask' });
    const text = '3\n'.repeat(51199) + '-1\n';
    window.prvky.spust();
    await window.az(() => window.prvky.ceka());
    const t0 = performance.now();
    window.prvky.vloz(text);
    const t1 = await window.az(() => window.prvky.stav() !== null);
    await new Promise((h) => setTimeout(h, 100));
    return { vlozeni_ms: t1 - t0, nejdelsi_ms: nejdelsi };
  });
  // Ctrl-C half-way through another such paste, from the key to the end.
  await s.eval(async () => {
    window.prvky.spust();
    await window.az(() => window.prvky.ceka());
    window.prvky.vloz('3\n'.repeat(51199) + '-1\n');
    window.stisk = null;
    addEventListener('keydown', (e) => { if (e.key === 'c' && e.ctrlKey) window.stisk = performance.now(); }, true);
    window.preruseni = window.az(() => window.prvky.stav() === 'preruseno').then((t) => t - window.stisk);
    await new Promise((h) => setTimeout(h, 300));
  });
  await s.p.keyboard.down('Control');
  await s.p.keyboard.press('KeyC');
  await s.p.keyboard.up('Control');
  r.preruseni_ms = await s.eval(() => window.preruseni);
  await s.zavri();
  Object.assign(r, await schranka(b, adresa));
  return r;
}

// The browser's own paste of 100 KB from the clipboard into the terminal.
async function schranka(b, adresa) {
  const { s } = await nacteni(b, adresa + '/?kroky=0', 1);
  await s.p.browserContext().overridePermissions(adresa, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  await s.p.bringToFront();
  await s.p.focus('.xterm-helper-textarea');
  await s.eval(async () => {
    window.nejdelsi = 0;
    new PerformanceObserver((l) => { for (const e of l.getEntries()) window.nejdelsi = Math.max(window.nejdelsi, e.duration); })
      .observe({ type: 'longtask' });
    window.prvky.spust();
    await window.az(() => window.prvky.ceka());
    await navigator.clipboard.writeText('3\n'.repeat(51199) + '-1\n');
    addEventListener('paste', () => { window.t0 = performance.now(); }, true);
  });
  await s.p.keyboard.down('Shift');
  await s.p.keyboard.press('Insert', { commands: ['Paste'] });
  await s.p.keyboard.up('Shift');
  const r = await s.eval(async () => {
    const t1 = await window.az(() => window.prvky.stav() !== null);
    await new Promise((h) => setTimeout(h, 100));
    return { schranka_ms: t1 - window.t0, schranka_nejdelsi_ms: window.nejdelsi };
  });
  await s.zavri();
  return r;
}

// The JS heap, after a garbage collection, over blocks of 400 runs once
// 850 have warmed V8 up (its compiled code grows over the first few hundred
// runs, then stays); the DOM's counts across the blocks; and one run's
// WebAssembly memory.
async function pamet(b, adresa) {
  const { s, cdp } = await nacteni(b, adresa + '/?kroky=0', 1);
  // Read once the page has settled after a run's end (the terminal draws
  // its last rows a frame later), each count the median of three readings:
  // read at once, the node count is off by a hundred either way.
  const stav = async () => {
    const cteni = [];
    for (let i = 0; i < 3; i++) {
      await s.eval(() => new Promise((h) => setTimeout(h, 50)));
      await cdp.send('HeapProfiler.collectGarbage');
      const { nodes, jsEventListeners } = await cdp.send('Memory.getDOMCounters');
      cteni.push({ halda: (await cdp.send('Runtime.getHeapUsage')).usedSize, nodes, jsEventListeners });
    }
    const m = (k) => median(cteni.map((c) => c[k]));
    return { halda: m('halda'), nodes: m('nodes'), jsEventListeners: m('jsEventListeners') };
  };
  const behy = (n) => s.eval(async (kolik) => {
    for (let i = 0; i < kolik; i++) {
      window.prvky.spust();
      await window.az(() => window.prvky.ceka());
      window.prvky.vloz('3\n-1\n');
      await window.az(() => window.prvky.stav() !== null);
    }
  }, n);
  for (let i = 0; i < 17; i++) await behy(50);
  const stavy = [await stav()];
  for (let blok = 0; blok < 3; blok++) {
    for (let i = 0; i < 8; i++) await behy(50);
    stavy.push(await stav());
  }
  const rust = (f) => median([1, 2, 3].map((i) => f(stavy[i]) - f(stavy[i - 1])));
  const r = {
    halda_kb: rust((x) => x.halda) / 1024,
    uzly: rust((x) => x.nodes),
    posluchaci: rust((x) => x.jsEventListeners),
    pamet_kb: (await s.eval(() => window.prvky.pamet())) / 1024,
  };
  await s.zavri();
  return r;
}

// 40,000 questions pasted at once into poradi (--kroky, the page's
// default), in the default mode and in the predict-first one; there each
// is then predicted in turn, and the predictions timed.
async function hadani(b, adresa) {
  const halda = {};
  let tipy = null;
  for (const rezim of ['prohlizeni', 'hadani']) {
    const { s, cdp } = await nacteni(b, adresa + '/?program=poradi&rezim=' + rezim
      + '&klice=' + encodeURIComponent('1 2 3 4 5 6 7 8 9 99'), 1);
    await s.eval(async () => {
      window.prvky.spust();
      await window.az(() => window.prvky.ceka());
      window.prvky.vloz(Array.from({ length: 40000 }, (_, i) => (i % 12) + '\n').join(''));
      // (Every line taken in, and read: all of them, or as many as the
      // answers held allow.)
      await window.az(() => window.prvky.zadano().split('\n').length === 40001);
      await window.az(() => new Promise((h) => setTimeout(() => h(window.prvky.ceka() || !document.getElementById('tip').disabled), 100)));
    });
    await cdp.send('HeapProfiler.collectGarbage');
    halda[rezim] = (await cdp.send('Runtime.getHeapUsage')).usedSize;
    if (rezim === 'hadani') {
      tipy = await s.eval(async () => {
        const tlacitko = document.getElementById('tip-neexistuje');
        const cas = [];
        for (let i = 0; i < 40000; i++) {
          const t0 = performance.now();
          tlacitko.click();
          cas.push(performance.now() - t0);
          if (i % 20 === 19) await new Promise((h) => setTimeout(h, 0));
        }
        const prumer = (a) => a.reduce((x, y) => x + y, 0) / a.length;
        return { prvni: prumer(cas.slice(0, 1000)), posledni: prumer(cas.slice(-1000)) };
      });
    }
    await s.zavri();
  }
  return {
    hadani_pomer: halda.hadani / halda.prohlizeni,
    tip_prvni_ms: tipy.prvni,
    tip_posledni_ms: tipy.posledni,
    tip_pomer: tipy.posledni / tipy.prvni,
  };
}

// The floor of the page in `site`: a folder of its own with the site's
// xterm.js, its fit add-on and its modules' script, and a page that holds
// only a terminal in a box of `rozmery` (the page's terminal's, for each
// window) and a button, draws `bajty` as the program prints them (the
// opening screen on the click, the answer on Enter, each key echoed as the
// page's line discipline echoes it), and is ready once both modules are
// compiled. Nothing else of the page is there.
function podlaha(rozmery, bajty) {
  const slozka = fs.mkdtempSync(path.join(os.tmpdir(), 'prvky-podlaha-'));
  const najdi = (vzor) => {
    const f = fs.readdirSync(site).find((x) => vzor.test(x));
    if (!f) throw new Error('the site has no file like ' + vzor);
    fs.copyFileSync(path.join(site, f), path.join(slozka, f));
    return f;
  };
  const css = najdi(/^xterm(\.[0-9a-f]{10})?\.css$/);
  const skripty = [/^programy(\.[0-9a-f]{10})?\.js$/, /^xterm(\.[0-9a-f]{10})?\.js$/, /^addon-fit(\.[0-9a-f]{10})?\.js$/].map(najdi);
  const kod = `'use strict';
(() => {
  const bajty = ${JSON.stringify(bajty)};
  const rozmery = ${JSON.stringify(rozmery)};
  let hotovo = false;
  window.prvky = { pripraveno: () => hotovo };
  Promise.all(Object.values(window.prvkyModuly)).then(() => {
    performance.mark('prvky-pripraveno');
    hotovo = true;
  });
  const krabice = document.getElementById('terminal');
  const [sirka, vyska] = rozmery[innerWidth < 600 ? 1 : 0];
  Object.assign(krabice.style, { width: sirka + 'px', height: vyska + 'px' });
  const term = new Terminal({ convertEol: true, cols: 80, rows: 24, fontSize: 15 });
  const fit = new FitAddon.FitAddon();
  term.loadAddon(fit);
  term.open(krabice);
  fit.fit();
  document.getElementById('spustit').addEventListener('click', () => {
    term.write(bajty.zacatek);
    term.focus();
  });
  term.onData((d) => term.write(d === String.fromCharCode(13) ? String.fromCharCode(13, 10) + bajty.odpoved : d));
})();
`;
  fs.writeFileSync(path.join(slozka, 'index.html'), '<!doctype html>\n<html lang="cs">\n<head>\n<meta charset="utf-8">\n'
    + '<meta name="viewport" content="width=device-width, initial-scale=1">\n<title>podlaha</title>\n'
    + '<link rel="icon" href="data:,">\n<link rel="stylesheet" href="' + css + '">\n'
    + '<style>.terminal { padding: 4px; background: #000; overflow: hidden; box-sizing: border-box; }</style>\n'
    + skripty.map((f) => '<script src="' + f + '" defer></script>\n').join('')
    + '<script src="podlaha.js" defer></script>\n</head>\n<body>\n<button id="spustit">Spustit</button>\n'
    + '<div id="terminal" class="terminal"></div>\n</body>\n</html>\n');
  fs.writeFileSync(path.join(slozka, 'podlaha.js'), kod);
  return slozka;
}

// What the floor draws: the bytes the page's run on its defaults (rozdel
// on the example keys, its steps shown) prints to its terminal for the
// reply "3", cut at the prompts; and the size of the page's terminal in
// each window.
async function proPodlahu(b, adresa) {
  const rozmery = [];
  let bajty = null;
  for (const okno of OKNA) {
    const { s } = await nacteni(b, adresa + '/', 1, okno);
    const { x, r } = await s.eval(async () => {
      const e = document.getElementById('terminal').getBoundingClientRect();
      document.getElementById('spustit').click();
      await window.az(() => window.prvky.ceka());
      window.prvky.vloz('3\n');
      await window.az(() => window.prvky.ceka() && window.prvky.vystup().split('(-1 pro ukonceni):').length === 3);
      return { x: [e.width, e.height], r: window.prvky.vystup() };
    });
    rozmery.push(x.map(Math.round));
    const vyzva = '(-1 pro ukonceni):';
    const i = r.indexOf(vyzva) + vyzva.length;
    const j = r.indexOf(vyzva, i) + vyzva.length;
    bajty = { zacatek: r.slice(0, i), odpoved: r.slice(i, j) };
    await s.zavri();
  }
  return { rozmery, bajty };
}

// SITE against OTHER: the medians at 4x, the loads in turn.
async function srovnani() {
  const sity = [site, proti];
  const sluzby = [await server(site), await server(proti)];
  const b = await prohlizec('chromium');
  const MIRY = ['fcp_ms', 'pripraveno_ms', 'vyzva_ms', 'odpoved_ms'];
  try {
    console.log('4x, medians of ' + kolik + ' loads each, taken in turn');
    console.log('window     site'.padEnd(40) + MIRY.map((k) => k.padStart(15)).join(''));
    for (const okno of OKNA) {
      const m = sity.map(() => ({}));
      for (let i = 0; i < Number(kolik); i++) {
        for (let j = 0; j < sity.length; j++) {
          for (const [k, v] of Object.entries(await mereni(b, sluzby[j].adresa, 4, okno))) (m[j][k] ||= []).push(v);
        }
      }
      sity.forEach((x, j) => {
        console.log(((j ? '' : okno.join('x')).padEnd(11) + x).padEnd(40)
          + MIRY.map((k) => median(m[j][k]).toFixed(1).padStart(15)).join(''));
      });
    }
  } finally {
    await b.zavri();
    for (const x of sluzby) await x.zavri();
  }
}

(async () => {
  if (proti) {
    await srovnani();
    process.exit(0);
  }
  const soubory = fs.readdirSync(site).map((f) => fs.readFileSync(path.join(site, f)));
  const vysledky = {
    velikost_kb: soubory.reduce((n, f) => n + f.length, 0) / 1024,
    gzip_kb: soubory.reduce((n, f) => n + zlib.gzipSync(f, { level: 9 }).length, 0) / 1024,
  };
  const sluzba = await server(site);
  const b = await prohlizec('chromium');
  const { rozmery, bajty } = await proPodlahu(b, sluzba.adresa);
  const slozkaPodlahy = podlaha(rozmery, bajty);
  const sluzbaPodlahy = await server(slozkaPodlahy);
  try {
    for (const okno of OKNA) {
      for (const zpomaleni of [1, 4]) {
        const m = {};
        for (let i = 0; i < Number(kolik); i++) {
          if (zpomaleni === 4) (m.stroj_ms ||= []).push(await stroj(b));
          for (const [k, v] of Object.entries(await mereni(b, sluzba.adresa, zpomaleni, okno))) (m[k] = m[k] || []).push(v);
          // (At 4x, the floor in turn with the page.)
          if (zpomaleni === 4) {
            const { r, s } = await ucen(b, sluzbaPodlahy.adresa, zpomaleni, okno);
            await s.zavri();
            for (const [k, v] of Object.entries(r)) (m['podlaha_' + k] ||= []).push(v);
          }
        }
        const pripona = okno === OKNA[0] ? '' : '@' + okno[0];
        for (const [k, v] of Object.entries(m)) {
          // (stroj_ms, at full speed, goes in the 1x column.)
          (vysledky[k + pripona] ||= [])[zpomaleni === 1 || k === 'stroj_ms' ? 0 : 1] = median(v);
        }
        if (zpomaleni === 4) {
          for (const k of UCEN) {
            vysledky[k.replace(/_ms$/, '_pomer') + pripona] = [null, median(m[k]) / median(m['podlaha_' + k])];
          }
        }
      }
    }
    const m = {};
    for (let i = 0; i < Math.min(5, Number(kolik)); i++) {
      for (const [k, v] of Object.entries(await vlozeni(b, sluzba.adresa))) (m[k] = m[k] || []).push(v);
    }
    for (const [k, v] of Object.entries(m)) vysledky[k] = [median(v), null];
    Object.assign(vysledky, await pamet(b, sluzba.adresa));
    Object.assign(vysledky, await hadani(b, sluzba.adresa));
  } finally {
    await b.zavri();
    await sluzba.zavri();
    await sluzbaPodlahy.zavri();
    fs.rmSync(slozkaPodlahy, { recursive: true, force: true });
  }
  let splneno = true;
  const cislo = (v) => (v === undefined || v === null ? '-' : v.toFixed(v < 10 ? 2 : 1));
  console.log('measure              1x       4x   target');
  for (const [k, cil] of Object.entries(CILE)) {
    const v = Array.isArray(vysledky[k]) ? vysledky[k] : [vysledky[k], null];
    const c = Array.isArray(cil) ? cil : [cil, null];
    const ok = c.every((x, i) => x === null || v[i] <= x);
    splneno = splneno && ok;
    const cile = c.map((x, i) => (x === null ? '' : '<=' + x + (i ? ' at 4x' : ''))).filter(Boolean).join(', ');
    console.log(k.padEnd(16) + cislo(v[0]).padStart(9) + cislo(v[1]).padStart(9) + '   '
      + (cile ? cile + (ok ? ': met' : ': MISSED') : '(no target)'));
  }
  console.log('loads: ' + kolik + (splneno ? '; all targets met' : '; a target was missed'));
  process.exit(splneno ? 0 : 1);
})().catch((e) => { console.error(e); process.exit(2); });
