// Both methods side by side: each answer's comparisons, as the two
// programs' summaries count them, on a chart a question a point; and the
// two answers to each question, which must agree.
import { fakta } from '../vygenerovano/fakta.js';
import { t, napis } from '../jadro/texty.js';
import { svg } from '../jadro/svg.js';

const NAZVY = Object.keys(fakta.programy);
const NEJVIC_BODU = 40;
const prvek = (id) => document.getElementById(id);


function noveSrovnani() {
  // Each method's last answers, drawn: { cislo, k, odpoved, porovnani }.
  let body, cekajici, pocet, oba, rozdil;
  let naplanovano = false;
  function vycisti() {
    body = Object.fromEntries(NAZVY.map((n) => [n, []]));
    // The answers the other method has not given yet, by question; how
    // many each has given, how many questions both; the first that differ.
    cekajici = Object.fromEntries(NAZVY.map((n) => [n, new Map()]));
    pocet = Object.fromEntries(NAZVY.map((n) => [n, 0]));
    oba = 0;
    rozdil = null;
  }
  vycisti();
  // (The chart's text alternative is its caption: there before a point is.)
  napis(prvek('popis-grafu'), () => t('popis-grafu', NEJVIC_BODU, '–', '–'));

  function kresli() {
    naplanovano = false;
    s.kresleno = true;
    // (Drawn at the size it is shown, a unit a CSS pixel, so that its text
    // is 12 px on a phone as on a wall; the legend in a row of its own
    // under the axis, clear of every point.)
    const graf = prvek('graf');
    const sirka = Math.max(260, Math.round(graf.getBoundingClientRect().width) || 400);
    const vyska = Math.round(Math.max(190, Math.min(260, sirka * 0.45)));
    const vlevo = 52, nahore = 10, vpravo = 12, dole = 58;
    graf.setAttribute('viewBox', '0 0 ' + sirka + ' ' + vyska);
    const posledni = Math.max(...NAZVY.map((n) => pocet[n]));
    const od = Math.max(0, posledni - NEJVIC_BODU);
    const kresleno = (nazev) => body[nazev].filter((b) => b.cislo > od);
    const hodnoty = NAZVY.flatMap((n) => kresleno(n).map((b) => b.porovnani));
    const strop = Math.max(10, ...hodnoty);
    const x = (c) => vlevo + (posledni - od <= 1 ? 0 : ((c - od - 1) / (posledni - od - 1)) * (sirka - vlevo - vpravo));
    const y = (v) => vyska - dole - (v / strop) * (vyska - dole - nahore);
    const obsah = [
      svg('line', { class: 'osa', x1: vlevo, y1: nahore, x2: vlevo, y2: vyska - dole }),
      svg('line', { class: 'osa', x1: vlevo, y1: vyska - dole, x2: sirka - vpravo, y2: vyska - dole }),
      svg('text', { x: vlevo - 4, y: y(strop) + 4, 'text-anchor': 'end' }, String(strop)),
      svg('text', { x: vlevo - 4, y: vyska - dole + 4, 'text-anchor': 'end' }, '0'),
      svg('text', { class: 'osa-x', x: (vlevo + sirka - vpravo) / 2, y: vyska - dole + 30, 'text-anchor': 'middle' }, t('osa-otazka', NEJVIC_BODU)),
      svg('text', { class: 'osa-y', x: 0, y: 0, 'text-anchor': 'middle',
        transform: 'translate(14 ' + (nahore + (vyska - dole - nahore) / 2) + ') rotate(-90)' }, t('osa-porovnani')),
    ];
    // (The first and the last question drawn, numbered.)
    if (posledni > 0) obsah.push(svg('text', { x: x(od + 1), y: vyska - dole + 15, 'text-anchor': 'middle' }, String(od + 1)));
    if (posledni > od + 1) obsah.push(svg('text', { x: x(posledni), y: vyska - dole + 15, 'text-anchor': 'middle' }, String(posledni)));
    NAZVY.forEach((nazev, i) => {
      // (rozdel's points are circles, poradi's squares.)
      const kruh = i === 0;
      const g = svg('g', { class: nazev, 'data-program': nazev });
      g.append(svg('polyline', { points: kresleno(nazev).map((b) => x(b.cislo) + ',' + y(b.porovnani)).join(' ') }));
      for (const b of kresleno(nazev)) {
        const bod = kruh ? svg('circle', { cx: x(b.cislo), cy: y(b.porovnani), r: 3.5 })
          : svg('rect', { x: x(b.cislo) - 3.5, y: y(b.porovnani) - 3.5, width: 7, height: 7 });
        bod.setAttribute('data-otazka', b.cislo);
        bod.setAttribute('data-porovnani', b.porovnani);
        bod.append(svg('title', {}, t('bod-grafu', nazev, b.cislo, b.k, b.porovnani)));
        g.append(bod);
      }
      // (The legend: each program's mark and line, and its name.)
      const lx = vlevo + i * 110, ly = vyska - 10;
      const legenda = svg('g', { class: 'legenda' });
      legenda.append(svg('line', { x1: lx, y1: ly, x2: lx + 20, y2: ly, 'stroke-width': 2 }));
      legenda.append(kruh ? svg('circle', { cx: lx + 10, cy: ly, r: 3.5 }) : svg('rect', { x: lx + 6.5, y: ly - 3.5, width: 7, height: 7 }));
      legenda.append(svg('text', { x: lx + 26, y: ly + 4 }, nazev));
      g.append(legenda);
      obsah.push(g);
    });
    prvek('graf').replaceChildren(...obsah);
    const rada = (nazev) => kresleno(nazev).map((b) => b.porovnani).join(', ') || '–';
    napis(prvek('popis-grafu'), () => t('popis-grafu', NEJVIC_BODU, rada('rozdel'), rada('poradi')));
    shoda();
  }

  // The two answers to each question.
  function shoda() {
    const el = prvek('shoda');
    if (rozdil) {
      const { rozdel: a, poradi: c } = rozdil;
      el.dataset.shoda = 'ne';
      const jak = (o) => (o === null ? t('neexistuje') : o);
      napis(el, () => t('odpovedi-lisi', a.cislo, a.k, jak(a.odpoved), jak(c.odpoved)));
    } else if (oba > 0) {
      const n = oba;
      el.dataset.shoda = 'ano';
      napis(el, () => t('odpovedi-shodne', n));
    }
  }

  const s = {
    kresleno: false,
    // A new pair of runs; `ukazan`: the mode is shown, so drawn at once.
    novyBeh(ukazan) {
      vycisti();
      delete prvek('shoda').dataset.shoda;
      napis(prvek('shoda'), () => '');
      if (s.kresleno || ukazan) kresli();
    },
    // Program `nazev` answered `o`.
    odpoved(nazev, o) {
      const z = { cislo: o.cislo, k: o.k, odpoved: o.odpoved, porovnani: o.porovnani || 0 };
      const druhy = NAZVY.find((n) => n !== nazev);
      body[nazev].push(z);
      // (Only the last questions are drawn; the rest need not be kept.)
      if (body[nazev].length > NEJVIC_BODU) body[nazev].shift();
      pocet[nazev] = o.cislo;
      const tam = cekajici[druhy].get(o.cislo);
      if (tam) {
        cekajici[druhy].delete(o.cislo);
        oba += 1;
        if (!rozdil && tam.odpoved !== z.odpoved) rozdil = { [nazev]: z, [druhy]: tam };
      } else {
        cekajici[nazev].set(o.cislo, z);
      }
      if (!naplanovano) requestAnimationFrame(kresli);
      naplanovano = true;
    },
    // What waits for the next frame, drawn now.
    dozen() { if (naplanovano) kresli(); },
    kresli,
  };
  // (A new width, once drawn, anew.)
  svg.priSirce(prvek('graf'), () => { if (s.kresleno) kresli(); });
  return s;
}

export { noveSrovnani };
