// How the cost grows: the growth view against the native programs, and
// the page's turns while it measures.
'use strict';

const assert = require('node:assert/strict');
const {
  meze, chromium, otevri, zavri, naLinuxu, spust, cekej, vystup, bary, krokujOdpoved, axe, text,
  tahy, nastavRezim, odpovediVeVystupu
} = require('./spolecne.cjs');

// The comparisons of each answer in a native run's output: its counts
// lines, as the tests read them.
function natively(bod) {
  const { vystup, stav } = naLinuxu(bod.program, bod.klice, bod.k.join('\n') + '\n-1\n', bod.argumenty);
  const c = odpovediVeVystupu(vystup).map((o) => o.porovnani).filter((x) => x !== null);
  return { stav, prumer: c.reduce((a, b) => a + b, 0) / c.length, nejvic: Math.max(...c), otazek: c.length };
}

// Every point the view draws is what the native programs print for the
// same keys, questions and options; and the page yields while it
// measures: a timer set once the first point is drawn fires before the
// measurement ends.
chromium('rust', async () => {
  const s = await otevri('?rezim=rust&seed=5&pivot=median3');
  await s.eval(() => {
    document.getElementById('rust-do').value = '1000';
    new MutationObserver((_, o) => {
      o.disconnect();
      setTimeout(() => { window.behemMereni = window.prvky.rustBezi(); }, 0);
    }).observe(document.querySelector('#rust-tabulka tbody'), { childList: true });
  });
  await s.klik('#rust-spustit');
  await s.cekej(() => !window.prvky.rustBezi() && window.prvky.rust().length > 0, 100000);
  const body = await s.eval(() => window.prvky.rust());
  assert.equal(body.length, 4 * 7 * 2, 'each order, size up to 1000 and program');
  assert.equal(await s.eval(() => window.behemMereni), true, 'a timer fired while it measured');
  for (const b of body) {
    const jak = b.program + ', ' + b.tvar + ', ' + b.velikost + ' keys';
    assert.equal(b.klice.trim().split(' ').length, b.velikost, jak + ': the keys');
    assert.deepEqual(b.argumenty.slice(0, 3), ['--pocty', '--pocet', String(b.velikost)], jak);
    if (b.program === 'rozdel') assert.deepEqual(b.argumenty.slice(3), ['--pivot', 'median3', '--seed', '5'], jak);
    const n = natively(b);
    assert.equal(n.otazek, b.k.length, jak + ': one counts line a question');
    if (b.tvar === 'nejhorsi') {
      // (rozdel's own worst order for the middle question, which alone is asked.)
      assert.deepEqual(b.k, [Math.ceil(b.velikost / 2)], jak + ': the middle question');
      const r = naLinuxu('rozdel', '', '', ['--pocet', String(b.velikost), '--nejhorsi', String(b.k[0]), '--pivot', 'median3', '--seed', '5']);
      assert.equal(b.klice, r.vystup, jak + ': the keys rozdel --nejhorsi makes');
    }
    assert.deepEqual([b.stav, b.prumer, b.nejvic], [n.stav, n.prumer, n.nejvic], jak + ': as the native run prints');
  }
  assert.equal(await s.eval(() => document.querySelectorAll('#rust-tabulka tbody tr').length), body.length, 'a row a point');
  assert.equal(await s.eval(() => document.querySelectorAll('#rust-graf [data-prumer]').length), body.length, 'a mark a point');
  const v = await s.eval(() => {
    const g = document.getElementById('rust-graf');
    const rady = [...g.querySelectorAll('g[data-program]')].map((r) => ({
      rada: r.dataset.program + ' ' + r.dataset.tvar,
      tvary: [...new Set([...r.querySelectorAll('.znacka')].map((z) => z.tagName))],
      vypln: [...new Set([...r.querySelectorAll('.znacka')].map((z) => getComputedStyle(z).fill))],
    }));
    // (Czech puts a no-break space between thousands.)
    const text = (e) => e.textContent.replace(/[\u00a0\u202f]/g, ' ');
    const osa = [...g.querySelectorAll(':scope > text')].map(text);
    return { rady, osa, prumery: [...document.querySelectorAll('#rust-tabulka tbody tr')].map((r) => text(r.children[3])) };
  });
  // (Each series by more than its colour: the order by its mark's shape,
  // the program by a filled or hollow mark; the legend's the same.)
  const podpis = v.rady.map((r) => r.tvary.join() + ' ' + r.vypln.join());
  assert.equal(new Set(podpis).size, 8, 'eight series told apart without colour: ' + JSON.stringify(v.rady));
  assert.ok(v.rady.every((r) => r.tvary.length === 1 && r.vypln.length === 1), 'one mark a series, in the legend too');
  assert.ok(v.osa.includes('1 000') && !v.osa.includes('2000') && !v.osa.includes('5000'), 'the x axis ends at the largest size measured: ' + v.osa);
  assert.ok(v.prumery.every((x) => /^\d{1,3}( \d{3})*,\d$/.test(x)), 'the means with a decimal comma, one decimal each: ' + v.prumery.slice(0, 5));
  // The references over every k asked on random keys: Knuth's mean for
  // Hoare's method, 2((n+1)H(n) - (n+3-m)H(n+1-m) - (m+2)H(m) + n + 3), and
  // n + min(k, n - k); the worst order's costs above both at 1000 keys.
  const H = (x) => { let s = 0; for (let i = 1; i <= x; i++) s += 1 / i; return s; };
  const knuth = (n, m) => 2 * ((n + 1) * H(n) - (n + 3 - m) * H(n + 1 - m) - (m + 2) * H(m) + n + 3);
  const reference = await s.eval(() => Object.fromEntries([...document.querySelectorAll('#rust-graf [data-reference]')]
    .map((e) => [e.dataset.reference, JSON.parse(e.dataset.hodnoty)])));
  assert.deepEqual(Object.keys(reference).sort(), ['hoare', 'nejmene']);
  for (const [n, v] of reference.hoare) {
    const ks = Array.from({ length: n }, (_, i) => i + 1);
    assert.ok(Math.abs(v - ks.reduce((a, k) => a + knuth(n, k), 0) / n) < 1e-6 * v, 'Knuth at ' + n + ': ' + v);
    const nejmene = reference.nejmene.find(([x]) => x === n)[1];
    assert.ok(Math.abs(nejmene - ks.reduce((a, k) => a + n + Math.min(k, n - k), 0) / n) < 1e-9, 'the least at ' + n);
  }
  const nejhorsi = body.find((b) => b.program === 'rozdel' && b.tvar === 'nejhorsi' && b.velikost === 1000);
  assert.ok(nejhorsi.prumer > 0.15 * 1000 * 1000, 'the worst order under median3 costs rozdel ' + nejhorsi.prumer);
  await zavri(s);
});

// While it measures, the page has its turns inside each run too, the
// 5,000-key ones included: a 50 ms timer fires again and again while the
// slowest runs (poradi on sorted keys) go on, not only between runs.
chromium('rust-tahy', async () => {
  const s = await otevri('?rezim=rust');
  await s.eval(() => {
    document.getElementById('rust-do').value = '5000';
    window.tiky = [];
    window.casovac = setInterval(() => window.tiky.push(Number(document.getElementById('rust-postup').value)), 50);
  });
  await s.klik('#rust-spustit');
  await s.cekej(() => !window.prvky.rustBezi() && window.prvky.rust().length === 4 * 9 * 2, 4 * meze.cekani);
  const { body, tiky } = await s.eval(() => {
    clearInterval(window.casovac);
    return { body: window.prvky.rust().map((b) => b.program + ' ' + b.tvar + ' ' + b.velikost), tiky: window.tiky };
  });
  // (While run i goes on, the progress bar says i: i runs done.)
  for (const beh of ['poradi vzestupne 5000', 'poradi sestupne 5000']) {
    const i = body.indexOf(beh);
    const behem = tiky.filter((x) => x === i).length;
    assert.ok(behem >= 3, beh + ': the timer fired ' + behem + ' times while it ran');
  }
  await zavri(s);
});

chromium('rust-zruseni', async () => {
  const s = await otevri('?rezim=rust');
  await s.klik('#rust-spustit');
  await s.cekej(() => window.prvky.rust().length > 0);
  await s.klik('#rust-zrusit');
  await s.cekej(() => !window.prvky.rustBezi(), 2 * meze.cekani);
  const n = await s.eval(() => window.prvky.rust().length);
  assert.ok(n < 4 * 9 * 2, 'it stopped before the end (' + n + ' points)');
  assert.match(await text(s, 'rust-stav'), /Zrušeno/);
  await new Promise((h) => setTimeout(h, 300));
  assert.equal(await s.eval(() => window.prvky.rust().length), n, 'and measures nothing more');
  // Another mode ends a measurement as well.
  await s.klik('#rust-spustit');
  await s.cekej((n) => window.prvky.rust().length > n || !window.prvky.rustBezi(), undefined, n);
  await nastavRezim(s, 'prohlizeni');
  await s.cekej(() => !window.prvky.rustBezi(), 2 * meze.cekani);
  const m = await s.eval(() => window.prvky.rust().length);
  await new Promise((h) => setTimeout(h, 300));
  assert.equal(await s.eval(() => window.prvky.rust().length), m, 'a change of mode: nothing measured after it');
  assert.ok(m < 4 * 9 * 2, 'it stopped before the end (' + m + ' points)');
  await nastavRezim(s, 'rust');
  // At a phone's width, measured or not, nothing for axe-core to report.
  await s.p.setViewport({ width: 320, height: 700, hasTouch: true, isMobile: true });
  assert.deepEqual(await axe(s), [], 'the growth view at 320 px');
  await zavri(s);
});

// Many keys: up to 200 the player steps through each answer as the
// printed lines say, on a dense strip of bars; above, the run has the
// counts alone, and the bars show the printed listing.
chromium('mnoho-klicu', async () => {
  const s = await otevri('?seed=9&pocet=150&tvar=sestupne');
  const klice = await s.eval(() => document.getElementById('klice').value);
  const cisla = klice.trim().split(' ').map(Number);
  assert.equal(cisla.length, 150, 'the link made 150 keys');
  assert.deepEqual(cisla, [...cisla].sort((a, b) => b - a), 'in descending order');
  await spust(s, 'rozdel', klice);
  await s.napis('40\n');
  await cekej(s);
  assert.equal(await s.eval(() => document.getElementById('pole').classList.contains('husta')), true, 'a dense strip');
  await krokujOdpoved(s, 'rozdel on 150 keys, k = 40', cisla.map(String), await vystup(s));
  await s.eval(() => {
    const p = document.getElementById('pocet');
    p.value = '1000';
    p.dispatchEvent(new Event('change'));
    document.getElementById('klice-od').value = '-32768';
    document.getElementById('klice-do').value = '32767';
  });
  await s.klik('#nahodne-klice');
  const tisic = await s.eval(() => document.getElementById('klice').value);
  await spust(s, 'rozdel', tisic);
  await s.napis('300\n');
  await cekej(s);
  assert.match(await text(s, 'stav'), /--pocty/, 'says the steps are off');
  const v = await vystup(s);
  assert.ok(!/\n {2}vymena /.test(v) && /\n {2}porovnani \d+, vymeny \d+\n/.test(v), 'the counts line alone');
  const vypis = v.split('\n').filter((r) => /^-?\d+(,-?\d+)+$/.test(r)).pop();
  assert.equal(await s.eval(() => window.prvky.kroky()), 2, 'the array before and after');
  assert.equal((await bary(s)).map((x) => x.klic).join(','), vypis, 'the bars are the printed listing');
  // A size the page does not take is said, and nothing is lost.
  await s.eval(() => {
    const p = document.getElementById('pocet');
    p.value = '6000';
    p.dispatchEvent(new Event('change'));
  });
  await s.klik('#nahodne-klice');
  assert.equal(await s.eval(() => document.getElementById('klice').value), tisic, 'the keys kept');
  assert.match(await text(s, 'varovani-klicu'), /6000/);
  await zavri(s);
});

// The growth chart at a phone's width and a laptop's: its text 12 px at
// least and inside the chart, the legend under the plot where it is narrow.
chromium('rust-sirky', async () => {
  for (const [sirka, vyska] of [[360, 740], [1280, 800]]) {
    const s = await otevri('?rezim=rust', undefined, [sirka, vyska]);
    await s.eval(() => { document.getElementById('rust-do').value = '200'; });
    await s.klik('#rust-spustit');
    await s.cekej(() => !window.prvky.rustBezi() && window.prvky.rust().length > 0);
    const r = await s.eval(() => {
      const g = document.getElementById('rust-graf');
      const box = g.getBoundingClientRect();
      const meritko = box.width / g.viewBox.baseVal.width;
      return { texty: [...g.querySelectorAll('text')].map((e) => {
        const b = e.getBoundingClientRect();
        return { text: e.textContent, px: parseFloat(getComputedStyle(e).fontSize) * meritko,
          uvnitr: b.left >= box.left - 1 && b.right <= box.right + 1 && b.top >= box.top - 1 && b.bottom <= box.bottom + 1 };
      }), legendaPod: [...g.querySelectorAll('g[data-program] > text')].every((e) => e.getBoundingClientRect().top
        > Math.max(...[...g.querySelectorAll('[data-prumer]')].map((z) => z.getBoundingClientRect().bottom))) };
    });
    const kde = sirka + ' x ' + vyska;
    assert.ok(r.texty.length > 10, kde + ': the chart drawn');
    for (const x of r.texty) {
      assert.ok(x.px >= 11.9, kde + ': "' + x.text + '" at ' + x.px.toFixed(1) + ' px');
      assert.ok(x.uvnitr, kde + ': "' + x.text + '" inside the chart');
    }
    assert.equal(r.legendaPod, sirka < 480, kde + ': the legend under the plot only where narrow');
    await zavri(s);
  }
});
