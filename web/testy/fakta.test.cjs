// What web/sestaveni/fakta.cpp prints for the page, from the programs' C++, built for
// this machine (PRVKY_FAKTA): a module whose one export, fakta, is
// what the README and the manual pages say of the key file and the
// programs, and its refusals, each with status 1 and a word on standard
// error: no key file named, one that cannot be read, one too long for the
// page, and an output that cannot be written.
// Usage: node --test fakta.test.cjs
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');

const FAKTA = process.env.PRVKY_FAKTA;
const PRIKLAD = path.join(__dirname, '..', '..', 'examples', 'cisla.txt');
const beh = (argumenty, volby = {}) => spawnSync(FAKTA, argumenty, { encoding: 'latin1', ...volby });

test('what the page is told', async () => {
  const r = beh([PRIKLAD]);
  assert.equal(r.status, 0, r.stderr);
  assert.equal(r.stderr, '');
  // (The module that output is, as the page's modules import it.)
  const { formy, ...ostatni } = JSON.parse(JSON.stringify(await require('./stranka.cjs').fakta()));
  // (The misconceived variants by the names the README and the manual
  // pages give, each line it differs at one line of its routine's header,
  // once: the line the code panel lights.)
  const HLAVICKY = { rozdel: 'rozdel/rozdel.h', poradi: 'poradi/poradi.h' };
  for (const [program, p] of Object.entries(ostatni.programy)) {
    const radky = fs.readFileSync(path.join(__dirname, '..', '..', HLAVICKY[program]), 'utf8').split('\n').map((r) => r.trim());
    for (const o of p.omyly) assert.equal(radky.filter((r) => r === o.radek).length, 1, program + ', ' + o.nazev + ': ' + o.radek);
    p.omyly = p.omyly.map((o) => o.nazev);
  }
  // (The step lines' forms, a field as {name}: the lines the README and
  // the manual pages show.)
  assert.deepEqual(formy.map((f) => f.nazev + ': ' + f.kusy.map(([slova, pole]) => slova + (pole ? '{' + pole + '}' : '')).join('')), [
    'usek: usek {od}..{po}, pivot {pivot} (pozice {pozice})',
    'vymena: vymena {i} a {j}: {poradi}',
    'konec_kola:dal_vpravo: konec kola: i {i}, j {j}, dal vpravo',
    'konec_kola:dal_vlevo: konec kola: i {i}, j {j}, dal vlevo',
    'konec_kola:nalezeno: konec kola: i {i}, j {j}, nalezeno',
    'konec_kola:znovu: konec kola: i {i}, j {j}, znovu',
    'kandidat:je_to_on: pozice {pozice}: {klic}, vetsich {vetsich}: to je on',
    'kandidat:mensi: pozice {pozice}: {klic}, vetsich {vetsich}: hledany je mensi, okno ({okno_od}, {okno_do})',
    'kandidat:vetsi: pozice {pozice}: {klic}, vetsich aspon {vetsich}: hledany je vetsi, okno ({okno_od}, {okno_do})',
    'mimo_okno: pozice {pozice}: {klic} mimo okno',
    'mediany: mediany {od}..{po}: petic {petice}, porovnani {porovnani_volby}',
    'souhrn: porovnani {porovnani}',
    'souhrn:s_vymenami: porovnani {porovnani}, vymeny {vymeny}',
  ]);
  assert.deepEqual(ostatni, {
    soubor: 'cisla.txt',
    pocet: 10,
    nejmensi: -32768,
    nejvetsi: 32767,
    priklad: fs.readFileSync(PRIKLAD, 'latin1'),
    nejvic: 65536,
    seminko: { od: 0, do: 4294967295 },
    pravidla: ['k', 'stred', 'prvni', 'median3', 'nahodny', 'mediany'],
    stavy: { konec_otazek: 0, odmitnuty_soubor: 1, chyba_konzole: 2, bez_pameti: 3, chybne_pouziti: 64 },
    programy: {
      rozdel: {
        preusporadava: true, pivot: true,
        omyly: ['rovne-projde', 'bez-posunu', 'zla-strana', 'nejmensi', 'pozice-k', 'pivot-znovu'],
      },
      poradi: { preusporadava: false, pivot: false, omyly: ['vetsi-rovno', 'bez-okna', 'prohozene', 'mimo-pocita'] },
    },
  });
});

test('its refusals', () => {
  const slozka = fs.mkdtempSync(path.join(os.tmpdir(), 'prvky-fakta-'));
  try {
    const dlouhy = path.join(slozka, 'dlouhy.txt');
    fs.writeFileSync(dlouhy, '1 '.repeat(2048));
    const tab = [
      { jak: 'no key file named', argumenty: [], chyba: /^Usage: fakta EXAMPLE-KEY-FILE\n$/ },
      { jak: 'two named', argumenty: [PRIKLAD, PRIKLAD], chyba: /^Usage: / },
      { jak: 'one that is not there', argumenty: [path.join(slozka, 'zadny.txt')], chyba: /zadny\.txt: No such file/ },
      { jak: 'a folder', argumenty: [slozka], chyba: /unreadable, or over 4095 bytes/ },
      { jak: 'a file too long', argumenty: [dlouhy], chyba: /unreadable, or over 4095 bytes/ },
    ];
    for (const t of tab) {
      const r = beh(t.argumenty);
      assert.equal(r.status, 1, t.jak);
      assert.equal(r.stdout, '', t.jak + ': nothing printed');
      assert.match(r.stderr, t.chyba, t.jak);
    }
    const plny = beh([PRIKLAD], { stdio: ['ignore', fs.openSync('/dev/full', 'w'), 'pipe'] });
    assert.equal(plny.status, 1, 'an output that cannot be written');
  } finally {
    fs.rmSync(slozka, { recursive: true, force: true });
  }
});
