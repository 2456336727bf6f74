// The exercise's bars: as buttons, a pair of them picked, by pointer or
// keyboard, is an exchange the learner makes (cviceni.js); on the screen
// with the prompt, and on a phone the ones a move is about in view.
import * as prehravacModul from '../jadro/prehravac.js';
import { t, napis } from '../jadro/texty.js';

const prvek = (id) => document.getElementById(id);

// The bars in `pole` as buttons while `chce()` says a pair is wanted,
// each named by its position and key; one of them is the cursor the
// arrows move. Two picked (the same bar twice is an exchange of a key
// with itself) are handed to `vybrano(a, b)`, the smaller first. While
// the exercise is on (`zapnuto()`) and no pair is wanted, the bars are
// one picture that takes the focus, so that a keyboard can scroll them
// where they are wider than the screen.
function novyVyber(pole, chce, vybrano, zapnuto) {
  let vybrany = null; // the first bar of a pair picked
  let kurzor = 0;

  function tlacitka() {
    const bary = [...pole.children];
    const vyber = chce();
    pole.setAttribute('role', vyber ? 'group' : 'img');
    if (zapnuto() && !vyber) pole.tabIndex = 0;
    else pole.removeAttribute('tabindex');
    kurzor = Math.max(0, Math.min(bary.length - 1, kurzor));
    bary.forEach((e, i) => {
      if (vyber) {
        e.setAttribute('role', 'button');
        e.setAttribute('aria-pressed', String(vybrany === i));
        e.tabIndex = i === kurzor ? 0 : -1;
      } else {
        for (const a of ['role', 'aria-pressed', 'tabindex']) e.removeAttribute(a);
      }
      e.toggleAttribute('data-kurzor', vyber && i === kurzor);
      e.toggleAttribute('data-vybrany', vyber && vybrany === i);
      prehravacModul.oznac(e);
    });
  }

  function vyber(i) {
    if (!chce()) return;
    kurzor = i;
    if (vybrany === null) {
      vybrany = i;
      tlacitka();
      pole.children[i].focus();
      return;
    }
    const [a, b] = [vybrany, i].sort((x, y) => x - y);
    vybrany = null;
    vybrano(a, b);
  }

  pole.addEventListener('click', (e) => {
    const bar = e.target.closest('.sloupec');
    if (bar) vyber([...pole.children].indexOf(bar));
  });
  // (The cursor is the bar with focus, however it got it: the arrows, a
  // screen reader's own navigation, a click, a script.)
  pole.addEventListener('focusin', (e) => {
    const i = [...pole.children].indexOf(e.target);
    if (i < 0 || !chce() || i === kurzor) return;
    kurzor = i;
    tlacitka();
  });
  pole.addEventListener('keydown', (e) => {
    if (!chce()) return;
    const n = pole.children.length;
    const posun = { ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1 }[e.key];
    if (posun || e.key === 'Home' || e.key === 'End') {
      e.preventDefault();
      kurzor = e.key === 'Home' ? 0 : e.key === 'End' ? n - 1 : Math.max(0, Math.min(n - 1, kurzor + posun));
      tlacitka();
      pole.children[kurzor].focus();
    } else if (e.key === ' ' || e.key === 'Enter') {
      e.preventDefault();
      const i = [...pole.children].indexOf(e.target);
      vyber(i >= 0 ? i : kurzor);
    }
  });

  return {
    tlacitka,
    zrus() { vybrany = null; },
    na(i) { kurzor = i; },
    zaostri() { if (pole.children[kurzor]) pole.children[kurzor].focus(); },
  };
}

// The prompt, its controls and the bars with their labels on the screen
// together while a move is asked: the page is scrolled there, the
// exercise at the top, only when one of them is off it.
function naObrazovku(sekce, pole) {
  const a = sekce.getBoundingClientRect(), b = pole.getBoundingClientRect();
  const dole = b.bottom + parseFloat(getComputedStyle(pole).marginBottom);
  if (a.top >= 0 && dole <= window.innerHeight) return;
  window.scrollBy(0, dole - a.top + 8 <= window.innerHeight ? a.top - 8 : dole - window.innerHeight);
}

// A phone shows only some of the bars: the ones the move asked is about
// (the range's first at an exchange, both scans at a round's end, the key
// weighed at a verdict) are scrolled into view, and a line above the bars
// says on which side there are more.
function doStrany(pole, s) {
  const b = pole.children;
  if (s && pole.scrollWidth > pole.clientWidth + 1) {
    const [od, po] = s.druh === 'vymena' ? [s.usek[0], s.usek[0]] : s.druh === 'konec_kola'
      ? [Math.min(...s.skeny), Math.max(...s.skeny)] : [s.krok.pozice, s.krok.pozice];
    const a = b[Math.max(0, od)], z = b[Math.min(b.length - 1, po)];
    if (a && z && (a.offsetLeft < pole.scrollLeft || z.offsetLeft + z.offsetWidth > pole.scrollLeft + pole.clientWidth)) {
      pole.scrollLeft = (a.offsetLeft + z.offsetLeft + z.offsetWidth - pole.clientWidth) / 2;
    }
  }
  ukazPosun(pole);
}
function ukazPosun(pole) {
  const cue = prvek('posun-pole');
  const vlevo = pole.scrollLeft > 1, vpravo = pole.scrollLeft + pole.clientWidth < pole.scrollWidth - 1;
  cue.hidden = !vlevo && !vpravo;
  cue.dataset.strany = (vlevo ? 'vlevo' : '') + (vlevo && vpravo ? ' ' : '') + (vpravo ? 'vpravo' : '');
  napis(cue, () => t('posun-pole', vlevo, vpravo));
}

export { novyVyber, naObrazovku, doStrany, ukazPosun };
