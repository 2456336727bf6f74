#!/usr/bin/env node
// Runs a program in the page as if it ran here: the page as an emulator,
// like qemu or Wine, for the C++ tables (PRVKY_EMULATOR). It takes
// cisla.txt from the current folder (none, when there is no such file) and
// standard input from its own, runs PROGRAM (rozdel or poradi, or a path
// ending in one) with ARGS in the page in headless Chromium as a pipe runs
// it (window.prvky.spust({...})), and gives back the program's standard
// output, standard error and exit status as its own.
//
// One browser with the page open, and one local server, stay behind the
// calls: the first call starts them in a process of their own (--sluzba),
// which later calls reach through a Unix socket and which ends after a few
// idle seconds, when the test run is over.
//
// Usage: spust.cjs PROGRAM [ARGS...]
// Environment: PRVKY_SITE, PRVKY_CHROMIUM, NODE_PATH (puppeteer-core);
// PRVKY_SLUZBA, the socket (a path in the system's temporary folder unless
// given); PRVKY_POMALOST, which scales its waits (meze.cjs).
'use strict';

const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');
const { spawn } = require('child_process');
const meze = require('./meze.cjs');

// (A socket of its own for each build of the site: a service started for
// an earlier build must not answer for this one. index.html names every
// file of its build by the file's content.)
const otisk = require('crypto').createHash('sha256').update(String(process.env.PRVKY_SITE));
try {
  otisk.update(fs.readFileSync(path.join(process.env.PRVKY_SITE, 'index.html')));
} catch {
  // (Not built: the service will say so.)
}
const SOKET = process.env.PRVKY_SLUZBA
  || path.join(os.tmpdir(), 'prvky-stranka-' + process.getuid() + '-' + otisk.digest('hex').slice(0, 12) + '.sock');
// (Idle this long, the service ends: longer on a slower machine, where the
// calls of one test run come further apart.)
const NECINNOST_MS = 15000 * meze.nasobek;

async function sluzba() {
  const { server, prohlizec } = require('./sluzby.cjs');
  const web = await server(process.env.PRVKY_SITE);
  const b = await prohlizec('chromium');
  const s = await b.stranka();
  await s.goto(web.adresa + '/?kroky=0');
  await s.cekej(() => window.prvky && window.prvky.pripraveno());
  let bezi = 0;
  let casovac = null;
  const konec = async () => {
    sok.close();
    await b.zavri();
    await web.zavri();
    process.exit(0);
  };
  const odpocet = () => {
    clearTimeout(casovac);
    if (bezi === 0) casovac = setTimeout(konec, NECINNOST_MS);
  };
  const sok = net.createServer((spojeni) => {
    let data = '';
    bezi += 1;
    clearTimeout(casovac);
    spojeni.on('data', (d) => {
      data += d;
      const konecRadku = data.indexOf('\n');
      if (konecRadku < 0) return;
      const pozadavek = JSON.parse(data.slice(0, konecRadku));
      s.eval((q) => window.prvky.spust(q), pozadavek)
        .then((r) => ({ vystup: Buffer.from(r.vystup, 'latin1').toString('base64'),
          chyby: Buffer.from(r.chyby, 'latin1').toString('base64'), stav: r.stav }))
        .catch((e) => ({ chyba: String(e) }))
        .then((r) => {
          spojeni.end(JSON.stringify(r) + '\n');
          bezi -= 1;
          odpocet();
        });
    });
  });
  try {
    fs.unlinkSync(SOKET);
  } catch {
    // (None was there.)
  }
  sok.listen(SOKET, () => {
    fs.rmSync(SOKET + '.zamek', { force: true });
    odpocet();
  });
}

function zeptej(pozadavek) {
  return new Promise((hotovo, chyba) => {
    const c = net.createConnection(SOKET);
    let data = '';
    c.on('connect', () => c.write(JSON.stringify(pozadavek) + '\n'));
    c.on('data', (d) => { data += d; });
    c.on('end', () => hotovo(JSON.parse(data)));
    c.on('error', chyba);
  });
}

async function klient(program, argumenty) {
  let klice = null;
  try {
    klice = fs.readFileSync('cisla.txt').toString('latin1');
  } catch {
    // No file (or a folder): the page holds no key file then either.
  }
  const pozadavek = {
    program: path.basename(program).replace(/\.(js|exe)$/, ''),
    klice, vstup: fs.readFileSync(0).toString('latin1'), argumenty,
  };
  let r;
  const do_kdy = Date.now() + 2 * meze.start;
  for (let pokus = 0; ; pokus++) {
    try {
      r = await zeptej(pozadavek);
      break;
    } catch (e) {
      if (pokus === 0) {
        // Nobody listens: start the service, once, and wait for it.
        // (The lock goes once the service listens; one older than a
        // browser's start may take is left from a start that failed.)
        const zamek = SOKET + '.zamek';
        try {
          if (Date.now() - fs.statSync(zamek).mtimeMs > meze.start) fs.rmSync(zamek, { force: true });
        } catch {
          // (No lock.)
        }
        try {
          fs.writeFileSync(zamek, String(process.pid), { flag: 'wx' });
          spawn(process.execPath, [__filename, '--sluzba'], { detached: true, stdio: 'ignore' }).unref();
        } catch {
          // (Another call is starting it.)
        }
      }
      if (Date.now() > do_kdy) throw new Error('the page service did not start: ' + e.message);
      await new Promise((h) => setTimeout(h, 50));
    }
  }
  if (r.chyba) {
    process.stderr.write('spust.cjs: ' + r.chyba + '\n');
    process.exit(125);
  }
  for (const [fd, co] of [[1, r.vystup], [2, r.chyby]]) {
    const bajty = Buffer.from(co, 'base64');
    for (let od = 0; od < bajty.length;) od += fs.writeSync(fd, bajty, od);
  }
  process.exit(r.stav);
}

if (process.argv[2] === '--sluzba') {
  sluzba().catch((e) => {
    console.error(e);
    process.exit(1);
  });
} else {
  klient(process.argv[2], process.argv.slice(3)).catch((e) => {
    process.stderr.write('spust.cjs: ' + e.message + '\n');
    process.exit(125);
  });
}
