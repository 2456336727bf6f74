// The page's modules for the node tests, as the page has them: those of
// web/jadro/ beside fakta.js as the build makes it (PRVKY_FAKTA:
// web/sestaveni/fakta.cpp built for this machine), in a folder of their own
// that node loads as ES modules. Only the modules with no DOM load here.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { pathToFileURL } = require('url');
const { spawnSync } = require('child_process');

const KOREN = path.join(__dirname, '..', '..');

let slozka = null;
function zaloz() {
  if (slozka) return slozka;
  if (!process.env.PRVKY_FAKTA) throw new Error('PRVKY_FAKTA: the built web/sestaveni/fakta.cpp, which this test reads');
  const r = spawnSync(process.env.PRVKY_FAKTA, [path.join(KOREN, 'examples', 'cisla.txt')], { encoding: 'latin1' });
  if (r.status !== 0) throw new Error('PRVKY_FAKTA: ' + (r.error || r.stderr));
  slozka = fs.mkdtempSync(path.join(os.tmpdir(), 'prvky-moduly-'));
  process.on('exit', () => fs.rmSync(slozka, { recursive: true, force: true }));
  fs.writeFileSync(path.join(slozka, 'package.json'), '{ "type": "module" }\n');
  fs.mkdirSync(path.join(slozka, 'vygenerovano'));
  fs.writeFileSync(path.join(slozka, 'vygenerovano', 'fakta.js'), r.stdout, 'latin1');
  fs.cpSync(path.join(KOREN, 'web', 'jadro'), path.join(slozka, 'jadro'), { recursive: true });
  return slozka;
}

// (An import, which every node since 12 does from a script; require of
// an ES module only the newest do.)
const nacti = (soubor) => import(pathToFileURL(path.join(zaloz(), soubor)).href);

// Module `jmeno` of web/jadro/ (a promise of its exports); the page's
// language, for those that ask it, Czech.
function modul(jmeno) {
  globalThis.window = globalThis.window || { prvkyJazyk: { vychozi: 'cs', preloz() {} } };
  return nacti(path.join('jadro', jmeno + '.js'));
}

const fakta = async () => (await nacti(path.join('vygenerovano', 'fakta.js'))).fakta;
// The reader, made of the step forms fakta.js holds, as on the page.
const cteni = async () => (await modul('cteni')).cteni;

module.exports = { fakta, cteni, modul };
