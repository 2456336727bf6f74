// A panel: one terminal, its bars and its step player, and the run on it.
// The page has one (#panel); the side by side mode two more, copies of it
// whose ids end in -rozdel and -poradi. What the run writes goes through
// the panel's gate, which in the predict-first mode holds each answer
// back from its first byte on until the page lets it out (propust).
import { fakta } from '../vygenerovano/fakta.js';
import { cteni, latin1 } from './cteni.js';
import { t, napis } from './texty.js';
import { novyTerminal } from './terminal.js';
import * as behy from './beh.js';
import { novyHrac } from './prehravac.js';
import { novaZadrz } from './zadrz.js';

// While this much output is held back for a prediction, the run is fed
// no more input: however much is pasted, what waits stays this size
// (and one answer more), and the rest of the paste waits in the line
// discipline as typed text.
const MAX_ZADRZENO = 1 << 20;

// The gate of `panel` through which a run's pieces reach its terminal
// `tty` and its reader, whose findings go to `precteno`.
function brana(panel, tty, udalosti, precteno) {
  // A piece of what the run shows, its echo (kanal 0) and output alike,
  // in order. (An answer starts a write: the program writes its prompt
  // out before it reads the reply, and the answer is the first it
  // writes after.)
  function vydej(beh, kus) {
    if (beh.zadrzeno) {
      beh.zadrzeno.pridej(kus);
      if (kus.kanal === 1) udalosti.zadrzeno(panel, beh);
      return;
    }
    const i = beh.drzi && kus.kanal === 1 ? cteni.zacatekOdpovedi(kus.text) : -1;
    if (i < 0) {
      ukaz(beh, kus);
      return;
    }
    if (i > 0) ukaz(beh, { kanal: 1, text: kus.text.slice(0, i), bajty: kus.bajty.subarray(0, i) });
    // (What was shown, a byte a character, is where the holding starts.)
    beh.zadrzeno = novaZadrz(beh.vystup.length, beh.ctenar);
    beh.zadrzeno.pridej({ kanal: 1, bajty: kus.bajty.subarray(i) });
    udalosti.zadrzeno(panel, beh);
  }

  // (`precist`: the reader reads it now; what is let out of the store it
  // has read already.)
  function ukaz(beh, kus, precist = true) {
    if (kus.kanal === 2) {
      // Standard error shows in red and is no part of the output.
      tty.piste('\x1b[31m');
      tty.piste(kus.bajty);
      tty.piste('\x1b[0m');
    } else if (kus.kanal === 1) {
      beh.vystup += kus.text;
      tty.piste(kus.bajty);
      if (precist) for (const u of beh.ctenar.pridej(kus.text)) precteno(beh, u);
    } else {
      tty.piste(kus.text);
    }
  }

  // The held answer, shown now; the run's output goes on to the next
  // answer, held in its turn.
  const propust = () => {
    const beh = panel.beh;
    if (!beh || !beh.zadrzeno) return;
    const zadrz = beh.zadrzeno;
    if (zadrz.propust((kus) => ukaz(beh, kus, false), (u) => precteno(beh, u))) udalosti.zadrzeno(panel, beh);
    else if (beh.zadrzeno === zadrz) beh.zadrzeno = null;
    if (beh.poPropusteni) {
      const dal = beh.poPropusteni;
      beh.poPropusteni = null;
      dal();
    }
  };
  // What the reader found of kind `druh` in the answer held back, or null.
  const zadrzeny = (druh) => (panel.beh && panel.beh.zadrzeno ? panel.beh.zadrzeno.zaznam(druh) : null);
  // The answer held back, once its question line is whole: { k, odpoved }.
  const zadrzenaOtazka = () => {
    const u = zadrzeny('otazka');
    return u ? { k: u.odpoved.k, odpoved: u.odpoved.odpoved } : null;
  };
  // The answer held back, its record, once it is whole; or null.
  const zadrzenaOdpoved = () => {
    const u = zadrzeny('odpoved');
    return u ? u.odpoved : null;
  };

  return { vydej, propust, zadrzenaOtazka, zadrzenaOdpoved };
}

// The question field of `panel`: its line goes to the run as the same
// line typed into the terminal would (echo, line discipline and all).
// What it gives enables the field while a run goes on.
function poleOtazky(el, panel, udalosti) {
  const otazka = el('otazka-k');
  const zeptat = el('zeptat-se');
  const posli = () => {
    if (!panel.beh || panel.beh.skoncil) return;
    udalosti.vstup(panel, otazka.value + '\r');
    otazka.value = '';
  };
  zeptat.addEventListener('click', posli);
  otazka.addEventListener('keydown', (e) => {
    if (e.key !== 'Enter') return;
    // (Taken here, so that no part of the key reaches anything else.)
    e.preventDefault();
    posli();
  });
  return () => {
    const bezi = Boolean(panel.beh && !panel.beh.skoncil);
    otazka.disabled = !bezi;
    zeptat.disabled = !bezi;
  };
}

// The panel in `koren`; `udalosti` hears from it: vstup(panel, data)
// typed, zadrzeno(panel, run) output held, odpoved(panel, run, answer)
// an answer complete, konec(panel, run, why) a run ended; and it asks
// zamceno(panel): whether its bars are a mode's own now, which no answer
// of the player's is drawn over.
function novyPanel(koren, pripona, udalosti) {
  const el = (id) => koren.querySelector('#' + id + pripona);
  const panel = { koren, beh: null, nazev: null };
  const tty = novyTerminal(el('terminal'), el('prepis'), {
    data: (data) => udalosti.vstup(panel, data),
    preruseni: () => panel.preruse(),
    precteno: () => vseprecteno(panel.beh),
  });
  const popisVstupu = () => t('vstup-terminalu') + (pripona ? ' ' + pripona.slice(1) : '');
  tty.term.textarea.setAttribute('aria-label', popisVstupu());
  const hrac = novyHrac(el, () => panel.beh);
  panel.term = tty.term;
  panel.hrac = hrac;
  panel.obrazovka = tty.obrazovka;

  // Everything typed so far has been read (a link's input asked), or the
  // run is over: whoever waits for that hears it once.
  function vseprecteno(beh) {
    if (!beh || !beh.poVstupu) return;
    const dal = beh.poVstupu;
    beh.poVstupu = null;
    dal();
  }

  const { vydej, propust, zadrzenaOtazka, zadrzenaOdpoved } = brana(panel, tty, udalosti, (beh, u) => precteno(beh, u));
  panel.propust = propust;
  panel.zadrzenaOtazka = zadrzenaOtazka;
  panel.zadrzenaOdpoved = zadrzenaOdpoved;

  // -- what the reader found --------------------------------------------

  // What the reader found, told as the output that made it is shown: the
  // run's shown state (beh.videno) follows it, and nothing else of the
  // page reads the reader's own, which may be ahead of it by a held answer.
  function precteno(beh, u) {
    const videno = beh.videno;
    if (u.druh === 'otazka') return;
    if (u.druh === 'vypis') {
      videno.klice = u.klice;
      // (The listing a run opens with, drawn in the next frame, unless an
      // exercise holds the bars by then: a link's first question may be
      // in the same output.)
      if (!beh.naplanovanaOdpoved) {
        requestAnimationFrame(() => {
          if (beh === panel.beh && hrac.nicNeukazano() && !udalosti.zamceno(panel)) hrac.kresli({ poradi: videno.klice }, false);
        });
      }
      return;
    }
    const o = u.odpoved;
    videno.odpovedi.push(o);
    if (videno.odpovedi.length > beh.ctenar.drzet) videno.odpovedi.shift();
    videno.klice = o.potom;
    videno.porovnani += o.porovnani || 0;
    videno.vymeny += o.vymeny || 0;
    udalosti.odpoved(panel, beh, o);
    // An answer is shown once the terminal has drawn it, once a frame at
    // most: answers that come faster are kept and can be chosen, but
    // only the latest is drawn and announced.
    if (!beh.naplanovanaOdpoved) tty.poZapisu(() => { if (beh === panel.beh && beh.naplanovanaOdpoved) panel.ukazOdpovedi(); });
    beh.naplanovanaOdpoved = true;
  }

  const oznameni = el('oznameni');
  panel.ukazOdpovedi = () => {
    const beh = panel.beh;
    if (!beh) return;
    beh.naplanovanaOdpoved = false;
    const { odpovedi } = beh.videno;
    if (odpovedi.length === 0) return;
    const o = odpovedi[odpovedi.length - 1];
    napis(oznameni, () => t('oznameni', o.k, o.odpoved));
    hrac.vypisOtazky();
    // (While the learner makes an answer's steps, the bars are theirs.)
    if (udalosti.zamceno(panel)) return;
    hrac.ukaz();
    if (o.potom) hrac.zobraz(o, Infinity, false);
  };

  // -- runs ---------------------------------------------------------------

  // The bridge to system_web.cpp for run `beh` on this terminal. On a
  // terminal the program writes as it goes, a few bytes at a time, and
  // each piece would cost the gate, the terminal and the reader: what it
  // writes goes on as one piece a stream instead, at its next read, at
  // its end (dopis), or when it turns to the other stream.
  function most(beh) {
    let kanal = 1;
    let kusy = [];
    function dopis() {
      if (kusy.length === 0) return;
      let bajty = kusy[0];
      if (kusy.length > 1) {
        bajty = new Uint8Array(kusy.reduce((n, k) => n + k.length, 0));
        let o = 0;
        for (const k of kusy) {
          bajty.set(k, o);
          o += k.length;
        }
      }
      kusy = [];
      if (beh !== panel.beh || beh.skoncil) return;
      vydej(beh, { kanal, bajty, text: kanal === 2 ? null : latin1(bajty) });
    }
    return {
      terminal: () => true,
      // (The bytes are the module's memory: they are copied at once.)
      zapis(k, pamet) {
        if (beh !== panel.beh || beh.skoncil) return false;
        if ((k === 2 ? 2 : 1) !== kanal) {
          dopis();
          kanal = k === 2 ? 2 : 1;
        }
        kusy.push(pamet.slice());
        return true;
      },
      soubor: (jmeno) => (jmeno === fakta.soubor ? beh.soubor : null),
      // (A run that a new one has replaced reads nothing more; one that
      // holds much back reads once some is let out.)
      async precti(n) {
        dopis();
        while (beh === panel.beh && beh.zadrzeno && beh.zadrzeno.drzeno() > MAX_ZADRZENO) {
          await new Promise((dal) => { beh.poPropusteni = dal; });
        }
        return beh === panel.beh ? tty.precti(n) : new Promise(() => {});
      },
      dopis,
    };
  }

  panel.napis = (data) => {
    const beh = panel.beh;
    if (beh && !beh.skoncil) tty.napis(data, (ozvena) => vydej(beh, { kanal: 0, text: ozvena }));
  };
  panel.povolOtazku = poleOtazky(el, panel, udalosti);
  panel.ceka = () => Boolean(panel.beh && !panel.beh.skoncil && tty.ceka());
  panel.zadano = () => (panel.beh ? tty.zadano() : '');

  // A run that ended on a refused key file: its message explained beside
  // the empty bars; nothing, for any other end.
  const odmitnuti = el('odmitnuti');
  panel.vysvetli = (beh) => {
    const r = beh && beh.stav === fakta.stavy.odmitnuty_soubor ? beh.ctenar.odmitnuti : null;
    odmitnuti.hidden = !r;
    napis(odmitnuti, () => (r ? t('odmitnuti-' + r.duvod, r) : ''));
  };

  // Ends the run going on: interrupted (Ctrl-C, or `proc`, a change).
  // What it held back for a prediction goes with it, never shown.
  panel.preruse = (proc = null) => {
    const beh = panel.beh;
    if (!beh || beh.skoncil) return;
    beh.zadrzeno = null;
    vydej(beh, { kanal: 0, text: '^C\r\n' });
    behy.ukonci(beh, 'preruseno');
    tty.zavri();
    udalosti.konec(panel, beh, proc);
  };

  // Starts a new run in this panel, ending the one still going: of
  // program `nazev` with the command line `argumenty` after its name, on
  // the key file `soubor`, each answer held back when `drzi`. The new
  // run is the panel's before this returns; its module loads after.
  panel.spust = (nazev, argumenty, drzi, soubor) => {
    if (panel.beh) behy.ukonci(panel.beh, 'preruseno');
    const beh = behy.novyBeh({ nazev, argumenty, drzi, soubor });
    panel.beh = beh;
    panel.nazev = nazev;
    hrac.vycisti();
    panel.vysvetli(null);
    tty.otevri();
    const spojeni = most(beh);
    (async () => {
      const status = await behy.probeh(nazev, spojeni, [nazev, ...argumenty], () => beh.skoncil);
      spojeni.dopis();
      if (status === null || beh !== panel.beh || !behy.ukonci(beh, status)) return;
      tty.zavri();
      panel.vysvetli(beh);
      udalosti.konec(panel, beh, null);
      vseprecteno(beh);
    })().catch((chyba) => {
      if (beh !== panel.beh) return;
      spojeni.dopis();
      behy.ukonci(beh, null);
      tty.zavri();
      tty.piste('\x1b[31m' + String(chyba) + '\x1b[0m\r\n');
      napis(document.getElementById('stav'), () => t('chyba-stranky'));
    });
    return beh;
  };

  // The panel in the other language: what it shows, written again.
  panel.preloz = () => {
    tty.term.textarea.setAttribute('aria-label', popisVstupu());
    hrac.preloz();
  };

  return panel;
}

export { novyPanel };
