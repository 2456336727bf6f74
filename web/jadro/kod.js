// A panel's view of the routine's own code (zdrojak.js, taken from its
// header by the build): the line whose call made the step shown carries
// aria-current="step", and #proc says why the step happens, from the
// values its line printed and the rule of its kind.
import { zdrojak } from '../vygenerovano/zdrojak.js';
import { t, napis, jazyk, proc as procKroku, zapomen } from './texty.js';
import { cteni } from './cteni.js';
import { volby, veta as vetaVolby } from './volby.js';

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
  // Asking why before saying it (at a decision, volby.js): the reasons
  // offered in #proc-volby, #proc empty until one is picked, then the
  // reason with the pick marked right or not. A state's pick is kept, and
  // told to `poVolbe(volba, s)`.
  const volbyEl = el('proc-volby');
  const vyzvaProc = el('vyzva-proc');
  const tlacitkaProc = volbyEl.querySelector('.tlacitka-proc');
  let ptaSe = false, poVolbe = () => {};
  const vybrano = new WeakMap(); // a state: the option picked at it
  const nabidka = () => (zobrazeno && ptaSe && !zobrazeno.tazany ? volby(zobrazeno.st, zobrazeno.x, zobrazeno.o) : null);
  let duvod = () => '';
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
    const v = nabidka();
    const volba = vybrano.get(s);
    const radek = () => t('kod-radek', i + 1, zdrojak[program].radky[i].trim());
    napis(citace, radek);
    if (v && !volba) {
      ptej(v);
      napis(proc, () => '');
      duvod = () => '';
      delete proc.dataset.fakta;
      delete proc.dataset.volba;
      napis(hlaseni, () => radek() + ' ' + vetaVolby('vyzva'));
      return;
    }
    zavriVolby();
    const znacka = volba ? () => vetaVolby(volba.pravda ? 'spravne' : 'spatne') : () => '';
    const veta = () => znacka() + t(id, s, o);
    duvod = veta;
    napis(proc, veta);
    // (What the sentence claims, as data: README, "data-fakta"; and
    // whether the reason picked before it was the one.)
    proc.dataset.fakta = JSON.stringify(fakta);
    if (volba) proc.dataset.volba = volba.pravda ? 'spravne' : 'spatne';
    else delete proc.dataset.volba;
    napis(hlaseni, tazany ? radek : () => radek() + ' ' + veta());
  }
  // The options of a decision as buttons, each with the move it is the
  // reason for, what it claims and the misconception it shows (README).
  function ptej(v) {
    volbyEl.hidden = false;
    napis(vyzvaProc, () => vetaVolby('vyzva'));
    for (const b of tlacitkaProc.children) zapomen(b);
    const stav = zobrazeno.s;
    tlacitkaProc.replaceChildren(...v.map((x) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.dataset.tah = x.tah;
      b.dataset.fakta = JSON.stringify(x.fakta);
      if (x.omyl) b.dataset.omyl = x.omyl;
      napis(b, x.veta);
      b.addEventListener('click', () => {
        if (!zobrazeno || zobrazeno.s !== stav || vybrano.has(stav)) return;
        vybrano.set(stav, x);
        popis();
        // (The focus, on a button now gone, to the reason said.)
        proc.focus();
        poVolbe(x, stav);
      });
      return b;
    }));
  }
  function zavriVolby() {
    volbyEl.hidden = true;
    for (const b of tlacitkaProc.children) zapomen(b);
    tlacitkaProc.replaceChildren();
  }

  return {
    // Step `s` of answer `o` of program `nazev`; with `tazany`, the step
    // an exercise asks for next, whose line is lit instead (#proc still
    // says why `s` happened: the asked step's reason would tell its move).
    ukaz(nazev, s, o, tazany = null) {
      if (nazev !== program) nakresli(nazev);
      const st = cteni.stavy(o);
      const i = zdrojak[nazev].kroky[radekKroku(tazany || s, o)];
      for (const r of radky) r.removeAttribute('aria-current');
      const r = radky[i];
      r.setAttribute('aria-current', 'step');
      zobrazeno = { s, o, i, tazany, st, x: st.indexOf(s) };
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
    // Whether the reason at a decision is asked before it is said; and
    // who is told the pick.
    ptejSe(ano) {
      ptaSe = ano;
      popis();
    },
    poVolbe(f) { poVolbe = f; },
    // Whether state `s` of answer `o` asks a reason, none picked yet.
    ptaSeNa: (s, o) => {
      const st = cteni.stavy(o);
      return Boolean(ptaSe && volby(st, st.indexOf(s), o) && !vybrano.has(s));
    },
    // What #proc says now (after a pick: the mark and the reason).
    duvod: () => duvod(),
    // Whether a reason is asked now, none picked yet; its first button.
    ceka: () => Boolean(nabidka() && !vybrano.has(zobrazeno.s)),
    // The reason for move `tah` picked, as a click on it does; false when
    // none is offered.
    vyberVolbu(tah) {
      const b = [...tlacitkaProc.children].find((x) => x.dataset.tah === tah);
      if (b) b.click();
      return Boolean(b);
    },
    zaostriVolby() { if (tlacitkaProc.firstChild) tlacitkaProc.firstChild.focus(); },
    // What waits for the next frame, done now.
    dozen: posun,
    vycisti() {
      for (const r of radky) r.removeAttribute('aria-current');
      zobrazeno = null;
      viditelnost();
      zavriVolby();
      napis(proc, () => '');
      delete proc.dataset.fakta;
      delete proc.dataset.volba;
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
