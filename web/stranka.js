// The page: runs rozdel or poradi, compiled to WebAssembly, on a terminal
// that behaves as a POSIX terminal in canonical mode, and draws the array
// from the listing lines the program prints. The programs are the console
// programs unchanged; this file is only their console.
'use strict';

(() => {
  const PROGRAMY = ['rozdel', 'poradi'];
  const KONEC_VSTUPU = null; // in the queue of typed input: Ctrl-D on an empty line
  const EPIPE = 32;          // what a write of an ended run gets

  const kodovac = new TextEncoder();
  const prvek = (id) => document.getElementById(id);
  const program = prvek('program');
  const klice = prvek('klice');
  const stavRadek = prvek('stav');
  const pole = prvek('pole');

  // Each module is compiled once, while the page loads; every run then
  // gets a fresh instance of it, which is quick.
  let zkompilovano = 0;
  const moduly = {};
  for (const nazev of PROGRAMY) {
    moduly[nazev] = WebAssembly.compileStreaming(fetch(nazev + '.wasm'));
    moduly[nazev].then(() => {
      zkompilovano += 1;
      // (Marks for the benchmark: bench/web.)
      if (zkompilovano === PROGRAMY.length) performance.mark('prvky-pripraveno');
    });
  }

  const term = new Terminal({ convertEol: true, cols: 80, rows: 24, fontSize: 15 });
  term.open(prvek('terminal'));

  const odkaz = new URLSearchParams(location.search);
  klice.value = odkaz.has('klice') ? odkaz.get('klice') : '5 3 8 1 9 2 7 4 6 10\n';
  if (PROGRAMY.includes(odkaz.get('program'))) program.value = odkaz.get('program');

  let behu = 0;
  let beh = null; // the current run

  // What one run holds: its output, its status, and the terminal's line
  // discipline (the line being edited, the lines handed over but not yet
  // read, and the read that waits for one).
  function novyBeh(nazev) {
    return {
      nazev, vystup: '', stav: null, radek: '', fronta: [], cekatel: null,
      skoncil: false, rozepsany: '', odpoved: null, klice: [],
    };
  }

  // -- the console the module writes to and reads from --------------------

  function rozhrani(b) {
    return {
      terminal: () => true,
      zapis(kanal, bajty) {
        if (b !== beh || b.skoncil) return EPIPE;
        if (kanal === 2) {
          // Standard error shows in red and is no part of the output.
          term.write('\x1b[31m');
          term.write(bajty);
          term.write('\x1b[0m');
          return 0;
        }
        let text = '';
        for (const x of bajty) text += String.fromCharCode(x);
        b.vystup += text;
        term.write(bajty);
        sleduj(b, text);
        return 0;
      },
      precti(n) {
        return new Promise((hotovo) => {
          b.cekatel = { n, hotovo };
          predej(b);
        });
      },
    };
  }

  // Hands the waiting read what the queue holds: part of a line, the rest
  // staying for the next read, or the end of the input.
  function predej(b) {
    if (!b.cekatel || b.fronta.length === 0 || b.skoncil) return;
    const { n, hotovo } = b.cekatel;
    b.cekatel = null;
    const prvni = b.fronta[0];
    if (prvni === KONEC_VSTUPU) {
      b.fronta.shift();
      hotovo(new Uint8Array(0));
    } else if (prvni.length <= n) {
      b.fronta.shift();
      hotovo(prvni);
    } else {
      b.fronta[0] = prvni.subarray(n);
      hotovo(prvni.subarray(0, n));
    }
  }

  // -- the line discipline --------------------------------------------------

  term.onData((data) => {
    const b = beh;
    if (!b || b.skoncil) return;
    // Keys that send escape sequences (arrows and the like) edit nothing.
    if (data.startsWith('\x1b')) return;
    for (const znak of data) {
      if (znak === '\r' || znak === '\n') {
        performance.mark('prvky-enter');
        term.write('\r\n');
        b.fronta.push(kodovac.encode(b.radek + '\n'));
        b.radek = '';
      } else if (znak === '\x7f' || znak === '\b') {
        if (b.radek) {
          b.radek = Array.from(b.radek).slice(0, -1).join('');
          term.write('\b \b');
        }
      } else if (znak === '\x04') {
        // Ctrl-D: the line so far without a line end; on an empty line,
        // the end of the input.
        b.fronta.push(b.radek ? kodovac.encode(b.radek) : KONEC_VSTUPU);
        b.radek = '';
      } else if (znak === '\x03') {
        preruse(b);
        return;
      } else if (znak >= ' ' || znak === '\t') {
        b.radek += znak;
        term.write(znak);
      }
    }
    predej(b);
  });

  function preruse(b) {
    term.write('^C\r\n');
    b.skoncil = true;
    b.stav = 'preruseno';
    b.cekatel = null;
    ukazStav('Přerušeno (Ctrl-C)');
  }

  // -- the array, drawn from what the program prints -----------------------

  function sleduj(b, text) {
    b.rozepsany += text;
    let konec;
    while ((konec = b.rozepsany.indexOf('\n')) >= 0) {
      const radek = b.rozepsany.slice(0, konec).replace(/\x1b\[[0-9;]*[A-Za-z]/g, '');
      b.rozepsany = b.rozepsany.slice(konec + 1);
      const odpoved = / hledam -?\d+ nejvetsi prvek: (.*)$/.exec(radek);
      if (odpoved) {
        b.odpoved = /^-?\d+$/.test(odpoved[1]) ? odpoved[1] : null;
        kresli(b);
      } else if (/^-?\d+(,-?\d+)*$/.test(radek)) {
        b.klice = radek.split(',');
        kresli(b);
      }
    }
  }

  function kresli(b) {
    const cisla = b.klice.map(Number);
    const nejmensi = Math.min(...cisla), nejvetsi = Math.max(...cisla);
    pole.replaceChildren(...b.klice.map((klic, i) => {
      const sloupec = document.createElement('div');
      sloupec.className = 'sloupec';
      sloupec.dataset.klic = klic;
      if (klic === b.odpoved) sloupec.dataset.odpoved = '';
      const podil = nejvetsi > nejmensi ? (cisla[i] - nejmensi) / (nejvetsi - nejmensi) : 1;
      sloupec.style.height = (15 + 85 * podil) + '%';
      sloupec.textContent = klic;
      return sloupec;
    }));
  }

  // -- runs ----------------------------------------------------------------

  function ukazStav(text) { stavRadek.textContent = text; }

  // Starts a new run, ending the one still going. The new run is the
  // current one before this returns; its module loads after.
  function spust() {
    if (beh) {
      beh.skoncil = true;
      beh.cekatel = null;
    }
    performance.mark('prvky-spusteno');
    const nazev = program.value;
    const b = novyBeh(nazev);
    beh = b;
    behu += 1;
    pole.replaceChildren();
    term.reset();
    term.focus();
    ukazStav('Běží ' + nazev);
    const soubor = kodovac.encode(klice.value);
    (async () => {
      const modul = await moduly[nazev];
      const m = await window[nazev + '_modul']({
        prvky: rozhrani(b),
        instantiateWasm(dovoz, hotovo) {
          WebAssembly.instantiate(modul, dovoz).then((instance) => hotovo(instance));
          return {};
        },
      });
      if (b.skoncil) return;
      m.FS.writeFile('cisla.txt', soubor);
      const status = await m.ccall('main', 'number', [], [], { async: true });
      if (b !== beh || b.skoncil) return;
      b.skoncil = true;
      b.stav = status;
      ukazStav('Konec, návratový kód ' + status);
    })().catch((chyba) => {
      if (b !== beh) return;
      b.skoncil = true;
      term.write('\x1b[31m' + String(chyba) + '\x1b[0m\r\n');
      ukazStav('Chyba stránky');
    });
  }

  prvek('spustit').addEventListener('click', spust);

  // The page's scripting interface (see the README).
  window.prvky = {
    spust,
    beh: () => behu,
    vystup: () => (beh ? beh.vystup : ''),
    stav: () => (beh ? beh.stav : null),
    ceka: () => Boolean(beh && beh.cekatel && !beh.skoncil),
    pripraveno: () => zkompilovano === PROGRAMY.length,
    // (A promise: the terminal draws what it is given a moment later, and
    // this waits until it has.)
    async obrazovka() {
      await new Promise((hotovo) => term.write('', hotovo));
      const buf = term.buffer.active;
      const radky = [];
      // (Trailing blanks are no text, whether never written or erased.)
      for (let i = 0; i < buf.length; i++) radky.push(buf.getLine(i).translateToString(true).replace(/ +$/, ''));
      while (radky.length && radky[radky.length - 1] === '') radky.pop();
      return radky.join('\n');
    },
  };
})();
