// The SCORM 1.2 package of the site: prvky-scorm-VERSION.zip, with
// imsmanifest.xml at its root, one SCO that launches the page at a graded
// attempt (zkouska) with the settings below as its launch parameters, and
// every file of the site. The same site, the same bytes: the entries in
// one order, each dated 1980-01-01.
// Usage: node scorm.cjs SITE ZIP VERSION
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

// The attempt the package's SCO launches (README, "For teachers"): a
// course system keeps the attempts, so the page counts none itself.
const NASTAVENI = 'rezim=zkouska&program=rozdel&pivot=k&pocet=10&odpovedi=3&uroven=3&pokusy=0&mez=60';
const MEZ = 60;

const xml = (t) => t.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

function manifest(soubory, verze) {
  return '<?xml version="1.0" encoding="UTF-8"?>\n'
    + '<manifest identifier="prvky-' + xml(verze) + '" version="1.2"\n'
    + '  xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"\n'
    + '  xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2">\n'
    + '  <metadata>\n    <schema>ADL SCORM</schema>\n    <schemaversion>1.2</schemaversion>\n  </metadata>\n'
    + '  <organizations default="prvky">\n    <organization identifier="prvky">\n'
    + '      <title>rozdel a poradi: k-tý největší klíč</title>\n'
    + '      <item identifier="zkouska" identifierref="stranka" parameters="?' + xml(NASTAVENI) + '">\n'
    + '        <title>Zkouška: rozdel</title>\n        <adlcp:masteryscore>' + MEZ + '</adlcp:masteryscore>\n'
    + '      </item>\n    </organization>\n  </organizations>\n'
    + '  <resources>\n    <resource identifier="stranka" type="webcontent" adlcp:scormtype="sco" href="index.html">\n'
    + soubory.map((f) => '      <file href="' + xml(f) + '"/>\n').join('')
    + '    </resource>\n  </resources>\n</manifest>\n';
}

// CRC-32 as zip has it.
const TABULKA = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(b) {
  let c = 0xffffffff;
  for (const x of b) c = TABULKA[(c ^ x) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// A zip of `polozky` ([name, bytes]), each deflated, dated 1980-01-01.
function zip(polozky) {
  const casti = [], adresar = [];
  let kde = 0;
  for (const [jmeno, data] of polozky) {
    const n = Buffer.from(jmeno, 'utf8');
    const z = zlib.deflateRawSync(data, { level: 9 });
    const crc = crc32(data);
    const hlava = Buffer.alloc(30);
    hlava.writeUInt32LE(0x04034b50, 0);
    hlava.writeUInt16LE(20, 4);
    hlava.writeUInt16LE(0x0800, 6); // names in UTF-8
    hlava.writeUInt16LE(8, 8); // deflated
    hlava.writeUInt16LE(0, 10);
    hlava.writeUInt16LE(0x21, 12); // 1980-01-01
    hlava.writeUInt32LE(crc, 14);
    hlava.writeUInt32LE(z.length, 18);
    hlava.writeUInt32LE(data.length, 22);
    hlava.writeUInt16LE(n.length, 26);
    hlava.writeUInt16LE(0, 28);
    const c = Buffer.alloc(46);
    c.writeUInt32LE(0x02014b50, 0);
    c.writeUInt16LE(0x0314, 4); // made by: Unix, 2.0
    c.writeUInt16LE(20, 6);
    c.writeUInt16LE(0x0800, 8);
    c.writeUInt16LE(8, 10);
    c.writeUInt16LE(0, 12);
    c.writeUInt16LE(0x21, 14);
    c.writeUInt32LE(crc, 16);
    c.writeUInt32LE(z.length, 20);
    c.writeUInt32LE(data.length, 24);
    c.writeUInt16LE(n.length, 28);
    c.writeUInt32LE((0o100644 << 16) >>> 0, 38); // a plain file, rw-r--r--
    c.writeUInt32LE(kde, 42);
    casti.push(hlava, n, z);
    adresar.push(c, n);
    kde += hlava.length + n.length + z.length;
  }
  const velikost = adresar.reduce((a, b) => a + b.length, 0);
  const konec = Buffer.alloc(22);
  konec.writeUInt32LE(0x06054b50, 0);
  konec.writeUInt16LE(polozky.length, 8);
  konec.writeUInt16LE(polozky.length, 10);
  konec.writeUInt32LE(velikost, 12);
  konec.writeUInt32LE(kde, 16);
  return Buffer.concat([...casti, ...adresar, konec]);
}

function main() {
  const [site, cil, verze] = process.argv.slice(2);
  if (!site || !cil || !verze) throw new Error('usage: scorm.cjs SITE ZIP VERSION');
  const soubory = fs.readdirSync(site).filter((f) => fs.statSync(path.join(site, f)).isFile()).sort();
  if (!soubory.includes('index.html')) throw new Error(site + ': no index.html');
  const polozky = [['imsmanifest.xml', Buffer.from(manifest(soubory, verze), 'utf8')],
    ...soubory.map((f) => [f, fs.readFileSync(path.join(site, f))])];
  fs.writeFileSync(cil, zip(polozky));
}

main();
