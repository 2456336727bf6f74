// The page's scripting interface, window.prvky (the README lists its
// calls), over what the page hands it: the runs (behy), the panel a call
// means (panelPro, by a program's name in the side by side mode), how many
// runs were started (behu), what waits for the next frame (dozen), a step
// shown (ukazKrok), the growth view and the exercise.
function rozhrani({ behy, spust, behu, panelPro, dozen, ukazKrok, rust, cviceni }) {
  return {
    spust: (roura) => (roura ? behy.roura(roura) : (spust(), undefined)),
    beh: behu,
    vystup: (nazev) => (panelPro(nazev).beh ? panelPro(nazev).beh.vystup : ''),
    stav: (nazev) => (panelPro(nazev).beh ? panelPro(nazev).beh.stav : null),
    ceka: (nazev) => panelPro(nazev).ceka(),
    pripraveno: behy.pripraveno,
    // The WebAssembly memory of the last run started, in bytes.
    pamet: behy.pamet,
    // Pastes text into the terminal, as a paste from the clipboard does.
    vloz: (text, nazev) => panelPro(nazev).term.paste(text),
    // What the line discipline has taken in of the run's input so far (its
    // lines ended), a character a character.
    zadano: (nazev) => panelPro(nazev).zadano(),
    // The steps of the answer shown (0 when none is), and the step shown,
    // or with n the step to show (clamped to those there are).
    kroky: (nazev) => {
      dozen();
      const { hrac } = panelPro(nazev);
      const o = hrac.zobrazenaOdpoved();
      return o ? hrac.pocetKroku(o) : 0;
    },
    krok: (n, nazev) => {
      dozen();
      const p = panelPro(nazev);
      const { hrac } = p;
      if (n !== undefined) {
        hrac.zastav();
        ukazKrok(p, hrac.zobrazenaOdpoved(), n);
        hrac.dozen();
      }
      return hrac.zobrazenyKrok();
    },
    // (A promise: the terminal draws what it is given a moment later, and
    // this waits until it has.)
    obrazovka: (nazev) => panelPro(nazev).obrazovka(),
    // The growth view's points so far (and whether it is measuring).
    rust: () => rust.body(),
    rustBezi: () => rust.bezi(),
    cviceni: () => cviceni.prace(),
  };
}

export { rozhrani };
