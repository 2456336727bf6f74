// What the browser tests and bench/web share: the site served from
// 127.0.0.1, and a browser of each engine driven through one small set of
// calls, whether puppeteer-core drives it (Chromium over CDP, Firefox over
// WebDriver BiDi) or the WebDriver protocol does (WebKitGTK's
// WebKitWebDriver, under xvfb-run).
//
// Environment: PRVKY_CHROMIUM, PRVKY_FIREFOX, PRVKY_WEBKITDRIVER and
// PRVKY_MINIBROWSER name the browsers; NODE_PATH finds puppeteer-core;
// PRVKY_POMALOST scales every wait (meze.cjs).
'use strict';

const fs = require('fs');
const http = require('http');
const net = require('net');
const os = require('os');
const path = require('path');
const { spawn } = require('child_process');
const meze = require('./meze.cjs');

const TYPY = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.wasm': 'application/wasm',
};

// Serves `site` from 127.0.0.1 on a free port: files only (no folder, and
// nothing outside the site), with their types. `neobslouzeno` lists every
// path asked for that it could not serve. `jakoStatickyServer`: as a plain
// static server does, each file with its Last-Modified and no
// Cache-Control (so a browser may take it for fresh a while), answering
// If-Modified-Since; with `maxAge` too, each file with a Cache-Control
// that has the browser take it for fresh that many seconds.
function server(site, { jakoStatickyServer = false, maxAge = null } = {}) {
  const neobslouzeno = [];
  const s = http.createServer((pozadavek, odpoved) => {
    let cesta;
    try {
      cesta = decodeURIComponent(new URL(pozadavek.url, 'http://x').pathname);
    } catch {
      cesta = null;
    }
    const soubor = cesta === null ? null : path.join(site, cesta === '/' ? 'index.html' : cesta);
    if (!soubor || !soubor.startsWith(site + path.sep) || !fs.existsSync(soubor) || fs.statSync(soubor).isDirectory()) {
      neobslouzeno.push(cesta);
      odpoved.writeHead(404).end();
      return;
    }
    const hlavicky = { 'Content-Type': TYPY[path.extname(soubor)] || 'application/octet-stream' };
    if (maxAge !== null) hlavicky['Cache-Control'] = 'max-age=' + maxAge;
    if (jakoStatickyServer) {
      const zmeneno = fs.statSync(soubor).mtime;
      hlavicky['Last-Modified'] = zmeneno.toUTCString();
      const od = Date.parse(pozadavek.headers['if-modified-since'] || '');
      if (!Number.isNaN(od) && Math.floor(zmeneno.getTime() / 1000) <= Math.floor(od / 1000)) {
        odpoved.writeHead(304, hlavicky).end();
        return;
      }
    }
    odpoved.writeHead(200, hlavicky);
    fs.createReadStream(soubor).pipe(odpoved);
  });
  return new Promise((hotovo) => s.listen(0, '127.0.0.1', () => hotovo({
    adresa: 'http://127.0.0.1:' + s.address().port,
    neobslouzeno,
    zavri: () => new Promise((h) => s.close(h)),
  })));
}

const CHROMIUM_VOLBY = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];

// The browser of `druh` ('chromium', 'firefox' or 'webkit'), or null when
// this machine has none.
function cesta(druh) {
  const c = { chromium: process.env.PRVKY_CHROMIUM, firefox: process.env.PRVKY_FIREFOX,
    webkit: process.env.PRVKY_WEBKITDRIVER }[druh];
  return c && fs.existsSync(c) ? c : null;
}

// Starts a browser of `druh`, in Czech (`jazyk`, as a learner's browser
// here is, unless told otherwise). Its `stranka()` opens a page, whose calls are
// the same on every engine: goto, eval (a function and its arguments, run
// in the page), klik, napis (text typed a key at a time, '\n' as Enter),
// ctrl (a key with Control), klavesa (Backspace, Tab, Enter, Space, Home, End or an arrow), okno (the
// page's width and height), cekej (until a function run in the page gives
// true, within `cas` ms). Pages of puppeteer's engines also have `p`, the
// puppeteer page. Every wait is one of meze.cjs.
async function prohlizec(druh, jazyk = 'cs') {
  if (druh === 'webkit') return webkit(jazyk);
  const puppeteer = require('puppeteer-core');
  const casy = { timeout: meze.start, protocolTimeout: meze.protokol };
  const volby = druh === 'firefox'
    ? { browser: 'firefox', executablePath: cesta('firefox'), headless: true,
      extraPrefsFirefox: { 'intl.accept_languages': jazyk }, ...casy }
    : { executablePath: cesta('chromium'), headless: true, ...casy,
      // Chromium refuses to start as root with its sandbox on.
      args: CHROMIUM_VOLBY.concat(['--accept-lang=' + jazyk],
        process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []) };
  const b = await puppeteer.launch(volby);
  const sCasy = (p) => {
    p.setDefaultTimeout(meze.cekani);
    p.setDefaultNavigationTimeout(meze.navigace);
    return p;
  };
  return {
    druh,
    puppeteer: b,
    // A context of its own (no cache, storage or service worker of another
    // page), whose puppeteer pages wait as long as every other.
    async kontext() {
      const k = await b.createBrowserContext();
      return { newPage: async () => sCasy(await k.newPage()), close: () => k.close() };
    },
    // (`prvni`: in a context of its own: a learner's first visit.)
    async stranka({ prvni = false } = {}) {
      const kontext = prvni ? await b.createBrowserContext() : null;
      const p = sCasy(await (kontext || b).newPage());
      return {
        p,
        goto: (url) => p.goto(url),
        eval: (f, ...a) => p.evaluate(f, ...a),
        klik: (sel) => p.click(sel),
        async napis(text) {
          for (const znak of text) {
            if (znak === '\n') await p.keyboard.press('Enter');
            else await p.keyboard.sendCharacter(znak);
          }
        },
        async ctrl(klavesa) {
          await p.keyboard.down('Control');
          await p.keyboard.press('Key' + klavesa.toUpperCase());
          await p.keyboard.up('Control');
        },
        klavesa: (k) => p.keyboard.press(k === 'Space' ? ' ' : k),
        cekej: (f, cas = meze.cekani, ...a) => p.waitForFunction(f, { timeout: cas }, ...a),
        okno: (sirka, vyska) => p.setViewport({ width: sirka, height: vyska, hasTouch: sirka < 600, isMobile: sirka < 600 }),
        zavri: () => (kontext ? kontext.close() : p.close()),
      };
    },
    zavri: () => b.close(),
  };
}

// A port no one listens on now (the driver binds it a moment later).
function volnyPort() {
  const s = net.createServer();
  return new Promise((hotovo, chyba) => {
    s.on('error', chyba);
    s.listen(0, '127.0.0.1', () => {
      const port = s.address().port;
      s.close(() => hotovo(port));
    });
  });
}

// busybox httpd serving `slozka` from 127.0.0.1: { adresa, zavri }. Its
// port is one the system just gave out as free; should something take it
// before httpd binds it (five browsers' connections come and go meanwhile),
// httpd ends, and it is started anew on another, up to five times.
async function httpd(slozka) {
  for (let pokus = 1; ; pokus++) {
    const port = await volnyPort();
    const proces = spawn('busybox', ['httpd', '-f', '-p', '127.0.0.1:' + port, '-h', slozka], { stdio: ['ignore', 'ignore', 'pipe'] });
    let konec = null;
    let chyby = '';
    proces.stderr.on('data', (d) => { chyby += d; });
    proces.on('error', (e) => { konec = konec || e.message; });
    proces.on('exit', (kod, signal) => { konec = konec || signal || 'status ' + kod; });
    const do_kdy = Date.now() + meze.start;
    while (!konec) {
      const ok = await new Promise((h) => {
        const c = net.connect(port, '127.0.0.1', () => { c.end(); h(true); });
        c.on('error', () => h(false));
      });
      if (ok && !konec) return { adresa: 'http://127.0.0.1:' + port, zavri: () => proces.kill() };
      if (Date.now() > do_kdy) {
        proces.kill();
        throw new Error('busybox httpd did not listen within ' + meze.start / 1000 + ' s: ' + chyby);
      }
      await new Promise((h) => setTimeout(h, 50));
    }
    if (pokus === 5) throw new Error('busybox httpd ended (' + konec + ') five times; last: ' + chyby.trim());
  }
}

// WebKitWebDriver with its own virtual display, its output and MiniBrowser's
// in a log file. Resolves once it answers; rejects, with the log, if it ends
// first or does not answer in time (meze.start).
async function ovladac(jazyk) {
  const port = await volnyPort();
  const slozka = fs.mkdtempSync(path.join(os.tmpdir(), 'prvky-webkit-'));
  const log = path.join(slozka, 'ovladac.log');
  const fd = fs.openSync(log, 'a');
  // (WebKitGTK takes its languages from the environment. Each driver's
  // display is looked for from a number of its own, its port, and takes
  // any local client: under load MiniBrowser was refused its display, the
  // cookie xvfb-run writes with xauth not there; xauth's and Xvfb's errors
  // go to the log. And it never resets: an X server resets when its last
  // client leaves, which is between any two sessions, and a MiniBrowser
  // that connected during the reset was hung up on, "cannot open display",
  // after some 30 sessions in a row even on an idle core.)
  const proces = spawn('xvfb-run', ['-a', '-n', String(port), '-e', log, '-s', '-screen 0 1280x1024x24 -ac -noreset', cesta('webkit'), '--port=' + port],
    { stdio: ['ignore', fd, fd], detached: true, env: { ...process.env, LANGUAGE: jazyk } });
  fs.closeSync(fd);
  let konec = null;
  proces.on('exit', (kod, signal) => { konec = signal || 'status ' + kod; });
  const o = {
    url: 'http://127.0.0.1:' + port,
    log: () => {
      const text = fs.existsSync(log) ? fs.readFileSync(log, 'utf8') : '';
      return text.length > 4000 ? '...' + text.slice(-4000) : text;
    },
    // How often MiniBrowser has said its web process crashed.
    pady: () => (fs.existsSync(log) ? fs.readFileSync(log, 'utf8').match(/WebProcess CRASHED/g) || [] : []).length,
    zabij() {
      try {
        process.kill(-proces.pid);
      } catch {
        // (Gone already.)
      }
      fs.rmSync(slozka, { recursive: true, force: true });
    },
  };
  const do_kdy = Date.now() + meze.start;
  for (;;) {
    if (konec) {
      const chyba = new Error('WebKitWebDriver ended (' + konec + ') before it answered; its log:\n' + o.log());
      o.zabij();
      throw chyba;
    }
    const r = await fetch(o.url + '/status', { signal: AbortSignal.timeout(meze.dotaz) }).catch(() => null);
    if (r && r.ok) return o;
    if (Date.now() > do_kdy) {
      const chyba = new Error('WebKitWebDriver did not answer within ' + meze.start / 1000 + ' s; its log:\n' + o.log());
      o.zabij();
      throw chyba;
    }
    await new Promise((h) => setTimeout(h, 50));
  }
}

// WebKitGTK through WebKitWebDriver, spoken to over HTTP: a session is one
// MiniBrowser window under a virtual display. A driver that does not start,
// or whose session does not, is replaced once, and its log is shown: the
// rare start that never answers (seen once under load) then costs a retry
// instead of the run, and a second one fails in twice meze.start, log and all.
async function webkit(jazyk) {
  let o = null;
  // (The web process's crashes under the drivers replaced so far.)
  let padu = 0;
  const pozadavek = async (metoda, kam, telo, cas = meze.protokol) => {
    const r = await fetch(o.url + kam, { method: metoda, headers: { 'Content-Type': 'application/json' },
      body: telo === undefined ? undefined : JSON.stringify(telo), signal: AbortSignal.timeout(cas) })
      .catch((e) => { throw new Error('WebDriver did not answer ' + metoda + ' ' + kam + ': ' + e); });
    const odpoved = await r.json();
    if (odpoved.value && odpoved.value.error) throw new Error('WebDriver: ' + odpoved.value.error + ': ' + odpoved.value.message);
    return odpoved.value;
  };
  const novaRelace = () => pozadavek('POST', '/session', { capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': {
    binary: process.env.PRVKY_MINIBROWSER, args: ['--automation'] } } } }, meze.start);
  // (Starts the driver, and the session too when `sRelaci`; anew, up to
  // twice, if either fails: under load a new driver's MiniBrowser has been
  // seen not to open its display, five times in one run.)
  const start = async (sRelaci) => {
    for (let pokus = 1; ; pokus++) {
      let chyba;
      try {
        if (!o) o = await ovladac(jazyk);
        if (!sRelaci) return null;
        return await novaRelace();
      } catch (e) {
        chyba = e;
      }
      const log = o ? o.log() : '';
      if (o) {
        padu += o.pady();
        o.zabij();
      }
      o = null;
      if (pokus === 3) throw chyba;
      process.stderr.write('WebKitWebDriver failed (' + chyba.message.split(';')[0] + '); starting a new one (' + pokus + ' of 2). Its log:\n'
        + (log || '(empty)') + '\n');
    }
  };
  await start(false);
  let relace = null;
  return {
    druh: 'webkit',
    // How often a web process crashed, in this run's drivers so far.
    pady: () => padu + (o ? o.pady() : 0),
    async stranka() {
      const s = await start(true);
      const id = '/session/' + s.sessionId;
      relace = id;
      const klavesy = (akce) => pozadavek('POST', id + '/actions', { actions: [{ type: 'key', id: 'k', actions: akce }] });
      const stisk = (k) => [{ type: 'keyDown', value: k }, { type: 'keyUp', value: k }];
      const strana = {
        goto: (adresa) => pozadavek('POST', id + '/url', { url: adresa }),
        eval: (f, ...a) => pozadavek('POST', id + '/execute/async', {
          script: 'const hotovo = arguments[arguments.length - 1];'
            + 'Promise.resolve((' + f.toString() + ').apply(null, Array.from(arguments).slice(0, -1))).then(hotovo, (e) => hotovo({ __chyba: String(e) }));',
          args: a,
        }).then((v) => {
          if (v && v.__chyba) throw new Error(v.__chyba);
          return v;
        }),
        // (After the page's next two frames: WebKit brings a field the page
        // just focused into view at its next rendering, and a click whose
        // point was taken before that scroll landed on what had moved there.)
        async klik(sel) {
          await strana.eval(() => new Promise((h) => requestAnimationFrame(() => requestAnimationFrame(() => h(true)))));
          const e = await pozadavek('POST', id + '/element', { using: 'css selector', value: sel });
          await pozadavek('POST', id + '/element/' + Object.values(e)[0] + '/click', {});
        },
        napis: (text) => klavesy([].concat(...Array.from(text).map((z) => stisk(z === '\n' ? '\uE007' : z)))),
        ctrl: (k) => klavesy([{ type: 'keyDown', value: '\uE009' }, ...stisk(k.toLowerCase()), { type: 'keyUp', value: '\uE009' }]),
        klavesa: (k) => klavesy(stisk({ Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Space: ' ', Home: '\uE011',
          End: '\uE010', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015' }[k])),
        async cekej(f, cas = meze.cekani, ...a) {
          const do_kdy = Date.now() + cas;
          while (!(await strana.eval(f, ...a))) {
            if (Date.now() > do_kdy) throw new Error('timed out waiting for ' + f.toString());
            await new Promise((h) => setTimeout(h, 20));
          }
        },
        // (The window, whose page is as wide, less the window's own edges.)
        okno: (sirka, vyska) => pozadavek('POST', id + '/window/rect', { width: sirka, height: vyska }),
        async zavri() {
          await pozadavek('DELETE', id);
          if (relace === id) relace = null;
        },
      };
      return strana;
    },
    async zavri() {
      if (relace && o) await pozadavek('DELETE', relace).catch(() => {});
      if (o) o.zabij();
    },
  };
}

module.exports = { server, httpd, prohlizec, cesta };
