// The line discipline of a POSIX terminal in canonical mode (echo,
// Backspace, Ctrl-D, Ctrl-C), and the runs that typed or pasted input is
// handed to it in. No DOM: the node tests load it too
// (web/testy/kazen.test.cjs).
const kodovac = new TextEncoder();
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

// The line discipline of a terminal in canonical mode, on the state `s`
// of novyTerminal: what is typed is edited, echoed and handed over a line at a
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

export { kazen, noveDavky };
