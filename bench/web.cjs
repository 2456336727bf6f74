// The page's speed in headless Chromium, over several fresh loads from a
// local server: the site's size, and the medians of navigation to ready
// (both modules compiled: the page can start a run), click on #spustit to
// the first prompt in the terminal, and Enter to the answer in the
// terminal. Exits non-zero when a target is missed.
// Usage: node web.cjs SITE CHROMIUM [LOADS]   (NODE_PATH finds puppeteer-core)
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [site, chromium, kolik = '11'] = process.argv.slice(2);
const CILE = { velikost_kb: 1024, pripraveno_ms: 300, vyzva_ms: 50, odpoved_ms: 10 };
const TYPY = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml' };

const median = (a) => { const s = [...a].sort((x, y) => x - y); return s[Math.floor(s.length / 2)]; };

(async () => {
  const velikost = fs.readdirSync(site).reduce((n, f) => n + fs.statSync(path.join(site, f)).size, 0);
  const server = http.createServer((q, o) => {
    const f = path.join(site, q.url === '/' ? 'index.html' : q.url.split('?')[0]);
    if (!f.startsWith(site) || !fs.existsSync(f)) { o.writeHead(404).end(); return; }
    o.writeHead(200, { 'Content-Type': TYPY[path.extname(f)] || 'application/octet-stream' });
    fs.createReadStream(f).pipe(o);
  });
  await new Promise((h) => server.listen(0, '127.0.0.1', h));
  const adresa = 'http://127.0.0.1:' + server.address().port + '/';
  const volby = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) volby.push('--no-sandbox');
  const b = await puppeteer.launch({ executablePath: chromium, headless: true, args: volby });
  const mereni = { pripraveno_ms: [], vyzva_ms: [], odpoved_ms: [] };
  try {
    for (let i = 0; i < Number(kolik); i++) {
      const p = await b.newPage();
      // (A yield without the 4 ms clamp of nested timers, so the polling
      // itself does not set the figures.)
      await p.evaluateOnNewDocument(() => {
        window.prvkyDalsi = () => new Promise((h) => {
          const k = new MessageChannel();
          k.port1.onmessage = () => h();
          k.port2.postMessage(0);
        });
      });
      await p.goto(adresa);
      await p.waitForFunction(() => window.prvky && window.prvky.pripraveno(), { polling: 1 });
      const r = await p.evaluate(async () => {
        const znacka = (n) => performance.getEntriesByName(n).pop().startTime;
        const az = async (text) => {
          while (!(await window.prvky.obrazovka()).includes(text)) await window.prvkyDalsi();
          return performance.now();
        };
        const pripraveno = znacka('prvky-pripraveno');
        document.getElementById('spustit').click();
        const vyzva = (await az('(-1 pro ukonceni):')) - znacka('prvky-spusteno');
        return { pripraveno, vyzva };
      });
      // The watch starts before Enter is pressed, so the time it takes to
      // ask the page is not counted.
      await p.evaluate(() => {
        window.prvkyOdpoved = (async () => {
          while (!(await window.prvky.obrazovka()).includes('hledam 3 nejvetsi prvek: 8')) await window.prvkyDalsi();
          return performance.now() - performance.getEntriesByName('prvky-enter').pop().startTime;
        })();
      });
      await p.keyboard.sendCharacter('3');
      await p.keyboard.press('Enter');
      const odpoved = await p.evaluate(() => window.prvkyOdpoved);
      mereni.pripraveno_ms.push(r.pripraveno);
      mereni.vyzva_ms.push(r.vyzva);
      mereni.odpoved_ms.push(odpoved);
      await p.close();
    }
  } finally {
    await b.close();
    server.close();
  }
  const vysledky = { velikost_kb: velikost / 1024 };
  for (const [k, v] of Object.entries(mereni)) vysledky[k] = median(v);
  let splneno = true;
  console.log('measure          value   target');
  for (const [k, v] of Object.entries(vysledky)) {
    const ok = v <= CILE[k];
    splneno = splneno && ok;
    console.log(k.padEnd(14) + v.toFixed(1).padStart(8) + '   <=' + CILE[k] + (ok ? ': met' : ': MISSED'));
  }
  console.log('loads: ' + kolik + (splneno ? '; all targets met' : '; a target was missed'));
  process.exit(splneno ? 0 : 1);
})().catch((e) => { console.error(e); process.exit(2); });
