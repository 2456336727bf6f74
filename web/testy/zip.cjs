// A zip's entries, for the tests of the SCORM package: balicek.test.cjs and
// the browser's, which serves what the zip holds.
'use strict';

const assert = require('node:assert/strict');
const zlib = require('zlib');

// The entries of a zip, by name: read through its central directory.
function rozbal(zip) {
  const konec = zip.lastIndexOf(Buffer.from([0x50, 0x4b, 0x05, 0x06]));
  assert.ok(konec >= 0, 'a zip');
  const pocet = zip.readUInt16LE(konec + 10);
  let kde = zip.readUInt32LE(konec + 16);
  const polozky = new Map();
  for (let i = 0; i < pocet; i++) {
    assert.equal(zip.readUInt32LE(kde), 0x02014b50, 'an entry of the central directory');
    const metoda = zip.readUInt16LE(kde + 10), komprimovano = zip.readUInt32LE(kde + 20);
    const delka = zip.readUInt16LE(kde + 28), navic = zip.readUInt16LE(kde + 30), pozn = zip.readUInt16LE(kde + 32);
    const jmeno = zip.toString('utf8', kde + 46, kde + 46 + delka);
    const hlava = zip.readUInt32LE(kde + 42);
    const data = hlava + 30 + zip.readUInt16LE(hlava + 26) + zip.readUInt16LE(hlava + 28);
    const surova = zip.subarray(data, data + komprimovano);
    polozky.set(jmeno, metoda === 8 ? zlib.inflateRawSync(surova) : surova);
    kde += 46 + delka + navic + pozn;
  }
  return polozky;
}

module.exports = { rozbal };
