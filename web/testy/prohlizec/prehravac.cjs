// The step player: every answer's steps as the printed lines have them,
// the bars at each, its keys and buttons.
'use strict';

const assert = require('node:assert/strict');
const {
  PRIKLAD, vsude, chromium, sluzba, b, otevri, zavri, spust, cekej, konec, vystup, bary, poslednikroky,
  krokujOdpoved
} = require('./spolecne.cjs');

chromium('kroky', async () => {
  const s = await otevri();
  await spust(s, 'rozdel', PRIKLAD);
  let pred = '5,3,8,1,9,2,7,4,6,10'.split(',');
  for (const k of ['3', '7', '1', '11']) {
    await s.napis(k + '\n');
    await cekej(s);
    const text = await vystup(s);
    await krokujOdpoved(s, 'rozdel, k = ' + k, pred, text);
    pred = poslednikroky(text).vypis.split(',');
  }
  assert.equal(await s.p.$$eval('#otazky option', (o) => o.length), 4, 'rozdel: each question can be chosen again');
  await s.p.select('#otazky', '1');
  assert.equal((await bary(s)).map((x) => x.klic).join(','), '10,9,8,1,3,2,7,4,6,5', 'the first answer again');
  assert.match(await s.eval(() => document.getElementById('pocitadla').textContent), /11 porovnání, 3 výměny/,
    'the first answer\'s counts');
  await spust(s, 'poradi', PRIKLAD);
  pred = '5,3,8,1,9,2,7,4,6,10'.split(',');
  for (const k of ['7', '0', '10']) {
    await s.napis(k + '\n');
    await cekej(s);
    await krokujOdpoved(s, 'poradi, k = ' + k, pred, await vystup(s));
  }
  // Without --kroky an answer has one step: the array after it.
  await spust(s, 'rozdel', PRIKLAD, false);
  await s.napis('3\n');
  await cekej(s);
  assert.equal(await s.eval(() => window.prvky.kroky()), 1, 'without steps: one step');
  assert.equal((await bary(s)).map((x) => (x.znacky.length ? '*' : '') + x.klic).join(','), '10,9,*8,1,3,2,7,4,6,5');
  await zavri(s);
});

// A step that is no whole number, from a script or a link, changes
// nothing and is said; the player goes on working. (The page must raise no
// error.)
chromium('spatny-krok', async () => {
  const s = await otevri('?program=rozdel&vstup=' + encodeURIComponent('3\n') + '&krok=abc');
  await s.cekej(() => window.prvky.kroky() > 0 && /abc/.test(document.getElementById('stav').textContent));
  const posledni = (await s.eval(() => window.prvky.kroky())) - 1;
  assert.equal(await s.eval(() => window.prvky.krok()), posledni, 'the link\'s bad step left the last one shown');
  for (const spatny of ['x', NaN, null, {}, 1.5, -0.5, 2.000001]) {
    assert.equal(await s.eval((n) => window.prvky.krok(n === 'NaN' ? NaN : n), Number.isNaN(spatny) ? 'NaN' : spatny), posledni,
      'krok(' + String(spatny) + ')');
  }
  await s.klik('#krok-zpet');
  assert.equal(await s.eval(() => window.prvky.krok()), posledni - 1, 'the player still steps');
  assert.equal(await s.eval(() => window.prvky.krok('1')), 1, 'a number as text is a step');
  await zavri(s);
});

chromium('prehravac', async () => {
  const s = await otevri();
  await spust(s, 'rozdel', PRIKLAD);
  await s.napis('7\n');
  await cekej(s);
  const krok = () => s.eval(() => window.prvky.krok());
  const posledni = (await s.eval(() => window.prvky.kroky())) - 1;
  await s.p.focus('#krok-zpet');
  await s.p.keyboard.press('Home');
  assert.equal(await krok(), 0, 'Home: step 0');
  await s.p.keyboard.press('ArrowRight');
  await s.p.keyboard.press('ArrowRight');
  assert.equal(await krok(), 2, 'Right twice: step 2');
  await s.p.keyboard.press('ArrowLeft');
  assert.equal(await krok(), 1, 'Left: step 1');
  await s.p.keyboard.press('End');
  assert.equal(await krok(), posledni, 'End: the last step');
  await s.p.keyboard.press('Home');
  await s.eval(() => { const r = document.getElementById('rychlost'); r.value = r.max; });
  await s.p.keyboard.press('Space');
  assert.equal(await s.eval(() => document.getElementById('prehrat').getAttribute('aria-pressed')), 'true', 'Space: playing');
  await s.cekej((n) => window.prvky.krok() === n, undefined, posledni);
  assert.equal(await s.eval(() => document.getElementById('prehrat').getAttribute('aria-pressed')), 'false',
    'playing stops at the last step');
  // Tab reaches every control of the player.
  const dosazeno = new Set();
  await s.p.focus('#otazky');
  for (let i = 0; i < 8; i++) {
    dosazeno.add(await s.eval(() => document.activeElement.id));
    await s.p.keyboard.press('Tab');
  }
  for (const id of ['otazky', 'na-zacatek', 'krok-zpet', 'prehrat', 'krok-vpred', 'na-konec', 'rychlost']) {
    assert.ok(dosazeno.has(id), 'Tab reaches #' + id);
  }
  // Touch.
  const d = await b.stranka();
  await d.p.setViewport({ width: 400, height: 900, hasTouch: true, isMobile: true });
  await d.goto(sluzba.adresa + '/?program=rozdel&vstup=' + encodeURIComponent('3\n'));
  await d.cekej(() => window.prvky && window.prvky.kroky() > 0);
  await d.p.tap('#na-zacatek');
  await d.p.tap('#krok-vpred');
  assert.equal(await d.eval(() => window.prvky.krok()), 1, 'touch: the buttons step');
  await d.zavri();
  // A link to the second exchange of the second question: ?vstup and ?krok.
  const l = await b.stranka();
  await l.goto(sluzba.adresa + '/?program=rozdel&klice=' + encodeURIComponent(PRIKLAD) + '&vstup='
    + encodeURIComponent('3\n7\n') + '&krok=5');
  await l.cekej(() => window.prvky && window.prvky.ceka() && window.prvky.krok() === 5);
  assert.equal(await l.eval(() => document.getElementById('otazky').value), '2', 'the link shows the second question');
  assert.equal((await bary(l)).map((x) => x.klic + (x.znacky.includes('vymena') ? '<' : '')).join(','),
    '10,9,8,7,3,2,5<,4,6,1<', 'the link shows its step: the exchange of positions 6 and 9');
  assert.match(await l.eval(() => document.getElementById('popis-kroku').textContent), /^Výměna pozic 6 a 9/);
  await l.zavri();
  await zavri(s);
});

// On 100 keys, with no label on each bar, the scans i and j and the pivot's
// badge still show, each a box of 12 x 12 px at least, however narrow the
// bar they mark.
vsude('husta-znacky', async () => {
  const s = await otevri('?program=rozdel&pocet=100&seed=4&vstup=30%0A&krok=3');
  await s.okno(1280, 800);
  await s.cekej(() => window.prvky.krok() === 3 && document.querySelector('#pole.husta [data-i]') !== null);
  const r = await s.eval(() => ['[data-i] .skeny', '[data-j] .skeny', '[data-pivot] .odznak'].map((v) => {
    const e = document.querySelector('#pole ' + v);
    const { width, height } = e.getBoundingClientRect();
    return { v, text: e.textContent, width, height, videt: e.checkVisibility() };
  }));
  for (const z of r) {
    assert.ok(z.videt && z.text && z.width >= 12 && z.height >= 12, JSON.stringify(z));
  }
  await zavri(s);
});

