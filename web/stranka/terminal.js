// A terminal for one program at a time: xterm.js, what is written to it
// batched a frame at a time with flow control, and a POSIX terminal's line
// discipline in canonical mode (echo, Backspace, Ctrl-D, Ctrl-C), which
// hands the program's reads one line at most.
'use strict';

(() => {
  const kodovac = new TextEncoder();
  // A read waits while the terminal has this much output still to draw, so
  // that a long run (a large paste) neither freezes the page nor outruns
  // the terminal: the page draws and takes keys (Ctrl-C) meanwhile.
  const MAX_NEVYKRESLENO = 1 << 16;
  const RADKU_PREPISU = 200;
  // What is typed or pasted goes to the line discipline in runs of at
  // most this many characters, a task each: a large paste leaves the page
  // its turns (frames, timers, Ctrl-C) while it is taken in.
  const DAVKA = 4096;
  // The keys that edit or send: line ends, Backspace, Ctrl-D, Ctrl-C.
  const ZVLASTNI = /[\r\n\x7f\b\x04\x03]/g;
  const KONEC_VSTUPU = null; // in the queue of typed input: Ctrl-D on an empty line

  // A control character the line discipline does not act on goes to the
  // program as it is; its echo is a visible stand-in (^[ for ESC, M-^[ for
  // the C1 CSI, as `cat -v` writes them), so that nothing typed, pasted or
  // linked can move the cursor or change what the terminal shows.
  const RIDICI = /[\x00-\x08\x0b-\x1f\x80-\x9f]/g;
  const zastupce = (z) => {
    const c = z.charCodeAt(0);
    return c < 0x20 ? '^' + String.fromCharCode(c + 64) : 'M-^' + String.fromCharCode(c - 64);
  };
  // What a key sends that is no text: an escape sequence whole (arrows and
  // the like), which edits nothing.
  const KLAVESA = /^\x1b(\[[0-9;?]*[ -/]*[@-~]|O[ -~])$/;

  // How many cells a character's echo takes on the terminal: two for the
  // wide ones of East Asian scripts, none for combining marks, a control
  // character's stand-in as many as it has.
  const SIROKE = [[0x1100, 0x115f], [0x2329, 0x232a], [0x2e80, 0x303e], [0x3040, 0xa4cf], [0xac00, 0xd7a3],
    [0xf900, 0xfaff], [0xfe10, 0xfe19], [0xfe30, 0xfe6f], [0xff00, 0xff60], [0xffe0, 0xffe6], [0x20000, 0x2fffd],
    [0x30000, 0x3fffd]];
  function sirka(znak) {
    const c = znak.codePointAt(0);
    if (c < 0x20 || (c >= 0x80 && c <= 0x9f)) return zastupce(znak).length;
    if ((c >= 0x300 && c <= 0x36f) || c === 0x200d || (c >= 0xfe00 && c <= 0xfe0f)) return 0;
    // (The terminal's own table, Unicode 6's: most emoji take one cell.)
    return SIROKE.some(([od, po]) => c >= od && c <= po) ? 2 : 1;
  }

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

  // The line discipline of a terminal in canonical mode, on the state `s`
  // of novy: what is typed is edited, echoed and handed over a line at a
  // time to the read that waits (predej).
  function kazen(s, udalosti) {
    // Hands the waiting read what the queue holds: one line at most, and
    // no more than it asks for, the rest staying for the next read; or the
    // end of the input.
    function predej() {
      if (!s.cekatel || !s.otevreno) return;
      if (s.fronta.length === 0) {
        udalosti.precteno();
        return;
      }
      const { n, hotovo } = s.cekatel;
      s.cekatel = null;
      const prvni = s.fronta[0];
      if (prvni === KONEC_VSTUPU) {
        s.fronta.shift();
        hotovo(new Uint8Array(0));
        return;
      }
      const konec = prvni.indexOf(10);
      const delka = Math.min(n, konec >= 0 ? konec + 1 : prvni.length);
      if (delka === prvni.length) s.fronta.shift();
      else s.fronta[0] = prvni.subarray(delka);
      hotovo(prvni.subarray(0, delka));
    }

    // Typed text, through the line discipline: its echo goes to `ozvena`
    // (the panel decides when it is shown). Runs of plain text are taken
    // whole, and the lines ended go to the queue as one piece, the echo of
    // it all as another: a paste of many lines costs about what one does.
    function napis(data, ozvena) {
      if (!s.otevreno) return;
      if (KLAVESA.test(data)) return;
      let echo = '';
      let radky = '';
      const odesli = () => {
        if (radky) s.fronta.push(kodovac.encode(radky));
        radky = '';
      };
      const text = (kus) => {
        s.radek += kus;
        echo += kus.replace(RIDICI, zastupce);
      };
      const ozvi = () => { if (echo) ozvena(echo); };
      let od = 0;
      ZVLASTNI.lastIndex = 0;
      for (let m; (m = ZVLASTNI.exec(data)) !== null; od = ZVLASTNI.lastIndex) {
        text(data.slice(od, m.index));
        const znak = m[0];
        if (znak === '\r' || znak === '\n') {
          echo += '\r\n';
          radky += s.radek + '\n';
          s.zadano += s.radek + '\n';
          s.radek = '';
        } else if (znak === '\x7f' || znak === '\b') {
          if (s.radek) {
            const znaky = Array.from(s.radek);
            const w = sirka(znaky.pop());
            s.radek = znaky.join('');
            if (w > 0) echo += '\b'.repeat(w) + ' '.repeat(w) + '\b'.repeat(w);
          }
        } else if (znak === '\x04') {
          // Ctrl-D: the line so far without a line end; on an empty line,
          // the end of the input.
          odesli();
          s.fronta.push(s.radek ? kodovac.encode(s.radek) : KONEC_VSTUPU);
          s.radek = '';
        } else {
          odesli();
          ozvi();
          udalosti.preruseni();
          return;
        }
      }
      text(data.slice(od));
      odesli();
      ozvi();
      predej();
    }

    return { napis, predej };
  }

  // Input, typed or pasted, to `predej` in runs of DAVKA characters at
  // most (cut after a line end where there is one), a task each, in order:
  // anything typed meanwhile goes after them, except Ctrl-C, which (as on
  // a terminal) drops what still waits and goes at once.
  function noveDavky(predej) {
    const davky = [];
    let naplanovano = false;
    function dalsi() {
      naplanovano = false;
      const d = davky.shift();
      if (d === undefined) return;
      predej(d);
      if (davky.length > 0) {
        naplanovano = true;
        setTimeout(dalsi, 0);
      }
    }
    return {
      podej(data) {
        const preruseni = data.includes('\x03');
        if (preruseni) davky.length = 0;
        for (let od = 0; od < data.length;) {
          let po = Math.min(data.length, od + DAVKA);
          if (po < data.length) {
            const konec = data.lastIndexOf('\r', po - 1);
            if (konec >= od) po = konec + 1;
            else if (/[\ud800-\udbff]/.test(data[po - 1])) po -= 1;
            // (No short tail of its own, which could look like a key's
            // escape sequence, which the line discipline passes over.)
            if (data.length - po <= 16) po = data.length;
          }
          davky.push(data.slice(od, po));
          od = po;
        }
        if (!naplanovano || preruseni) dalsi();
      },
      zahod() { davky.length = 0; },
    };
  }

  // A terminal in `krabice`, its transcript for screen readers in `prepis`.
  // `udalosti`: data(text) for what is typed or pasted, preruseni() for
  // Ctrl-C, precteno() when a read finds everything typed already read.
  function novy(krabice, prepis, udalosti) {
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

  window.stranka = window.stranka || {};
  // (kazen and noveDavky for the node tests: web/testy/kazen.test.cjs.)
  window.stranka.terminal = { novy, predmeruj, kazen, noveDavky };
})();
