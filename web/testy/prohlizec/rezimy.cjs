// The lesson modes (predict first, both methods side by side, the
// projector) in Czech and English.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const {
  prohlizec, meze, VYZVA, SMAZANI, PRIKLAD, ZACATEK, vsude, chromium, sluzba, b, otevri, zavri,
  naLinuxu, spust, cekej, konec, vystup, snimek, vlozTerminalem, poslednikroky, axe, PRES_STITKY,
  text, odpovediVeVystupu
} = require('./spolecne.cjs');

const vysledek = (s, id) => s.eval((i) => document.getElementById(i).dataset.vysledek, id);
const tipCeka = (s) => s.cekej(() => !document.getElementById('tip').disabled);
// What a panel's terminal shows and what its bars mark, in one look.
// (kroky() first: it draws what waits for a frame.)
const pohled = (s, nazev) => s.eval(async (n) => ({
  kroky: window.prvky.kroky(n),
  obrazovka: await window.prvky.obrazovka(n),
  vystup: window.prvky.vystup(n),
  odpoved: Array.from(document.querySelectorAll('.pole [data-odpoved]'), (e) => e.dataset.klic),
}), nazev);
// (The comparisons of each answer that has its counts line.)
const porovnaniVeVystupu = (v) => odpovediVeVystupu(v).map((o) => o.porovnani).filter((c) => c !== null);

// Predict first, from a link that sets the exercise: each answer is held
// back (nothing of it in the terminal, the bars or the player) until a
// prediction is in, then graded against the answer printed; at the end of
// the link's questions, the score.
// Many answers held at once, each let out by its prediction: one more
// answer shown each time, never more, and at the end the whole output as
// on Linux. (What is held outgrows the gate's first buffer many times;
// then, with a few answers always held, more come in behind those let
// out, until the buffer is filled and what was let out makes room.)
chromium('hadani-mnoho', async () => {
  const otazky = (od, n) => Array.from({ length: n }, (_, i) => String((od + i) % 12) + '\n').join('');
  const s = await otevri('?rezim=hadani&program=poradi&klice=' + encodeURIComponent(PRIKLAD));
  await spust(s, 'poradi', PRIKLAD);
  // Predictions of "no such key", each once the last is graded; how many
  // answers were shown before each.
  const predpovez = (od, n) => s.eval(async (od, n) => {
    const videno = [];
    for (let i = 0; i < n; i++) {
      while (document.getElementById('tip').disabled) await new Promise((h) => setTimeout(h, 0));
      videno.push(window.prvky.vystup().split(' hledam ').length - 1 - od - i);
      document.getElementById('tip-neexistuje').click();
    }
    return videno;
  }, od, n);
  let vstup = '';
  let predpovezeno = 0;
  // `n` more questions pasted; once all are answered (and held), `kolik`
  // more predictions.
  const kolo = async (n, kolik) => {
    const v = otazky(vstup.split('\n').length - 1, n);
    vstup += v;
    await s.eval((x) => window.prvky.vloz(x), v);
    await s.cekej((m) => window.prvky.ceka() && window.prvky.zadano().split('\n').length - 1 === m, 2 * meze.cekani, vstup.split('\n').length - 1);
    assert.deepEqual(await predpovez(predpovezeno, kolik), Array(kolik).fill(0),
      'before each of predictions ' + (predpovezeno + 1) + ' to ' + (predpovezeno + kolik) + ', only the answers predicted shown');
    predpovezeno += kolik;
  };
  await kolo(150, 145);
  for (let i = 0; i < 10; i++) await kolo(20, 20);
  await kolo(0, 5);
  await s.cekej(() => window.prvky.vystup().split(' hledam ').length - 1 === 350);
  assert.equal(await text(s, 'skore'), '59 z 350', 'no such key for k = 0 and 11 only');
  assert.equal((await vystup(s)).slice(SMAZANI.length), naLinuxu('poradi', PRIKLAD, vstup, ['--kroky']).vystup.replace(/\n$/, ''),
    'everything shown, as on Linux');
  await zavri(s);
});

chromium('hadani', async () => {
  const vstup = '3\n11\n7\n2\n';
  const s = await otevri('?rezim=hadani&program=poradi&klice=' + encodeURIComponent(PRIKLAD)
    + '&vstup=' + encodeURIComponent(vstup));
  const otazky = [
    { k: 3, tip: '5', jak: 'spatne', veta: /3\. největší klíč je 8\. Tvůj klíč 5 je menší\./, skore: '0 z 1' },
    { k: 11, tip: null, jak: 'spravne', veta: /^Správně: takový klíč neexistuje: k = 11 není mezi 1 a 10\.$/, skore: '1 z 2' },
    { k: 7, tip: '4', jak: 'spravne', veta: /^Správně: 7\. největší klíč je 4\.$/, skore: '2 z 3' },
    { k: 2, tip: '10', jak: 'spatne', veta: /^Špatně: 2\. největší klíč je 9\. Tvůj klíč 10 je větší\.$/, skore: '2 z 4' },
  ];
  let pred = ZACATEK + VYZVA;
  for (const o of otazky) {
    await tipCeka(s);
    await snimek(s);
    const drzeno = await pohled(s);
    assert.ok(!drzeno.obrazovka.includes('hledam ' + o.k + ' '), 'k = ' + o.k + ': the answer is held back:\n' + drzeno.obrazovka);
    assert.equal(drzeno.vystup, pred, 'k = ' + o.k + ': nothing more shown than before it');
    assert.match(await text(s, 'vyzva-tipu'), new RegExp('k = ' + o.k + ':'), 'the question asked');
    if (o.k === 3) {
      assert.deepEqual([drzeno.odpoved, drzeno.kroky, await s.eval(() => document.getElementById('prehravac').hidden)],
        [[], 0, true], 'nothing of it in the bars or the player');
      // not a key: said, and still waiting
      await s.eval(() => { document.getElementById('tip').value = 'osm'; });
      await s.klik('#odeslat-tip');
      assert.match(await text(s, 'hodnoceni'), /celé číslo/);
      assert.equal(await s.eval(() => document.getElementById('tip').disabled), false);
    }
    if (o.tip === null) {
      await s.klik('#tip-neexistuje');
    } else {
      await s.eval(() => { document.getElementById('tip').value = ''; });
      await s.p.focus('#tip');
      await s.napis(o.tip + '\n');
    }
    assert.equal(await vysledek(s, 'hodnoceni'), o.jak, 'k = ' + o.k + ': graded');
    assert.match(await text(s, 'hodnoceni'), o.veta);
    assert.equal(await text(s, 'skore'), o.skore, 'the score');
    await s.cekej((k) => window.prvky.vystup().includes('hledam ' + k + ' '), undefined, o.k);
    pred = await vystup(s);
  }
  await s.cekej(() => document.getElementById('konec-cviceni').textContent !== '');
  assert.equal(await text(s, 'konec-cviceni'), 'Konec cvičení: 2 z 4 správně.');
  const konecny = await pohled(s);
  assert.deepEqual(konecny.odpoved, ['9'], 'the last answer in the bars');
  // (Linux meets the end of its input there, and says so with a line end.)
  assert.equal(konecny.vystup.slice(SMAZANI.length) + '\n', naLinuxu('poradi', PRIKLAD, vstup, ['--kroky']).vystup,
    'everything shown at the end, as on Linux');
  // the link round trip keeps the mode and the questions
  await s.klik('#odkaz');
  const adresa = await s.eval(() => document.getElementById('odkaz-text').value);
  assert.match(adresa, /rezim=hadani/);
  const t = await b.stranka();
  await t.goto(adresa);
  await t.cekej(() => window.prvky && window.prvky.pripraveno() && !document.getElementById('tip').disabled);
  assert.match(await text(t, 'vyzva-tipu'), /k = 3:/, 'the copied link asks the same questions');
  await t.zavri();
  await zavri(s);
});

// The question field beside the bars: lines sent from it, by Enter or by
// the button, are the lines typed into the terminal: the same screen, echo
// and all, the same bytes as on Linux, Enter reaching nothing else.
vsude('otazka-pole', async () => {
  const radky = [' 3', '7 1', '-1'];
  const pohledy = [];
  for (const poli of [true, false]) {
    const s = await otevri();
    await spust(s, 'rozdel', PRIKLAD);
    for (const [x, radek] of radky.entries()) {
      await cekej(s);
      if (poli) {
        await s.klik('#otazka-k');
        await s.napis(radek);
        if (x === 1) await s.klik('#zeptat-se');
        else await s.napis('\n');
      } else {
        await s.napis(radek + '\n');
      }
    }
    const web = await konec(s);
    assert.equal(web.vystup.slice(SMAZANI.length), naLinuxu('rozdel', PRIKLAD, radky.join('\n') + '\n', ['--kroky']).vystup,
      (poli ? 'the field' : 'typed') + ': as on Linux');
    pohledy.push(await s.eval(() => window.prvky.obrazovka()));
    if (poli) {
      assert.deepEqual(await s.eval(() => [document.getElementById('otazka-k').value, document.getElementById('zeptat-se').disabled]),
        ['', true], 'the field emptied, and no question without a run');
    }
    await zavri(s);
  }
  assert.match(pohledy[1], /ukonceni\): 3\n hledam 3 /, 'the typed line echoed after its prompt');
  assert.equal(pohledy[0], pohledy[1], 'the same screen from the field as typed');
});

// The answer's step lines beside the player, as the program printed them:
// the one shown marked and in view, a click going to its step, and at a
// phone's width no line broken inside a word.
chromium('seznam-kroku', async () => {
  const s = await b.stranka();
  await s.p.setViewport({ width: 320, height: 640, hasTouch: true, isMobile: true });
  await s.goto(sluzba.adresa + '/?program=rozdel&pivot=k&vstup=' + encodeURIComponent('3\n7\n'));
  await s.cekej(() => window.prvky && window.prvky.pripraveno() && window.prvky.ceka() && window.prvky.kroky() > 0);
  const linux = naLinuxu('rozdel', PRIKLAD, '3\n7\n', ['--kroky']).vystup;
  const { kroky } = poslednikroky(linux);
  const r = await s.eval(() => Array.from(document.querySelectorAll('#seznam-kroku li'), (li) => li.textContent));
  assert.deepEqual(r.slice(1), kroky, 'a line a step, as printed');
  assert.equal(r[0], '(pole před otázkou)');
  // (krok() first: it brings into view what waits for a frame to be.)
  const stav = () => s.eval(() => {
    const krok = window.prvky.krok();
    const li = document.querySelectorAll('#seznam-kroku li[aria-current="step"]');
    const box = document.getElementById('seznam-kroku').getBoundingClientRect();
    const x = li.length === 1 ? li[0].getBoundingClientRect() : null;
    return { pocet: li.length, index: li.length ? Array.from(li[0].parentElement.children).indexOf(li[0]) : -1, krok,
      videt: Boolean(x) && x.top >= box.top - 1 && x.bottom <= box.bottom + 1 };
  });
  assert.deepEqual(await stav(), { pocet: 1, index: kroky.length, krok: kroky.length, videt: true }, 'the last step shown and marked');
  await s.klik('#seznam-kroku li:nth-child(4) button');
  assert.deepEqual(await stav(), { pocet: 1, index: 3, krok: 3, videt: true }, 'a click goes to its step');
  await s.klik('#krok-vpred');
  assert.deepEqual((await stav()).index, 4, 'the player moves the mark');
  const zlomena = await s.eval(() => Array.from(document.querySelectorAll('#seznam-kroku button')).flatMap((t) => {
    const text = t.firstChild;
    if (!text) return [];
    const r = [];
    for (const m of text.textContent.matchAll(/\S+/g)) {
      const rozsah = document.createRange();
      rozsah.setStart(text, m.index);
      rozsah.setEnd(text, m.index + m[0].length);
      if (new Set(Array.from(rozsah.getClientRects(), (x) => Math.round(x.top))).size > 1) r.push(m[0]);
    }
    return r;
  }));
  assert.deepEqual(zlomena, [], 'no word broken at 320 px');
  await s.zavri();
});

// On a phone every control is a 44 px target at least, in every mode, the
// exercise's bars among them, and the worst order's k.
vsude('dotykove-cile', async () => {
  for (const dotaz of ['?vstup=3%0A', '?rezim=hadani&vstup=3%0A', '?rezim=cviceni&vstup=3%0A', '?rezim=srovnani&vstup=3%0A', '?rezim=rust',
    '?tvar=nejhorsi&pocet=20&k=7&vstup=7%0A']) {
    const s = await b.stranka();
    await s.okno(320, 700);
    await s.goto(sluzba.adresa + '/' + dotaz);
    await s.cekej(() => window.prvky && window.prvky.pripraveno());
    await s.cekej(() => document.getElementById('rezim').value === 'rust' || window.prvky.ceka() || window.prvky.ceka('rozdel')
      || !document.getElementById('tip').disabled || !document.getElementById('ukaz-krok').disabled);
    await snimek(s);
    // (320 px where the engine's window goes so narrow; MiniBrowser's stops
    // near 450, still a phone's layout, below 40rem.)
    const sirka = await s.eval(() => window.innerWidth);
    assert.ok(sirka < 640, dotaz + ': a phone\'s width (' + sirka + ')');
    const male = await s.eval(() => Array.from(document.querySelectorAll('button, select, input, textarea, [role=button]'))
      .filter((e) => e.getClientRects().length > 0 && !e.closest('.terminal') && getComputedStyle(e).visibility !== 'hidden')
      .map((e) => { const r = e.getBoundingClientRect(); return [e.id || e.className, Math.round(r.width), Math.round(r.height)]; })
      .filter(([, w, h]) => w < 44 || h < 44));
    assert.deepEqual(male, [], dotaz + ': every control 44 × 44 px at least');
    const r = await s.eval(() => ({ sirka: document.documentElement.scrollWidth, okno: window.innerWidth }));
    assert.ok(r.sirka <= r.okno, dotaz + ': no horizontal scrolling');
    // (The editor's keys the worst order's link made, kept in the browser,
    // would be the next page's, which opens as this one does.)
    await s.eval(() => localStorage.clear());
    await s.zavri();
  }
});

// How each method works, folded until asked for, in the words the step
// lines use, in both languages.
chromium('o-metode', async () => {
  const s = await otevri();
  const obsah = () => s.eval(() => {
    const d = document.getElementById('o-metode');
    return { otevreno: d.open, text: d.textContent, videt: d.querySelector('p').checkVisibility() };
  });
  assert.deepEqual([(await obsah()).otevreno, (await obsah()).videt], [false, false], 'folded at first');
  await s.klik('#o-metode summary');
  assert.deepEqual([(await obsah()).otevreno, (await obsah()).videt], [true, true], 'opened by its summary');
  const cesky = (await obsah()).text;
  await s.eval(() => {
    const j = document.getElementById('jazyk');
    j.value = 'en';
    j.dispatchEvent(new Event('change'));
  });
  const anglicky = (await obsah()).text;
  assert.notEqual(anglicky, cesky);
  for (const text of [cesky, anglicky]) {
    for (const slovo of ['usek', 'pivot', 'vymena', 'konec kola', 'dal vpravo', 'dal vlevo', 'nalezeno', 'znovu', 'pozice', 'vetsich',
      'to je on', 'hledany je mensi', 'hledany je vetsi', 'okno', 'mimo okno']) {
      assert.ok(text.includes(slovo), 'the step lines\' word ' + slovo);
    }
  }
  await zavri(s);
});

// The projector view: at 1280 × 720 the bars fill 60 % of the screen, the
// step's sentence is large, the terminal waits behind its button, the
// player's keys work, nothing for axe-core; the link keeps the view; the
// questions are listed without their answers there, with them again after.
chromium('promitani', async () => {
  const s = await b.stranka();
  await s.okno(1280, 720);
  await s.goto(sluzba.adresa + '/?promitani=1&pivot=k&vstup=' + encodeURIComponent('7\n'));
  await s.cekej(() => window.prvky && window.prvky.pripraveno() && window.prvky.ceka() && window.prvky.kroky() > 0);
  await snimek(s);
  const r = await s.eval(() => {
    const pole = document.getElementById('pole').getBoundingClientRect();
    const kod = document.getElementById('kod').getBoundingClientRect();
    const popis = document.getElementById('popis-kroku');
    const na = (e) => { const r = e.getBoundingClientRect(); return e.checkVisibility() && r.top >= 0 && r.bottom <= innerHeight; };
    return {
      trida: document.body.classList.contains('promitani'), stisknuto: document.getElementById('promitani').getAttribute('aria-pressed'),
      podil: pole.width * pole.height / (innerWidth * innerHeight), sKodem: (pole.width + kod.width) * pole.height / (innerWidth * innerHeight),
      vedle: kod.left >= pole.right && kod.top < pole.bottom,
      kod: [na(document.querySelector('#kod-text [aria-current="step"]')), na(document.getElementById('proc')),
        parseFloat(getComputedStyle(document.getElementById('kod-text')).fontSize), parseFloat(getComputedStyle(document.getElementById('proc')).fontSize)],
      pismo: parseFloat(getComputedStyle(popis).fontSize), popisNaObrazovce: popis.getBoundingClientRect().bottom <= innerHeight,
      terminal: document.getElementById('terminal').checkVisibility(),
    };
  });
  assert.deepEqual([r.trida, r.stisknuto, r.terminal, r.popisNaObrazovce], [true, 'true', false, true], 'the view, its button pressed, the terminal behind its button, the step on the screen');
  // (The bars, and beside them the code and why, for the back of a room.)
  assert.ok(r.podil >= 0.33 && r.sKodem >= 0.55, 'the bars fill ' + (100 * r.podil).toFixed(0) + ' % of the screen, with the code '
    + (100 * r.sKodem).toFixed(0) + ' %');
  assert.ok(r.vedle, 'the code beside the bars');
  assert.ok(r.kod[0] && r.kod[1] && r.kod[2] >= 16 && r.kod[3] >= 16, 'the lit line and why on the screen, 16 px at least: ' + r.kod);
  assert.ok(r.pismo >= 24, 'the step\'s sentence at ' + r.pismo + ' px');
  assert.deepEqual(await s.eval(PRES_STITKY), [], 'the labels large, the badges over none');
  assert.deepEqual(await axe(s), [], 'axe-core');
  const krok = await s.eval(() => window.prvky.krok());
  await s.p.focus('#krok-zpet');
  await s.klavesa('ArrowLeft');
  assert.equal(await s.eval(() => window.prvky.krok()), krok - 1, 'the player\'s keys');
  await s.klik('#ukazat-terminal');
  assert.equal(await s.eval(() => document.getElementById('terminal').checkVisibility()), true, 'the terminal, when asked for');
  await s.klik('#odkaz');
  assert.match(await s.eval(() => document.getElementById('odkaz-text').value), /[?&]promitani=1(&|$)/, 'the link keeps the view');
  const otazky = () => s.eval(() => Array.from(document.getElementById('otazky').options, (x) => x.textContent));
  assert.deepEqual(await otazky(), ['1. k = 7'], 'the question listed without its answer');
  await s.klik('#promitani');
  assert.deepEqual(await s.eval(() => [document.body.classList.contains('promitani'), document.getElementById('klice').checkVisibility()]),
    [false, true], 'and the page again');
  assert.deepEqual(await otazky(), ['1. k = 7: 4'], 'with its answer');
  await s.zavri();
});

// A prepared lesson at the projector starts as anywhere: Spustit is there,
// in the top row, overlapping none of its controls and cut off by no edge,
// at a small projector's, a laptop's and a wall's size; the run it starts
// takes the class's question.
vsude('promitani-spustit', async () => {
  for (const [sirka, vyska] of [[1024, 768], [1280, 800], [1920, 1080]]) {
    const s = await otevri('?rezim=cviceni&program=rozdel&promitani=1&klice=' + encodeURIComponent(PRIKLAD), undefined, [sirka, vyska]);
    const kde = sirka + ' x ' + vyska;
    const r = await s.eval(() => {
      const m = (e) => {
        const { left, right, top, bottom } = e.getBoundingClientRect();
        return { id: e.id, left, right, top, bottom };
      };
      return { vyska: window.innerHeight, sirka: window.innerWidth, beh: window.prvky.beh(),
        prvky: ['spustit', 'promitani', 'odkaz', 'jazyk', 'ukazat-terminal'].map((id) => document.getElementById(id))
          .filter((e) => e.checkVisibility()).map(m) };
    });
    assert.deepEqual(r.prvky.map((x) => x.id), ['spustit', 'promitani', 'odkaz', 'jazyk', 'ukazat-terminal'], kde + ': the controls shown');
    for (const [x, a] of r.prvky.entries()) {
      assert.ok(a.left >= 0 && a.top >= 0 && a.right <= r.sirka + 1 && a.bottom <= r.vyska + 1, kde + ': ' + a.id + ' on the screen (' + r.sirka + ' x ' + r.vyska + ' inside): ' + JSON.stringify(a));
      for (const c of r.prvky.slice(x + 1)) {
        assert.ok(!(a.left < c.right && c.left < a.right && a.top < c.bottom && c.top < a.bottom), kde + ': ' + a.id + ' over ' + c.id);
      }
    }
    await s.klik('#spustit');
    await s.cekej((n) => window.prvky.beh() === n + 1 && window.prvky.ceka(), undefined, r.beh);
    await s.klik('#ukazat-terminal');
    await s.eval(() => window.prvky.vloz('7\n'));
    await s.cekej(() => !document.getElementById('ukaz-krok').disabled);
    // (The exercise under way: its bars, and beside them the lit line, in
    // the code's box once it has scrolled there, and why, on the screen.)
    await s.cekej(() => {
      const r = document.querySelector('#kod-text [aria-current="step"]').getBoundingClientRect();
      const box = document.getElementById('kod-text').getBoundingClientRect();
      return r.top >= box.top - 1 && r.bottom <= box.bottom + 1;
    });
    const v = await s.eval(() => {
      const na = (e) => { const r = e.getBoundingClientRect(); return e.checkVisibility() && r.top >= 0 && r.bottom <= innerHeight + 1; };
      const pole = document.getElementById('pole').getBoundingClientRect(), kod = document.getElementById('kod').getBoundingClientRect();
      return [na(document.getElementById('pole')), na(document.querySelector('#kod-text [aria-current="step"]')), na(document.getElementById('proc')),
        kod.left >= pole.right];
    });
    assert.deepEqual(v, [true, true, true, true], kde + ': the bars, the lit line and why, beside the bars, on the screen');
    await zavri(s);
  }
});

// The chart of both methods: at a phone's, a laptop's and a wall's width
// its text is 12 px at least, both axes are labelled in the page's
// language, and the legend covers no point.
chromium('graf', async () => {
  for (const sirka of [320, 768, 1280]) {
    const s = await b.stranka();
    await s.okno(sirka, 800);
    await s.goto(sluzba.adresa + '/?rezim=srovnani&vstup=' + encodeURIComponent('1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n'));
    await s.cekej(() => window.prvky && window.prvky.pripraveno() && document.querySelectorAll('#graf [data-porovnani]').length === 20);
    await snimek(s);
    const r = await s.eval(() => {
      const graf = document.getElementById('graf');
      const meritko = graf.getBoundingClientRect().width / graf.viewBox.baseVal.width;
      const prekryv = (a, c) => a.left < c.right && c.left < a.right && a.top < c.bottom && c.top < a.bottom;
      const body = Array.from(graf.querySelectorAll('[data-porovnani]'), (e) => e.getBoundingClientRect());
      return {
        pismo: Math.min(...Array.from(graf.querySelectorAll('text'), (e) => parseFloat(getComputedStyle(e).fontSize) * meritko)),
        osy: ['.osa-x', '.osa-y'].map((c) => (graf.querySelector(c) || {}).textContent),
        kryje: Array.from(graf.querySelectorAll('.legenda > *'), (e) => e.getBoundingClientRect()).filter((l) => body.some((x) => prekryv(l, x))).length,
      };
    });
    assert.ok(r.pismo >= 11.9, sirka + ' px: the chart\'s text at ' + r.pismo.toFixed(1) + ' px');
    assert.deepEqual(r.osy, ['otázka (nanejvýš posledních 40)', 'porovnání klíčů'], sirka + ' px: both axes labelled');
    assert.equal(r.kryje, 0, sirka + ' px: the legend covers no point');
    await s.eval(() => {
      const j = document.getElementById('jazyk');
      j.value = 'en';
      j.dispatchEvent(new Event('change'));
    });
    assert.deepEqual(await s.eval(() => ['.osa-x', '.osa-y'].map((c) => document.querySelector('#graf ' + c).textContent)),
      ['question (the last 40 at most)', 'key comparisons'], sirka + ' px: in English');
    await s.zavri();
  }
});

// Both methods on a phone: the two bar rows one right under the other, then
// the two players, the terminals after them; side by side on a wide screen.
chromium('srovnani-uzke', async () => {
  for (const sirka of [320, 1280]) {
    const s = await b.stranka();
    await s.okno(sirka, 700);
    await s.goto(sluzba.adresa + '/?rezim=srovnani&vstup=' + encodeURIComponent('3\n'));
    await s.cekej(() => window.prvky && window.prvky.pripraveno() && window.prvky.kroky('rozdel') > 0 && window.prvky.kroky('poradi') > 0);
    await snimek(s);
    const r = await s.eval(() => Object.fromEntries(['pole-rozdel', 'pole-poradi', 'prehravac-rozdel', 'prehravac-poradi', 'terminal-rozdel']
      .map((id) => {
        const { top, bottom } = document.getElementById(id).getBoundingClientRect();
        return [id, { top, bottom }];
      })));
    if (sirka === 320) {
      assert.ok(r['pole-poradi'].top - r['pole-rozdel'].bottom < 120, 'the bar rows together: '
        + Math.round(r['pole-poradi'].top - r['pole-rozdel'].bottom) + ' px between them');
      assert.ok(r['pole-poradi'].bottom < r['prehravac-rozdel'].top && r['prehravac-rozdel'].bottom <= r['prehravac-poradi'].top
        && r['prehravac-poradi'].bottom < r['terminal-rozdel'].top, 'then both players, then the terminals');
    } else {
      assert.equal(Math.round(r['pole-poradi'].top), Math.round(r['pole-rozdel'].top), 'side by side');
    }
    await s.zavri();
  }
});

// A new run starts on an empty terminal, scrollback and log included, even
// while the terminal is still drawing a long earlier run (the new run at
// four moments of the old one's answers to a large paste), and even when
// xterm.js has been handed the old run's output and has not parsed it yet
// (200 keys with their steps, 200 questions pasted, and Spustit clicked
// the moment xterm.js takes a write of their answers).
vsude('novy-beh-prazdny', async () => {
  const p = await otevri('?pocet=200&seed=5');
  const otazky = Array.from({ length: 200 }, (_, i) => String(i + 1) + '\n').join('');
  for (const kolikata of [1, 2, 3]) {
    const jak = 'Spustit at write ' + kolikata + ' of the answers';
    await p.klik('#spustit');
    await cekej(p);
    const n = await p.eval(() => window.prvky.beh());
    await p.eval((t, kolikata) => {
      const zapis = Terminal.prototype.write;
      let zbyva = kolikata;
      Terminal.prototype.write = function (data, ...dal) {
        const r = zapis.call(this, data, ...dal);
        if (typeof data !== 'string' && new TextDecoder().decode(data).includes('hledam') && --zbyva === 0) {
          Terminal.prototype.write = zapis;
          queueMicrotask(() => document.getElementById('spustit').click());
        }
        return r;
      };
      window.prvky.vloz(t);
    }, otazky, kolikata);
    await p.cekej((n) => window.prvky.beh() > n && window.prvky.ceka(), undefined, n);
    const v = await p.eval(() => window.prvky.obrazovka());
    assert.ok(!v.includes('hledam') && v.split('pocet prvku: 200').length === 2 && v.endsWith(VYZVA.trim()),
      jak + ': the new run alone on the screen, scrollback included:\n' + v.slice(0, 3000));
    await p.cekej(() => document.getElementById('prepis').textContent.includes('pocet prvku: 200'));
    const prepis = await p.eval(() => document.getElementById('prepis').textContent);
    assert.ok(!prepis.includes('hledam'), jak + ': the log: nothing of the run before');
  }
  await zavri(p);
  const s = await otevri();
  for (const cas of [200, 500, 900, 1400]) {
    await spust(s, 'poradi', '1 2 3 4 5 6 7 8 9 99\n', false);
    await vlozTerminalem(s, '0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n'.repeat(4000));
    await new Promise((h) => setTimeout(h, cas));
    await spust(s, 'rozdel', PRIKLAD, false);
    await cekej(s);
    await s.cekej(() => window.prvky.ceka());
    const r = await s.eval(async () => ({ obrazovka: await window.prvky.obrazovka(),
      prepis: await new Promise((h) => setTimeout(() => h(document.getElementById('prepis').textContent), 400)) }));
    const cekam = ZACATEK.slice(SMAZANI.length) + VYZVA;
    assert.equal(r.obrazovka, cekam.replace(/\n$/, '').replace(/^\n/, ''), cas + ' ms: the whole buffer, scrollback included: the new run alone');
    assert.ok(!r.prepis.includes('hledam') && !r.prepis.includes('99'), cas + ' ms: the log: nothing of the run before');
  }
  await zavri(s);
});

// The page measures the printable characters' widths for xterm.js
// together, those on the screen as it draws and the rest once it is idle:
// a terminal so measured draws every row as one that measures each
// character itself draws it, to the byte of its HTML, at each font size.
vsude('sirky-znaku', async () => {
  const s = await otevri();
  const r = await s.eval(async (texty) => {
    const misto = document.getElementById('terminal').parentNode;
    const nove = () => {
      const krabice = document.createElement('div');
      // (In view, where xterm.js draws.)
      krabice.style.cssText = 'position: fixed; top: 0; left: 0; width: 720px; z-index: 9';
      misto.appendChild(krabice);
      const term = new window.Terminal({ convertEol: true, cols: 80, rows: 24, fontSize: 15 });
      term.open(krabice);
      return { krabice, term };
    };
    const snimky = () => new Promise((h) => requestAnimationFrame(() => requestAnimationFrame(h)));
    const klid = () => new Promise((h) => (window.requestIdleCallback
      ? window.requestIdleCallback(() => setTimeout(h, 0), { timeout: 2000 }) : setTimeout(h, 200)));
    const vlastni = nove();
    const predmereny = nove();
    const uspech = window.stranka.predmeruj(predmereny.term);
    const html = [];
    for (const { krabice, term } of [vlastni, predmereny]) {
      const radky = [];
      // (The second text's characters, but for those in the first, are
      // measured while the page is idle, before it is drawn.)
      await new Promise((h) => term.write(texty[0], h));
      await snimky();
      await klid();
      await new Promise((h) => term.write(texty[1], h));
      // (A new size, as at a projector, has the widths measured anew.)
      for (const velikost of [15, 22]) {
        term.options.fontSize = velikost;
        await snimky();
        radky.push(krabice.querySelector('.xterm-rows').innerHTML);
      }
      html.push(radky);
      term.dispose();
      krabice.remove();
    }
    return { uspech, html };
  }, [ZACATEK.slice(SMAZANI.length) + VYZVA, '3\n hledam 3 nejvetsi prvek: 8\n  usek 0..9, pivot 9 (pozice 4)\n'
    + Array.from({ length: 95 }, (_, i) => String.fromCharCode(32 + i)).join('')
    + '\n\x1b[31merror\x1b[0m ^[ M-^[ \u00e9\u010d\n']);
  assert.equal(r.uspech, true, 'the widths are measured together (xterm.js is as the page expects)');
  assert.ok(r.html[0][0].includes('hledam') && r.html[0][1] !== r.html[0][0], 'the rows were drawn, at each size');
  for (const i of [0, 1]) {
    assert.equal(r.html[1][i], r.html[0][i], 'the rows as xterm.js draws them when it measures each character, size ' + i);
  }
  await zavri(s);
});

// Enter that sends a prediction or a listing stays there: the terminal,
// which has the focus next, gets no line of it, so the next k typed echoes
// right after the prompt (and the answer was held until the prediction).
vsude('hadani-enter', async () => {
  for (const [program, vypis] of [['rozdel', '10,9,8,1,3,2,7,4,6,5'], ['poradi', null]]) {
    const s = await otevri('?rezim=hadani&program=' + program + '&vstup=' + encodeURIComponent('3\n'));
    await tipCeka(s);
    await s.klik('#tip');
    await s.napis('8\n');
    if (vypis) {
      await s.cekej(() => !document.getElementById('radek-poradi').hidden);
      await s.napis(vypis + '\n');
    }
    await s.cekej(() => window.prvky.vystup().includes('hledam 3 nejvetsi prvek: 8'));
    await s.cekej(() => document.activeElement.classList.contains('xterm-helper-textarea'));
    await s.napis('7\n');
    await s.cekej(() => !document.getElementById('tip').disabled);
    const radky = (await s.eval(() => window.prvky.obrazovka())).split('\n');
    const vyzvy = radky.filter((r) => r.includes('Zadej k-ty nejvetsi prvek'));
    assert.equal(vyzvy[vyzvy.length - 1].trimEnd(), ' Zadej k-ty nejvetsi prvek (-1 pro ukonceni):7', program + ': 7 echoed after the prompt');
    await zavri(s);
  }
});

// The lesson modes in every engine: a prediction graded, and one line
// reaching both methods.
vsude('lekce', async () => {
  let s = await otevri('?rezim=hadani&program=poradi&vstup=' + encodeURIComponent('3\n'));
  await tipCeka(s);
  assert.ok(!(await s.eval(() => window.prvky.obrazovka())).includes('hledam 3 '), 'the answer held back');
  await s.klik('#tip');
  await s.napis('8\n');
  await s.cekej(() => document.getElementById('hodnoceni').dataset.vysledek === 'spravne');
  await s.cekej(() => window.prvky.vystup().includes('hledam 3 nejvetsi prvek: 8'));
  assert.equal(await text(s, 'skore'), '1 z 1');
  await zavri(s);
  s = await otevri('?rezim=srovnani&vstup=' + encodeURIComponent('7\n'));
  await s.cekej(() => document.getElementById('shoda').dataset.shoda === 'ano');
  for (const nazev of ['rozdel', 'poradi']) {
    assert.match(await s.eval((n) => window.prvky.vystup(n), nazev), /hledam 7 nejvetsi prvek: 4\n/, nazev + ' answered');
  }
  await zavri(s);
});

// rozdel's listing after the partition, predicted: a wrong position is
// marked in the bars; the question can be skipped.
chromium('hadani-vypis', async () => {
  const s = await otevri('?rezim=hadani&program=rozdel&klice=' + encodeURIComponent(PRIKLAD)
    + '&vstup=' + encodeURIComponent('3\n7\n'));
  const vypisy = naLinuxu('rozdel', PRIKLAD, '3\n7\n', ['--kroky']).vystup.split('\n').filter((r) => /^-?\d+(,-?\d+)+$/.test(r));
  const [, po3] = vypisy; // the opening listing, then one after each answer
  const vypisVidet = () => s.eval(() => document.getElementById('radek-poradi').getClientRects().length > 0);
  await tipCeka(s);
  assert.equal(await vypisVidet(), false, 'the listing is not asked for before the key');
  await s.p.focus('#tip');
  await s.napis('8\n');
  assert.equal(await vysledek(s, 'hodnoceni'), 'spravne');
  assert.equal(await vypisVidet(), true, 'the listing asked for');
  assert.ok(!(await pohled(s)).obrazovka.includes('hledam 3 '), 'still held back');
  // two positions planted wrong: 0 and 4 exchanged
  const spatny = po3.split(',');
  [spatny[0], spatny[4]] = [spatny[4], spatny[0]];
  await s.eval((v) => { document.getElementById('tip-poradi').value = v; }, spatny.join(', '));
  await s.klik('#odeslat-poradi');
  await s.cekej((v) => window.prvky.vystup().includes(v), undefined, po3);
  await snimek(s);
  assert.equal(await vysledek(s, 'hodnoceni-poradi'), 'spatne');
  assert.match(await text(s, 'hodnoceni-poradi'), /8 z 10 pozic/);
  // (kroky() draws what waits for a frame.)
  const ruzne = () => s.eval(() => window.prvky.kroky() && Array.from(document.querySelectorAll('#pole [data-ruzny]'),
    (e) => Number(e.dataset.pozice)));
  assert.deepEqual(await ruzne(), [0, 4], 'the differing positions marked');
  assert.deepEqual(await s.eval(() => Array.from(document.querySelectorAll('#rada-tipu .bunka'), (e) => [e.textContent, e.hasAttribute('data-ruzny')])),
    spatny.map((k, i) => [k + (i === 0 || i === 4 ? ' ≠' : ''), i === 0 || i === 4]), 'the learner\'s listing under the bars, the same two marked');
  // (Where the layout puts them: a bar may still be sliding into place.)
  const zarovnano = await s.eval(() => {
    const x = (e) => { let v = 0; for (let p = e; p; p = p.offsetParent) v += p.offsetLeft; return v; };
    const bary = Array.from(document.querySelectorAll('#pole .sloupec'), x);
    return Array.from(document.querySelectorAll('#rada-tipu .bunka'), (e, i) => e.offsetParent !== null && Math.abs(x(e) - bary[i]) < 2);
  });
  assert.ok(zarovnano.length === 10 && zarovnano.every(Boolean), 'each cell shown under its bar');
  assert.equal(await vypisVidet(), false, 'the listing no longer asked for');
  // the second question: key right, listing skipped
  await tipCeka(s);
  await s.p.focus('#tip');
  await s.napis('4\n');
  await s.klik('#preskocit-poradi');
  await s.cekej((v) => window.prvky.vystup().includes(v), undefined, vypisy[2]);
  await snimek(s);
  assert.deepEqual(await ruzne(), [], 'nothing marked when skipped');
  assert.equal(await s.eval(() => document.getElementById('rada-tipu').hidden), true, 'and no listing of the learner\'s');
  assert.equal(await vysledek(s, 'hodnoceni-poradi'), undefined);
  assert.equal(await text(s, 'skore'), '2 z 2');
  await zavri(s);
});

// Both methods on the same keys: one line typed reaches both runs, each
// answers as on Linux, and the chart and the counts are the step lines'.
chromium('srovnani', async () => {
  // The pivot's choice where a run has a pivot to choose: in a mode of
  // one program, only with rozdel; in the modes of both, whichever is chosen.
  for (const [dotaz, videt] of [['?program=poradi', false], ['?program=rozdel', true], ['?rezim=cviceni&program=poradi', false],
    ['?rezim=srovnani&program=poradi', true], ['?rezim=rust&program=poradi', true]]) {
    const p = await otevri(dotaz);
    assert.equal(await p.eval(() => !document.getElementById('volba-pivotu').hidden), videt, dotaz + ': the pivot offered');
    await zavri(p);
  }
  const s = await otevri('?rezim=srovnani&klice=' + encodeURIComponent(PRIKLAD));
  await s.klik('#spustit');
  await s.cekej(() => window.prvky.ceka('rozdel') && window.prvky.ceka('poradi'));
  const radky = ['3', '7', '1', '12', '3'];
  for (const r of radky) {
    await s.napis(r + '\n');
    await s.cekej(() => window.prvky.ceka('rozdel') && window.prvky.ceka('poradi'));
  }
  await s.napis('-1\n');
  await s.cekej(() => window.prvky.stav('rozdel') === 0 && window.prvky.stav('poradi') === 0);
  await snimek(s);
  const vstup = radky.map((r) => r + '\n').join('') + '-1\n';
  const vysledky = {};
  for (const nazev of ['rozdel', 'poradi']) {
    const web = await s.eval((n) => window.prvky.vystup(n), nazev);
    const linux = naLinuxu(nazev, PRIKLAD, vstup, ['--kroky']).vystup;
    assert.equal(web.slice(SMAZANI.length), linux, nazev + ': the same bytes as on Linux');
    const graf = await s.eval((n) => Array.from(document.querySelectorAll('#graf [data-program="' + n + '"] [data-porovnani]'),
      (e) => [Number(e.dataset.otazka), Number(e.dataset.porovnani)]), nazev);
    const pocty = porovnaniVeVystupu(linux);
    assert.equal(pocty.length, radky.length, nazev + ': every answer with its counts');
    assert.deepEqual(graf, pocty.map((c, i) => [i + 1, c]), nazev + ': the chart');
    vysledky[nazev] = { pocty, pocitadla: await text(s, 'pocitadla-' + nazev) };
  }
  assert.match(vysledky.rozdel.pocitadla, new RegExp('^Tato odpověď: ' + vysledky.rozdel.pocty[4] + ' porovnání, '));
  assert.match(vysledky.poradi.pocitadla, new RegExp('^Tato odpověď: ' + vysledky.poradi.pocty[4] + ' porovnání\\. '));
  assert.equal(await s.eval(() => document.getElementById('shoda').dataset.shoda), 'ano', 'the answers agree');
  assert.match(await text(s, 'shoda'), /5 otázek/);
  // each panel's bars show its own answer
  const hvezdy = await s.eval(() => ['rozdel', 'poradi'].map((n) => window.prvky.kroky(n)
    && document.querySelector('#pole-' + n + ' [data-odpoved]').dataset.klic));
  assert.deepEqual(hvezdy, ['8', '8'], 'both bars mark the answer');
  // Ctrl-C ends both
  await s.klik('#spustit');
  await s.cekej(() => window.prvky.ceka('rozdel') && window.prvky.ceka('poradi'));
  await s.ctrl('c');
  await s.cekej(() => window.prvky.stav('rozdel') === 'preruseno' && window.prvky.stav('poradi') === 'preruseno');
  await zavri(s);
});

// The page's own texts, each element's in one look: every element outside
// the terminals that shows text of its own, with that text, and the
// accessible names the page gives.
const textyStranky = (s) => s.eval(() => {
  const r = [];
  const vidi = (e) => (e.checkVisibility ? e.checkVisibility() : e.getClientRects().length > 0);
  document.querySelectorAll('body *').forEach((e, i) => {
    // (The routine's code is C++, the bars' labels keys, positions and
    // signs, and the step lines the program's own, in either language.)
    if (e.closest('.terminal, script, style, svg, .kod-text, .pole, .seznam-kroku button')) return;
    // (A terminal's transcript for screen readers holds the dialogue, which
    // stays as it is; its name is the page's.)
    const vlastni = e.closest('[role="log"]') ? ''
      : Array.from(e.childNodes).filter((u) => u.nodeType === 3).map((u) => u.textContent).join('').trim();
    const viditelny = e.tagName === 'OPTION' ? vidi(e.parentElement) : vidi(e);
    if (vlastni && viditelny) r.push({ i, kde: e.id || e.tagName, text: vlastni.replace(/\s+/g, ' ') });
    for (const a of ['aria-label', 'title']) if (e.hasAttribute(a) && viditelny) r.push({ i, kde: (e.id || e.tagName) + '@' + a, text: e.getAttribute(a) });
  });
  return r;
});
// Texts that are the same in both languages: names, signs, numbers.
const STEJNE = /^(cisla\.txt|Program|rozdel|poradi|čeština|English|[▶◀⇤⇥▏❚]+|\d+\. k = -?\d+: -?\d+|k = -?\d+|[\d\s,.:;=()–-]*)$/;

async function prelozeno(s, jak) {
  const cs = await textyStranky(s);
  const pred = await s.eval(async () => ({ vystup: window.prvky.vystup(), obrazovka: await window.prvky.obrazovka() }));
  await s.eval(() => {
    const v = document.getElementById('jazyk');
    v.value = 'en';
    v.dispatchEvent(new Event('change'));
  });
  await snimek(s);
  const en = await textyStranky(s);
  const zustalo = cs.filter((x) => !STEJNE.test(x.text) && en.some((y) => y.i === x.i && y.kde === x.kde && y.text === x.text));
  assert.deepEqual(zustalo, [], jak + ': every text of the page changes');
  assert.equal(await s.eval(() => document.documentElement.lang), 'en', jak + ': lang follows');
  const po = await s.eval(async () => ({ vystup: window.prvky.vystup(), obrazovka: await window.prvky.obrazovka() }));
  assert.deepEqual(po, pred, jak + ': the terminal\'s bytes stay as they were');
  return { cs, en };
}

// Czech or English: the browser's language, the link's, the choice; every
// text of the page in every mode changes with it, the dialogue does not.
chromium('jazyk', async () => {
  // prohlizeni, after an answer
  let s = await otevri();
  assert.equal(await s.eval(() => document.documentElement.lang), 'cs', 'a Czech browser: Czech');
  await spust(s, 'rozdel', PRIKLAD);
  await s.napis('3\n');
  await cekej(s);
  await snimek(s);
  const { en } = await prelozeno(s, 'watching');
  assert.ok(en.some((x) => x.kde === 'popis-kroku' && /^Done: the 3rd largest key is 8\. Key comparisons: 11, 3 exchanges\.$/.test(x.text)),
    'the step described in English');
  assert.equal(await s.eval(() => document.getElementById('glosa').hidden), false, 'the gloss of the dialogue shown');
  assert.match(await text(s, 'glosa'), /Zadej k-ty nejvetsi prvek.*enter k for the k-th largest key/);
  // Every kind of line the programs print has its words glossed: each
  // phrase here is in the C++ that prints it, and in the gloss.
  const zdroje = ['common/relace.cpp', 'common/kroky.h', 'common/prvky.cpp', 'common/konzole.cpp']
    .map((f) => fs.readFileSync(path.join(__dirname, '..', '..', '..', f), 'utf8')).join('\n');
  const glosa = await text(s, 'glosa');
  for (const fraze of ['Zadej k-ty nejvetsi prvek', 'pocet prvku', 'hledam', 'takovy prvek neexistuje', 'usek', 'pozice', 'vymena',
    'konec kola', 'dal vpravo', 'dal vlevo', 'nalezeno', 'znovu', 'vetsich', 'aspon', 'to je on', 'hledany je mensi', 'hledany je vetsi',
    'mimo okno', 'porovnani', 'vymeny', 'Nepodarilo se otevrit soubor', 'Jiz existujici hodnota klice u prvku s hodnotou',
    'V souboru je mene prvku nez je rozsah pole', 'V souboru je vice prvku nez je rozsah pole', 'Nedostatek pameti', 'neznama volba', 'chybna hodnota volby', 'nadbytecny argument',
    'napoveda']) {
    assert.ok(zdroje.includes(fraze), fraze + ': printed by the programs');
    assert.ok(glosa.includes(fraze), fraze + ': glossed');
  }
  await s.eval(() => {
    const v = document.getElementById('jazyk');
    v.value = 'cs';
    v.dispatchEvent(new Event('change'));
  });
  assert.equal(await text(s, 'popis-kroku'), 'Hotovo: 3. největší klíč je 8. Porovnání klíčů: 11, 3 výměny.', 'and back');
  await zavri(s);
  // predict first, with a verdict
  s = await otevri('?rezim=hadani&program=rozdel&vstup=' + encodeURIComponent('3\n'));
  await tipCeka(s);
  await s.p.focus('#tip');
  await s.napis('5\n');
  await prelozeno(s, 'predicting');
  assert.equal(await text(s, 'hodnoceni'), 'Wrong: the 3rd largest key is 8. Your key 5 is smaller.', 'the verdict in English');
  await zavri(s);
  // both methods, after an answer
  s = await otevri('?rezim=srovnani&vstup=' + encodeURIComponent('3\n'));
  await s.cekej(() => window.prvky.ceka('rozdel') && window.prvky.ceka('poradi') && document.getElementById('shoda').dataset.shoda);
  await prelozeno(s, 'comparing');
  await zavri(s);
  // the link's choice, and an English browser
  s = await otevri('?jazyk=en');
  assert.equal(await text(s, 'spustit'), 'Run');
  await zavri(s);
  const anglicky = await prohlizec('chromium', 'en');
  try {
    const a = await anglicky.stranka();
    await a.goto(sluzba.adresa + '/');
    await a.cekej(() => window.prvky && window.prvky.pripraveno());
    assert.equal(await a.eval(() => [document.documentElement.lang, document.getElementById('jazyk').value].join()), 'en,en',
      'an English browser: English');
    await a.goto(sluzba.adresa + '/?jazyk=cs');
    await a.cekej(() => window.prvky && window.prvky.pripraveno());
    assert.equal(await a.eval(() => document.documentElement.lang), 'cs', 'the link before the browser');
    // The language is set before the page's scripts run, so the page is
    // never first drawn in the other one: it holds without them.
    // (In a context of its own: no service worker of the earlier visits.)
    const kontext = await anglicky.kontext();
    const bez = await kontext.newPage();
    await bez.setRequestInterception(true);
    bez.on('request', (r) => (/\/stranka\.[0-9a-f]{10}\.js$/.test(r.url()) ? r.abort() : r.continue()));
    await bez.goto(sluzba.adresa + '/');
    await bez.waitForFunction(() => document.readyState === 'complete' && document.documentElement.dataset.chybaNacteni);
    assert.deepEqual(await bez.evaluate(() => [typeof window.prvky, document.documentElement.lang, document.getElementById('spustit').textContent]),
      ['undefined', 'en', 'Run'], 'English without the page\'s scripts');
    await kontext.close();
  } finally {
    await anglicky.zavri();
  }
});

// Every mode, for everyone: axe-core, and no sideways scrolling on a phone.
chromium('rezimy', async () => {
  const pripravy = {
    prohlizeni: { dotaz: '?vstup=' + encodeURIComponent('3\n'), hotovo: () => window.prvky.kroky() > 0 },
    hadani: { dotaz: '?rezim=hadani&program=rozdel&vstup=' + encodeURIComponent('3\n'), hotovo: () => !document.getElementById('tip').disabled },
    cviceni: { dotaz: '?rezim=cviceni&program=rozdel&vstup=' + encodeURIComponent('3\n'), hotovo: () => !document.getElementById('ukaz-krok').disabled },
    rust: { dotaz: '?rezim=rust', hotovo: () => !document.getElementById('rust').hidden },
    zkouska: { dotaz: '?rezim=zkouska&program=rozdel', hotovo: () => !document.getElementById('zkouska').hidden },
    srovnani: { dotaz: '?rezim=srovnani&vstup=' + encodeURIComponent('3\n7\n1\n5\n3\n'),
      hotovo: () => document.querySelectorAll('#graf [data-porovnani]').length === 10 && window.prvky.ceka('rozdel') && window.prvky.ceka('poradi') },
    // (Its chart before a point is drawn: named all the same.)
    'srovnani, no question yet': { dotaz: '?rezim=srovnani', hotovo: () => !document.getElementById('srovnani').hidden },
  };
  for (const [rezim, { dotaz, hotovo }] of Object.entries(pripravy)) {
    for (const [jak, v, jazyk] of [['desktop', { width: 1280, height: 900 }, 'cs'],
      ['desktop in English', { width: 1280, height: 900 }, 'en'],
      ['320 px', { width: 320, height: 640, hasTouch: true, isMobile: true }, 'cs'],
      ['320 px in English', { width: 320, height: 640, hasTouch: true, isMobile: true }, 'en']]) {
      const s = await b.stranka();
      await s.p.setViewport(v);
      await s.goto(sluzba.adresa + '/' + dotaz + '&jazyk=' + jazyk);
      await s.cekej(() => window.prvky && window.prvky.pripraveno());
      await s.cekej(hotovo);
      await snimek(s);
      assert.deepEqual(await axe(s), [], rezim + ', ' + jak + ': axe-core');
      if (rezim === 'cviceni') {
        await s.klik('#pole .sloupec:nth-child(2)');
        await s.klik('#pole .sloupec:nth-child(2)');
        await snimek(s);
        assert.deepEqual(await axe(s), [], rezim + ', ' + jak + ': axe-core with a hint shown');
        // (The first exchange of the variant that seeks the k-th smallest:
        // the misconception named.)
        await s.cekej(() => document.getElementById('diagnoza').dataset.omylu === '6');
        await s.klik('#pole .sloupec:nth-child(3)');
        await s.klik('#pole .sloupec:nth-child(9)');
        assert.equal(await s.eval(() => document.getElementById('diagnoza').dataset.varianta), 'nejmensi');
        await snimek(s);
        assert.deepEqual(await axe(s), [], rezim + ', ' + jak + ': axe-core with a misconception named');
        // (On to the round's end, its reason asked; then picked and said.)
        while (await s.eval(() => document.getElementById('proc-volby').hidden)) await s.klik('#ukaz-krok');
        await snimek(s);
        assert.deepEqual(await axe(s), [], rezim + ', ' + jak + ': axe-core with a reason asked');
        await s.klik('#proc-volby button');
        await snimek(s);
        assert.deepEqual(await axe(s), [], rezim + ', ' + jak + ': axe-core with the reason said, the pick marked');
      }
      if (rezim === 'zkouska') {
        // (An attempt begun, a step shown: its answer's credit gone.)
        await s.klik('#zacit-pokus');
        await s.cekej(() => !document.getElementById('ukaz-krok').disabled);
        await snimek(s);
        assert.deepEqual(await axe(s), [], rezim + ', ' + jak + ': axe-core in an attempt');
      }
      if (rezim === 'hadani') {
        await s.p.focus('#tip');
        await s.napis('8\n');
        await snimek(s);
        assert.deepEqual(await axe(s), [], rezim + ', ' + jak + ': axe-core with a verdict and the listing asked');
      }
      const r = await s.eval(() => ({ sirka: document.documentElement.scrollWidth, okno: window.innerWidth }));
      assert.ok(r.sirka <= r.okno, rezim + ', ' + jak + ': no horizontal scrolling (' + r.sirka + ' > ' + r.okno + ')');
      if (rezim === 'srovnani') {
        // (Side by side: the second to the right of the first, the two
        // level enough to overlap; their tops may differ by what each
        // panel's player says of its answer.)
        const [a, c] = await s.eval(() => ['terminal-rozdel', 'terminal-poradi'].map((id) => {
          const r = document.getElementById(id).getBoundingClientRect();
          return { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
        }));
        assert.ok(v.width < 600 ? c.top >= a.bottom : c.left >= a.right && c.top < a.bottom && a.top < c.bottom,
          jak + ': the terminals ' + (v.width < 600 ? 'one above the other' : 'side by side') + ': ' + JSON.stringify([a, c]));
      }
      if (process.env.PRVKY_SNIMKY && jak === 'desktop') {
        await s.p.screenshot({ path: path.join(process.env.PRVKY_SNIMKY, 'rezim-' + rezim + '.png'), fullPage: true });
      }
      await s.zavri();
    }
  }
});
