// The page's side of SCORM 1.2 (web/jadro/scorm.js) against a recording
// API in windows of a course system's shapes: where the API is found, the
// session's calls in order, a session's time as the data model writes it,
// and no value outside the data model ever sent.
// Usage: node --test scorm.test.cjs   (PRVKY_FAKTA: web/sestaveni/fakta.cpp's)
'use strict';

const { test, before } = require('node:test');
const assert = require('node:assert/strict');
let scorm;
before(async () => { scorm = await require('./stranka.cjs').modul('scorm'); });

// An API that records its calls, answering as a course system does.
function noveApi(data = {}) {
  const volani = [];
  return {
    volani,
    LMSInitialize: (x) => { volani.push(['LMSInitialize', x]); return 'true'; },
    LMSGetValue: (p) => { volani.push(['LMSGetValue', p]); return data[p] ?? ''; },
    LMSSetValue: (p, v) => { volani.push(['LMSSetValue', p, v]); return 'true'; },
    LMSCommit: (x) => { volani.push(['LMSCommit', x]); return 'true'; },
    LMSFinish: (x) => { volani.push(['LMSFinish', x]); return 'true'; },
  };
}
// A window: its API, its parent (itself when it has none), its opener.
const okno = ({ API, parent = null, opener = null } = {}) => {
  const w = { API, opener };
  w.parent = parent || w;
  return w;
};

test('the API found as a course system offers it: in the window, a parent, a parent\'s parent, the opener\'s', () => {
  const api = noveApi();
  const horni = okno({ API: api });
  const cizi = { get API() { throw new Error('SecurityError'); } };
  cizi.parent = cizi;
  for (const [jak, w, cekam] of [
    ['the window\'s own', okno({ API: api }), api],
    ['a frame in the course\'s page', okno({ parent: horni }), api],
    ['two frames down', okno({ parent: okno({ parent: horni }) }), api],
    ['a window the course opened', okno({ opener: okno({ parent: horni }) }), api],
    ['none: the page on its own', okno(), null],
    ['a parent of another origin', okno({ parent: cizi }), null],
  ]) {
    assert.equal(scorm.najdiApi(w), cekam, jak);
  }
  assert.equal(scorm.novaRelace(okno()), null, 'no API, no session');
});

test('a session: begun, read, set, committed and ended with its time, in that order', () => {
  const api = noveApi({ 'cmi.suspend_data': '{"x":1}', 'cmi.core.lesson_status': 'incomplete', 'cmi.core.entry': 'resume' });
  let cas = 1000;
  const r = scorm.novaRelace(okno({ parent: okno({ API: api }) }), () => cas);
  assert.equal(r.zacni(), true);
  assert.deepEqual(r.nacti(), { data: '{"x":1}', stav: 'incomplete', vstup: 'resume' });
  assert.equal(r.nastav('cmi.core.score.raw', 57), true);
  assert.equal(r.nastav('cmi.core.lesson_status', 'failed'), true);
  assert.equal(r.uloz(), true);
  cas += 3725250;
  assert.equal(r.skonci(), true);
  assert.deepEqual(api.volani.slice(4), [['LMSSetValue', 'cmi.core.score.raw', '57'], ['LMSSetValue', 'cmi.core.lesson_status', 'failed'],
    ['LMSCommit', ''], ['LMSSetValue', 'cmi.core.session_time', '01:02:05.25'], ['LMSCommit', ''], ['LMSFinish', '']]);
  const n = api.volani.length;
  assert.equal(r.nastav('cmi.core.score.raw', 60), false, 'after the end');
  assert.equal(r.skonci(), false);
  assert.equal(api.volani.length, n, 'nothing sent after the end');
});

test('a session\'s time as a CMITimespan', () => {
  for (const [ms, cekam] of [[0, '00:00:00.00'], [1500, '00:00:01.50'], [59999, '00:01:00.00'], [3725250, '01:02:05.25'],
    [-5, '00:00:00.00'], [100 * 3600e3, '100:00:00.00'], [1e13, '9999:59:59.99']]) {
    assert.equal(scorm.casRelace(ms), cekam, String(ms));
    assert.doesNotThrow(() => scorm.hodnota('cmi.core.session_time', scorm.casRelace(ms)));
  }
});

test('no value outside the data model is sent: refused, thrown, and the API not called', () => {
  const api = noveApi();
  const r = scorm.novaRelace(okno({ API: api }));
  r.zacni();
  const n = api.volani.length;
  for (const [prvek, v] of [['cmi.core.score.raw', 120], ['cmi.core.score.raw', -1], ['cmi.core.score.raw', NaN],
    ['cmi.core.lesson_status', 'done'], ['cmi.core.session_time', '1:2:3'], ['cmi.suspend_data', 'x'.repeat(4097)],
    ['cmi.core.exit', 'away'], ['cmi.core.student_name', 'X']]) {
    assert.throws(() => r.nastav(prvek, v), /SCORM/, prvek + ' ' + String(v).slice(0, 20));
  }
  assert.equal(api.volani.length, n, 'none sent');
  for (const [prvek, v] of [['cmi.core.score.raw', 0], ['cmi.core.score.raw', 100], ['cmi.core.lesson_status', 'passed'],
    ['cmi.suspend_data', 'x'.repeat(4096)], ['cmi.core.exit', 'suspend']]) {
    assert.equal(r.nastav(prvek, v), true, prvek);
  }
});
