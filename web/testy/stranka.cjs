// What the page's scripts are given, for the node tests: fakta.js as the
// build makes it (PRVKY_FAKTA: web/sestaveni/fakta.cpp built for this machine), and
// the reader (cteni.js) made of the step forms it holds, as on the page.
'use strict';

const path = require('path');
const vm = require('vm');
const { spawnSync } = require('child_process');

const KOREN = path.join(__dirname, '..', '..');

let fakta = null;
function nactiFakta() {
  if (fakta) return fakta;
  if (!process.env.PRVKY_FAKTA) throw new Error('PRVKY_FAKTA: the built web/sestaveni/fakta.cpp, which this test reads');
  const r = spawnSync(process.env.PRVKY_FAKTA, [path.join(KOREN, 'examples', 'cisla.txt')], { encoding: 'latin1' });
  if (r.status !== 0) throw new Error('PRVKY_FAKTA: ' + (r.error || r.stderr));
  const okno = {};
  vm.runInNewContext(r.stdout, { window: okno });
  fakta = okno.stranka.fakta;
  return fakta;
}

let cteni = null;
const nactiCteni = () => cteni || (cteni = require('../cteni.js')(nactiFakta().formy));

module.exports = { fakta: nactiFakta, cteni: nactiCteni };
