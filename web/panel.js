// A panel: one terminal, its bars and its step player, and the run on it.
// The page has one (#panel); the side by side mode two more, copies of it
// whose ids end in -rozdel and -poradi. What the run writes goes through
// the panel's gate, which in the predict-first mode holds each answer
// back from its first byte on until the page lets it out (propust).
'use strict';

(() => {
  const { fakta, cteni, texty, terminal, beh: behy, prehravac } = window.stranka;
  const { t, napis } = texty;

  // The gate of `panel` through which a run's pieces reach its terminal
  // `tty` and its reader, whose findings go to `precteno`.
  function brana(panel, tty, udalosti, precteno) {
    // A piece of what the run shows, its echo (kanal 0) and output alike,
    // in order. (An answer starts a write: the program writes its prompt
    // out before it reads the reply, and the answer is the first it
    // writes after.)
    function vydej(beh, kus) {
      if (beh.zadrzeno) {
        beh.zadrzeno.push(kus);
        if (kus.kanal === 1) udalosti.zadrzeno(panel, beh);
        return;
      }
      if (beh.hadani && kus.kanal === 1) {
        for (let od = 0, i; (i = cteni.zacatekOdpovedi(kus.text, od)) >= 0; od = i + 1) {
          if (beh.povoleno > 0) {
            beh.povoleno -= 1;
            continue;
          }
          if (i > 0) ukaz(beh, { kanal: 1, text: kus.text.slice(0, i), bajty: kus.bajty.subarray(0, i) });
          beh.zadrzeno = [{ kanal: 1, text: kus.text.slice(i), bajty: kus.bajty.subarray(i) }];
          udalosti.zadrzeno(panel, beh);
          return;
        }
      }
      ukaz(beh, kus);
    }

    function ukaz(beh, kus) {
      if (kus.kanal === 2) {
        // Standard error shows in red and is no part of the output.
        tty.piste('\x1b[31m');
        tty.piste(kus.bajty);
        tty.piste('\x1b[0m');
      } else if (kus.kanal === 1) {
        beh.vystup += kus.text;
        tty.piste(kus.bajty);
        for (const u of beh.ctenar.pridej(kus.text)) precteno(beh, u);
      } else {
        tty.piste(kus.text);
      }
    }

    // The held answer, shown now; the run's output goes on to the next
    // answer, held in its turn.
    const propust = () => {
      const beh = panel.beh;
      if (!beh || !beh.zadrzeno) return;
      const kusy = beh.zadrzeno;
      beh.zadrzeno = null;
      beh.povoleno = 1;
      for (const k of kusy) vydej(beh, k);
      beh.povoleno = 0;
    };
    // The answer held back, once its question line is whole: { k, odpoved }.
    const zadrzenaOtazka = () => (panel.beh && panel.beh.zadrzeno
      ? cteni.otazkaV(panel.beh.zadrzeno.filter((k) => k.kanal === 1).map((k) => k.text).join('')) : null);

    return { vydej, propust, zadrzenaOtazka };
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
  // an answer complete, konec(panel, run, why) a run ended.
  function novy(koren, pripona, udalosti) {
    const el = (id) => koren.querySelector('#' + id + pripona);
    const panel = { koren, beh: null, nazev: null, zamceno: () => false };
    const tty = terminal.novy(el('terminal'), el('prepis'), {
      data: (data) => udalosti.vstup(panel, data),
      preruseni: () => panel.preruse(),
      precteno: () => vseprecteno(panel.beh),
    });
    const popisVstupu = () => t('vstup-terminalu') + (pripona ? ' ' + pripona.slice(1) : '');
    tty.term.textarea.setAttribute('aria-label', popisVstupu());
    const hrac = prehravac.novy(el, () => panel.beh);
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

    const { vydej, propust, zadrzenaOtazka } = brana(panel, tty, udalosti, (beh, u) => precteno(beh, u));
    panel.propust = propust;
    panel.zadrzenaOtazka = zadrzenaOtazka;

    // -- what the reader found --------------------------------------------

    function precteno(beh, u) {
      if (u.druh === 'vypis') {
        // (The listing a run opens with, drawn in the next frame.)
        if (!beh.naplanovanaOdpoved) {
          requestAnimationFrame(() => { if (beh === panel.beh && !hrac.zobrazeni.odpoved) hrac.kresli({ poradi: beh.ctenar.klice }, false); });
        }
        return;
      }
      udalosti.odpoved(panel, beh, u.odpoved);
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
      const odpovedi = beh.ctenar.odpovedi;
      if (odpovedi.length === 0) return;
      const o = odpovedi[odpovedi.length - 1];
      napis(oznameni, () => t('oznameni', o.k, o.odpoved));
      hrac.vypisOtazky();
      // (While the learner makes an answer's steps, the bars are theirs.)
      if (panel.zamceno()) return;
      hrac.ukaz();
      if (o.po) hrac.zobraz(o, Infinity, false);
    };

    // -- runs ---------------------------------------------------------------

    // The bridge to system_web.cpp for run `beh` on this terminal.
    function most(beh) {
      return {
        terminal: () => true,
        // (The bytes are the module's memory: they are copied before the
        // terminal, which draws later, is given them.)
        zapis(kanal, pamet) {
          if (beh !== panel.beh || beh.skoncil) return false;
          const bajty = pamet.slice();
          vydej(beh, { kanal: kanal === 2 ? 2 : 1, bajty, text: kanal === 2 ? null : behy.latin1(bajty) });
          return true;
        },
        soubor: (jmeno) => (jmeno === fakta.soubor ? beh.soubor : null),
        // (A run that a new one has replaced reads nothing more.)
        precti: (n) => (beh === panel.beh ? tty.precti(n) : new Promise(() => {})),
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
    panel.preruse = (proc = null) => {
      const beh = panel.beh;
      if (!beh || beh.skoncil) return;
      vydej(beh, { kanal: 0, text: '^C\r\n' });
      behy.ukonci(beh, 'preruseno');
      tty.zavri();
      udalosti.konec(panel, beh, proc);
    };

    // Starts a new run in this panel, ending the one still going: of
    // program `nazev` with the command line `argumenty` after its name, on
    // the key file `soubor`. The new run is the panel's before this
    // returns; its module loads after.
    panel.spust = (nazev, argumenty, hadani, soubor) => {
      if (panel.beh) behy.ukonci(panel.beh, 'preruseno');
      const beh = behy.novy({ nazev, argumenty, hadani, soubor });
      panel.beh = beh;
      panel.nazev = nazev;
      hrac.vycisti();
      panel.vysvetli(null);
      tty.otevri();
      (async () => {
        const status = await behy.probeh(nazev, most(beh), [nazev, ...argumenty], () => beh.skoncil);
        if (status === null || beh !== panel.beh || !behy.ukonci(beh, status)) return;
        tty.zavri();
        panel.vysvetli(beh);
        udalosti.konec(panel, beh, null);
        vseprecteno(beh);
      })().catch((chyba) => {
        if (beh !== panel.beh) return;
        behy.ukonci(beh, null);
        tty.zavri();
        panel.term.write('\x1b[31m' + String(chyba) + '\x1b[0m\r\n');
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

  window.stranka.panel = { novy };
})();
