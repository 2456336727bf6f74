// Assembles the scripts of the page's site from what the build made, so
// that the page loads with plain <script> tags only: no fetch, no module,
// nothing a file:// page or a server without the WebAssembly type would
// refuse.
// - program.js: the Emscripten glue both programs share (they are linked
//   alike; this checks that the two glue files differ only in the program's
//   name, and fails if they do not);
// - programy.js: both WebAssembly modules, as base64 text;
// - xterm.js: xterm.js's ES module build (the smaller) as a classic script
//   that sets window.Terminal.
// Usage: node sestav.cjs SITE ROZDEL.js PORADI.js XTERM.mjs
'use strict';

const fs = require('fs');
const path = require('path');

const [site, rozdelJs, poradiJs, xtermMjs] = process.argv.slice(2);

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

const wasm = (js) => fs.readFileSync(js.replace(/\.js$/, '.wasm')).toString('base64');
fs.writeFileSync(path.join(site, 'programy.js'),
  '// The WebAssembly modules of rozdel and poradi, as base64.\n'
  + 'window.prvkyWasm = {\n  rozdel: "' + wasm(rozdelJs) + '",\n  poradi: "' + wasm(poradiJs) + '",\n};\n');

const mjs = fs.readFileSync(xtermMjs, 'utf8').replace(/\n\/\/# sourceMappingURL=.*\s*$/, '\n');
const vyvoz = /export\s*\{\s*([\w$]+)\s+as\s+Terminal\s*\};?\s*$/;
if (!vyvoz.test(mjs) || /\b(import|export)\s*[{*]/.test(mjs.replace(vyvoz, ''))) {
  selzi('xterm.mjs no longer ends with its one export of Terminal');
}
fs.writeFileSync(path.join(site, 'xterm.js'), '(() => {\n' + mjs.replace(vyvoz, 'window.Terminal = $1;\n') + '})();\n');
