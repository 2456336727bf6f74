// Assembles the scripts of the page's site from what the build made, so
// that the page loads with plain <script> tags only: no fetch, no module,
// nothing a file:// page or a server without the WebAssembly type would
// refuse.
// - program.js: the Emscripten glue both programs share (they are linked
//   alike; this checks that the two glue files differ only in the program's
//   name, and fails if they do not);
// - programy.js: both WebAssembly modules' bytes, one after the other, as
//   one string literal of a character a byte (a few escaped), and their
//   compilation started: base64 text hid from gzip what the modules have
//   in common, within each and between the two (20.2 KB to 13.0 with
//   gzip);
// - xterm.js: xterm.js's ES module build (the smaller) as a classic script
//   that sets window.Terminal; addon-fit.js, its fit add-on;
// - stranka.js: the page's own modules (web/stranka.js and what it
//   imports, the data the build generated too), bundled by esbuild into
//   one classic script;
// - sw.js: the service worker that keeps the site for use without a
//   network, its cache named after a hash of every file of the site, so an
//   updated site never meets an old cache; its requests go past the HTTP
//   cache, so it never meets old files there either.
// Every file but index.html and sw.js is then named after a hash of what
// it holds (stranka.0123456789.js), and index.html names them so: a server
// or cache may keep an old file as long as it likes, since a new page
// never asks for it by that name.
// The page's other files are in SITE already. Every script but the modules'
// bytes is minified (the sources keep their comments and names): the page's
// own by esbuild, the others, index.html's inline ones too, by terser. The
// site is what a browser loads, parses and compiles, before a learner can
// type. Each script then starts with the hint that has Chromium compile it
// whole, off the main thread.
// Usage: node sestav.cjs SITE ROZDEL.js PORADI.js XTERM.mjs ADDON-FIT.js NODE_MODULES STRANKA.js GENERATED
// (STRANKA.js: the page's entry module; GENERATED: the folder of the
// build's fakta.js and zdrojak.js, which the modules import from
// ../vygenerovano/.)
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const [site, rozdelJs, poradiJs, xtermMjs, fitJs, moduly, vstup, vygenerovano] = process.argv.slice(2);
const { minify } = require(path.join(moduly, 'terser'));
const esbuild = require(path.join(moduly, 'esbuild'));
const bezMapy = (text) => text.replace(/\n\/\/# sourceMappingURL=.*\s*$/, '\n');

function selzi(zprava) {
  console.error('sestav.cjs: ' + zprava);
  process.exit(1);
}

// The glue, with the one place that names its program made neutral: the
// page hands over the compiled module itself, so the name is never used.
const glue = (soubor, nazev) => fs.readFileSync(soubor, 'latin1').split(nazev + '.wasm').join('program.wasm');
const rozdel = glue(rozdelJs, 'rozdel');
if (rozdel !== glue(poradiJs, 'poradi')) selzi('the two programs\' glue files differ beyond their names');
fs.writeFileSync(path.join(site, 'program.js'), rozdel, 'latin1');

// Bytes as a JavaScript string literal, a character a byte: those a
// literal cannot hold as they are (the quote, the backslash, the line ends)
// and NUL escaped, the rest as themselves (the file is UTF-8, so 0x80 and
// above take two bytes there; the string holds them as one character).
function literal(bajty) {
  const ZNAKY = { 0x00: '\\x00', 0x0a: '\\n', 0x0d: '\\r', 0x22: '\\"', 0x5c: '\\\\' };
  let s = '"';
  for (const b of bajty) s += ZNAKY[b] || String.fromCharCode(b);
  return s + '"';
}
const wasm = { rozdel: fs.readFileSync(rozdelJs.replace(/\.js$/, '.wasm')), poradi: fs.readFileSync(poradiJs.replace(/\.js$/, '.wasm')) };
const delky = Object.fromEntries(Object.entries(wasm).map(([n, b]) => [n, b.length]));
// (The page's first script: the modules compile off the main thread while
// the others are read and run.)
fs.writeFileSync(path.join(site, 'programy.js'), Buffer.from(
  '// The WebAssembly modules of rozdel and poradi, their bytes a character each, compiled at once.\n'
  + '(() => {\n'
  + '  const s = ' + literal(Buffer.concat(Object.values(wasm))) + ';\n'
  + '  const delky = ' + JSON.stringify(delky) + ';\n'
  + '  window.prvkyModuly = {};\n'
  + '  let od = 0;\n'
  + '  for (const [nazev, n] of Object.entries(delky)) {\n'
  + '    const b = new Uint8Array(n);\n'
  + '    for (let i = 0; i < n; i++) b[i] = s.charCodeAt(od + i);\n'
  + '    od += n;\n'
  + '    window.prvkyModuly[nazev] = WebAssembly.compile(b);\n'
  + '  }\n'
  + '})();\n', 'utf8'));

const mjs = bezMapy(fs.readFileSync(xtermMjs, 'utf8'));
const vyvoz = /export\s*\{\s*([\w$]+)\s+as\s+Terminal\s*\};?\s*$/;
if (!vyvoz.test(mjs) || /\b(import|export)\s*[{*]/.test(mjs.replace(vyvoz, ''))) {
  selzi('xterm.mjs no longer ends with its one export of Terminal');
}
fs.writeFileSync(path.join(site, 'xterm.js'), '(() => {\n' + mjs.replace(vyvoz, 'window.Terminal = $1;\n') + '})();\n');
fs.writeFileSync(path.join(site, 'addon-fit.js'), bezMapy(fs.readFileSync(fitJs, 'utf8')));

// What the page runs as it loads is most of every script (the terminal
// alone calls into much of xterm.js before the page is ready): each is
// compiled whole as it streams in, off the main thread, rather than a
// function at a time on it when first called. (A comment to other
// engines; Chromium's V8 reads it.)
const NAHORE = '//# allFunctionsCalledOnLoad\n';

// The page's modules as one classic script, which a page opened from a
// disk runs as well as one from a server (a module it would refuse there),
// minified by esbuild as it bundles them: terser's passes over the whole
// bundle made the page ready later (docs/vykon.md).
// Its imports of ../vygenerovano/ are of the files the build generated.
// The entry's exports (what the browser tests reach beyond window.prvky)
// are window.stranka's. Modules are strict, and so is the script.
async function spoj() {
  const generovane = {
    name: 'vygenerovano',
    setup(b) {
      b.onResolve({ filter: /(^|\/)vygenerovano\// }, (a) => ({ path: path.join(vygenerovano, path.basename(a.path)) }));
    },
  };
  let r;
  try {
    r = await esbuild.build({
      entryPoints: [vstup], bundle: true, write: false, format: 'iife', globalName: 'stranka', target: 'es2020',
      charset: 'utf8', legalComments: 'inline', logLevel: 'silent', plugins: [generovane], metafile: true, minify: true,
    });
  } catch (e) {
    selzi('the page\'s modules: ' + (e.errors || []).map((x) => (x.location ? x.location.file + ':' + x.location.line + ': ' : '') + x.text).join('; '));
  }
  kruhy(r.metafile.inputs);
  return '"use strict";\n' + r.outputFiles[0].text;
}

// The build fails on a circle of imports: the modules are layers, each
// evaluated after all it imports, which a circle would break unseen.
function kruhy(vstupy) {
  const stav = {};
  const navstiv = (f, cesta) => {
    if (stav[f] === 'hotovo') return;
    if (stav[f] === 'na-ceste') selzi('a circle of imports: ' + [...cesta.slice(cesta.indexOf(f)), f].join(' -> '));
    stav[f] = 'na-ceste';
    for (const i of vstupy[f].imports) navstiv(i.path, [...cesta, f]);
    stav[f] = 'hotovo';
  };
  for (const f of Object.keys(vstupy)) navstiv(f, []);
}

(async () => {
  // (Property names stay: the page reaches the glue's exports, and tests the
  // page's own, by name.)
  // Licence comments stay ('some': those with @license or /*!).
  const volby = { ecma: 2020, compress: { passes: 2 }, mangle: true, format: { comments: 'some' } };
  // A script minified, the build failing if terser cannot, or takes out a
  // licence comment; `kde` names it.
  const zmensi = async (zdroj, kde) => {
    let kod;
    try {
      kod = (await minify(zdroj, volby)).code;
    } catch (e) {
      selzi(kde + ': ' + e.message);
    }
    if (zdroj.includes('@license') && !kod.includes('@license')) selzi(kde + ' lost its licence comment');
    return kod;
  };
  for (const f of fs.readdirSync(site).filter((x) => x.endsWith('.js') && x !== 'programy.js').sort()) {
    const cesta = path.join(site, f);
    const kod = await zmensi(fs.readFileSync(cesta, 'utf8'), f);
    fs.writeFileSync(cesta, NAHORE + kod + '\n');
  }
  // The page's inline scripts too.
  const stranka = path.join(site, 'index.html');
  let html = fs.readFileSync(stranka, 'utf8');
  for (const [cely, zdroj] of [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)]) {
    const kod = await zmensi(zdroj, 'index.html');
    html = html.replace(cely, () => '<script>' + kod + '</script>');
  }
  // The page's own modules, as one script.
  if (!html.includes('<script src="stranka.js" defer></script>')) selzi('index.html does not load stranka.js');
  fs.writeFileSync(path.join(site, 'stranka.js'), NAHORE + await spoj() + '\n');
  // The style sheets lose their comments, but for a licence's.
  for (const f of fs.readdirSync(site).filter((x) => x.endsWith('.css'))) {
    const cesta = path.join(site, f);
    fs.writeFileSync(cesta, fs.readFileSync(cesta, 'utf8').replace(/\/\*[\s\S]*?\*\/\n?/g, (k) => (k.includes('@license') ? k : '')));
  }
  // Each file under its content's name.
  const nazvy = {};
  for (const f of fs.readdirSync(site).filter((x) => x !== 'index.html').sort()) {
    const otisk = crypto.createHash('sha256').update(fs.readFileSync(path.join(site, f))).digest('hex').slice(0, 10);
    const i = f.lastIndexOf('.');
    nazvy[f] = f.slice(0, i) + '.' + otisk + f.slice(i);
    fs.renameSync(path.join(site, f), path.join(site, nazvy[f]));
  }
  html = html.replace(/(<(?:script|link)\b[^>]*?\b(?:src|href)=")([^"/]+)"/g, (cely, pred, f) => {
    if (!nazvy[f]) selzi('index.html names ' + f + ', which the site does not have');
    return pred + nazvy[f] + '"';
  });
  for (const f of Object.keys(nazvy)) {
    if (!html.includes('"' + nazvy[f] + '"')) selzi('index.html does not name ' + f);
  }
  fs.writeFileSync(stranka, html);
  // The service worker last: its cache is named after the finished files.
  const sw = path.join(site, 'sw.js');
  fs.writeFileSync(sw, await zmensi(otiskni(), 'sw.js') + '\n');
})();

// The service worker (sw.js beside this file), its cache named after a
// hash of the finished site: the two names it takes as given, VERZE and
// SOUBORY, written ahead of it.
function otiskni() {
  const soubory = fs.readdirSync(site).filter((f) => f !== 'sw.js').sort();
  const otisk = crypto.createHash('sha256');
  for (const f of soubory) otisk.update(f + '\0').update(fs.readFileSync(path.join(site, f)));
  return `'use strict';
const VERZE = 'prvky-${otisk.digest('hex').slice(0, 16)}';
const SOUBORY = ${JSON.stringify(['./', ...soubory])};
` + fs.readFileSync(path.join(__dirname, '..', 'sw.js'), 'utf8');
}
