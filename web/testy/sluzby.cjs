// What the browser tests and bench/web share: the site served from
// 127.0.0.1, and a browser of each engine driven through one small set of
// calls, whether puppeteer-core drives it (Chromium over CDP, Firefox over
// WebDriver BiDi) or the WebDriver protocol does (WebKitGTK's
// WebKitWebDriver, under xvfb-run).
//
// Environment: PRVKY_CHROMIUM, PRVKY_FIREFOX, PRVKY_WEBKITDRIVER and
// PRVKY_MINIBROWSER name the browsers; NODE_PATH finds puppeteer-core.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const { spawn } = require('child_process');

const TYPY = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.wasm': 'application/wasm',
};

// Serves `site` from 127.0.0.1 on a free port: files only (no folder, and
// nothing outside the site), with their types. `neobslouzeno` lists every
// path asked for that it could not serve.
function server(site) {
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
    odpoved.writeHead(200, { 'Content-Type': TYPY[path.extname(soubor)] || 'application/octet-stream' });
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
// ctrl (a key with Control), klavesa (Backspace, Tab or Enter), cekej (until a function run in the page gives
// true). Pages of puppeteer's engines also have `p`, the puppeteer page.
async function prohlizec(druh, jazyk = 'cs') {
  if (druh === 'webkit') return webkit(jazyk);
  const puppeteer = require('puppeteer-core');
  const volby = druh === 'firefox'
    ? { browser: 'firefox', executablePath: cesta('firefox'), headless: true,
      extraPrefsFirefox: { 'intl.accept_languages': jazyk } }
    : { executablePath: cesta('chromium'), headless: true,
      // Chromium refuses to start as root with its sandbox on.
      args: CHROMIUM_VOLBY.concat(['--accept-lang=' + jazyk],
        process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []) };
  const b = await puppeteer.launch(volby);
  return {
    druh,
    puppeteer: b,
    async stranka() {
      const p = await b.newPage();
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
        klavesa: (k) => p.keyboard.press(k),
        cekej: (f, cas = 10000, ...a) => p.waitForFunction(f, { timeout: cas }, ...a),
        zavri: () => p.close(),
      };
    },
    zavri: () => b.close(),
  };
}

// WebKitGTK through WebKitWebDriver, spoken to over HTTP: a session is one
// MiniBrowser window under a virtual display.
async function webkit(jazyk) {
  const port = 20000 + Math.floor(Math.random() * 20000);
  // (WebKitGTK takes its languages from the environment.)
  const ridic = spawn('xvfb-run', ['-a', cesta('webkit'), '--port=' + port],
    { stdio: 'ignore', detached: true, env: { ...process.env, LANGUAGE: jazyk } });
  const url = 'http://127.0.0.1:' + port;
  const pozadavek = async (metoda, kam, telo) => {
    // (A driver that stops answering fails the test within a minute, and
    // says which command it did not answer.)
    const r = await fetch(url + kam, { method: metoda, headers: { 'Content-Type': 'application/json' },
      body: telo === undefined ? undefined : JSON.stringify(telo), signal: AbortSignal.timeout(60000) })
      .catch((e) => { throw new Error('WebDriver did not answer ' + metoda + ' ' + kam + ': ' + e); });
    const odpoved = await r.json();
    if (odpoved.value && odpoved.value.error) throw new Error('WebDriver: ' + odpoved.value.error + ': ' + odpoved.value.message);
    return odpoved.value;
  };
  for (let i = 0; ; i++) {
    try {
      await pozadavek('GET', '/status');
      break;
    } catch (e) {
      if (i > 200) throw new Error('WebKitWebDriver did not start: ' + e);
      await new Promise((h) => setTimeout(h, 50));
    }
  }
  const relace = [];
  return {
    druh: 'webkit',
    async stranka() {
      const s = await pozadavek('POST', '/session', { capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': {
        binary: process.env.PRVKY_MINIBROWSER, args: ['--automation'] } } } });
      const id = '/session/' + s.sessionId;
      relace.push(id);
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
        async klik(sel) {
          const e = await pozadavek('POST', id + '/element', { using: 'css selector', value: sel });
          await pozadavek('POST', id + '/element/' + Object.values(e)[0] + '/click', {});
        },
        napis: (text) => klavesy([].concat(...Array.from(text).map((z) => stisk(z === '\n' ? '\uE007' : z)))),
        ctrl: (k) => klavesy([{ type: 'keyDown', value: '\uE009' }, ...stisk(k.toLowerCase()), { type: 'keyUp', value: '\uE009' }]),
        klavesa: (k) => klavesy(stisk({ Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007' }[k])),
        async cekej(f, cas = 10000, ...a) {
          const do_kdy = Date.now() + cas;
          while (!(await strana.eval(f, ...a))) {
            if (Date.now() > do_kdy) throw new Error('timed out waiting for ' + f.toString());
            await new Promise((h) => setTimeout(h, 20));
          }
        },
        zavri: () => pozadavek('DELETE', id),
      };
      return strana;
    },
    async zavri() {
      for (const id of relace) await pozadavek('DELETE', id).catch(() => {});
      try {
        process.kill(-ridic.pid);
      } catch {
        // (Gone already.)
      }
    },
  };
}

module.exports = { server, prohlizec, cesta };
