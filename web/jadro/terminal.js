// A terminal for one program at a time: xterm.js, what is written to it
// batched a frame at a time with flow control, and a POSIX terminal's line
// discipline in canonical mode (echo, Backspace, Ctrl-D, Ctrl-C), which
// hands the program's reads one line at most.
import { kazen, noveDavky } from './kazen.js';

const kodovac = new TextEncoder();
// A read waits while the terminal has this much output still to draw, so
// that a long run (a large paste) neither freezes the page nor outruns
// the terminal: the page draws and takes keys (Ctrl-C) meanwhile.
const MAX_NEVYKRESLENO = 1 << 16;
const RADKU_PREPISU = 200;

// xterm.js measures a character's width the first time it draws it, a
// forced layout each: dozens in the frame of the first prompt, and more
// in the frame of an answer whose steps bring new ones. Here, the first
// time it measures a printable ASCII character in a frame, it gets the
// width of every one on the screen not yet measured, all in one layout,
// as it would measure each; the rest are measured together once the page
// is idle, so that later frames measure none. It reaches into xterm.js
// (pinned); where that is not as expected, xterm.js measures as it does.
const TISKNUTELNE = Array.from({ length: 0x7f - 0x20 }, (_, i) => String.fromCharCode(0x20 + i));
const OPAKOVANI = 32; // as xterm.js's own measure repeats a character
const vKlidu = (f) => (window.requestIdleCallback ? window.requestIdleCallback(f, { timeout: 1000 }) : setTimeout(f, 50));
function predmeruj(term) {
  const r = term._core && term._core._renderService && term._core._renderService._renderer;
  const sirky = r && r.value && r.value._widthCache;
  const vzor = sirky && sirky._measureElements && sirky._measureElements[0];
  if (!vzor || !(sirky._flat instanceof Float32Array) || typeof sirky._measure !== 'function') return false;
  // The characters of `znaky` not yet measured, measured together.
  const zmerSpolu = (znaky) => {
    const nove = [...new Set(znaky)].filter((z) => !(sirky._flat[z.charCodeAt(0)] > 0));
    if (nove.length === 0 || !vzor.parentNode) return;
    const prvky = nove.map((z) => {
      const e = vzor.cloneNode(false);
      e.textContent = z.repeat(OPAKOVANI);
      return e;
    });
    vzor.parentNode.append(...prvky);
    prvky.forEach((e, i) => {
      const w = e.offsetWidth / OPAKOVANI;
      if (w > 0) sirky._flat[nove[i].charCodeAt(0)] = w;
    });
    for (const e of prvky) e.remove();
  };
  const zmer = sirky._measure;
  let naplanovano = false;
  sirky._measure = function (znak, varianta, ...a) {
    if (varianta === 0 && /^[ -~]$/.test(znak)) {
      // (The screen's rows: those being drawn.)
      const buf = term.buffer.active;
      const videt = [znak];
      for (let y = buf.viewportY; y < buf.viewportY + term.rows; y++) {
        const radek = buf.getLine(y);
        if (radek) videt.push(...radek.translateToString(true).replace(/[^ -~]/g, ''));
      }
      zmerSpolu(videt);
      if (!naplanovano) {
        naplanovano = true;
        vKlidu(() => {
          naplanovano = false;
          zmerSpolu(TISKNUTELNE);
        });
      }
      if (sirky._flat[znak.charCodeAt(0)] > 0) return sirky._flat[znak.charCodeAt(0)];
    }
    return zmer.call(this, znak, varianta, ...a);
  };
  return true;
}

// A terminal in `krabice`, its transcript for screen readers in `prepis`.
// `udalosti`: data(text) for what is typed or pasted, preruseni() for
// Ctrl-C, precteno() when a read finds everything typed already read.
function novyTerminal(krabice, prepis, udalosti) {
  // Tab and Shift+Tab are left to the page (the programs never read a
  // Tab), and Ctrl-C with text selected to the browser, which copies it.
  // The transcript (#prepis) is kept here: xterm.js's own screen-reader
  // mode would keep one too, but it loses keys sent as text input.
  const term = new Terminal({ convertEol: true, cols: 80, rows: 24, fontSize: 15 });
  const prizpusob = new FitAddon.FitAddon();
  term.loadAddon(prizpusob);
  term.attachCustomKeyEventHandler((e) => {
    if (e.key === 'Tab') return false;
    if (e.ctrlKey && (e.key === 'c' || e.key === 'C') && term.hasSelection()) return false;
    return true;
  });
  term.open(krabice);
  predmeruj(term);
  const napasuj = () => { if (krabice.clientWidth > 0) prizpusob.fit(); };
  napasuj();
  new ResizeObserver(napasuj).observe(krabice);

  // What the terminal holds for the run on it: the writes waiting for
  // the next frame, what is written but not drawn, and the line
  // discipline (the line being edited, the lines handed over and not
  // yet read, the read that waits for one, everything sent). `generace`
  // tells a write of an earlier run, whose end comes after a reset.
  const s = {
    otevreno: false, generace: 0, cekaNaZapis: [], poZapisu: null, nevykresleno: 0, vykresleno: null,
    radek: '', fronta: [], cekatel: null, zadano: '', psano: false,
  };

  function piste(data) {
    s.nevykresleno += data.length;
    s.cekaNaZapis.push(typeof data === 'string' ? kodovac.encode(data) : data);
    if (s.cekaNaZapis.length === 1) requestAnimationFrame(vypust);
  }

  // What waits goes to the terminal as one write: a write of its own for
  // each line would cost the terminal more than the line.
  function vypust() {
    const kusy = s.cekaNaZapis;
    if (kusy.length === 0) return;
    s.cekaNaZapis = [];
    const poZapisu = s.poZapisu;
    s.poZapisu = null;
    let delka = 0;
    for (const k of kusy) delka += k.length;
    const vse = new Uint8Array(delka);
    let o = 0;
    for (const k of kusy) {
      vse.set(k, o);
      o += k.length;
    }
    const generace = s.generace;
    s.psano = true;
    term.write(vse, () => {
      if (generace !== s.generace) return;
      naplanujPrepis();
      // (The terminal draws it in the next frame; what waits for it
      // waits one more, so that frame has little else to do.)
      if (poZapisu) requestAnimationFrame(() => requestAnimationFrame(poZapisu));
      s.nevykresleno -= delka;
      if (s.nevykresleno <= MAX_NEVYKRESLENO / 2 && s.vykresleno) {
        const h = s.vykresleno;
        s.vykresleno = null;
        h();
      }
    });
  }

  // The transcript: the terminal's last lines, brought up to date once
  // it has been quiet for a moment, so that the frames that show an
  // answer do no more than draw it.
  let prepisCasovac = null;
  function naplanujPrepis() {
    clearTimeout(prepisCasovac);
    prepisCasovac = setTimeout(() => { prepis.textContent = radky(RADKU_PREPISU).join('\n'); }, 150);
  }

  function radky(nejvic = Infinity) {
    const buf = term.buffer.active;
    const r = [];
    // (Trailing blanks are no text, whether never written or erased.)
    for (let i = Math.max(0, buf.length - nejvic); i < buf.length; i++) {
      r.push(buf.getLine(i).translateToString(true).replace(/ +$/, ''));
    }
    while (r.length && r[r.length - 1] === '') r.pop();
    return r;
  }

  const { napis, predej } = kazen(s, udalosti);

  const davky = noveDavky((data) => {
    udalosti.data(data);
    naplanujPrepis();
  });
  term.onData(davky.podej);
  // A paste the browser hands over is taken here, before xterm.js sees
  // it: xterm.js leaves the event's default action be, so the browser put
  // the text into the terminal's hidden textarea as well, and laying out
  // 100 KB there took the page a second in one task.
  krabice.addEventListener('paste', (e) => {
    e.preventDefault();
    e.stopPropagation();
    const text = e.clipboardData ? e.clipboardData.getData('text/plain') : '';
    if (text) term.paste(text);
  }, true);

  return {
    term,
    piste,
    napis,
    // A new run on an empty terminal; or (zavri) none: nothing more is
    // read or handed over. (What xterm.js was given and has not parsed
    // yet stays queued in it through a reset() called from here, and
    // would land on the new run's screen: the reset goes in the stream
    // instead, as ESC c, after the last of it. A terminal nothing was
    // written to since needs none: the page's first run starts sooner.)
    otevri() {
      s.generace += 1;
      davky.zahod();
      const psano = s.psano;
      Object.assign(s, { otevreno: true, cekaNaZapis: [], poZapisu: null, nevykresleno: 0, vykresleno: null,
        radek: '', fronta: [], cekatel: null, zadano: '', psano: false });
      clearTimeout(prepisCasovac);
      prepis.textContent = '';
      if (psano) term.write('\x1bc', naplanujPrepis);
    },
    zavri() {
      davky.zahod();
      s.otevreno = false;
      s.cekatel = null;
    },
    // Called once the next write is drawn (or at once, when none waits).
    poZapisu(f) {
      if (s.cekaNaZapis.length === 0) requestAnimationFrame(f);
      else s.poZapisu = f;
    },
    // The program's read: its prompt goes out now, not at the next
    // frame, and the read waits while much output is still to be drawn.
    async precti(n) {
      if (s.fronta.length === 0 && s.cekaNaZapis.length > 0) vypust();
      if (s.nevykresleno > MAX_NEVYKRESLENO) await new Promise((hotovo) => { s.vykresleno = hotovo; });
      return new Promise((hotovo) => {
        s.cekatel = { n, hotovo };
        predej();
      });
    },
    ceka: () => Boolean(s.cekatel && s.otevreno),
    zadano: () => s.zadano,
    // The screen's text once the terminal has drawn what it was given.
    async obrazovka() {
      await new Promise((hotovo) => requestAnimationFrame(hotovo));
      await new Promise((hotovo) => term.write('', hotovo));
      return radky().join('\n');
    },
  };
}

// (kazen and noveDavky for the node tests: web/testy/kazen.test.cjs.)
export { novyTerminal, predmeruj };
