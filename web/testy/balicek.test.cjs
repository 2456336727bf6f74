// The SCORM 1.2 package the web build makes (web/sestaveni/scorm.cjs):
// a zip whose imsmanifest.xml, at its root, is well-formed (xmllint), has
// one SCO whose launch file is in the zip and which launches a graded
// attempt, whose pass mark is the attempt's, and lists every file; every
// file of the site is in it, byte for byte, and nothing else.
// Usage: node --test balicek.test.cjs   (PRVKY_SCORM: the zip; PRVKY_SITE: the site)
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { rozbal } = require('./zip.cjs');
const { spawnSync } = require('child_process');

test('the package: a well-formed manifest at its root, one SCO launching a graded attempt, and the whole site', () => {
  const polozky = rozbal(fs.readFileSync(process.env.PRVKY_SCORM));
  const manifest = polozky.get('imsmanifest.xml');
  assert.ok(manifest, 'imsmanifest.xml at the root');
  const r = spawnSync('xmllint', ['--noout', '-'], { input: manifest, encoding: 'utf8' });
  assert.equal(r.status, 0, 'xmllint: ' + (r.error || r.stderr));
  const text = manifest.toString('utf8');
  assert.match(text, /<schemaversion>1\.2<\/schemaversion>/);
  const sco = [...text.matchAll(/<resource [^>]*adlcp:scormtype="sco"[^>]*href="([^"]+)"/g)].map((m) => m[1]);
  assert.deepEqual(sco, ['index.html'], 'one SCO');
  assert.ok(polozky.has(sco[0]), 'its launch file in the zip');
  const parametry = new URLSearchParams(/<item [^>]*parameters="\?([^"]*)"/.exec(text)[1].replace(/&amp;/g, '&'));
  assert.equal(parametry.get('rezim'), 'zkouska', 'it launches an attempt');
  assert.equal(/<adlcp:masteryscore>(\d+)</.exec(text)[1], parametry.get('mez'), 'the pass mark, the attempt\'s');
  const site = fs.readdirSync(process.env.PRVKY_SITE).sort();
  assert.deepEqual([...polozky.keys()].filter((f) => f !== 'imsmanifest.xml').sort(), site, 'the site\'s files, and no other');
  for (const f of site) assert.ok(polozky.get(f).equals(fs.readFileSync(path.join(process.env.PRVKY_SITE, f))), f + ': byte for byte');
  assert.deepEqual([...text.matchAll(/<file href="([^"]+)"/g)].map((m) => m[1]).sort(), site, 'the manifest lists every file');
});
