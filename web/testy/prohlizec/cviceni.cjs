// The exercise and the routine's code: every move checked against the
// printed lines, the reasons and their facts, the layout of a decision.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const os = require('os');
const { server } = require('../sluzby.cjs');
const { rozbal } = require('../zip.cjs');
const {
  meze, plati, SMAZANI, PRIKLAD, vsude, chromium, sPuppeteerem, sluzba, b, otevri, zavri, naLinuxu, spust,
  cekej, konec, vystup, snimek, bary, nastavRezim, text, tahy, odpovediVeVystupu
} = require('./spolecne.cjs');

const PORADI_TLACITEK = ['dal-vlevo', 'dal-vpravo', 'nalezeno', 'znovu', 'mimo-okno', 'je-to-on', 'je-mensi', 'je-vetsi'];
// The move a button makes, as a reason for it names it (data-tah).
const DUVOD_TAHU = { 'dal-vlevo': 'dal_vlevo', 'dal-vpravo': 'dal_vpravo', nalezeno: 'nalezeno', znovu: 'znovu',
  'mimo-okno': 'mimo_okno', 'je-to-on': 'je_to_on', 'je-mensi': 'mensi', 'je-vetsi': 'vetsi' };
const ptaSe = (s) => s.eval(() => !document.getElementById('proc-volby').hidden);
// The reason for move `tah` picked by keyboard, from the first option,
// where the page put the focus.
async function zduvodni(s, tah) {
  const i = await s.eval((t) => [...document.querySelectorAll('#proc-volby button')].findIndex((b) => b.dataset.tah === t), DUVOD_TAHU[tah]);
  assert.ok(i >= 0, 'a reason for ' + tah + ' offered');
  for (let x = 0; x < i; x++) await s.klavesa('Tab');
  await s.klavesa('Enter');
  // (The reason said, the focus on going on.)
  await s.klavesa('Enter');
}
// The first reason picked, and on.
async function prvniDuvod(s) {
  await s.klik('#proc-volby button');
  await s.klik('#po-proc');
}
// The rest of the answer shown a step at a time, the first reason picked
// wherever one is asked.
async function dokonci(s) {
  for (;;) {
    if (await ptaSe(s)) await prvniDuvod(s);
    else if (await s.eval(() => !document.getElementById('ukaz-krok').disabled)) await s.klik('#ukaz-krok');
    else return;
  }
}

// One move made by keyboard alone, from where the page put the focus: a
// bar (Home, the arrows, Space, twice), or the first button of its group
// (Tab to the one wanted, Enter).
async function tahni(s, tah) {
  if (Array.isArray(tah)) {
    for (const i of tah) {
      await s.klavesa('Home');
      for (let x = 0; x < i; x++) await s.klavesa('ArrowRight');
      await s.klavesa('Space');
    }
  } else {
    for (let x = 0; x < PORADI_TLACITEK.indexOf(tah) % 4; x++) await s.klavesa('Tab');
    await s.klavesa('Enter');
  }
}
// The focus where the move asked takes it (the bar under the cursor, or
// the first button of its group), as the page puts it after a move: after
// a step shown it stays on that button instead.
const naTah = (s) => s.eval(() => (document.querySelector('#pole [tabindex="0"]')
  || document.querySelector('#tlacitka-kola:not([hidden]) button, #tlacitka-verdiktu:not([hidden]) button')).focus());
// A wrong move where `tah` is right, of the same kind (on ten keys).
const spatne = (tah) => (Array.isArray(tah) ? [tah[0], tah[1] === tah[0] ? (tah[0] + 1) % 10 : tah[0]] : tah === 'znovu' ? 'nalezeno' : 'znovu');
const skoreCviceni = (s) => s.eval(() => {
  const e = document.getElementById('skore-cviceni');
  return { text: e.textContent, chyby: e.dataset.chyby, ukazano: e.dataset.ukazano };
});
// (What a learner and a screen reader have of the run so far.)
const videno = (s) => s.eval(async () => ({
  obrazovka: await window.prvky.obrazovka(),
  prepis: document.getElementById('prepis').textContent,
  odpoved: document.querySelectorAll('#pole [data-odpoved]').length,
  oznameni: document.getElementById('oznameni').textContent,
}));

// The learner makes every step, by keyboard alone, as the native program
// made it: for rozdel's exchanges and rounds' ends and poradi's verdicts,
// and picks the reason that holds at each round's end and verdict, on the
// example keys and on seeded random keys, k = 3 from the link and then 7
// typed in; a full score, and the session byte for byte Linux's. (With
// the steps unchecked too: the exercise is made of them; and under the
// median of medians, whose choices are given steps.)
vsude('cviceni', async () => {
  for (const [program, klice, pivot = 'k'] of [['rozdel', ''], ['poradi', ''], ['rozdel', '&seed=5&kroky=0'], ['poradi', '&seed=11'],
    ['rozdel', '&seed=7', 'mediany']]) {
    const jak = program + (klice || ' on the example keys') + (pivot !== 'k' ? ', ' + pivot : '');
    const s = await otevri('?rezim=cviceni&program=' + program + '&pivot=' + pivot + klice + '&vstup=' + encodeURIComponent('3\n'));
    const klic = await s.eval(() => document.getElementById('klice').value);
    const linux = naLinuxu(program, klic, '3\n7\n-1\n', ['--kroky', ...(pivot !== 'k' ? ['--pivot', pivot] : [])]);
    if (pivot === 'mediany') assert.match(linux.vystup, /\n  mediany /, jak + ': the medians\' lines');
    const [t3, t7] = tahy(linux.vystup);
    assert.ok(t3.length > 0 && t7.length > 0, jak + ': moves to make');
    let celkem = 0, duvodu = 0;
    for (const [k, tahyOdpovedi] of [[3, t3], [7, t7]]) {
      if (k === 7) await s.napis('7\n');
      await s.cekej(() => !document.getElementById('ukaz-krok').disabled);
      const v = await videno(s);
      assert.ok(!v.obrazovka.includes('hledam ' + k) && !v.prepis.includes('hledam ' + k), jak + ', k = ' + k + ': the answer held back');
      for (const tah of tahyOdpovedi) {
        await tahni(s, tah);
        if (Array.isArray(tah)) continue;
        await zduvodni(s, tah);
        duvodu += 1;
      }
      celkem += tahyOdpovedi.length;
      await s.cekej((k) => window.prvky.vystup().includes('hledam ' + k + ' '), undefined, k);
      assert.deepEqual(await skoreCviceni(s), { text: celkem + ' z ' + celkem + ' kroků bez pomoci', chyby: '0', ukazano: '0' },
        jak + ', k = ' + k + ': every move right the first time');
      assert.equal(await text(s, 'duvody-cviceni'), duvodu + ' z ' + duvodu, jak + ', k = ' + k + ': every reason right');
    }
    await s.napis('-1\n');
    const web = await konec(s);
    assert.equal(web.vystup.slice(SMAZANI.length), linux.vystup, jak + ': the session as on Linux');
    await zavri(s);
  }
});

// A wrong move that a misconceived variant of the routine makes (the
// program's own, --omyl, here on Linux) names it in #diagnoza with its
// sentence, which a screen reader is told too, and marks the line of the
// code it differs at; a slip no variant explains names none; the right
// move clears it; window.prvky.cviceni() has every move. By keyboard alone.
vsude('cviceni-diagnoza', async () => {
  const s = await otevri('?rezim=cviceni&program=rozdel&pivot=k&vstup=' + encodeURIComponent('3\n'));
  const [rutina] = tahy(naLinuxu('rozdel', PRIKLAD, '3\n-1\n', ['--kroky']).vystup);
  const [omyl] = tahy(naLinuxu('rozdel', PRIKLAD, '3\n-1\n', ['--kroky', '--omyl', 'nejmensi']).vystup);
  assert.ok(Array.isArray(omyl[0]) && String(omyl[0]) !== String(rutina[0]), 'the variant\'s first exchange is another');
  // (Once every variant's run is in.)
  await s.cekej(() => document.getElementById('diagnoza').dataset.omylu === '6');
  const diagnoza = () => s.eval(() => {
    const e = document.getElementById('diagnoza');
    const r = [...document.querySelectorAll('#kod-text .radek[data-omyl]')];
    return { skryta: e.hidden, varianta: e.dataset.varianta, text: e.textContent, radky: r.map((x) => [x.dataset.omyl, x.textContent.trim()]) };
  });
  await tahni(s, [0, 1]);
  assert.deepEqual(await diagnoza(), { skryta: true, varianta: '', text: '', radky: [] }, 'a slip no variant explains');
  await tahni(s, omyl[0]);
  const d = await diagnoza();
  assert.deepEqual([d.skryta, d.varianta, d.radky], [false, 'nejmensi', [['nejmensi', 'while (kroky.porovnani(p->getHodnota(i) > klic)) {']]]);
  assert.match(d.text, /^Takhle by táhl někdo, kdo si myslí, že se hledá k-tý nejmenší klíč, ne k-tý největší\.$/);
  assert.match(await text(s, 'hlaseni-cviceni'), /^Ne: .*k-tý nejmenší klíč/, 'said to a screen reader');
  await tahni(s, rutina[0]);
  assert.deepEqual(await diagnoza(), { skryta: true, varianta: '', text: '', radky: [] }, 'the right move clears it');
  await s.klik('#ukaz-krok');
  // The record of the work: the answer's keys, k and rule, each move as
  // made, in order, the step shown, the misconception named.
  const par = (p) => 'vymena ' + Math.min(...p) + ' ' + Math.max(...p);
  assert.deepEqual(await s.eval(() => window.prvky.cviceni()), [{
    program: 'rozdel', klice: [5, 3, 8, 1, 9, 2, 7, 4, 6, 10], k: 3, pravidlo: 'k', uroven: 3, tahy: [
      { krok: 2, druh: 'vymena', tah: par([0, 1]), spravne: false, ukazano: false, diagnoza: [] },
      { krok: 2, druh: 'vymena', tah: par(omyl[0]), spravne: false, ukazano: false, diagnoza: ['nejmensi'] },
      { krok: 2, druh: 'vymena', tah: par(rutina[0]), spravne: true, ukazano: false, diagnoza: [] },
      { krok: 3, druh: 'vymena', tah: null, spravne: true, ukazano: true, diagnoza: [] },
    ], duvody: [],
  }]);
  await zavri(s);
});

// The reason is asked before it is said, at each round's end and verdict:
// #proc empty and the options in #proc-volby, focus on the first, of which
// exactly one holds (its facts, data-fakta, against the bars and the
// program's own line), the routine's move's. A pick is scored beside the
// moves, marks #proc's reason right or not (for a screen reader too), and
// is in the record. In the player the same behind #nejdriv-proc (link
// proc=1), playing stops where a reason is asked, and a pick is kept.
// rozdel and poradi on the example keys, k = 5, by keyboard.
vsude('cviceni-proc', async () => {
  for (const program of ['rozdel', 'poradi']) {
    const s = await otevri('?rezim=cviceni&program=' + program + '&pivot=k&klice=' + encodeURIComponent(PRIKLAD) + '&vstup=' + encodeURIComponent('5\n'));
    const [o] = odpovediVeVystupu(naLinuxu(program, PRIKLAD, '5\n-1\n', ['--kroky']).vystup);
    const rozhodnuti = o.kroky.filter((z) => z.druh === 'konec' || z.druh === 'pozice');
    assert.ok(rozhodnuti.length >= 2, program + ': decisions');
    const ocekavane = [];
    for (const [x, z] of rozhodnuti.entries()) {
      const jak = program + ', ' + z.text;
      while (!(await ptaSe(s))) await s.klik('#ukaz-krok');
      const v = await s.eval(() => ({
        proc: document.getElementById('proc').textContent, fakta: document.getElementById('proc').dataset.fakta ?? null,
        fokus: document.activeElement.closest('#proc-volby') !== null,
        pole: [...document.querySelectorAll('#pole [data-pozice]')].map((e) => Number(e.dataset.klic)),
        volby: [...document.querySelectorAll('#proc-volby button')].map((b) => ({ tah: b.dataset.tah, fakta: JSON.parse(b.dataset.fakta), text: b.textContent, omyl: b.dataset.omyl || null })),
      }));
      assert.deepEqual([v.proc, v.fakta, v.fokus], ['', null, true], jak + ': nothing said yet, the focus on the options');
      assert.ok(v.volby.length >= 3 && v.volby.length <= 4, jak + ': 3 or 4 options');
      const tah = z.druh === 'konec' ? z.dal.replace(' ', '_') : z.mimo ? 'mimo_okno' : { 'to je on': 'je_to_on', 'hledany je mensi': 'mensi', 'hledany je vetsi': 'vetsi' }[z.verdikt];
      const plat = v.volby.map((x) => x.fakta.every((f) => plati(f, v.pole, o.odpoved === null ? null : Number(o.odpoved), { krok: z, k: 5 }) === true));
      assert.deepEqual(v.volby.filter((x, i) => plat[i]).map((x) => x.tah), [tah], jak + ': exactly the routine\'s reason holds: ' + JSON.stringify(v.volby));
      // (The first decision is answered wrong, the others right.)
      const volba = x === 0 ? v.volby.findIndex((y) => y.tah !== tah) : v.volby.findIndex((y) => y.tah === tah);
      for (let y = 0; y < volba; y++) await s.klavesa('Tab');
      await s.klavesa('Enter');
      const po = await s.eval(() => ({ hlaseni: document.getElementById('hlaseni-cviceni').textContent,
        duvody: document.getElementById('duvody-cviceni').textContent }));
      const oznaceni = await s.eval(() => ({ volba: document.getElementById('proc').dataset.volba, text: document.getElementById('proc').textContent,
        skryte: document.getElementById('proc-volby').hidden }));
      assert.deepEqual([oznaceni.volba, oznaceni.skryte], [x === 0 ? 'spatne' : 'spravne', true], jak + ': the pick marked');
      assert.ok(oznaceni.text.startsWith(x === 0 ? 'To neplatí. Platí tohle: ' : 'Správně. '), oznaceni.text);
      assert.equal(po.hlaseni, oznaceni.text, jak + ': said to a screen reader');
      assert.equal(po.duvody, x + ' z ' + (x + 1), jak + ': scored');
      assert.equal(await s.eval(() => document.activeElement.id), 'po-proc', jak + ': the focus on going on');
      await s.klavesa('Enter');
      ocekavane.push({ tah: v.volby[volba].tah, spravne: x > 0, omyl: v.volby[volba].omyl });
    }
    await dokonci(s);
    const [prace] = await s.eval(() => window.prvky.cviceni());
    assert.deepEqual(prace.duvody.map(({ tah, spravne, omyl }) => ({ tah, spravne, omyl })), ocekavane, program + ': every pick in the record');
    assert.ok(prace.duvody.every((d, i) => Number.isInteger(d.krok) && (i === 0 || d.krok > prace.duvody[i - 1].krok)), 'each at its state');
    await zavri(s);
  }
  // The player: the first round's end of k = 3 asked with proc=1, and
  // not without; playing from the start stops there.
  const [o] = odpovediVeVystupu(naLinuxu('rozdel', PRIKLAD, '3\n-1\n', ['--kroky']).vystup);
  const krok = o.kroky.findIndex((z) => z.druh === 'konec') + 1;
  for (const proc of ['', '&proc=1']) {
    const s = await otevri('?program=rozdel&pivot=k&klice=' + encodeURIComponent(PRIKLAD) + proc + '&vstup=' + encodeURIComponent('3\n') + '&krok=0');
    await s.cekej(() => window.prvky.kroky() > 0);
    await s.eval(() => {
      const r = document.getElementById('rychlost');
      r.value = r.max;
      r.dispatchEvent(new Event('input'));
    });
    await s.klik('#prehrat');
    await s.cekej(() => document.getElementById('prehrat').getAttribute('aria-pressed') === 'false', meze.cekani * 4);
    const v = await s.eval(() => ({ krok: window.prvky.krok(), ptaSe: !document.getElementById('proc-volby').hidden,
      proc: document.getElementById('proc').textContent }));
    if (!proc) {
      assert.deepEqual([v.krok > krok, v.ptaSe], [true, false], 'without proc=1 the player plays on, and asks nothing');
    } else {
      assert.deepEqual([v.krok, v.ptaSe, v.proc], [krok, true, ''], 'with proc=1 playing stops where the reason is asked');
      assert.equal(await s.eval(() => document.getElementById('nejdriv-proc').checked), true);
      await s.eval(() => document.querySelector('#proc-volby button').focus());
      await s.klavesa('Enter');
      assert.equal(await s.eval(() => document.activeElement.id), 'proc', 'the focus on the reason said');
      const oznaceno = await s.eval(() => document.getElementById('proc').dataset.volba);
      assert.ok(['spravne', 'spatne'].includes(oznaceno));
      await s.klik('#krok-zpet');
      await s.klik('#krok-vpred');
      assert.deepEqual(await s.eval(() => [document.getElementById('proc').dataset.volba, document.getElementById('proc-volby').hidden]),
        [oznaceno, true], 'the pick kept');
    }
    await zavri(s);
  }
});

// The levels: at 1 the page makes every move, at its pace, and the learner
// gives only the reasons; finished with none wrong, the next level is
// offered, and taken; at 2 the page makes the moves up to the first round's
// end (poradi: the first verdict), the learner the rest. The session as on
// Linux; the record has the level and the learner's moves alone. By keyboard.
vsude('cviceni-urovne', async () => {
  for (const program of ['rozdel', 'poradi']) {
    const s = await otevri('?rezim=cviceni&program=' + program + '&pivot=k&uroven=1&klice=' + encodeURIComponent(PRIKLAD) + '&vstup=' + encodeURIComponent('5\n'));
    await s.eval(() => { document.getElementById('rychlost').value = '8'; });
    const linux = naLinuxu(program, PRIKLAD, '5\n7\n-1\n', ['--kroky']);
    const [t5, t7] = tahy(linux.vystup);
    const duvody = (tt) => tt.filter((x) => !Array.isArray(x));
    // (Until a reason is asked, a move is the learner's, or the answer is out.)
    const dalsi = (k) => s.cekej((k) => !document.getElementById('proc-volby').hidden || !document.getElementById('ukaz-krok').disabled
      || window.prvky.vystup().includes('hledam ' + k + ' '), undefined, k);
    for (const tah of duvody(t5)) {
      await dalsi(5);
      assert.equal(await s.eval(() => document.getElementById('ukaz-krok').disabled), true, program + ', level 1: no move is the learner\'s');
      await zduvodni(s, tah);
    }
    await s.cekej(() => window.prvky.vystup().includes('hledam 5 '));
    assert.equal(await text(s, 'duvody-cviceni'), duvody(t5).length + ' z ' + duvody(t5).length);
    assert.equal(await text(s, 'skore-cviceni'), '0 z 0 kroků bez pomoci', program + ': no move of the learner\'s scored');
    assert.equal(await s.eval(() => !document.getElementById('nabidka-urovne').hidden), true, program + ': the next level offered');
    await s.klik('#dalsi-uroven');
    assert.equal(await s.eval(() => document.getElementById('uroven').value), '2');
    await s.napis('7\n');
    // Level 2: the moves up to the first decision are the page's.
    const prvni = t7.findIndex((x) => !Array.isArray(x));
    await dalsi(7);
    assert.equal(await ptaSe(s), true, program + ', level 2: the first decision made by the page, its reason asked');
    await zduvodni(s, t7[prvni]);
    for (const tah of t7.slice(prvni + 1)) {
      await dalsi(7);
      await tahni(s, tah);
      if (!Array.isArray(tah)) await zduvodni(s, tah);
    }
    await s.cekej(() => window.prvky.vystup().includes('hledam 7 '));
    const prace = await s.eval(() => window.prvky.cviceni());
    assert.deepEqual(prace.map((p) => [p.k, p.uroven, p.tahy.length, p.tahy.every((x) => x.spravne && !x.ukazano), p.duvody.length]),
      [[5, 1, 0, true, duvody(t5).length], [7, 2, t7.length - prvni - 1, true, duvody(t7).length]], program + ': the record');
    await s.napis('-1\n');
    const web = await konec(s);
    assert.equal(web.vystup.slice(SMAZANI.length), linux.vystup, program + ': the session as on Linux');
    await zavri(s);
  }
});

// Each of the programs' misconceived variants (--omyl, as the programs'
// help lists them), its wrong move made at level 3 on the example keys
// (rozdel's pivot the key at k - 1, then, for a variant that differs there
// in the pivot it picks, which is no move, the first key of each range),
// by keyboard: at the first move where it and the routine differ, on the
// questions in turn until #diagnoza names it (a move of the four buttons
// is named by its third at most, an exchange at once), each answer else
// finished with the routine's moves.
vsude('cviceni-omyly', async () => {
  for (const program of ['rozdel', 'poradi']) {
    const pomoc = naLinuxu(program, PRIKLAD, '', ['--help']).vystup;
    const varianty = /--omyl JMENO\n(?:.*\n)*?((?: {13}[a-z-]+(?:, [a-z-]+)*,?\n)+)/.exec(pomoc)[1].split(/[\s,]+/).filter(Boolean);
    assert.ok(varianty.length >= 4, program + ': its variants: ' + varianty);
    for (const omyl of varianty) {
      let pojmenovano = null, s;
      for (const pravidlo of program === 'rozdel' ? ['k', 'prvni'] : [null]) {
        const pivot = pravidlo ? ['--pivot', pravidlo] : [];
        if (s) await zavri(s);
        s = await otevri('?rezim=cviceni&program=' + program + '&pivot=' + (pravidlo || 'k') + '&proc=0&klice=' + encodeURIComponent(PRIKLAD) + '&vstup=3%0A');
        const otazky = [];
        for (const k of [3, 5, 7, 8, 1, 10, 2, 4, 6, 9]) {
          otazky.push(k);
          const vystup = naLinuxu(program, PRIKLAD, otazky.join('\n') + '\n-1\n', ['--kroky', ...pivot]).vystup;
          const odpovedi = odpovediVeVystupu(vystup);
          const rutina = tahy(vystup).pop();
          // (The variant on the keys as this answer begins: rozdel's last listing.)
          const pred = otazky.length > 1 && odpovedi[odpovedi.length - 2].vypis ? odpovedi[odpovedi.length - 2].vypis.split(',').join(' ') : PRIKLAD;
          const [jeho] = tahy(naLinuxu(program, pred, k + '\n-1\n', ['--kroky', ...pivot, '--omyl', omyl]).vystup);
          // (A move of another kind than the one asked, a round's end for an
          // exchange, is none the controls offer: on to the next question.)
          const lisi = rutina.findIndex((t, i) => i < jeho.length && String(t) !== String(jeho[i]));
          const x = lisi >= 0 && Array.isArray(rutina[lisi]) === Array.isArray(jeho[lisi]) ? lisi : -1;
          if (otazky.length > 1) await s.eval((k) => window.prvky.vloz(k + '\n'), k);
          await s.cekej((n) => document.getElementById('diagnoza').dataset.omylu === String(n), undefined, varianty.length);
          for (const [i, tah] of rutina.entries()) {
            if (i === x) {
              await tahni(s, jeho[i]);
              const jmena = (await s.eval(() => document.getElementById('diagnoza').dataset.varianta)).split(' ');
              if (jmena.includes(omyl)) {
                pojmenovano = jmena;
                break;
              }
            }
            await tahni(s, tah);
          }
          if (pojmenovano !== null) break;
          await s.cekej((k) => window.prvky.vystup().includes('hledam ' + k + ' '), undefined, k);
        }
        if (pojmenovano !== null) break;
      }
      assert.notEqual(pojmenovano, null, program + ' --omyl ' + omyl + ': named on the example keys');
      assert.match(await text(s, 'diagnoza'), /^Takhle by táhl někdo, kdo si myslí, že /);
      // (With more than one named, the first one's line.)
      assert.deepEqual(await s.eval(() => [...document.querySelectorAll('#kod-text .radek[data-omyl]')].map((e) => e.dataset.omyl)),
        [pojmenovano[0]], omyl + ': the line marked');
      await zavri(s);
    }
  }
});

// A graded attempt, by keyboard: the link's settings said, each attempt's
// keys and questions from its seed (the link's for the first, which so
// replays it), each answer made in the exercise; credit up to the first
// error, a step shown voiding its answer's, the score and the pass mark
// in the result line and its data, the link that replays the attempt,
// and no attempt beyond those allowed.
vsude('zkouska', async () => {
  const s = await otevri('?rezim=zkouska&program=rozdel&pivot=k&pocet=10&odpovedi=2&uroven=3&mez=60&pokusy=2&seed=4242');
  assert.match(await text(s, 'zadani-zkousky'), /program rozdel, pivot k, klíčů: 10, odpovědí v pokusu: 2, úroveň 3; splněno od 60 bodů, pokusů nejvýš 2\./);
  assert.match(await text(s, 'stav-zkousky'), /^Zbývá pokusů: 2\.$/);
  assert.match(await text(s, 'vyzva-cviceni'), /^Pokus začneš tlačítkem Začít pokus/, 'the prompt says what to do here');
  assert.deepEqual(await s.eval(() => ['program', 'pivot', 'pocet', 'uroven'].map((id) => document.getElementById(id).disabled)),
    [true, true, true, true], 'the settings the link\'s');
  const vysledky = [];
  for (const pokus of [1, 2]) {
    await s.eval(() => document.getElementById('zacit-pokus').focus());
    await s.klavesa('Enter');
    await s.cekej(() => !document.getElementById('ukaz-krok').disabled);
    const klic = await s.eval(() => document.getElementById('klice').value);
    const vstup = await s.eval(() => window.prvky.zadano());
    const otazky = vstup.trim().split('\n').map(Number).filter((k) => k > 0);
    assert.equal(otazky.length, 2, 'two questions typed: ' + JSON.stringify(vstup));
    const linux = naLinuxu('rozdel', klic, vstup, ['--kroky', '--pocet', '10']);
    const kredity = [];
    for (const [x, tahyOdpovedi] of tahy(linux.vystup).entries()) {
      // (The first attempt's second answer has a wrong move at its
      // second; the second attempt's first answer a step shown at once.)
      let body = 0, chyba = false;
      const polozek = tahyOdpovedi.length + tahyOdpovedi.filter((t) => !Array.isArray(t)).length;
      for (const [i, tah] of tahyOdpovedi.entries()) {
        await s.cekej(() => !document.getElementById('ukaz-krok').disabled);
        if (pokus === 2 && x === 0 && i === 0) {
          await s.eval(() => document.getElementById('ukaz-krok').focus());
          await s.klavesa('Enter');
          chyba = true;
          // (The focus stays on the button, for another step: back to the bars.)
          await naTah(s);
        } else {
          if (pokus === 1 && x === 1 && i === 1) {
            await tahni(s, spatne(tah));
            chyba = true;
          }
          await tahni(s, tah);
          if (!chyba) body += 1;
        }
        if (!Array.isArray(tah)) {
          await zduvodni(s, tah);
          if (!chyba) body += 1;
        }
      }
      kredity.push(pokus === 2 && x === 0 ? [0, polozek] : [body, polozek]);
    }
    await s.cekej(() => !document.getElementById('vysledek-zkousky').hidden);
    const celkem = kredity.reduce((a, [, m]) => a + m, 0);
    const skore = Math.floor(100 * kredity.reduce((a, [k]) => a + k, 0) / celkem);
    const v = await s.eval(() => {
      const e = document.getElementById('vysledek-zkousky');
      return { skore: e.dataset.skore, splneno: e.dataset.splneno, seed: e.dataset.seed, radek: document.getElementById('radek-vysledku').textContent,
        odkaz: document.getElementById('odkaz-pokusu').href, fokus: document.activeElement.id, stav: document.getElementById('stav-zkousky').textContent };
    });
    assert.deepEqual([v.skore, v.splneno, v.fokus], [String(skore), skore >= 60 ? 'ano' : 'ne', 'radek-vysledku'], 'attempt ' + pokus + ': ' + JSON.stringify(v));
    if (pokus === 1) assert.equal(v.seed, '4242', 'the link\'s seed, the first attempt\'s');
    assert.ok(v.radek.includes(' · semínko ' + v.seed + ' · body za odpovědi ' + kredity.map(([k, m]) => k + '/' + m).join(', ')
      + ' · skóre ' + skore + ' ze 100 · ' + (skore >= 60 ? 'splněno' : 'nesplněno') + ' (mez 60)'), v.radek);
    assert.match(v.odkaz, new RegExp('[?&]seed=' + v.seed + '(&|$)'));
    vysledky.push({ ...v, klic });
  }
  assert.notEqual(vysledky[1].seed, vysledky[0].seed, 'each attempt a seed of its own');
  assert.equal(await s.eval(() => document.getElementById('zacit-pokus').disabled), true, 'no third attempt');
  await zavri(s);
  // The link of the first attempt replays it: the same keys.
  const r = await otevri(vysledky[0].odkaz.slice(vysledky[0].odkaz.indexOf('?')));
  await r.klik('#zacit-pokus');
  await r.cekej(() => !document.getElementById('ukaz-krok').disabled);
  assert.equal(await r.eval(() => document.getElementById('klice').value), vysledky[0].klic, 'replayed');
  await zavri(r);
});

// The package in a course system: an outer page gives the SCORM 1.2 API
// (scorm-again's, the course system's side) and opens the package's
// launch page, as its manifest says, in a frame. An attempt begun and its
// first answer made by keyboard: incomplete, and what it did kept; two
// moves of the second made, one of them wrong the first time, and the
// frame left: its session's time, suspended; a second session goes on at
// the same move of the second answer, on the keys as the first answer left
// them, the wrong try counted, and a step shown there gives that answer
// no credit; the score and "failed" against a pass mark of 90.
sPuppeteerem('zkouska-scorm', async () => {
  const slozka = fs.mkdtempSync(path.join(os.tmpdir(), 'prvky-lms-'));
  const polozky = rozbal(fs.readFileSync(process.env.PRVKY_SCORM));
  fs.mkdirSync(path.join(slozka, 'sco'));
  for (const [jmeno, data] of polozky) fs.writeFileSync(path.join(slozka, 'sco', jmeno), data);
  fs.copyFileSync(require.resolve('scorm-again/scorm12'), path.join(slozka, 'scorm12.js'));
  const manifest = polozky.get('imsmanifest.xml').toString('utf8');
  const spousteni = /href="([^"]+)"/.exec(/<resource [^>]*adlcp:scormtype="sco"[^>]*>/.exec(manifest)[0])[1];
  const parametry = new URLSearchParams(/<item [^>]*parameters="\?([^"]*)"/.exec(manifest)[1].replace(/&amp;/g, '&'));
  parametry.set('odpovedi', '2');
  parametry.set('mez', '90');
  parametry.set('seed', '777');
  fs.writeFileSync(path.join(slozka, 'lms.html'), '<!doctype html><html lang="en"><meta charset="utf-8"><title>A course</title>\n'
    + '<script src="scorm12.js"></script>\n<script>\n'
    + '  window.API = new Scorm12API({ logLevel: 5, autocommit: false });\n'
    + '  if (location.hash) window.API.loadFromJSON(JSON.parse(decodeURIComponent(location.hash.slice(1))), "");\n'
    + '  const f = document.createElement("iframe");\n  f.id = "sco"; f.title = "SCO"; f.style.width = "100%"; f.style.height = "900px";\n'
    + '  f.src = "sco/' + spousteni + '?' + parametry.toString() + '";\n'
    + '  addEventListener("DOMContentLoaded", () => document.body.append(f));\n</script>\n<body></body></html>\n');
  const lms = await server(slozka);
  // (The data model as the course system holds it: its JSON, which has
  // the elements a SCO may write but not read too.)
  const cmi = (s) => s.p.evaluate(() => {
    const c = JSON.parse(JSON.stringify(API.cmi));
    return { raw: c.core.score.raw, min: c.core.score.min, max: c.core.score.max, stav: c.core.lesson_status,
      cas: c.core.session_time, data: c.suspend_data, exit: c.core.exit, konec: API.isTerminated() };
  });
  // A session: the course's page, and the frame's as the tests' helpers take it.
  const sezeni = async (hash) => {
    const s = await b.stranka({ prvni: true });
    s.chyby = [];
    s.p.on('pageerror', (e) => s.chyby.push(String(e)));
    await s.goto(lms.adresa + '/lms.html' + hash);
    const f = await (await s.p.waitForSelector('#sco')).contentFrame();
    await f.waitForFunction(() => window.prvky && window.prvky.pripraveno(), { timeout: meze.cekani });
    const r = { ...s, eval: (g, ...a) => f.evaluate(g, ...a), cekej: (g, cas = meze.cekani, ...a) => f.waitForFunction(g, { timeout: cas }, ...a),
      klik: (sel) => f.click(sel) };
    // (Leaving: the frame taken away, as a course system's page does.)
    r.opust = () => s.eval(() => document.getElementById('sco').remove());
    return r;
  };
  try {
    let s = await sezeni('');
    assert.equal((await cmi(s)).stav, 'incomplete', 'begun: incomplete');
    await s.eval(() => document.getElementById('zacit-pokus').focus());
    await s.klavesa('Enter');
    await s.cekej(() => !document.getElementById('ukaz-krok').disabled);
    const klic = await s.eval(() => document.getElementById('klice').value);
    const vstup = await s.eval(() => window.prvky.zadano());
    const [o1, o2] = odpovediVeVystupu(naLinuxu('rozdel', klic, vstup, ['--kroky', '--pocet', '10']).vystup);
    const [t1] = tahy(naLinuxu('rozdel', klic, vstup, ['--kroky', '--pocet', '10']).vystup);
    for (const tah of t1) {
      await tahni(s, tah);
      if (!Array.isArray(tah)) await zduvodni(s, tah);
    }
    const body1 = t1.length + t1.filter((t) => !Array.isArray(t)).length;
    await s.cekej(() => document.getElementById('stav-zkousky').textContent.includes('2 z 2'));
    const po1 = await cmi(s);
    assert.deepEqual(JSON.parse(po1.data), { s: 777, k: [[body1, body1]], klice: o1.vypis.split(',').join(' ') + '\n', u: [] },
      'what the attempt did, kept');
    assert.equal(po1.stav, 'incomplete');
    // Two moves of the second answer, the second wrong the first time.
    const t2 = tahy(naLinuxu('rozdel', o1.vypis.split(',').join(' '), o2.k + '\n-1\n', ['--kroky', '--pocet', '10']).vystup)[0];
    assert.ok(t2.length >= 3, 'moves to make: ' + JSON.stringify(t2));
    await s.cekej(() => !document.getElementById('ukaz-krok').disabled);
    for (const [i, tah] of t2.slice(0, 2).entries()) {
      if (i === 1) await tahni(s, spatne(tah));
      await tahni(s, tah);
      if (!Array.isArray(tah)) await zduvodni(s, tah);
    }
    const kde = () => s.eval(() => ({ vyzva: document.getElementById('vyzva-cviceni').textContent,
      bary: [...document.querySelectorAll('#pole .sloupec')].map((e) => e.dataset.klic).join(','), chyby: document.getElementById('chyby-cviceni').textContent }));
    const pred = await kde();
    assert.equal(pred.chyby, '1');
    await s.opust();
    await s.p.waitForFunction(() => API.isTerminated(), { timeout: meze.cekani });
    const odchod = await cmi(s);
    assert.match(odchod.cas, /^\d{2,4}:\d{2}:\d{2}(\.\d{1,2})?$/, 'the session\'s time: ' + odchod.cas);
    assert.deepEqual([odchod.exit, odchod.konec], ['suspend', true], 'left half-way: suspended, the session finished');
    assert.equal(JSON.parse(odchod.data).u.length, 3 + t2.slice(0, 2).filter((t) => !Array.isArray(t)).length, 'the doings of the answer left: ' + odchod.data);
    assert.deepEqual(s.chyby, []);
    await s.zavri();

    // The next session, with what the course system kept.
    s = await sezeni('#' + encodeURIComponent(JSON.stringify({ core: { entry: 'resume', lesson_status: 'incomplete' }, suspend_data: odchod.data })));
    assert.match(await s.eval(() => document.getElementById('stav-zkousky').textContent), /semínkem 777: odpověď 2 z 2/, 'on at its second answer');
    assert.equal(await s.eval(() => document.getElementById('klice').value), o1.vypis.split(',').join(' ') + '\n', 'on the keys the first left');
    await s.cekej((c) => document.getElementById('chyby-cviceni').textContent === c && !document.getElementById('ukaz-krok').disabled, undefined, pred.chyby);
    assert.deepEqual(await kde(), pred, 'at the same move, the wrong try counted');
    await s.eval(() => document.getElementById('ukaz-krok').focus());
    await s.klavesa('Enter');
    if (!Array.isArray(t2[2])) await zduvodni(s, t2[2]);
    for (const tah of t2.slice(3)) {
      await naTah(s);
      await tahni(s, tah);
      if (!Array.isArray(tah)) await zduvodni(s, tah);
    }
    await s.cekej(() => !document.getElementById('vysledek-zkousky').hidden);
    const body2 = t2.length + t2.filter((t) => !Array.isArray(t)).length;
    const skore = Math.floor(100 * body1 / (body1 + body2));
    const konec = await cmi(s);
    assert.deepEqual([konec.raw, konec.min, konec.max, konec.stav, konec.data], [String(skore), '0', '100', 'failed', ''],
      'the score, the step shown giving its answer none, and failed against 90');
    assert.match(await s.eval(() => document.getElementById('radek-vysledku').textContent), new RegExp('body za odpovědi ' + body1 + '/' + body1 + ', 0/' + body2));
    await s.opust();
    assert.deepEqual(s.chyby, []);
    await s.zavri();
  } finally {
    await lms.zavri();
    fs.rmSync(slozka, { recursive: true, force: true });
  }
});

// A wrong pair is refused (the bars as they were, one error, the rule
// said); a step shown counts as shown; a wrong verdict too; nothing of the
// held answer reaches the terminal, its log or the bars before the last step.
chromium('cviceni-chyby', async () => {
  let s = await otevri('?rezim=cviceni&program=rozdel&pivot=k&vstup=' + encodeURIComponent('3\n'));
  // (Clicks go to where a bar stands: with motion, one may still be sliding.)
  await s.p.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  await s.cekej(() => !document.getElementById('ukaz-krok').disabled);
  const bary = () => s.eval(() => Array.from(document.querySelectorAll('#pole .sloupec'), (e) => e.dataset.klic).join(','));
  assert.equal(await bary(), '5,3,8,1,9,2,7,4,6,10');
  // (The first exchange is 0 and 9.)
  await s.klik('#pole .sloupec:nth-child(1)');
  await s.klik('#pole .sloupec:nth-child(2)');
  assert.equal(await bary(), '5,3,8,1,9,2,7,4,6,10', 'a wrong pair: the bars unchanged');
  assert.deepEqual(await skoreCviceni(s), { text: '0 z 0 kroků bez pomoci', chyby: '1', ukazano: '0' });
  assert.match(await text(s, 'napoveda-cviceni'), /Levé hledání i jde zleva/);
  assert.match(await text(s, 'hlaseni-cviceni'), /^Ne: Levé hledání/, 'the result said to a screen reader');
  await s.klik('#pole .sloupec:nth-child(10)');
  await s.klik('#pole .sloupec:nth-child(1)');
  assert.equal(await bary(), '10,3,8,1,9,2,7,4,6,5', 'the right pair, in either order: exchanged');
  assert.deepEqual(await skoreCviceni(s), { text: '0 z 1 kroku bez pomoci', chyby: '1', ukazano: '0' }, 'made after an error: with help');
  assert.match(await text(s, 'hlaseni-cviceni'), /^Správně\. Výměna pozic 0 a 9/);
  await s.klik('#ukaz-krok');
  assert.equal(await bary(), '10,9,8,1,3,2,7,4,6,5', 'the step shown, as the program made it');
  assert.deepEqual(await skoreCviceni(s), { text: '0 z 2 kroků bez pomoci', chyby: '1', ukazano: '1' });
  const v = await videno(s);
  assert.ok(!v.obrazovka.includes('hledam') && !v.prepis.includes('hledam') && !v.prepis.includes('vymena'), 'nothing of the answer in the terminal or its log');
  assert.deepEqual([v.odpoved, v.oznameni], [0, ''], 'nor in the bars or the announcements');
  // (A self-exchange: the same bar twice.)
  await s.klik('#pole .sloupec:nth-child(3)');
  await s.klik('#pole .sloupec:nth-child(3)');
  assert.equal(await s.eval(() => document.getElementById('tlacitka-kola').hidden), false, 'the round\'s end asked');
  await s.klik('#dal-vlevo');
  assert.deepEqual((await skoreCviceni(s)).chyby, '2', 'a wrong word for the round\'s end');
  assert.ok(!(await vystup(s)).includes('hledam'), 'still held');
  await s.klik('#nalezeno');
  await prvniDuvod(s);
  await s.cekej(() => window.prvky.vystup().includes('konec kola: i 3, j 1, nalezeno'));
  assert.deepEqual(await skoreCviceni(s), { text: '1 z 4 kroků bez pomoci', chyby: '2', ukazano: '1' }, 'only the self-exchange made without help');
  await zavri(s);

  s = await otevri('?rezim=cviceni&program=poradi&vstup=' + encodeURIComponent('3\n'));
  await s.cekej(() => !document.getElementById('tlacitka-verdiktu').hidden);
  assert.match(await text(s, 'vyzva-cviceni'), /^Pozice 0: klíč 5\./);
  await s.klik('#je-to-on');
  assert.deepEqual((await skoreCviceni(s)).chyby, '1', 'a wrong verdict');
  assert.match(await text(s, 'napoveda-cviceni'), /Klíč mimo okno se nepočítá/);
  await s.klik('#je-vetsi');
  assert.match(await text(s, 'hlaseni-cviceni'), /větších klíčů je aspoň 3.*Okno je teď \(5, zatím bez horní meze\)\./, 'the count and the new window said, the bound not yet set in words');
  await zavri(s);
});

// What a move needs is on the screen when it is asked, and nothing of its
// outcome: at a round's end the scans where the program's line has them
// (beside the end bar when one left the array) and the target k - 1
// marked, named in the prompt, the code's line of the round's end lit; at
// a verdict, the position asked about marked. Three answers each, on the
// example keys and on seeded ones, each step shown in turn.
vsude('cviceni-pred-tahem', async () => {
  for (const [program, klice] of [['rozdel', ''], ['rozdel', '&seed=5&pocet=12'], ['poradi', ''], ['poradi', '&seed=11']]) {
    const s = await otevri('?rezim=cviceni&program=' + program + '&pivot=k' + klice + '&vstup=' + encodeURIComponent('3\n'));
    const klic = await s.eval(() => document.getElementById('klice').value);
    const n = klic.trim().split(/\s+/).length;
    const vystup = naLinuxu(program, klic, '3\n7\n1\n-1\n', ['--kroky', '--pocet', String(n)]).vystup;
    const odpovedi = odpovediVeVystupu(vystup);
    let konce = 0, verdiktu = 0;
    for (const [x, k] of [3, 7, 1].entries()) {
      const jak = program + (klice || ' on the example keys') + ', k = ' + k;
      // (Pasted: the line the learner types, with no key of its own lost in
      // a driver's way of typing after Enter.)
      if (x > 0) await s.eval((k) => window.prvky.vloz(k + '\n'), k);
      let pivot = null;
      for (const z of odpovedi[x].kroky.filter((y) => y.druh !== 'pocty')) {
        const radek = z.text;
        if (z.druh === 'usek') {
          pivot = z.pivot;
          continue;
        }
        if (await ptaSe(s)) await prvniDuvod(s);
        await s.cekej(() => !document.getElementById('ukaz-krok').disabled);
        const v = await s.eval(() => {
          const bary = [...document.querySelectorAll('#pole .sloupec')];
          const kde = (a) => bary.filter((e) => e.hasAttribute(a)).map((e) => Number(e.dataset.pozice));
          return { i: kde('data-i'), j: kde('data-j'), iZa: kde('data-i-za'), jPred: kde('data-j-pred'), cil: kde('data-cil'),
            pivot: bary.filter((e) => e.hasAttribute('data-pivot')).map((e) => e.dataset.klic),
            kandidat: kde('data-kandidat'), vyzva: document.getElementById('vyzva-cviceni').textContent,
            radek: (document.querySelector('#kod-text [aria-current="step"]') || {}).textContent };
        });
        if (z.druh === 'konec') {
          const { i, j } = z;
          konce += 1;
          assert.deepEqual([v.i, v.iZa], i === n ? [[], [n - 1]] : [[i], []], jak + ', ' + radek + ': i on the bars');
          assert.deepEqual([v.j, v.jPred], j === -1 ? [[], [0]] : [[j], []], jak + ', ' + radek + ': j on the bars');
          assert.deepEqual(v.cil, [k - 1], jak + ': the target marked');
          assert.ok(v.vyzva.includes('i stojí na ' + i + ', j na ' + j) && v.vyzva.includes('k − 1 = ' + (k - 1)), v.vyzva);
          assert.match(v.radek, /kroky\.konec_kola\(/, jak + ': the line of the move asked lit');
        } else if (z.druh === 'pozice') {
          verdiktu += 1;
          assert.deepEqual(v.kandidat, [z.pozice], jak + ', ' + radek + ': the position asked about marked');
          assert.ok(v.vyzva.startsWith('Pozice ' + z.pozice + ':'), v.vyzva);
        } else {
          assert.deepEqual(v.cil, [k - 1], jak + ': the target marked at an exchange');
        }
        // (The first question comes with the link, in the run's first output.)
        if (pivot !== null) assert.deepEqual(v.pivot, [pivot], jak + ', ' + radek + ': the round\'s pivot marked');
        await s.klik('#ukaz-krok');
      }
      if (await ptaSe(s)) await prvniDuvod(s);
      await s.cekej((k) => window.prvky.vystup().includes('hledam ' + k + ' '), undefined, k);
    }
    assert.ok(program === 'rozdel' ? konce >= 6 : verdiktu >= 6, program + klice + ': moves met');
    await zavri(s);
  }
});

// While a move is asked, its prompt, its controls and the bars with their
// labels are on the screen together, on a laptop and on a phone.
vsude('cviceni-na-obrazovce', async () => {
  for (const [sirka, vyska] of [[1280, 800], [360, 740]]) {
    const s = await otevri('?rezim=cviceni&program=rozdel&pivot=k&vstup=' + encodeURIComponent('7\n'), undefined, [sirka, vyska]);
    await s.cekej(() => !document.getElementById('ukaz-krok').disabled);
    for (let x = 0; await ptaSe(s) || await s.eval(() => !document.getElementById('ukaz-krok').disabled); x++) {
      // (A reason asked: the question and every option on the screen.)
      if (await ptaSe(s)) {
        const mimo = await s.eval(() => [document.getElementById('vyzva-proc'), ...document.querySelectorAll('#proc-volby button')]
          .filter((e) => { const r = e.getBoundingClientRect(); return r.top < 0 || r.bottom > window.innerHeight; }).map((e) => e.id || e.dataset.tah));
        assert.deepEqual(mimo, [], sirka + ' x ' + vyska + ', a reason asked at move ' + x + ': on the screen');
        await prvniDuvod(s);
        continue;
      }
      const mimo = await s.eval(() => {
        const pole = document.getElementById('pole');
        const viditelne = [document.getElementById('vyzva-cviceni'), document.getElementById('ukaz-krok'),
          ...[document.getElementById('tlacitka-kola'), document.getElementById('tlacitka-verdiktu')].filter((e) => !e.hidden),
          ...pole.querySelectorAll('.sloupec, .sloupec .pozice, .sloupec .skeny')];
        return viditelne.filter((e) => {
          const r = e.getBoundingClientRect();
          return r.height > 0 && (r.top < 0 || r.bottom > window.innerHeight);
        }).map((e) => e.id || e.className + ' ' + (e.closest('.sloupec') || {}).dataset.pozice);
      });
      assert.deepEqual(mimo, [], sirka + ' x ' + vyska + ', move ' + x + ': on the screen');
      await s.klik('#ukaz-krok');
    }
    await zavri(s);
  }
});

// The bar with focus is the one Space and Enter act on, however it got
// the focus; a wrong move says what was wrong on the screen, and again,
// counted, at each further one; the finished exercise clears it.
vsude('cviceni-fokus', async () => {
  const s = await otevri('?rezim=cviceni&program=rozdel&pivot=k&klice=' + encodeURIComponent(PRIKLAD) + '&vstup=' + encodeURIComponent('3\n'));
  await s.cekej(() => !document.getElementById('ukaz-krok').disabled);
  const stav = () => s.eval(() => {
    const e = document.getElementById('napoveda-cviceni');
    const r = e.getBoundingClientRect();
    return { vybrane: [...document.querySelectorAll('#pole [data-vybrany]')].map((b) => Number(b.dataset.pozice)),
      rada: e.textContent, videt: r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== 'hidden',
      chyby: document.getElementById('chyby-cviceni').textContent };
  });
  // (The first exchange is 0 and 9: bar 4 by script, then Space.)
  await s.eval(() => document.querySelector('#pole .sloupec:nth-child(5)').focus());
  await s.klavesa('Space');
  assert.deepEqual((await stav()).vybrane, [4], 'the focused bar picked');
  await s.eval(() => document.querySelector('#pole .sloupec:nth-child(6)').focus());
  await s.klavesa('Enter');
  let v = await stav();
  assert.deepEqual([v.vybrane, v.chyby, v.videt], [[], '1', true], 'a wrong pair: counted, and said on the screen');
  assert.match(v.rada, /^Ne: Levé hledání/);
  await s.eval(() => document.querySelector('#pole .sloupec:nth-child(2)').focus());
  await s.klavesa('Space');
  await s.klavesa('Space');
  v = await stav();
  assert.deepEqual([v.chyby, v.videt], ['2', true], 'a second wrong move: counted');
  assert.match(v.rada, /^Ne, ani to \(2\. chyba u tohoto kroku\): Levé hledání/, 'and said again, so that it shows');
  await dokonci(s);
  await s.cekej(() => window.prvky.vystup().includes('hledam 3 '));
  v = await stav();
  assert.deepEqual([v.rada, v.chyby], ['', '2'], 'the finished exercise: no hint left, the errors still counted');
  await zavri(s);
});

// However a run is interrupted (Ctrl-C, Přerušit, a change of the keys,
// the program or the mode), the exercise that holds its answer ends there:
// the held answer is never shown, nothing is graded or shown after it, and
// the controls are off; the interruption is on the screen at once.
vsude('preruseni-drzene', async () => {
  const ZPUSOBY = {
    'Ctrl-C': async (s) => {
      await s.eval(() => document.querySelector('#panel .xterm-helper-textarea').focus());
      await s.ctrl('c');
    },
    'Přerušit': (s) => s.klik('#prerusit'),
    'the keys': (s) => s.eval(() => {
      const k = document.getElementById('klice');
      k.value = k.value.replace('10', '11');
      k.dispatchEvent(new Event('input'));
    }),
    'the program': (s) => s.eval(() => {
      const v = document.getElementById('program');
      v.value = v.value === 'rozdel' ? 'poradi' : 'rozdel';
      v.dispatchEvent(new Event('change'));
    }),
    'the mode': (s) => nastavRezim(s, 'prohlizeni'),
  };
  const ovladani = (s) => s.eval(() => {
    const e = (id) => document.getElementById(id);
    return {
      tip: ['tip', 'odeslat-tip', 'tip-neexistuje'].every((id) => e(id).disabled),
      poradi: e('radek-poradi').hidden,
      krok: e('ukaz-krok').disabled,
      tlacitka: e('tlacitka-kola').hidden && e('tlacitka-verdiktu').hidden,
    };
  });
  // Every move either mode takes, tried after the end.
  const zkusVse = (s) => s.eval(() => {
    document.getElementById('tip').value = '8';
    for (const id of ['odeslat-tip', 'tip-neexistuje', 'preskocit-poradi', 'ukaz-krok', 'dal-vlevo', 'dal-vpravo', 'nalezeno',
      'znovu', 'mimo-okno', 'je-to-on', 'je-mensi', 'je-vetsi']) document.getElementById(id).click();
    for (const bar of document.querySelectorAll('#pole .sloupec')) bar.click();
  });
  const skore = (s) => s.eval(() => [document.getElementById('skore').textContent, document.getElementById('hodnoceni').textContent,
    document.getElementById('skore-cviceni').textContent, document.getElementById('skore-cviceni').dataset.ukazano]);
  const s = await otevri();
  for (const rezim of ['hadani', 'cviceni']) {
    for (const program of ['rozdel', 'poradi']) {
      for (const [jak, preruse] of Object.entries(ZPUSOBY)) {
        const kde = rezim + ', ' + program + ', ' + jak;
        await nastavRezim(s, rezim);
        await spust(s, program, PRIKLAD);
        await cekej(s);
        // (From the question field, the same line typed: a key typed into
        // the terminal, whose release reached the prediction's field
        // instead, would leave xterm.js waiting for it.)
        await s.eval(() => {
          document.getElementById('otazka-k').value = '3';
          document.getElementById('zeptat-se').click();
        });
        await s.cekej((r) => !document.getElementById(r === 'hadani' ? 'tip' : 'ukaz-krok').disabled, undefined, rezim);
        const pred = await skore(s);
        await preruse(s);
        await s.cekej(() => window.prvky.stav() === 'preruseno');
        assert.deepEqual(await ovladani(s), { tip: true, poradi: true, krok: true, tlacitka: true }, kde + ': the controls off');
        await zkusVse(s);
        assert.deepEqual(await skore(s), pred, kde + ': nothing graded or shown after it');
        assert.equal(await s.eval((r) => document.getElementById(r === 'hadani' ? 'vyzva-tipu' : 'vyzva-cviceni').textContent, rezim),
          'Běh je přerušený, další odpověď už nepřijde. Nový začneš tlačítkem Spustit.', kde + ': said');
        const v = await s.eval(async () => ({ vystup: window.prvky.vystup(), obrazovka: await window.prvky.obrazovka() }));
        assert.ok(!v.vystup.includes('hledam') && !v.obrazovka.includes('hledam'), kde + ': the held answer never shown');
        assert.ok(v.obrazovka.endsWith('3\n^C'), kde + ': the interruption on the screen at once:\n' + v.obrazovka);
      }
    }
  }
  await zavri(s);
});

// However much is pasted while answers are held back, no more than a
// bound of the program's output waits: memory stays flat with 40,000
// questions pasted, and each answer still comes out in turn, as on Linux.
chromium('hadani-mez', async () => {
  const s = await otevri('?rezim=hadani&program=poradi&pocet=200&seed=5');
  const klic = await s.eval(() => document.getElementById('klice').value);
  await spust(s, 'poradi', klic);
  await cekej(s);
  const cdp = await s.p.createCDPSession();
  const pamet = async () => {
    await cdp.send('HeapProfiler.collectGarbage');
    const h = await cdp.send('Runtime.getHeapUsage');
    assert.equal(typeof h.backingStorageSize, 'number', 'the heap and the buffers outside it');
    return h.usedSize + h.backingStorageSize;
  };
  const otazky = Array.from({ length: 40000 }, (_, i) => String(1 + (i % 200)) + '\n').join('');
  const pred = await pamet();
  await s.eval((t) => window.prvky.vloz(t), otazky);
  // (Each line is handed to the program as the line discipline takes it,
  // so once it has taken the last, the program has read all it will.)
  await s.cekej(() => window.prvky.zadano().split('\n').length === 40001);
  const narust = (await pamet()) - pred;
  assert.ok(narust < 24 * 1024 * 1024, 'memory grew by ' + Math.round(narust / 1048576) + ' MB');
  // Answers let out one by one, past the bound: 150 of them.
  const N = 150;
  await s.eval(async (n) => {
    for (let i = 0; i < n; i++) {
      while (document.getElementById('tip').disabled) await new Promise((h) => setTimeout(h, 0));
      document.getElementById('tip-neexistuje').click();
    }
  }, N);
  await s.cekej((n) => window.prvky.vystup().split(' hledam ').length - 1 === n, undefined, N);
  const web = (await vystup(s)).slice(SMAZANI.length);
  const linux = naLinuxu('poradi', klic, otazky.split('\n').slice(0, N + 1).join('\n') + '\n', ['--kroky', '--pocet', '200']).vystup;
  assert.ok(linux.startsWith(web) && web.split(' hledam ').length - 1 === N, 'the first ' + N + ' answers as on Linux');
  await zavri(s);
});

// The keys the editor was left with run on the next visit, with the number
// of keys they were made for, from a plain lesson link too; a link's own
// keys come with its own number (ten unless it says).
chromium('dalsi-navsteva', async () => {
  const kontext = await b.kontext();
  try {
    const navsteva = async (dotaz) => {
      const p = await kontext.newPage();
      await p.goto(sluzba.adresa + '/' + dotaz);
      await p.waitForFunction(() => window.prvky && window.prvky.pripraveno());
      await p.click('#spustit');
      await p.waitForFunction(() => window.prvky.ceka() || window.prvky.stav() !== null);
      const r = await p.evaluate(() => ({ pocet: document.getElementById('pocet').value, klice: document.getElementById('klice').value,
        stav: window.prvky.stav(), vystup: window.prvky.vystup() }));
      await p.close();
      return r;
    };
    const prvni = await navsteva('?pocet=200&seed=5');
    assert.deepEqual([prvni.pocet, prvni.stav, prvni.klice.trim().split(' ').length], ['200', null, 200], 'the link\'s 200 keys run');
    for (const dotaz of ['?rezim=hadani', '', '?program=poradi&kroky=0']) {
      const r = await navsteva(dotaz);
      assert.deepEqual([r.pocet, r.klice, r.stav], ['200', prvni.klice, null], dotaz + ': the keys left, and their number');
      assert.match(r.vystup, /\n pocet prvku: 200\n/, dotaz + ': they run');
    }
    const r = await navsteva('?klice=' + encodeURIComponent(PRIKLAD));
    assert.deepEqual([r.pocet, r.stav], ['10', null], 'a link\'s own keys, ten');
  } finally {
    await kontext.close();
  }
});

// The routine's own code: at every step of every answer exactly one line is
// current, the line of the call that printed the step, found here in the
// header itself; and why, in the page's language.
chromium('kod', async () => {
  const hlavicky = { rozdel: ['rozdel/rozdel.h', 'rozdel_po_krocich'], poradi: ['poradi/poradi.h', 'k_max_po_krocich'] };
  const koren = path.join(__dirname, '..', '..', '..');
  for (const [program, klice] of [['rozdel', ''], ['poradi', ''], ['rozdel', '&seed=3'], ['poradi', '&seed=4']]) {
    const [soubor, nazev] = hlavicky[program];
    const radky = fs.readFileSync(path.join(koren, soubor), 'utf8').split('\n');
    const od = radky.findIndex((r) => r.includes('int ' + nazev + '(') && r.includes('K &kroky') && (program === 'poradi' || r.includes('V &pivot')));
    const radek = (co) => {
      const i = radky.findIndex((r, x) => x > od && co.every((c) => r.includes(c)));
      assert.ok(i > od, soubor + ': ' + co.join(' '));
      return i - od;
    };
    const s = await otevri('?program=' + program + '&pivot=k' + klice + '&vstup=' + encodeURIComponent('3\n7\n0\n'));
    await s.cekej(() => window.prvky.vystup().split(' hledam ').length === 4);
    await snimek(s);
    const klic = await s.eval(() => document.getElementById('klice').value);
    const odpovedi = odpovediVeVystupu(naLinuxu(program, klic, '3\n7\n0\n', ['--kroky']).vystup);
    assert.equal(odpovedi.length, 3, 'three answers');
    // (Each kind of step's call, as the routine's code has it.)
    const VOLANI = { usek: 'kroky.usek(', vymena: 'kroky.vymena(', konec: 'kroky.konec_kola(' };
    const VERDIKTY = { 'to je on': 'verdikt::je_to_on', 'hledany je mensi': 'verdikt::mensi', 'hledany je vetsi': 'verdikt::vetsi' };
    for (const [n, odpoved] of odpovedi.entries()) {
      const otazka = ' hledam ' + odpoved.k + ' nejvetsi prvek: ' + (odpoved.odpoved ?? 'takovy prvek neexistuje');
      const cekane = [0, ...odpoved.kroky.map((z) => radek([
        z.druh === 'pozice' ? (z.mimo ? 'kroky.mimo_okno(' : VERDIKTY[z.verdikt])
          : z.druh === 'pocty' ? (odpoved.odpoved === null ? 'return -1;' : program === 'rozdel' ? 'return k;' : 'return i;')
            : VOLANI[z.druh]]))];
      await s.eval((c) => {
        const v = document.getElementById('otazky');
        v.value = String(c);
        v.dispatchEvent(new Event('change'));
      }, n + 1);
      const videne = await s.eval((pocet) => Array.from({ length: pocet }, (_, x) => {
        window.prvky.krok(x);
        const soucasne = document.querySelectorAll('#kod-text [aria-current="step"]');
        const box = document.getElementById('kod-text').getBoundingClientRect();
        const r = soucasne.length ? soucasne[0].getBoundingClientRect() : null;
        return { pocet: soucasne.length, radek: soucasne.length ? Number(soucasne[0].dataset.radek) : null,
          text: soucasne.length ? soucasne[0].textContent : null, proc: document.getElementById('proc').textContent,
          videt: Boolean(r) && r.top >= box.top && r.bottom <= box.bottom };
      }), cekane.length);
      videne.forEach((v, x) => {
        const jak = program + klice + ', ' + otazka.trim() + ', step ' + x;
        assert.deepEqual([v.pocet, v.radek, v.text], [1, cekane[x], radky[od + cekane[x]]], jak + ': the line of its call');
        assert.ok(v.proc.length > 20, jak + ': why');
        assert.ok(v.videt, jak + ': the line in view in the code\'s box');
      });
    }
    const cesky = await text(s, 'proc');
    const kod = () => s.eval(() => [...document.querySelectorAll('#kod-text .radek')].map((e) => e.textContent));
    const kodCesky = await kod();
    await s.eval(() => {
      const j = document.getElementById('jazyk');
      j.value = 'en';
      j.dispatchEvent(new Event('change'));
    });
    assert.notEqual(await text(s, 'proc'), cesky, 'why, in English');
    // (The code in English is the header's own; in Czech only its comments differ.)
    const kodAnglicky = await kod();
    assert.deepEqual(kodAnglicky, radky.slice(od, od + kodAnglicky.length), 'the code in English as the header has it');
    const jine = kodCesky.flatMap((r, i) => (r === kodAnglicky[i] ? [] : [i]));
    assert.ok(jine.length >= 7 && jine.every((i) => kodAnglicky[i].includes('//')
      && kodCesky[i].startsWith(kodAnglicky[i].slice(0, kodAnglicky[i].indexOf('//') + 3))), 'in Czech only the comments: ' + jine);
    assert.ok((await text(s, 'kod-hlaseni')).startsWith('Line '), 'the line and why, for a screen reader');
    await zavri(s);
  }
});

// What each reason claims, as data beside its words: at every step of an
// answer, the facts in #proc's data-fakta hold on the bars as they stand
// (those about the array before the step on the bars of the step before).
// The answer 6 of the example keys (k = 5) has a round whose scans meet,
// at its step 9: what stays is the range up to j, the key at j among it.
vsude('proc-fakta', async () => {
  const s = await otevri('?program=rozdel&klice=' + encodeURIComponent(PRIKLAD) + '&vstup=5%0A&krok=9');
  await s.cekej(() => window.prvky.krok() === 9 && document.getElementById('proc').dataset.fakta !== undefined);
  const veta = await text(s, 'proc');
  assert.match(veta, /^Hledání skončila na i = 6 a j = 6\. .*za j jsou jen klíče menší než odpověď/, veta);
  const kroky = await s.eval(() => {
    const r = [];
    for (let x = 0; x < window.prvky.kroky(); x++) {
      window.prvky.krok(x);
      r.push({ pole: [...document.querySelectorAll('#pole [data-pozice]')].map((e) => Number(e.dataset.klic)),
        fakta: JSON.parse(document.getElementById('proc').dataset.fakta), proc: document.getElementById('proc').textContent });
    }
    return r;
  });
  assert.equal(kroky.length, 15, 'the answer\'s steps, its array before and after');
  let faktu = 0;
  kroky.forEach((k, x) => {
    for (const f of k.fakta) {
      faktu += 1;
      assert.equal(plati(f, f.pred ? kroky[x - 1].pole : k.pole, 6), true, 'step ' + x + ': "' + k.proc + '" claims ' + JSON.stringify(f));
    }
  });
  assert.ok(faktu >= 30, faktu + ' facts');
  await zavri(s);
});

// From 1024 px the code and #proc stand beside the bars, and with the
// bars on the screen so are the lit line and the reason; narrower, or
// with keys too long for bars that narrow (20 of up to six characters),
// or in either half of the side-by-side mode, the code comes under the
// bars; on a phone its lines wrap.
vsude('kod-vedle', async () => {
  const priklad = 'klice=' + encodeURIComponent(PRIKLAD), dlouhe = 'pocet=20&seed=3';
  for (const [sirka, vyska, klice] of [[1280, 800, priklad], [1024, 768, priklad], [360, 740, priklad], [1280, 800, dlouhe]]) {
    const s = await otevri('?program=rozdel&' + klice + '&vstup=5%0A&krok=9', undefined, [sirka, vyska]);
    await s.cekej(() => window.prvky.krok() === 9 && document.querySelector('#kod-text [aria-current="step"]') !== null
      && window.innerWidth <= 1280);
    const r = await s.eval(() => {
      document.getElementById('pole').scrollIntoView({ block: 'start' });
      const m = (e) => {
        const { left, right, top, bottom } = e.getBoundingClientRect();
        return { left, right, top, bottom };
      };
      return { sirka: window.innerWidth, vyska: window.innerHeight, pole: m(document.getElementById('pole')),
        kod: m(document.getElementById('kod')), radek: m(document.querySelector('#kod-text [aria-current="step"]')),
        proc: m(document.getElementById('proc')),
        bokem: ((e) => e.scrollWidth - e.clientWidth)(document.getElementById('kod-text')) };
    });
    const kde = sirka + ' x ' + vyska + ', ' + klice + ' (' + r.sirka + ' wide inside): ' + JSON.stringify(r);
    assert.equal(r.sirka >= 1024, sirka >= 1024, 'the window as wide as asked: ' + kde);
    if (sirka < 640) assert.ok(r.bokem <= 1, 'a phone reads the code without scrolling sideways: ' + kde);
    if (sirka >= 1024 && klice === priklad) {
      assert.ok(r.kod.left >= r.pole.right && r.kod.top < r.pole.bottom, 'the code beside the bars: ' + kde);
      for (const e of [r.pole, r.radek, r.proc]) assert.ok(e.top > -1 && e.bottom < r.vyska + 1, 'all on the screen: ' + kde);
    } else {
      assert.ok(r.kod.top >= r.pole.bottom, 'the code under the bars: ' + kde);
    }
    await zavri(s);
  }
  // (Both methods side by side: each panel half as wide, its code under its bars.)
  const s = await otevri('?rezim=srovnani&pivot=k&vstup=7%0A', undefined, [1280, 800]);
  await s.cekej(() => ['rozdel', 'poradi'].every((n) => document.querySelector('#kod-text-' + n + ' [aria-current="step"]') !== null));
  const r = await s.eval(() => ['rozdel', 'poradi'].map((n) => [document.getElementById('pole-' + n), document.getElementById('kod-' + n)]
    .map((e) => e.getBoundingClientRect())).map(([p, k]) => k.top >= p.bottom));
  assert.deepEqual(r, [true, true], 'side by side: the code under the bars of each');
  await zavri(s);
});

// On a phone the exercise's bars keep one width at every move, their row
// scrolled so that what the move is about is in view (the range's first
// bar at an exchange, both scans at a round's end, the key weighed at a
// verdict), and a line above them says on which side more bars are.
chromium('cviceni-telefon', async () => {
  for (const program of ['rozdel', 'poradi']) {
    const s = await b.stranka();
    await s.p.setViewport({ width: 360, height: 740, hasTouch: true, isMobile: true });
    await s.goto(sluzba.adresa + '/?rezim=cviceni&pivot=k&program=' + program + '&klice=' + encodeURIComponent(PRIKLAD) + '&vstup=7%0A');
    await s.cekej(() => window.prvky && window.prvky.pripraveno() && !document.getElementById('ukaz-krok').disabled);
    const sirky = new Set();
    let tahu = 0;
    const pohled = () => s.eval(() => {
      const pole = document.getElementById('pole');
      const bary = [...pole.children];
      const v = (e) => e.offsetLeft >= pole.scrollLeft - 1 && e.offsetLeft + e.offsetWidth <= pole.scrollLeft + pole.clientWidth + 1;
      const videt = (e) => !e.hidden && e.checkVisibility();
      const druh = videt(document.getElementById('tlacitka-kola')) ? 'konec_kola'
        : videt(document.getElementById('tlacitka-verdiktu')) ? 'verdikt' : 'vymena';
      const cue = document.getElementById('posun-pole');
      return { druh, sirky: bary.map((e) => e.offsetWidth), preteka: pole.scrollWidth > pole.clientWidth + 1,
        strany: [bary.some((e) => e.offsetLeft < pole.scrollLeft - 1) && 'vlevo', bary.some((e) => !v(e) && e.offsetLeft > pole.scrollLeft) && 'vpravo']
          .filter(Boolean).join(' '),
        cue: cue.checkVisibility() ? cue.dataset.strany : '', cueText: cue.textContent,
        potreba: (druh === 'konec_kola' ? bary.filter((e) => e.querySelector('.skeny').textContent.trim() !== '')
          : druh === 'verdikt' ? bary.filter((e) => e.hasAttribute('data-kandidat')) : bary.filter((e) => !e.hasAttribute('data-mimo')).slice(0, 1))
          .map((e) => [e.dataset.pozice, v(e)]) };
    });
    for (;;) {
      if (await ptaSe(s)) await prvniDuvod(s);
      if (await s.eval(() => document.getElementById('ukaz-krok').disabled)) break;
      const r = await pohled();
      const jak = program + ', move ' + tahu + ' (' + r.druh + '): ' + JSON.stringify(r);
      for (const x of r.sirky) sirky.add(x);
      assert.ok(r.preteka, jak + ': ten 44 px bars are wider than a phone');
      assert.ok(r.potreba.length > 0 && r.potreba.every(([, v]) => v), jak + ': what the move is about in view');
      assert.equal(r.cue, r.strany, jak + ': the line says where more bars are');
      tahu++;
      await s.klik('#ukaz-krok');
    }
    assert.ok(tahu >= 3, program + ': moves');
    assert.deepEqual([...sirky], [44], program + ': one width at every move');
    // (Swiped to the end by hand: the line follows.)
    await s.eval(() => { const p = document.getElementById('pole'); p.scrollLeft = p.scrollWidth; });
    await s.cekej(() => document.getElementById('posun-pole').dataset.strany === 'vlevo');
    await s.zavri();
  }
});
