// How each method's cost grows: both programs run as pipes on keys of each
// size and order, with --pocty, and every point drawn is a figure their
// counts lines printed (the mean and the largest comparisons per question),
// on a log-log chart beside reference lines for n, n log n and n², the
// mean of Hoare's method on random keys (Knuth's) and the least any
// method needs on average (Cunto and Munro), both over the questions
// asked. The worst order (nejhorsi) is made by rozdel itself for the
// middle question, which alone is asked on it.
import { fakta } from '../vygenerovano/fakta.js';
import { cteni } from '../jadro/cteni.js';
import { t, napis, cislo } from '../jadro/texty.js';
import * as behy from '../jadro/beh.js';
import { svg } from '../jadro/svg.js';

const NAZVY = Object.keys(fakta.programy);
const VELIKOSTI = [10, 20, 50, 100, 200, 500, 1000, 2000, 5000];
// (The key orders the page's list offers.)
const TVARY = [...document.getElementById('tvar').options].map((o) => o.value);
// Every k up to this many keys; above, this many k spread evenly.
const KAZDE_K = 1000;
const prvek = (id) => document.getElementById(id);


// The questions asked at n keys, in the order `tvar`.
const otazky = (n, tvar) => (tvar === 'nejhorsi' ? [Math.ceil(n / 2)] : n <= KAZDE_K ? Array.from({ length: n }, (_, i) => i + 1)
  : Array.from({ length: 100 }, (_, i) => 1 + Math.floor(((2 * i + 1) * n) / 200)));

// The reference lines' values at n keys over the questions `ks`: Knuth's
// mean comparisons of Hoare's method for the m-th of n,
// 2((n+1)H(n) - (n+3-m)H(n+1-m) - (m+2)H(m) + n + 3), and n + min(k, n-k).
function reference(n, ks) {
  const h = [0];
  for (let i = 1; i <= n + 1; i++) h.push(h[i - 1] + 1 / i);
  const prumer = (f) => ks.reduce((a, k) => a + f(k), 0) / ks.length;
  return {
    hoare: prumer((m) => 2 * ((n + 1) * h[n] - (n + 3 - m) * h[n + 1 - m] - (m + 2) * h[m] + n + 3)),
    nejmene: prumer((k) => n + Math.min(k, n - k)),
  };
}

// The counts of each answer, as the counts lines print them.
function pocty(vystup) {
  const r = [];
  for (const radek of vystup.split('\n')) {
    if (!radek.startsWith('  ')) continue;
    const z = cteni.radek(radek);
    if (z && z.druh === 'souhrn') r.push(z.porovnani);
  }
  return r;
}

// A point's mark: its shape tells the order of the keys (the program
// is told by its colour and, filled or hollow, by the style: styl.css).
function znacka(tvar, cx, cy) {
  if (tvar === 'vzestupne') return svg('polygon', { class: 'znacka', points: [[0, -4.5], [4.2, 3], [-4.2, 3]].map(([a, b]) => (cx + a) + ',' + (cy + b)).join(' ') });
  if (tvar === 'sestupne') return svg('rect', { class: 'znacka', x: cx - 3.5, y: cy - 3.5, width: 7, height: 7 });
  if (tvar === 'nejhorsi') return svg('path', { class: 'znacka', d: 'M' + cx + ' ' + (cy - 5) + 'l5 5l-5 5l-5 -5z' });
  return svg('circle', { class: 'znacka', cx, cy, r: 3.5 });
}

// The view, given how to make keys (the key editor's generator) and the
// page's pivot rule and seed.
function novyRust({ vygenerujKlice, pravidlo, seminko }) {
  let body = [];
  let az = null; // the largest size measured to: where the x axis ends
  let bezi = false;
  let zruseno = false;
  let naplanovano = false;

  async function mer() {
    if (bezi) return;
    bezi = true;
    zruseno = false;
    body = [];
    az = Number(prvek('rust-do').value);
    const seed = seminko() ?? 1;
    const rule = pravidlo();
    const ulohy = [];
    for (const tvar of TVARY) {
      for (const n of VELIKOSTI.filter((x) => x <= az)) for (const program of NAZVY) ulohy.push({ program, n, tvar });
    }
    const postup = prvek('rust-postup');
    postup.max = ulohy.length;
    postup.value = 0;
    prvek('rust-spustit').disabled = true;
    prvek('rust-zrusit').disabled = false;
    for (const [i, u] of ulohy.entries()) {
      // (A turn for the page between runs, to draw and take a click: a
      // short run never waits for its input, so it gives none itself.)
      await new Promise((hotovo) => setTimeout(hotovo, 0));
      if (zruseno) break;
      napis(prvek('rust-stav'), () => t('rust-postup', i + 1, ulohy.length));
      const s_pivotem = fakta.programy[u.program].pivot;
      const k = otazky(u.n, u.tvar);
      const klice = u.tvar !== 'nejhorsi' ? vygenerujKlice(u.n, u.tvar, seed).join(' ') + '\n'
        : (await behy.roura({ program: 'rozdel', argumenty: ['--pocet', String(u.n), '--nejhorsi', String(k[0]), '--pivot', rule,
          '--seed', String(seed)] })).vystup;
      const argumenty = ['--pocty', '--pocet', String(u.n), ...(s_pivotem ? ['--pivot', rule, '--seed', String(seed)] : [])];
      const r = await behy.roura({ program: u.program, klice, vstup: k.join('\n') + '\n-1\n', argumenty, zrusen: () => zruseno, poRadcich: true });
      if (zruseno) break;
      const c = pocty(r.vystup);
      body.push({
        program: u.program, velikost: u.n, tvar: u.tvar, pivot: s_pivotem ? rule : null, seed, klice, k,
        argumenty, stav: r.stav, prumer: c.reduce((a, b) => a + b, 0) / c.length, nejvic: Math.max(...c),
      });
      postup.value = i + 1;
      if (!naplanovano) requestAnimationFrame(kresli);
      naplanovano = true;
    }
    bezi = false;
    prvek('rust-spustit').disabled = false;
    prvek('rust-zrusit').disabled = true;
    napis(prvek('rust-stav'), () => t(zruseno ? 'rust-zruseno' : 'rust-hotovo', body.length));
    kresli();
  }

  function kresli() {
    naplanovano = false;
    // (Drawn at the width shown, so that its text is 12 px: on a narrow
    // screen the legend goes under the plot.)
    const graf = prvek('rust-graf');
    const w = Math.round(graf.getBoundingClientRect().width) || 560;
    const uzky = w < 480;
    const sirka = uzky ? Math.max(280, w) : 560, vyska = 280, vlevo = 48, dole = 34, nahore = 10, vpravo = uzky ? 12 : 170;
    const legenda = uzky ? 16 * NAZVY.length * TVARY.length + 8 : 0;
    graf.setAttribute('viewBox', '0 0 ' + sirka + ' ' + (vyska + legenda));
    const hodnoty = body.flatMap((b) => [b.prumer, b.nejvic]).filter((v) => v > 0);
    const yMin = Math.log10(Math.max(1, Math.min(1, ...hodnoty)));
    const yMax = Math.log10(Math.max(100, ...hodnoty) * 1.1);
    const velikosti = VELIKOSTI.filter((n) => n <= (az || Number(prvek('rust-do').value)));
    const xMin = Math.log10(velikosti[0]), xMax = Math.log10(velikosti[velikosti.length - 1]);
    const x = (n) => vlevo + ((Math.log10(n) - xMin) / (xMax - xMin)) * (sirka - vlevo - vpravo);
    const y = (v) => vyska - dole - ((Math.log10(Math.max(v, 1)) - yMin) / (yMax - yMin)) * (vyska - dole - nahore);
    const obsah = [
      svg('line', { class: 'osa', x1: vlevo, y1: nahore, x2: vlevo, y2: vyska - dole }),
      svg('line', { class: 'osa', x1: vlevo, y1: vyska - dole, x2: sirka - vpravo, y2: vyska - dole }),
      svg('text', { x: (vlevo + sirka - vpravo) / 2, y: vyska - 4, 'text-anchor': 'middle' }, t('rust-osa-x')),
      svg('text', { x: 12, y: (nahore + vyska - dole) / 2, 'text-anchor': 'middle',
        transform: 'rotate(-90 12 ' + (nahore + vyska - dole) / 2 + ')' }, t('rust-osa-y')),
    ];
    for (const n of velikosti) obsah.push(svg('text', { x: x(n), y: vyska - dole + 13, 'text-anchor': 'middle' }, cislo(n)));
    for (let e = Math.ceil(yMin); e <= yMax; e++) {
      const mocnina = e <= 1 ? '' : String(e).replace(/\d/g, (c) => '⁰¹²³⁴⁵⁶⁷⁸⁹'[c]);
      obsah.push(svg('text', { x: vlevo - 4, y: y(10 ** e) + 4, 'text-anchor': 'end' }, e === 0 ? '1' : '10' + mocnina));
    }
    // (Reference lines through the smallest mean at ten keys.)
    const kotva = Math.min(...body.filter((b) => b.velikost === VELIKOSTI[0]).map((b) => b.prumer).filter((v) => v > 0), Infinity);
    if (Number.isFinite(kotva)) {
      const n0 = VELIKOSTI[0];
      [['n', (n) => n], ['n log n', (n) => n * Math.log2(n)], ['n²', (n) => n * n]].forEach(([nazev, f], i) => {
        const nejvetsi = Math.max(...body.map((b) => b.velikost));
        const body2 = velikosti.filter((n) => n <= nejvetsi).map((n) => [n, (kotva * f(n)) / f(n0)])
          .filter(([, v]) => v <= 10 ** yMax);
        obsah.push(svg('polyline', { class: 'referencni', points: body2.map(([n, v]) => x(n) + ',' + y(v)).join(' ') }));
        const [nk, vk] = body2[body2.length - 1];
        obsah.push(svg('text', uzky ? { class: 'popis-reference', x: x(nk) - 3, y: Math.max(nahore + 12, y(vk) - 5), 'text-anchor': 'end' }
          : { class: 'popis-reference', x: x(nk) + 3, y: y(vk) + 4 }, nazev));
      });
    }
    // (Knuth's mean and the least on average, as they are, over the
    // questions asked on random keys.)
    const zmereno = velikosti.filter((n) => body.some((b) => b.velikost === n));
    if (zmereno.length) {
      for (const co of ['hoare', 'nejmene']) {
        const hodnoty = zmereno.map((n) => [n, reference(n, otazky(n, 'nahodne'))[co]]);
        obsah.push(svg('polyline', { class: 'referencni ' + co, 'data-reference': co, 'data-hodnoty': JSON.stringify(hodnoty),
          points: hodnoty.map(([n, v]) => x(n) + ',' + y(v)).join(' ') }));
        const [nk, vk] = hodnoty[hodnoty.length - 1];
        obsah.push(svg('text', uzky ? { class: 'popis-reference', x: x(nk) - 3, y: y(vk) + 14, 'text-anchor': 'end' }
          : { class: 'popis-reference', x: x(nk) + 3, y: y(vk) + (co === 'hoare' ? -2 : 10) }, t('rust-' + co)));
      }
    }
    NAZVY.forEach((program, pi) => {
      TVARY.forEach((tvar, ti) => {
        const rada = body.filter((b) => b.program === program && b.tvar === tvar);
        const g = svg('g', { class: program + ' ' + tvar, 'data-program': program, 'data-tvar': tvar });
        g.append(svg('polyline', { points: rada.map((b) => x(b.velikost) + ',' + y(b.prumer)).join(' ') }));
        g.append(svg('polyline', { class: 'nejvic', points: rada.map((b) => x(b.velikost) + ',' + y(b.nejvic)).join(' ') }));
        for (const b of rada) {
          const bod = znacka(tvar, x(b.velikost), y(b.prumer));
          for (const [a, v] of [['data-velikost', b.velikost], ['data-prumer', b.prumer], ['data-nejvic', b.nejvic]]) bod.setAttribute(a, v);
          bod.append(svg('title', {}, t('rust-bod', program, t('tvar-' + tvar), b.velikost, b.prumer, b.nejvic)));
          g.append(bod);
        }
        const ly = (uzky ? vyska + 4 : nahore + 8) + 16 * (pi * TVARY.length + ti), lx = uzky ? vlevo - 6 : sirka - vpravo;
        g.append(svg('line', { x1: lx + 6, y1: ly, x2: lx + 22, y2: ly }));
        g.append(znacka(tvar, lx + 14, ly));
        g.append(svg('text', { x: lx + 26, y: ly + 4 }, program + ', ' + t('tvar-' + tvar)));
        obsah.push(g);
      });
    });
    prvek('rust-graf').replaceChildren(...obsah);
    napis(prvek('popis-rustu'), () => t('popis-rustu'));
    tabulka();
  }

  function tabulka() {
    prvek('rust-tabulka').tBodies[0].replaceChildren(...body.map((b) => {
      const tr = document.createElement('tr');
      for (const v of [b.program, t('tvar-' + b.tvar), cislo(b.velikost), cislo(b.prumer, 1), cislo(b.nejvic)]) {
        const td = document.createElement('td');
        td.textContent = String(v);
        tr.append(td);
      }
      return tr;
    }));
  }

  napis(prvek('popis-rustu'), () => t('popis-rustu'));
  svg.priSirce(prvek('rust-graf'), () => { if (body.length) kresli(); });
  prvek('rust-spustit').addEventListener('click', mer);
  prvek('rust-zrusit').addEventListener('click', () => { zruseno = true; });

  return {
    mer,
    zrus() { zruseno = true; },
    bezi: () => bezi,
    // Every point so far, as drawn: with the keys and questions it was
    // measured on, so that each can be run again elsewhere.
    body: () => body.map((b) => ({ ...b, k: b.k.slice(), argumenty: b.argumenty.slice() })),
    preloz() { if (body.length) kresli(); },
  };
}

export { novyRust };
