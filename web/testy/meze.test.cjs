// The suites' hang guards at the slowest setting cmake/pomalost gives (10:
// a busy machine of one core), each at least what docs/testy.md says it
// is there: the browser tests' (meze.cjs), CTest's (cmake/meze.cmake);
// and cmake/pomalost itself, which gives no more than that and no less
// than 1, however slow or fast the machine, and refuses a setting that is
// no whole number.
// Usage: node --test meze.test.cjs   (PRVKY_CMAKE: the cmake to run)
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync, spawnSync } = require('child_process');

const KOREN = path.join(__dirname, '..', '..');
const POMALOST = path.join(KOREN, 'cmake', 'pomalost');
const NEJPOMALEJI = '10';
const MINUTA = 60000;

// cmake/pomalost with PATH's nproc and date replaced: `jader` cores, and a
// clock that moves `ms` each time it is read.
function odhad(jader, ms) {
  const slozka = fs.mkdtempSync(path.join(os.tmpdir(), 'prvky-meze-'));
  try {
    fs.writeFileSync(path.join(slozka, 'nproc'), '#!/bin/sh\necho ' + jader + '\n', { mode: 0o755 });
    fs.writeFileSync(path.join(slozka, 'date'), '#!/bin/sh\nf="$(dirname "$0")/cas"\nt=$(( $(cat "$f" 2>/dev/null || echo 0) + '
      + ms + '000000 ))\necho $t >"$f"\necho $t\n', { mode: 0o755 });
    const env = { ...process.env, PATH: slozka + ':' + process.env.PATH };
    delete env.PRVKY_POMALOST;
    return Number(execFileSync(POMALOST, { env, encoding: 'utf8' }));
  } finally {
    fs.rmSync(slozka, { recursive: true, force: true });
  }
}

test('the setting, as measured', () => {
  const tab = [
    { jak: 'a quiet machine of many cores', jader: 16, ms: 100, cekam: 1 },
    { jak: 'a quiet machine of two', jader: 2, ms: 100, cekam: 2 },
    { jak: 'a busy machine of two, the loop 4.5 times as long', jader: 2, ms: 675, cekam: 9 },
    { jak: 'one core', jader: 1, ms: 150, cekam: 4 },
    { jak: 'the slowest', jader: 1, ms: 60000, cekam: 10 },
  ];
  for (const t of tab) assert.equal(odhad(t.jader, t.ms), t.cekam, t.jak);
  for (const spatne of ['0', '1.5', 'abc', '03']) {
    const r = spawnSync(POMALOST, { env: { ...process.env, PRVKY_POMALOST: spatne }, encoding: 'utf8' });
    assert.notEqual(r.status, 0, spatne + ': refused');
    assert.match(r.stderr, /no whole number of 1 or more/);
  }
  assert.equal(execFileSync(POMALOST, { env: { ...process.env, PRVKY_POMALOST: '7' }, encoding: 'utf8' }).trim(), '7', 'a setting given');
});

test('the browser tests\' guards at the slowest setting', () => {
  const text = execFileSync(process.execPath, ['-e', 'console.log(JSON.stringify(require(process.argv[1])))',
    path.join(__dirname, 'meze.cjs')], { env: { ...process.env, PRVKY_POMALOST: NEJPOMALEJI }, encoding: 'utf8' });
  const m = JSON.parse(text);
  assert.equal(m.nasobek, 10);
  const alespon = { test: 50 * MINUTA, cekani: 10 * MINUTA, navigace: 10 * MINUTA, protokol: 50 * MINUTA,
    start: 20 * MINUTA, dotaz: 100000, program: 20 * MINUTA };
  assert.deepEqual(Object.keys(m).filter((k) => k !== 'nasobek').sort(), Object.keys(alespon).sort(), 'every guard checked');
  for (const [k, ms] of Object.entries(alespon)) assert.ok(m[k] >= ms, k + ': ' + m[k] + ' ms, at least ' + ms);
});

test('CTest\'s limits at the slowest setting', () => {
  const slozka = fs.mkdtempSync(path.join(os.tmpdir(), 'prvky-meze-'));
  try {
    fs.writeFileSync(path.join(slozka, 'CMakeLists.txt'), 'cmake_minimum_required(VERSION 3.25)\nproject(meze NONE)\n'
      + 'include(' + path.join(KOREN, 'cmake', 'meze.cmake') + ')\n'
      + 'prvky_limit(3600 prohlizece)\nprvky_limit(120 hledani)\n'
      + 'message(STATUS "limity ${DART_TESTING_TIMEOUT} ${prohlizece} ${hledani}")\n');
    const r = spawnSync(process.env.PRVKY_CMAKE || 'cmake', ['-S', slozka, '-B', path.join(slozka, 'b'), '-DPRVKY_POMALOST=' + NEJPOMALEJI],
      { encoding: 'utf8' });
    assert.equal(r.status, 0, r.stdout + r.stderr);
    const [vychozi, prohlizece, hledani] = /limity (\d+) (\d+) (\d+)/.exec(r.stdout).slice(1).map(Number);
    assert.ok(vychozi >= 6000, 'a test of its own: ' + vychozi + ' s');
    assert.ok(prohlizece >= 36000, "an engine's browser tests: " + prohlizece + ' s');
    assert.ok(hledani >= 1200, "a suite's tests listed: " + hledani + ' s');
    const zdroje = JSON.parse(fs.readFileSync(path.join(slozka, 'b', 'zdroje.json'), 'utf8'));
    assert.ok(zdroje.local[0].cpu[0].slots >= 1, 'the cores as CTest\'s resource');
  } finally {
    fs.rmSync(slozka, { recursive: true, force: true });
  }
});
