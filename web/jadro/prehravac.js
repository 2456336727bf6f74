// The step player of a panel and its bars: which answer and which of its
// states (cteni.stavy) is shown, the keys that move through them, and the
// bars drawn from one state.
import { cteni } from './cteni.js';
import { t, faktaKroku, popisKroku as popisStavu } from './texty.js';
import { novyKod } from './kod.js';

const bezPohybu = window.matchMedia('(prefers-reduced-motion: reduce)');
// Beyond this many keys the bars are a dense strip, with no label each.
const HUSTE = 60;

// A bar's badge and the scans under it, from its marks (data-*), side by
// side: the pivot keeps its own while it is exchanged.
function oznac(e) {
  const ma = (z) => e.hasAttribute('data-' + z);
  e.children[0].textContent = [ma('pivot') && 'pivot', ma('vymena') && '⇄', ma('kandidat') && '?', ma('odpoved') && '★',
    ma('ruzny') && '≠', ma('vybrany') && '✓'].filter(Boolean).join(' ');
  // (A scan that left the array stands beside its end bar, past it.)
  e.children[3].textContent = [ma('j-pred') && '←j', ma('i') && 'i', ma('j') && 'j', ma('i-za') && 'i→'].filter(Boolean).join(' ');
}

// The bars in `pole`, one a key, drawn from a state; they slide to
// their new places in the time `tempo()` gives a step.
function noveSloupce(pole, tempo) {
  let sloupce = new Map(); // a key's bar, kept while the keys stay, so it can move
  let nakresleno = null;

  // The bars for a state: at once for what the learner does (a step of
  // the player); what the program prints comes here once a frame at most.
  function kresli(s, animuj) {
    nakresleno = s;
    const cisla = s.poradi.map(Number);
    const nejmensi = Math.min(...cisla), nejvetsi = Math.max(...cisla);
    const znovu = s.poradi.length !== sloupce.size || s.poradi.some((k) => !sloupce.has(k));
    if (znovu) {
      // (A bar: its badge above it, its key in it, its position and the
      // scans standing at it under it. Real elements, so that they can
      // be measured.)
      sloupce = new Map(s.poradi.map((k) => {
        const e = document.createElement('div');
        e.className = 'sloupec';
        e.dataset.klic = k;
        for (const [trida, text] of [['odznak', ''], ['klic', k], ['pozice', ''], ['skeny', ''], ['skryte', '']]) {
          const c = document.createElement('span');
          c.className = trida;
          c.textContent = text;
          // (What a screen reader hears of a bar, where it is more than a
          // part of the picture, is its name: position and key.)
          if (trida !== 'skryte') c.setAttribute('aria-hidden', 'true');
          e.append(c);
        }
        return [k, e];
      }));
      // (Beside the code the bars have some 35 em of their font between
      // them, a key's character .6 em, a gap .25: keys too long for that
      // keep the bars at the panel's full width. styl.css, "dlouhe".)
      const znaku = Math.max(...s.poradi.map((k) => k.length));
      pole.classList.toggle('dlouhe', s.poradi.length * (0.6 * znaku + 0.25) > 35);
    }
    pole.classList.toggle('husta', s.poradi.length > HUSTE);
    // (The bars slide from where they stood to where they stand now.)
    const pohyb = animuj && !znovu && !bezPohybu.matches && s.poradi.length <= HUSTE;
    const predtim = new Map();
    if (pohyb) for (const [k, e] of sloupce) predtim.set(k, e.getBoundingClientRect().left);
    const poradi = s.poradi.map((k) => sloupce.get(k));
    if (znovu || poradi.some((e, i) => pole.children[i] !== e)) pole.replaceChildren(...poradi);
    const okno = s.okno;
    s.poradi.forEach((k, i) => {
      const e = sloupce.get(k);
      const podil = nejvetsi > nejmensi ? (cisla[i] - nejmensi) / (nejvetsi - nejmensi) : 1;
      e.style.height = (15 + 85 * podil) + '%';
      e.dataset.pozice = String(i);
      const mimo = s.usek ? i < s.usek[0] || i > s.usek[1] : okno ? cisla[i] <= okno[0] || cisla[i] >= okno[1] : false;
      e.toggleAttribute('data-odpoved', s.odpoved !== undefined && k === s.odpoved);
      e.toggleAttribute('data-pivot', s.pivot !== undefined && k === s.pivot);
      e.toggleAttribute('data-mimo', mimo);
      e.toggleAttribute('data-vymena', Boolean(s.vymena && s.vymena.includes(i)));
      e.toggleAttribute('data-kandidat', s.kandidat === i);
      e.toggleAttribute('data-i', Boolean(s.skeny) && s.skeny[0] === i);
      e.toggleAttribute('data-j', Boolean(s.skeny) && s.skeny[1] === i);
      e.toggleAttribute('data-i-za', Boolean(s.skeny) && s.skeny[0] === s.poradi.length && i === s.poradi.length - 1);
      e.toggleAttribute('data-j-pred', Boolean(s.skeny) && s.skeny[1] === -1 && i === 0);
      e.toggleAttribute('data-cil', s.cil === i);
      e.toggleAttribute('data-ruzny', Boolean(s.ruzne && s.ruzne.includes(i)));
      e.children[2].textContent = String(i);
      oznac(e);
    });
    if (pohyb) posun(predtim);
    popisPole();
  }

  function posun(predtim) {
    const doba = Math.min(400, tempo() * 0.8);
    for (const [k, e] of sloupce) {
      const o = predtim.get(k) - e.getBoundingClientRect().left;
      if (!o) continue;
      e.style.transition = 'none';
      e.style.transform = 'translateX(' + o + 'px)';
      e.getBoundingClientRect();
      e.style.transition = 'transform ' + doba + 'ms ease-in-out';
      e.style.transform = '';
    }
  }

  function popisPole() {
    const s = nakresleno;
    for (const e of pole.children) {
      e.children[4].textContent = t('sloupec', e.dataset.pozice, e.dataset.klic) + (e.hasAttribute('data-cil') ? t('sloupec-cil') : '');
    }
    pole.setAttribute('aria-label', !s ? t('pole') : t('pole-klice', s.poradi)
      + (s.odpoved !== undefined && s.odpoved !== null ? t('pole-odpoved', s.odpoved) : '')
      + (s.ruzne && s.ruzne.length ? t('pole-ruzne', s.ruzne) : ''));
  }

  return {
    kresli,
    popis: popisPole,
    vycisti() {
      pole.replaceChildren();
      sloupce = new Map();
      nakresleno = null;
      popisPole();
    },
  };
}

// The answer's step lines in `seznam`, a button each, as the program
// printed them (step 0 and a step with no line named in words), the one
// shown marked; a click on one calls `jdi(o, krok)`.
function novySeznam(seznam, jdi) {
  let vSeznamu = null; // the answer whose step lines the list holds
  // The marked line brought into view inside the list, in the next frame
  // (as the code's line is: one layout for all the step changes).
  let doPohledu = null;
  function posun() {
    const li = doPohledu;
    doPohledu = null;
    if (!li || !li.isConnected) return;
    const nahore = li.offsetTop - seznam.offsetTop;
    if (nahore < seznam.scrollTop || nahore + li.offsetHeight > seznam.scrollTop + seznam.clientHeight) {
      seznam.scrollTop = Math.max(0, nahore - seznam.clientHeight / 2);
    }
  }

  function oznac(o, st, krok) {
    if (vSeznamu !== o) {
      vSeznamu = o;
      seznam.replaceChildren(...st.map((s, x) => {
        const li = document.createElement('li');
        const tlacitko = document.createElement('button');
        tlacitko.type = 'button';
        tlacitko.dataset.krok = String(x);
        tlacitko.textContent = s.krok ? s.krok.text : '';
        li.append(tlacitko);
        return li;
      }));
      popis();
    }
    for (const li of seznam.children) li.removeAttribute('aria-current');
    const li = seznam.children[krok];
    li.setAttribute('aria-current', 'step');
    if (!doPohledu) requestAnimationFrame(posun);
    doPohledu = li;
  }
  function popis() {
    const o = vSeznamu;
    if (!o) return;
    const st = cteni.stavy(o);
    st.forEach((s, x) => {
      if (!s.krok) seznam.children[x].firstChild.textContent = t(x === 0 && st.length > 1 ? 'radek-pred' : 'radek-konec');
    });
  }
  seznam.addEventListener('click', (e) => {
    const tlacitko = e.target.closest('button');
    if (tlacitko && vSeznamu) jdi(vSeznamu, Number(tlacitko.dataset.krok));
  });

  return {
    oznac,
    popis,
    dozen: posun,
    vycisti() {
      seznam.replaceChildren();
      vSeznamu = null;
      doPohledu = null;
    },
  };
}

// The play button's timer: `krok()` after each pause of `tempo()` ms, as
// long as it says there is another step.
function novePrehravani(tlacitko, tempo, krok) {
  let casovac = null;
  function popis() {
    const hraje = casovac !== null;
    tlacitko.setAttribute('aria-pressed', String(hraje));
    tlacitko.setAttribute('aria-label', t(hraje ? 'pozastavit' : 'prehrat'));
    tlacitko.textContent = hraje ? '❚❚' : '▶';
  }
  function zastav() {
    if (casovac !== null) clearTimeout(casovac);
    casovac = null;
    popis();
  }
  function dalsi() {
    if (krok()) casovac = setTimeout(dalsi, tempo());
    else zastav();
  }
  return {
    popis,
    zastav,
    hraje: () => casovac !== null,
    hraj() {
      casovac = setTimeout(dalsi, tempo());
      popis();
    },
  };
}

// The player in a panel's elements (`el(id)`); `beh()` is the panel's run.
function novyHrac(el, beh) {
  const pole = el('pole');
  const prehravac = el('prehravac');
  const otazky = el('otazky');
  const rychlost = el('rychlost');
  const tlacitkoPrehrat = el('prehrat');
  const zobrazeni = { odpoved: null, krok: 0 };
  // The positions of an answer's last listing that a prediction had
  // otherwise (the predict-first mode), marked in its last step's bars:
  // kept here, by answer, not in the reader's record.
  const ruzneV = new WeakMap();

  const zobrazenaOdpoved = () => (beh() && zobrazeni.odpoved && zobrazeni.odpoved.potom ? zobrazeni.odpoved : null);
  const posledni = (o) => cteni.stavy(o).length - 1;

  // Answer `o` at step `krok` (clamped to those there are; Infinity is
  // the last). False, showing nothing new, when `krok` is no whole number.
  function zobraz(o, krok, animuj) {
    if (typeof krok !== 'number' || !(Number.isInteger(krok) || Math.abs(krok) === Infinity)) return false;
    if (!o || !o.potom) return true;
    const st = cteni.stavy(o);
    krok = Math.max(0, Math.min(st.length - 1, krok));
    zobrazeni.odpoved = o;
    zobrazeni.krok = krok;
    otazky.value = String(o.cislo);
    const s = st[krok];
    kresli(krok === st.length - 1 && ruzneV.has(o) ? { ...s, ruzne: ruzneV.get(o) } : s, animuj);
    kod.ukaz(beh().nazev, s, o);
    seznam.oznac(o, st, krok);
    popisKroku();
    return true;
  }

  function popisKroku() {
    const o = zobrazeni.odpoved;
    const b = beh();
    if (!o || !b) return;
    const s = cteni.stavy(o)[zobrazeni.krok];
    el('cislo-kroku').textContent = t('cislo-kroku', zobrazeni.krok, posledni(o));
    el('popis-kroku').textContent = popisStavu(s, o);
    el('popis-kroku').dataset.fakta = JSON.stringify(faktaKroku(s, o));
    const vymeny = (v) => (b.metoda.preusporadava ? v : null);
    el('pocitadla').textContent = o.porovnani === null ? ''
      : t('pocitadla', t('pocty', o.porovnani, vymeny(o.vymeny)), t('pocty', b.videno.porovnani, vymeny(b.videno.vymeny)));
  }

  // The answers that can be chosen: those complete. At the projector
  // without their answers, which the class is to find by the steps.
  function vypisOtazky() {
    const b = beh();
    const skryte = document.body.classList.contains('promitani');
    otazky.replaceChildren(...(b ? b.videno.odpovedi : []).filter((x) => x.potom).map((x) => {
      const moznost = document.createElement('option');
      moznost.value = String(x.cislo);
      moznost.textContent = t('volba-otazky', x.cislo, x.k, x.odpoved, skryte);
      return moznost;
    }));
    if (zobrazeni.odpoved) otazky.value = String(zobrazeni.odpoved.cislo);
  }

  function krokuj(o) {
    zastav();
    zobraz(zobrazeni.odpoved, zobrazeni.krok + o, true);
  }
  const naKraj = (krok) => () => {
    zastav();
    zobraz(zobrazeni.odpoved, krok, false);
  };

  const tempo = () => 1600 / Number(rychlost.value);
  // Playing: a step forward at the pace set, until the last.
  const prehravani = novePrehravani(tlacitkoPrehrat, tempo, () => {
    const x = zobrazenaOdpoved();
    if (!x || zobrazeni.krok >= posledni(x)) return false;
    zobraz(x, zobrazeni.krok + 1, true);
    // (It stops where a reason is asked.)
    return zobrazeni.krok < posledni(x) && !kod.ceka();
  });
  const zastav = prehravani.zastav;
  function prehravej() {
    const o = zobrazenaOdpoved();
    if (!o) return;
    if (prehravani.hraje()) {
      zastav();
      return;
    }
    if (zobrazeni.krok >= posledni(o)) zobraz(o, 0, false);
    prehravani.hraj();
  }

  el('na-zacatek').addEventListener('click', naKraj(0));
  el('krok-zpet').addEventListener('click', () => krokuj(-1));
  el('krok-vpred').addEventListener('click', () => krokuj(1));
  el('na-konec').addEventListener('click', naKraj(Infinity));
  tlacitkoPrehrat.addEventListener('click', prehravej);
  otazky.addEventListener('change', () => {
    zastav();
    const b = beh();
    zobraz(b && b.videno.odpovedi.find((x) => x.cislo === Number(otazky.value)), Infinity, false);
  });

  // Keys while focus is in the player. The range and the list keep their
  // own arrows, Home and End.
  prehravac.addEventListener('keydown', (e) => {
    const vlastni = e.target === rychlost || e.target === otazky;
    const akce = { ArrowLeft: () => krokuj(-1), ArrowRight: () => krokuj(1), Home: naKraj(0), End: naKraj(Infinity) }[e.key];
    if (e.key === ' ' && e.target !== otazky) {
      e.preventDefault();
      prehravej();
    } else if (akce && !vlastni) {
      e.preventDefault();
      akce();
    }
  });
  // (A button takes Space on its release: it must not click as well.)
  prehravac.addEventListener('keyup', (e) => { if (e.key === ' ' && e.target !== otazky) e.preventDefault(); });

  const seznam = novySeznam(el('seznam-kroku'), (o, krok) => {
    zastav();
    zobraz(o, krok, false);
  });
  const sloupce = noveSloupce(pole, tempo);
  const kresli = sloupce.kresli;
  const kod = novyKod(el);
  document.addEventListener('prvky:promitani', vypisOtazky);

  return {
    zobraz, kresli, zastav, vypisOtazky, zobrazenaOdpoved, kod, sloupce,
    // The time a step takes, at the speed set.
    tempo,
    // The step shown, counted from 0 (0 when no answer is shown).
    zobrazenyKrok: () => (zobrazenaOdpoved() ? zobrazeni.krok : 0),
    // Whether an answer was ever shown since the run began, steps or none.
    nicNeukazano: () => !zobrazeni.odpoved,
    // The positions of answer `o`'s last listing to mark as predicted
    // otherwise.
    oznacRuzne(o, ruzne) { ruzneV.set(o, ruzne); },
    pocetKroku: (o) => cteni.stavy(o).length,
    // What waits for the next frame (the lines brought into view), done now.
    dozen() {
      seznam.dozen();
      kod.dozen();
    },
    ukaz() { prehravac.hidden = false; },
    // Nothing shown, for a new run. (The player stays where it was once
    // shown, empty until the first answer: the page does not jump.)
    vycisti() {
      zastav();
      sloupce.vycisti();
      kod.vycisti();
      otazky.replaceChildren();
      for (const id of ['cislo-kroku', 'popis-kroku', 'pocitadla']) el(id).textContent = '';
      seznam.vycisti();
      zobrazeni.odpoved = null;
      zobrazeni.krok = 0;
    },
    // What it shows, in the other language.
    preloz() {
      prehravani.popis();
      sloupce.popis();
      vypisOtazky();
      seznam.popis();
      kod.preloz();
      if (zobrazenaOdpoved()) popisKroku();
    },
  };
}

export { novyHrac, oznac };
