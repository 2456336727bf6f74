// A panel's view of the routine's own code (zdrojak.js, taken from its
// header by the build): the line whose call made the step shown carries
// aria-current="step", and #proc says why the step happens, from the
// values its line printed and the rule of its kind.
import { zdrojak } from '../vygenerovano/zdrojak.js';
import { t, napis, jazyk, proc as procKroku, zapomen } from './texty.js';
import { cteni } from './cteni.js';

const { radekKroku } = cteni;

// The view in a panel's elements (`el(id)`).
function novyKod(el) {
  const sekce = el('kod');
  const text = el('kod-text');
  const proc = el('proc');
  const hlaseni = el('kod-hlaseni');
  // (A phone shows the lit line under the bars too, where the code's own
  // box is a screen further down: styl.css. A screen reader has it in
  // the code's announcement.)
  const citace = el('kod-citace');
  let program = null, radky = [], zobrazeno = null;
  // Shown where the mode has it (`povol`), once there is a step to show.
  let povoleno = false;
  // (The panel lays the bars and the code side by side while the code
  // is there: styl.css, "s-kodem".)
  const viditelnost = () => {
    sekce.hidden = !(povoleno && zobrazeno);
    citace.hidden = sekce.hidden;
    sekce.parentElement.classList.toggle('s-kodem', !sekce.hidden);
  };
  // The lit line brought into view inside the code's own box (the page
  // stays where it is), in the next frame: by then everything the step
  // changes is written, and its layout is had once, not once for this.
  let doPohledu = null;
  function posun() {
    const r = doPohledu;
    doPohledu = null;
    if (!r || sekce.hidden) return;
    const nahore = r.offsetTop - text.offsetTop;
    if (nahore < text.scrollTop || nahore + r.offsetHeight > text.scrollTop + text.clientHeight) {
      text.scrollTop = Math.max(0, nahore - text.clientHeight / 3);
    }
  }

  function nakresli(nazev) {
    program = nazev;
    const kod = zdrojak[nazev];
    radky = kod.radky.map((r, i) => {
      const e = document.createElement('span');
      e.className = 'radek' + (kod.naslouchac.includes(i) ? ' naslouchac' : '');
      e.dataset.radek = String(i);
      e.dataset.cislo = String(i + 1);
      napis(e, () => (jazyk() === 'cs' ? kod.cesky[i] : r));
      return e;
    });
    for (const r of text.children) zapomen(r);
    text.replaceChildren(...radky);
  }

  function popis() {
    if (!zobrazeno) return;
    const { s, o, i, tazany } = zobrazeno;
    const { id, fakta } = procKroku(s, o);
    const veta = () => t(id, s, o);
    napis(proc, veta);
    // (What the sentence claims, as data: README, "data-fakta".)
    proc.dataset.fakta = JSON.stringify(fakta);
    const radek = () => t('kod-radek', i + 1, zdrojak[program].radky[i].trim());
    napis(hlaseni, tazany ? radek : () => radek() + ' ' + veta());
    napis(citace, radek);
  }

  return {
    // Step `s` of answer `o` of program `nazev`; with `tazany`, the step
    // an exercise asks for next, whose line is lit instead (#proc still
    // says why `s` happened: the asked step's reason would tell its move).
    ukaz(nazev, s, o, tazany = null) {
      if (nazev !== program) nakresli(nazev);
      const i = zdrojak[nazev].kroky[radekKroku(tazany || s, o)];
      for (const r of radky) r.removeAttribute('aria-current');
      const r = radky[i];
      r.setAttribute('aria-current', 'step');
      zobrazeno = { s, o, i, tazany };
      viditelnost();
      if (!doPohledu) requestAnimationFrame(posun);
      doPohledu = r;
      popis();
    },
    // The line where variant `varianta` of the routine of program `nazev`
    // differs (zdrojak.js), marked with its name; none, for null.
    omyl(nazev, varianta) {
      for (const r of radky) delete r.dataset.omyl;
      if (!varianta || nazev !== program) return;
      const r = radky[zdrojak[nazev].omyly[varianta]];
      if (r) r.dataset.omyl = varianta;
    },
    // What waits for the next frame, done now.
    dozen: posun,
    vycisti() {
      for (const r of radky) r.removeAttribute('aria-current');
      zobrazeno = null;
      viditelnost();
      napis(proc, () => '');
      delete proc.dataset.fakta;
      napis(hlaseni, () => '');
    },
    povol(ano) {
      povoleno = ano;
      viditelnost();
    },
    preloz: popis,
  };
}

export { novyKod };
