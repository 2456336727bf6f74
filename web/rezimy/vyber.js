// The exercise's bars as buttons: a pair of them picked, by pointer or
// keyboard, is an exchange the learner makes (cviceni.js).
import * as prehravacModul from '../jadro/prehravac.js';

// The bars in `pole` as buttons while `chce()` says a pair is wanted,
// each named by its position and key; one of them is the cursor the
// arrows move. Two picked (the same bar twice is an exchange of a key
// with itself) are handed to `vybrano(a, b)`, the smaller first.
function novyVyber(pole, chce, vybrano) {
  let vybrany = null; // the first bar of a pair picked
  let kurzor = 0;

  function tlacitka() {
    const bary = [...pole.children];
    const vyber = chce();
    pole.setAttribute('role', vyber ? 'group' : 'img');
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

export { novyVyber };
