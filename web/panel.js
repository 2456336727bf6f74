// A panel: one terminal, its bars and its step player, and the run on it.
// The page has one (#panel); the side by side mode two more, copies of it
// whose ids end in -rozdel and -poradi. What the run writes goes through
// the panel's gate, which in the predict-first mode holds each answer
// back from its first byte on until the page lets it out (propust).
'use strict';

(() => {
  const { fakta, cteni, texty, terminal, beh: behy, prehravac } = window.stranka;
  const { t, napis } = texty;

  // The gate of panel `p` through which a run's pieces reach its terminal
  // `tty` and its reader, whose findings go to `precteno`.
  function brana(p, tty, udalosti, precteno) {
    // A piece of what the run shows, its echo (kanal 0) and output alike,
    // in order. (An answer starts a write: the program writes its prompt
    // out before it reads the reply, and the answer is the first it
    // writes after.)
    function vydej(b, kus) {
      if (b.zadrzeno) {
        b.zadrzeno.push(kus);
        if (kus.kanal === 1) udalosti.zadrzeno(p, b);
        return;
      }
      if (b.hadani && kus.kanal === 1) {
        for (let od = 0, i; (i = cteni.zacatekOdpovedi(kus.text, od)) >= 0; od = i + 1) {
          if (b.povoleno > 0) {
            b.povoleno -= 1;
            continue;
          }
          if (i > 0) ukaz(b, { kanal: 1, text: kus.text.slice(0, i), bajty: kus.bajty.subarray(0, i) });
          b.zadrzeno = [{ kanal: 1, text: kus.text.slice(i), bajty: kus.bajty.subarray(i) }];
          udalosti.zadrzeno(p, b);
          return;
        }
      }
      ukaz(b, kus);
    }

    function ukaz(b, kus) {
      if (kus.kanal === 2) {
        // Standard error shows in red and is no part of the output.
        tty.piste('\x1b[31m');
        tty.piste(kus.bajty);
        tty.piste('\x1b[0m');
      } else if (kus.kanal === 1) {
        b.vystup += kus.text;
        tty.piste(kus.bajty);
        for (const u of b.ctenar.pridej(kus.text)) precteno(b, u);
      } else {
        tty.piste(kus.text);
      }
    }

    // The held answer, shown now; the run's output goes on to the next
    // answer, held in its turn.
    const propust = () => {
      const b = p.beh;
      if (!b || !b.zadrzeno) return;
      const kusy = b.zadrzeno;
      b.zadrzeno = null;
      b.povoleno = 1;
      for (const k of kusy) vydej(b, k);
      b.povoleno = 0;
    };
    // The answer held back, once its question line is whole: { k, odpoved }.
    const zadrzenaOtazka = () => (p.beh && p.beh.zadrzeno
      ? cteni.otazkaV(p.beh.zadrzeno.filter((k) => k.kanal === 1).map((k) => k.text).join('')) : null);

    return { vydej, propust, zadrzenaOtazka };
  }

  // The panel in `koren`; `udalosti` hears from it: vstup(panel, data)
  // typed, zadrzeno(panel, run) output held, odpoved(panel, run, answer)
  // an answer complete, konec(panel, run, why) a run ended.
  function novy(koren, pripona, udalosti) {
    const el = (id) => koren.querySelector('#' + id + pripona);
    const p = { koren, beh: null, nazev: null };
    const tty = terminal.novy(el('terminal'), el('prepis'), {
      data: (data) => udalosti.vstup(p, data),
      preruseni: () => p.preruse(),
      precteno: () => vseprecteno(p.beh),
    });
    const popisVstupu = () => t('vstup-terminalu') + (pripona ? ' ' + pripona.slice(1) : '');
    tty.term.textarea.setAttribute('aria-label', popisVstupu());
    const hrac = prehravac.novy(el, () => p.beh);
    p.term = tty.term;
    p.hrac = hrac;
    p.obrazovka = tty.obrazovka;

    // Everything typed so far has been read (a link's input asked), or the
    // run is over: whoever waits for that hears it once.
    function vseprecteno(b) {
      if (!b || !b.poVstupu) return;
      const dal = b.poVstupu;
      b.poVstupu = null;
      dal();
    }

    const { vydej, propust, zadrzenaOtazka } = brana(p, tty, udalosti, (b, u) => precteno(b, u));
    p.propust = propust;
    p.zadrzenaOtazka = zadrzenaOtazka;

    // -- what the reader found --------------------------------------------

    function precteno(b, u) {
      if (u.druh === 'vypis') {
        // (The listing a run opens with, drawn in the next frame.)
        if (!b.naplanovanaOdpoved) {
          requestAnimationFrame(() => { if (b === p.beh && !hrac.zobrazeni.odpoved) hrac.kresli({ poradi: b.ctenar.klice }, false); });
        }
        return;
      }
      udalosti.odpoved(p, b, u.odpoved);
      // An answer is shown once the terminal has drawn it, once a frame at
      // most: answers that come faster are kept and can be chosen, but
      // only the latest is drawn and announced.
      if (!b.naplanovanaOdpoved) tty.poZapisu(() => { if (b === p.beh && b.naplanovanaOdpoved) p.ukazOdpovedi(); });
      b.naplanovanaOdpoved = true;
    }

    const oznameni = el('oznameni');
    p.ukazOdpovedi = () => {
      const b = p.beh;
      if (!b) return;
      b.naplanovanaOdpoved = false;
      const odpovedi = b.ctenar.odpovedi;
      if (odpovedi.length === 0) return;
      const o = odpovedi[odpovedi.length - 1];
      napis(oznameni, () => t('oznameni', o.k, o.odpoved));
      hrac.vypisOtazky();
      hrac.ukaz();
      if (o.po) hrac.zobraz(o, Infinity, false);
    };

    // -- runs ---------------------------------------------------------------

    // The bridge to system_web.cpp for run `b` on this terminal.
    function most(b) {
      return {
        terminal: () => true,
        // (The bytes are the module's memory: they are copied before the
        // terminal, which draws later, is given them.)
        zapis(kanal, pamet) {
          if (b !== p.beh || b.skoncil) return false;
          const bajty = pamet.slice();
          vydej(b, { kanal: kanal === 2 ? 2 : 1, bajty, text: kanal === 2 ? null : behy.latin1(bajty) });
          return true;
        },
        soubor: (jmeno) => (jmeno === fakta.soubor ? b.soubor : null),
        // (A run that a new one has replaced reads nothing more.)
        precti: (n) => (b === p.beh ? tty.precti(n) : new Promise(() => {})),
      };
    }

    p.napis = (data) => {
      const b = p.beh;
      if (b && !b.skoncil) tty.napis(data, (ozvena) => vydej(b, { kanal: 0, text: ozvena }));
    };
    p.ceka = () => Boolean(p.beh && !p.beh.skoncil && tty.ceka());
    p.zadano = () => (p.beh ? tty.zadano() : '');

    // Ends the run going on: interrupted (Ctrl-C, or `proc`, a change).
    p.preruse = (proc = null) => {
      const b = p.beh;
      if (!b || b.skoncil) return;
      vydej(b, { kanal: 0, text: '^C\r\n' });
      behy.ukonci(b, 'preruseno');
      tty.zavri();
      udalosti.konec(p, b, proc);
    };

    // Starts a new run in this panel, ending the one still going. The new
    // run is the panel's before this returns; its module loads after.
    p.spust = (nazev, sKroky, hadani, soubor) => {
      if (p.beh) behy.ukonci(p.beh, 'preruseno');
      const b = behy.novy({ nazev, sKroky, hadani, soubor });
      p.beh = b;
      p.nazev = nazev;
      hrac.vycisti();
      tty.otevri();
      (async () => {
        const status = await behy.probeh(nazev, most(b), sKroky ? [nazev, '--kroky'] : [nazev], () => b.skoncil);
        if (status === null || b !== p.beh || !behy.ukonci(b, status)) return;
        tty.zavri();
        udalosti.konec(p, b, null);
        vseprecteno(b);
      })().catch((chyba) => {
        if (b !== p.beh) return;
        behy.ukonci(b, null);
        tty.zavri();
        p.term.write('\x1b[31m' + String(chyba) + '\x1b[0m\r\n');
        napis(document.getElementById('stav'), () => t('chyba-stranky'));
      });
      return b;
    };

    // The panel in the other language: what it shows, written again.
    p.preloz = () => {
      tty.term.textarea.setAttribute('aria-label', popisVstupu());
      hrac.preloz();
    };

    return p;
  }

  window.stranka.panel = { novy };
})();
