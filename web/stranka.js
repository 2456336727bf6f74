// The page: runs rozdel or poradi, compiled to WebAssembly, on a terminal
// that behaves as a POSIX terminal in canonical mode, draws the array from
// the listing lines the program prints, and lets the learner step through
// each answer from the step lines it prints with --kroky. The programs are
// the console programs unchanged; this file is only their console, and it
// works out nothing of either method: every order, window and verdict it
// shows is read from what the program printed.
'use strict';

(() => {
  const PROGRAMY = ['rozdel', 'poradi'];
  // Whether the program lists the array again after each answer.
  const RELISTUJE = { rozdel: true, poradi: false };
  const KONEC_VSTUPU = null; // in the queue of typed input: Ctrl-D on an empty line

  const kodovac = new TextEncoder();
  const prvek = (id) => document.getElementById(id);
  const program = prvek('program');
  const klice = prvek('klice');
  const volbaKroky = prvek('kroky');
  const stavRadek = prvek('stav');
  const pole = prvek('pole');
  const prehravac = prvek('prehravac');
  const otazky = prvek('otazky');
  const rychlost = prvek('rychlost');
  const tlacitkoPrehrat = prvek('prehrat');
  const bezPohybu = window.matchMedia('(prefers-reduced-motion: reduce)');

  // Each module is compiled once, while the page loads, from the bytes the
  // page's own script holds (nothing is fetched, so a page opened from a
  // disk works as well as one from any server); every run then gets a
  // fresh instance of it, which is quick.
  let zkompilovano = 0;
  const moduly = {};
  const zBase64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  for (const nazev of PROGRAMY) {
    moduly[nazev] = WebAssembly.compile(zBase64(window.prvkyWasm[nazev]));
    moduly[nazev].then(() => {
      zkompilovano += 1;
      // (Marks for the benchmark: bench/web.)
      if (zkompilovano === PROGRAMY.length) {
        performance.mark('prvky-pripraveno');
        pripravenoDal();
      }
    });
  }

  // The terminal: its columns from its box, Tab and Shift+Tab left to the
  // page (the programs never read a Tab), and Ctrl-C with text selected left
  // to the browser, which copies it. Its text is kept, a frame at a time, in
  // a log a screen reader can read (#prepis); xterm.js's own screen-reader
  // mode would do that too, but it loses keys sent as text input.
  const term = new Terminal({ convertEol: true, cols: 80, rows: 24, fontSize: 15 });
  const prizpusob = new FitAddon.FitAddon();
  term.loadAddon(prizpusob);
  term.attachCustomKeyEventHandler((e) => {
    if (e.key === 'Tab') return false;
    if (e.ctrlKey && (e.key === 'c' || e.key === 'C') && term.hasSelection()) return false;
    return true;
  });
  term.open(prvek('terminal'));
  term.textarea.setAttribute('aria-label', 'Vstup terminálu: odpovědi programu');
  const napasuj = () => { if (prvek('terminal').clientWidth > 0) prizpusob.fit(); };
  napasuj();
  new ResizeObserver(napasuj).observe(prvek('terminal'));

  const odkaz = new URLSearchParams(location.search);
  // The editor's text: the link's, or what the learner left in it last
  // time (kept in the browser), or the example keys.
  const VYCHOZI_KLICE = '5 3 8 1 9 2 7 4 6 10\n';
  const ulozene = (() => {
    try {
      return localStorage.getItem('prvky-klice');
    } catch {
      return null; // (No storage: a private window, a page from a disk in some browsers.)
    }
  })();
  klice.value = odkaz.has('klice') ? odkaz.get('klice') : ulozene !== null ? ulozene : VYCHOZI_KLICE;
  if (PROGRAMY.includes(odkaz.get('program'))) program.value = odkaz.get('program');
  if (odkaz.get('kroky') === '0') volbaKroky.checked = false;
  zkontrolujKlice();

  let behu = 0;
  let beh = null; // the current run

  // What one run holds: its output, its status, the terminal's line
  // discipline (the line being edited, the lines handed over but not yet
  // read, and the read that waits for one), and the answers read from its
  // output.
  function novyBeh(nazev, sKroky) {
    return {
      nazev, sKroky, vystup: '', stav: null, radek: '', fronta: [], cekatel: null,
      skoncil: false, rozepsany: '', klice: [], odpovedi: [], rozpracovana: null, poVstupu: null,
      nevykresleno: 0, cekaNaZapis: [], zadano: '', odpovedi_celkem: 0, porovnani: 0, vymeny: 0,
    };
  }

  // A mark for the benchmark (bench/web), only the latest of each name
  // kept: a page used for a long lesson must not pile them up.
  function znacka(nazev) {
    performance.clearMarks(nazev);
    performance.mark(nazev);
  }

  // -- flow control --------------------------------------------------------
  //
  // A long run (a large paste) must neither freeze the page nor outrun the
  // terminal: a read waits while the terminal has much output still to
  // draw, and the page draws and takes keys (Ctrl-C) meanwhile. A piped
  // run, which has no terminal, is resumed from a fresh task now and then
  // instead (spustRouru).
  const MAX_NEVYKRESLENO = 1 << 16;
  const DELKA_USEKU_MS = 8;
  const kanalPrestavky = new MessageChannel();
  const poPrestavce = [];
  kanalPrestavky.port1.onmessage = () => poPrestavce.shift()();
  const prestavka = () => new Promise((hotovo) => {
    poPrestavce.push(hotovo);
    kanalPrestavky.port2.postMessage(0);
  });
  let vykresleno = null; // resolves when the terminal has drawn what it was given

  // What the run writes, echo included, goes to the terminal once a frame,
  // in order, as one write: a write of its own for each line would cost the
  // terminal more than the line.
  function piste(b, data) {
    b.nevykresleno += data.length;
    b.cekaNaZapis.push(typeof data === 'string' ? kodovac.encode(data) : data);
    if (b.cekaNaZapis.length === 1) requestAnimationFrame(() => vypustZapis(b));
  }

  function vypustZapis(b) {
    const kusy = b.cekaNaZapis;
    b.cekaNaZapis = [];
    let delka = 0;
    for (const k of kusy) delka += k.length;
    const vse = new Uint8Array(delka);
    let o = 0;
    for (const k of kusy) {
      vse.set(k, o);
      o += k.length;
    }
    term.write(vse, () => {
      naplanujPrepis();
      b.nevykresleno -= delka;
      if (b.nevykresleno <= MAX_NEVYKRESLENO / 2 && vykresleno) {
        const h = vykresleno;
        vykresleno = null;
        h();
      }
    });
  }

  // The last lines of the terminal's text, as the log for screen readers:
  // brought up to date once the terminal has been quiet for a moment, so
  // that the frames that show an answer do no more than draw it.
  const RADKU_PREPISU = 200;
  let prepisCasovac = null;
  function naplanujPrepis() {
    clearTimeout(prepisCasovac);
    prepisCasovac = setTimeout(() => {
      prvek('prepis').textContent = radkyTerminalu(RADKU_PREPISU).join('\n');
    }, 150);
  }

  function radkyTerminalu(nejvic = Infinity) {
    const buf = term.buffer.active;
    const radky = [];
    // (Trailing blanks are no text, whether never written or erased.)
    for (let i = Math.max(0, buf.length - nejvic); i < buf.length; i++) {
      radky.push(buf.getLine(i).translateToString(true).replace(/ +$/, ''));
    }
    while (radky.length && radky[radky.length - 1] === '') radky.pop();
    return radky;
  }

  async function pockejNaTerminal(b) {
    if (b.nevykresleno > MAX_NEVYKRESLENO) await new Promise((hotovo) => { vykresleno = hotovo; });
  }

  // -- the console the module writes to and reads from --------------------

  function rozhrani(b) {
    return {
      terminal: () => true,
      // (The bytes are the module's memory: they are copied before the
      // terminal, which draws later, is given them.)
      zapis(kanal, pamet) {
        if (b !== beh || b.skoncil) return false;
        const bajty = pamet.slice();
        if (kanal === 2) {
          // Standard error shows in red and is no part of the output.
          piste(b, '\x1b[31m');
          piste(b, bajty);
          piste(b, '\x1b[0m');
          return true;
        }
        const text = latin1(bajty);
        b.vystup += text;
        piste(b, bajty);
        sleduj(b, text);
        return true;
      },
      soubor: (jmeno) => (jmeno === 'cisla.txt' ? b.soubor : null),
      async precti(n) {
        // Before the program waits for a reply, its prompt goes out now,
        // not at the next frame.
        if (b.fronta.length === 0 && b.cekaNaZapis.length > 0) vypustZapis(b);
        await pockejNaTerminal(b);
        return new Promise((hotovo) => {
          b.cekatel = { n, hotovo };
          predej(b);
        });
      },
    };
  }

  // Bytes as text, one character a byte.
  function latin1(bajty) {
    let text = '';
    for (let i = 0; i < bajty.length; i += 8192) text += String.fromCharCode.apply(null, bajty.subarray(i, i + 8192));
    return text;
  }

  // Hands the waiting read what the queue holds: part of a line, the rest
  // staying for the next read, or the end of the input.
  function predej(b) {
    if (!b.cekatel || b.skoncil) return;
    if (b.fronta.length === 0) {
      // Everything typed so far is read: a link's input has been asked.
      if (b.poVstupu) {
        const dal = b.poVstupu;
        b.poVstupu = null;
        dal();
      }
      return;
    }
    const { n, hotovo } = b.cekatel;
    b.cekatel = null;
    const prvni = b.fronta[0];
    if (prvni === KONEC_VSTUPU) {
      b.fronta.shift();
      hotovo(new Uint8Array(0));
      return;
    }
    // A read takes one line at most, as from a terminal, and no more than
    // it asks for.
    const konec = prvni.indexOf(10);
    const delka = Math.min(n, konec >= 0 ? konec + 1 : prvni.length);
    if (delka === prvni.length) b.fronta.shift();
    else b.fronta[0] = prvni.subarray(delka);
    hotovo(prvni.subarray(0, delka));
  }

  // -- the line discipline --------------------------------------------------

  // The keys that edit or send: line ends, Backspace, Ctrl-D, Ctrl-C.
  const ZVLASTNI = /[\r\n\x7f\b\x04\x03]/g;

  function napis(b, data) {
    // Keys that send escape sequences (arrows and the like) edit nothing.
    if (data.startsWith('\x1b')) return;
    // Runs of plain text are taken whole, and the lines ended go to the
    // queue as one piece, the echo of it all as another: a paste of many
    // lines costs about what one line does.
    let ozvena = '';
    let radky = '';
    const odesli = () => {
      if (radky) b.fronta.push(kodovac.encode(radky));
      radky = '';
    };
    const text = (kus) => {
      // (Other control characters edit nothing and are not echoed.)
      const t = kus.replace(/[\x00-\x08\x0a-\x1f]/g, '');
      b.radek += t;
      ozvena += t;
    };
    let od = 0;
    ZVLASTNI.lastIndex = 0;
    for (let m; (m = ZVLASTNI.exec(data)) !== null; od = ZVLASTNI.lastIndex) {
      text(data.slice(od, m.index));
      const znak = m[0];
      if (znak === '\r' || znak === '\n') {
        ozvena += '\r\n';
        radky += b.radek + '\n';
        b.zadano += b.radek + '\n';
        b.radek = '';
      } else if (znak === '\x7f' || znak === '\b') {
        if (b.radek) {
          const znaky = Array.from(b.radek);
          const w = sirka(znaky.pop());
          b.radek = znaky.join('');
          if (w > 0) ozvena += '\b'.repeat(w) + ' '.repeat(w) + '\b'.repeat(w);
        }
      } else if (znak === '\x04') {
        // Ctrl-D: the line so far without a line end; on an empty line,
        // the end of the input.
        odesli();
        b.fronta.push(b.radek ? kodovac.encode(b.radek) : KONEC_VSTUPU);
        b.radek = '';
      } else {
        // Ctrl-C
        odesli();
        if (ozvena) piste(b, ozvena);
        preruse(b);
        return;
      }
    }
    text(data.slice(od));
    if (radky) znacka('prvky-enter');
    odesli();
    if (ozvena) piste(b, ozvena);
    predej(b);
  }

  // How many cells a character takes on the terminal: two for the wide
  // ones of East Asian scripts, none for combining marks.
  function sirka(znak) {
    const c = znak.codePointAt(0);
    if ((c >= 0x300 && c <= 0x36f) || c === 0x200d || (c >= 0xfe00 && c <= 0xfe0f)) return 0;
    // (The terminal's own table, Unicode 6's: most emoji take one cell.)
    const siroky = [[0x1100, 0x115f], [0x2329, 0x232a], [0x2e80, 0x303e], [0x3040, 0xa4cf], [0xac00, 0xd7a3],
      [0xf900, 0xfaff], [0xfe10, 0xfe19], [0xfe30, 0xfe6f], [0xff00, 0xff60], [0xffe0, 0xffe6], [0x20000, 0x2fffd],
      [0x30000, 0x3fffd]];
    return siroky.some(([od, po]) => c >= od && c <= po) ? 2 : 1;
  }

  term.onData((data) => {
    if (beh && !beh.skoncil) napis(beh, data);
    naplanujPrepis();
  });

  function preruse(b, proc = 'Ctrl-C') {
    piste(b, '^C\r\n');
    b.skoncil = true;
    b.stav = 'preruseno';
    b.cekatel = null;
    ukazStav('Přerušeno (' + proc + ')');
    tlacitka();
  }

  // The touch buttons: what Ctrl-D and Ctrl-C do, for keyboards without
  // Ctrl; usable only while a run goes on.
  function tlacitka() {
    const bezi = Boolean(beh && !beh.skoncil);
    prvek('konec-vstupu').disabled = !bezi;
    prvek('prerusit').disabled = !bezi;
  }
  prvek('konec-vstupu').addEventListener('click', () => { if (beh && !beh.skoncil) napis(beh, '\x04'); });
  prvek('prerusit').addEventListener('click', () => { if (beh && !beh.skoncil) preruse(beh); });

  // A run is of one program on one key file: changing either ends it.
  const zmena = (co) => () => { if (beh && !beh.skoncil) preruse(beh, 'změna ' + co + '; Spustit použije novou'); };
  program.addEventListener('change', zmena('programu'));
  klice.addEventListener('input', zmena('klíčů'));

  // Characters that look like white space or digits but that the loader
  // reads as no number: said beside the editor before the run.
  function zkontrolujKlice() {
    const podezrele = [];
    for (const z of new Set(klice.value)) {
      const c = z.codePointAt(0);
      if (c === 0xa0 || (c >= 0x2000 && c <= 0x200b) || c === 0x202f || c === 0x205f || c === 0x3000 || c === 0xfeff) {
        podezrele.push('neobvyklá mezera (U+' + c.toString(16).toUpperCase().padStart(4, '0') + ')');
      } else if (c >= 0xff10 && c <= 0xff19) {
        podezrele.push('číslice plné šířky (' + z + ')');
      } else if (c === 0x2212 || c === 0x2013 || c === 0xff0d) {
        podezrele.push('znak podobný minusu (' + z + ')');
      }
    }
    prvek('varovani-klicu').textContent = podezrele.length === 0 ? ''
      : 'Pozor: text obsahuje ' + podezrele.join(', ') + '. Program ho nepřečte jako číslo ani mezeru.';
  }
  klice.addEventListener('input', zkontrolujKlice);
  const ulozKlice = () => {
    try {
      localStorage.setItem('prvky-klice', klice.value);
    } catch {
      // (Nowhere to keep it.)
    }
  };
  klice.addEventListener('input', ulozKlice);

  // Keys for a lesson: ten distinct random ones in a range, or the example
  // again. Either ends a run going on, as editing does.
  function nastavKlice(text) {
    klice.value = text;
    klice.dispatchEvent(new Event('input'));
  }
  prvek('nahodne-klice').addEventListener('click', () => {
    const od = Math.max(-32768, Math.trunc(Number(prvek('klice-od').value)));
    const po = Math.min(32767, Math.trunc(Number(prvek('klice-do').value)));
    if (!(po - od + 1 >= 10)) {
      prvek('varovani-klicu').textContent = 'Rozsah od ' + od + ' do ' + po + ' nemá deset různých čísel.';
      return;
    }
    const vybrane = new Set();
    while (vybrane.size < 10) vybrane.add(od + Math.floor(Math.random() * (po - od + 1)));
    nastavKlice([...vybrane].join(' ') + '\n');
  });
  prvek('vychozi-klice').addEventListener('click', () => nastavKlice(VYCHOZI_KLICE));

  // A link to the page as it stands: program, keys, steps on or off, and
  // what has been typed into the run so far, as the input a link types in.
  prvek('odkaz').addEventListener('click', () => {
    const q = new URLSearchParams();
    q.set('program', program.value);
    q.set('klice', klice.value);
    if (!volbaKroky.checked) q.set('kroky', '0');
    if (beh && beh.zadano) q.set('vstup', beh.zadano);
    const adresa = location.href.split(/[?#]/)[0] + '?' + q.toString();
    const text = prvek('odkaz-text');
    text.value = adresa;
    text.hidden = false;
    const vyber = () => { text.focus(); text.select(); };
    if (navigator.clipboard && window.isSecureContext) {
      navigator.clipboard.writeText(adresa).then(() => ukazStav('Odkaz je ve schránce'), vyber);
    } else {
      vyber();
    }
  });

  // -- the answers and their steps, read from what the program prints ------

  function sleduj(b, text) {
    b.rozepsany += text;
    let konec;
    while ((konec = b.rozepsany.indexOf('\n')) >= 0) {
      const radek = b.rozepsany.slice(0, konec).replace(/\x1b\[[0-9;]*[A-Za-z]/g, '');
      b.rozepsany = b.rozepsany.slice(konec + 1);
      radekVystupu(b, radek);
    }
  }

  // The answers a run keeps for the player: the latest ones.
  const DRZENYCH_ODPOVEDI = 100;

  function radekVystupu(b, radek) {
    const otazka = / hledam (-?\d+) nejvetsi prvek: (.*)$/.exec(radek);
    if (otazka) {
      const o = {
        cislo: ++b.odpovedi_celkem, k: Number(otazka[1]), odpoved: /^-?\d+$/.test(otazka[2]) ? otazka[2] : null,
        pred: b.klice, kroky: [], po: null, porovnani: null, vymeny: null, stavy: null,
      };
      b.odpovedi.push(o);
      if (b.odpovedi.length > DRZENYCH_ODPOVEDI) b.odpovedi.shift();
      b.rozpracovana = o;
      if (!b.sKroky && !RELISTUJE[b.nazev]) dokonci(b, o);
      return;
    }
    const o = b.rozpracovana;
    if (o && radek.startsWith('  ')) {
      o.kroky.push(radek.slice(2));
      const souhrn = /^ {2}porovnani (\d+)(?:, vymeny (\d+))?$/.exec(radek);
      if (souhrn) {
        o.porovnani = Number(souhrn[1]);
        o.vymeny = souhrn[2] === undefined ? null : Number(souhrn[2]);
        if (!RELISTUJE[b.nazev]) dokonci(b, o);
      }
      return;
    }
    if (/^-?\d+(,-?\d+)*$/.test(radek)) {
      b.klice = radek.split(',');
      if (o) {
        o.po = b.klice;
        dokonci(b, o);
      } else {
        // (The listing a run opens with, drawn in the next frame.)
        if (!b.naplanovanaOdpoved) requestAnimationFrame(() => { if (b === beh && !zobrazeni.odpoved) kresli({ poradi: b.klice }, false); });
      }
    }
  }

  // An answer is complete: its steps become the states the player shows,
  // and the player shows its last.
  // An answer is complete; the player shows it at its last step, and the
  // page tells it, once a frame at most: answers that come faster are kept
  // and can be chosen, but only the latest is drawn and announced.
  function dokonci(b, o) {
    b.rozpracovana = null;
    if (!o.po) o.po = o.pred;
    b.porovnani += o.porovnani || 0;
    b.vymeny += o.vymeny || 0;
    if (b !== beh) return;
    if (!b.naplanovanaOdpoved) requestAnimationFrame(() => { if (b.naplanovanaOdpoved) ukazOdpovedi(b); });
    b.naplanovanaOdpoved = true;
  }

  function ukazOdpovedi(b) {
    b.naplanovanaOdpoved = false;
    if (b !== beh || b.odpovedi.length === 0) return;
    const o = b.odpovedi[b.odpovedi.length - 1];
    prvek('oznameni').textContent = 'Hledám ' + o.k + '. největší prvek: '
      + (o.odpoved === null ? 'takový prvek neexistuje' : o.odpoved);
    otazky.replaceChildren(...b.odpovedi.filter((x) => x.po).map((x) => {
      const moznost = document.createElement('option');
      moznost.value = String(x.cislo);
      moznost.textContent = x.cislo + '. k = ' + x.k + ': ' + (x.odpoved === null ? 'neexistuje' : x.odpoved);
      return moznost;
    }));
    prehravac.hidden = false;
    if (o.po) zobraz(o, Infinity, false);
  }

  // The states of an answer's steps, worked out from its lines when it is
  // first shown.
  function stavy(o) {
    if (!o.stavy) o.stavy = beh.nazev === 'rozdel' ? stavyRozdel(o) : stavyPoradi(o);
    return o.stavy;
  }

  const mnozne = (n, jedna, dve, pet) => n + ' ' + (n === 1 ? jedna : n >= 2 && n <= 4 ? dve : pet);

  function konecOdpovedi(o) {
    return o.odpoved === null
      ? 'Takový prvek neexistuje: k = ' + o.k + ' není mezi 1 a ' + o.pred.length + '.'
      : 'Hotovo: ' + o.k + '. největší klíč je ' + o.odpoved + '.';
  }

  // rozdel's steps: each round's window and pivot, each exchange with the
  // array after it, the counts; the order at each step is the one printed.
  function stavyRozdel(o) {
    const prvni = { poradi: o.pred, popis: 'Pole před otázkou: hledá se ' + o.k + '. největší klíč.' };
    if (o.kroky.length === 0) return [{ poradi: o.po, odpoved: o.odpoved, popis: konecOdpovedi(o) }];
    const stavy = [prvni];
    let poradi = o.pred, usek = null, pivot = null;
    for (const radek of o.kroky) {
      let m;
      if ((m = /^usek (-?\d+)\.\.(-?\d+), pivot (-?\d+) \(pozice (-?\d+)\)$/.exec(radek))) {
        usek = [Number(m[1]), Number(m[2])];
        pivot = m[3];
        stavy.push({ poradi, usek, pivot, popis: 'Nové kolo rozdělování: odpověď je v úseku ' + m[1] + '..' + m[2]
          + '. Pivot je klíč ' + m[3] + ' z pozice ' + m[4] + ': větší klíče půjdou před něj, menší za něj.' });
      } else if ((m = /^vymena (\d+) a (\d+): (-?\d+(?:,-?\d+)*)$/.exec(radek))) {
        poradi = m[3].split(',');
        const [i, j] = [Number(m[1]), Number(m[2])];
        stavy.push({ poradi, usek, pivot, vymena: [i, j], popis: i === j
          ? 'Výměna pozice ' + i + ' se sebou samou: klíč ' + poradi[i] + ' zůstává na místě.'
          : 'Výměna pozic ' + i + ' a ' + j + ': na pozici ' + i + ' je teď ' + poradi[i] + ', na pozici ' + j
            + ' klíč ' + poradi[j] + '.' });
      } else if (/^porovnani /.test(radek)) {
        stavy.push({ poradi: o.po, odpoved: o.odpoved, popis: konecOdpovedi(o) + ' Porovnání klíčů: ' + o.porovnani
          + ', ' + mnozne(o.vymeny, 'výměna', 'výměny', 'výměn') + '.' });
      }
    }
    return stavy;
  }

  // poradi's steps: each position in turn, its count and verdict, and the
  // window of values the answer can still have, as printed.
  function stavyPoradi(o) {
    if (o.kroky.length === 0) return [{ poradi: o.po, odpoved: o.odpoved, popis: konecOdpovedi(o) }];
    const stavy = [{ poradi: o.pred, popis: 'Pole před otázkou: hledá se ' + o.k + '. největší klíč.' }];
    let okno = null;
    for (const radek of o.kroky) {
      let m;
      if ((m = /^pozice (\d+): (-?\d+) mimo okno$/.exec(radek))) {
        stavy.push({ poradi: o.pred, kandidat: Number(m[1]), okno, popis: 'Pozice ' + m[1] + ': klíč ' + m[2]
          + ' leží mimo okno (' + okno[0] + ', ' + okno[1] + '), takže se nepočítá.' });
      } else if ((m = /^pozice (\d+): (-?\d+), vetsich (aspon )?(\d+): (to je on|hledany je mensi|hledany je vetsi)(?:, okno \((-?\d+), (-?\d+)\))?$/.exec(radek))) {
        if (m[6] !== undefined) okno = [Number(m[6]), Number(m[7])];
        const uvod = 'Pozice ' + m[1] + ': klíč ' + m[2] + ', větších klíčů ' + (m[3] ? 'je aspoň ' : 'je ') + m[4];
        const popis = m[5] === 'to je on' ? uvod + ': to je on.'
          : m[5] === 'hledany je mensi' ? uvod + ', takže hledaný klíč je menší. Okno je teď (' + okno[0] + ', ' + okno[1] + ').'
            : uvod + ', takže hledaný klíč je větší. Okno je teď (' + okno[0] + ', ' + okno[1] + ').';
        stavy.push({ poradi: o.pred, kandidat: Number(m[1]), okno, popis });
      } else if (/^porovnani /.test(radek)) {
        stavy.push({ poradi: o.po, odpoved: o.odpoved, popis: konecOdpovedi(o) + ' Porovnání klíčů: ' + o.porovnani + '.' });
      }
    }
    return stavy;
  }

  // -- the player -----------------------------------------------------------

  const zobrazeni = { odpoved: null, krok: 0 };
  let casovac = null;

  function zobrazenaOdpoved() {
    return beh && zobrazeni.odpoved && zobrazeni.odpoved.po ? zobrazeni.odpoved : null;
  }

  function zobraz(o, krok, animuj) {
    if (!o || !o.po) return;
    const st = stavy(o);
    krok = Math.max(0, Math.min(st.length - 1, krok));
    zobrazeni.odpoved = o;
    zobrazeni.krok = krok;
    otazky.value = String(o.cislo);
    const s = st[krok];
    kresli(s, animuj);
    prvek('cislo-kroku').textContent = 'Krok ' + krok + ' z ' + (st.length - 1);
    prvek('popis-kroku').textContent = s.popis;
    const porovnani = beh.porovnani, vymeny = beh.vymeny;
    const sVymenami = beh.nazev === 'rozdel';
    prvek('pocitadla').textContent = o.porovnani === null ? ''
      : 'Tato odpověď: ' + o.porovnani + ' porovnání' + (sVymenami ? ', ' + mnozne(o.vymeny, 'výměna', 'výměny', 'výměn') : '')
        + '. Celkem v tomto běhu: ' + porovnani + ' porovnání' + (sVymenami ? ', ' + mnozne(vymeny, 'výměna', 'výměny', 'výměn') : '') + '.';
  }

  function krokuj(o) {
    zastav();
    zobraz(zobrazeni.odpoved, zobrazeni.krok + o, true);
  }

  function zastav() {
    if (casovac !== null) clearTimeout(casovac);
    casovac = null;
    tlacitkoPrehrat.setAttribute('aria-pressed', 'false');
    tlacitkoPrehrat.setAttribute('aria-label', 'Přehrát');
    tlacitkoPrehrat.textContent = '▶';
  }

  const tempo = () => 1600 / Number(rychlost.value);

  function prehravej() {
    const o = zobrazenaOdpoved();
    if (!o) return;
    if (casovac !== null) {
      zastav();
      return;
    }
    if (zobrazeni.krok >= stavy(o).length - 1) zobraz(o, 0, false);
    tlacitkoPrehrat.setAttribute('aria-pressed', 'true');
    tlacitkoPrehrat.setAttribute('aria-label', 'Pozastavit');
    tlacitkoPrehrat.textContent = '❚❚';
    const dalsi = () => {
      const x = zobrazenaOdpoved();
      if (!x || zobrazeni.krok >= stavy(x).length - 1) {
        zastav();
        return;
      }
      zobraz(zobrazeni.odpoved, zobrazeni.krok + 1, true);
      if (zobrazeni.krok >= stavy(x).length - 1) zastav();
      else casovac = setTimeout(dalsi, tempo());
    };
    casovac = setTimeout(dalsi, tempo());
  }

  prvek('na-zacatek').addEventListener('click', () => { zastav(); zobraz(zobrazeni.odpoved, 0, false); });
  prvek('krok-zpet').addEventListener('click', () => krokuj(-1));
  prvek('krok-vpred').addEventListener('click', () => krokuj(1));
  prvek('na-konec').addEventListener('click', () => { zastav(); zobraz(zobrazeni.odpoved, Infinity, false); });
  tlacitkoPrehrat.addEventListener('click', prehravej);
  otazky.addEventListener('change', () => {
    zastav();
    zobraz(beh && beh.odpovedi.find((x) => x.cislo === Number(otazky.value)), Infinity, false);
  });

  // Keys while focus is in the player. The range and the list keep their
  // own arrows, Home and End.
  prehravac.addEventListener('keydown', (e) => {
    const vlastni = e.target === rychlost || e.target === otazky;
    const akce = {
      ArrowLeft: () => krokuj(-1), ArrowRight: () => krokuj(1),
      Home: () => { zastav(); zobraz(zobrazeni.odpoved, 0, false); },
      End: () => { zastav(); zobraz(zobrazeni.odpoved, Infinity, false); },
    }[e.key];
    if (e.key === ' ' && e.target !== otazky) {
      e.preventDefault();
      prehravej();
    } else if (akce && !vlastni) {
      e.preventDefault();
      akce();
    }
  });
  // (A button takes Space on its release: it must not click as well.)
  prehravac.addEventListener('keyup', (e) => { if (e.key === ' ' && e.target !== otazky) e.preventDefault(); });

  // -- the array, drawn from a step ----------------------------------------

  let sloupce = new Map(); // a key's bar, kept while the keys stay, so it can move

  // Draws the bars for a step: at once for what the learner does (a step of
  // the player); what the program prints comes here once a frame at most
  // (ukazOdpovedi).
  function kresli(s, animuj) {
    const cisla = s.poradi.map(Number);
    const nejmensi = Math.min(...cisla), nejvetsi = Math.max(...cisla);
    const znovu = s.poradi.length !== sloupce.size || s.poradi.some((k) => !sloupce.has(k));
    if (znovu) {
      sloupce = new Map(s.poradi.map((k) => {
        const e = document.createElement('div');
        e.className = 'sloupec';
        e.dataset.klic = k;
        e.textContent = k;
        return [k, e];
      }));
    }
    // (The bars slide from where they stood to where they stand now.)
    const pohyb = animuj && !znovu && !bezPohybu.matches;
    const predtim = new Map();
    if (pohyb) for (const [k, e] of sloupce) predtim.set(k, e.getBoundingClientRect().left);
    const poradi = s.poradi.map((k) => sloupce.get(k));
    if (znovu || poradi.some((e, i) => pole.children[i] !== e)) pole.replaceChildren(...poradi);
    const okno = s.okno;
    s.poradi.forEach((k, i) => {
      const e = sloupce.get(k);
      const podil = nejvetsi > nejmensi ? (cisla[i] - nejmensi) / (nejvetsi - nejmensi) : 1;
      e.style.height = (15 + 85 * podil) + '%';
      e.dataset.pozice = String(i);
      const mimo = s.usek ? i < s.usek[0] || i > s.usek[1] : okno ? cisla[i] <= okno[0] || cisla[i] >= okno[1] : false;
      e.toggleAttribute('data-odpoved', s.odpoved !== undefined && k === s.odpoved);
      e.toggleAttribute('data-pivot', s.pivot !== undefined && k === s.pivot);
      e.toggleAttribute('data-mimo', mimo);
      e.toggleAttribute('data-vymena', Boolean(s.vymena && s.vymena.includes(i)));
      e.toggleAttribute('data-kandidat', s.kandidat === i);
    });
    if (pohyb) {
      const doba = Math.min(400, tempo() * 0.8);
      for (const [k, e] of sloupce) {
        const posun = predtim.get(k) - e.getBoundingClientRect().left;
        if (!posun) continue;
        e.style.transition = 'none';
        e.style.transform = 'translateX(' + posun + 'px)';
        e.getBoundingClientRect();
        e.style.transition = 'transform ' + doba + 'ms ease-in-out';
        e.style.transform = '';
      }
    }
    pole.setAttribute('aria-label', 'Pole klíčů: ' + s.poradi.join(', ')
      + (s.odpoved !== undefined && s.odpoved !== null ? '; odpověď ' + s.odpoved : ''));
  }

  // -- runs ----------------------------------------------------------------

  function ukazStav(text) { stavRadek.textContent = text; }

  // The command line the page gives a program, in the module's memory.
  let pametBehu = 0;

  // A fresh instance of a compiled module, talking to the page through
  // `prvky` (see system_web.cpp).
  function instance(modul, prvky) {
    return window.prvky_modul({
      prvky,
      instantiateWasm(dovoz, hotovo) {
        WebAssembly.instantiate(modul, dovoz).then((i) => hotovo(i));
        return {};
      },
    });
  }

  function argumenty(m, slova) {
    const ukazatele = slova.map((s) => {
      const bajty = kodovac.encode(s + '\0');
      const u = m.stackAlloc(bajty.length);
      m.HEAPU8.set(bajty, u);
      return u;
    });
    const argv = m.stackAlloc(4 * (slova.length + 1));
    ukazatele.concat([0]).forEach((u, i) => { m.HEAPU32[(argv >> 2) + i] = u; });
    return [slova.length, argv];
  }

  // Starts a new run, ending the one still going. The new run is the
  // current one before this returns; its module loads after.
  function spust() {
    if (beh) {
      beh.skoncil = true;
      beh.cekatel = null;
    }
    zastav();
    znacka('prvky-spusteno');
    const nazev = program.value;
    const b = novyBeh(nazev, volbaKroky.checked);
    beh = b;
    behu += 1;
    pole.replaceChildren();
    sloupce = new Map();
    // (The player stays where it was once shown, empty until the first
    // answer: the page does not jump at every run.)
    otazky.replaceChildren();
    for (const id of ['cislo-kroku', 'popis-kroku', 'pocitadla']) prvek(id).textContent = '';
    zobrazeni.odpoved = null;
    zobrazeni.krok = 0;
    pole.setAttribute('aria-label', 'Pole klíčů');
    term.reset();
    term.focus();
    ukazStav('Běží ' + nazev);
    tlacitka();
    const soubor = kodovac.encode(klice.value);
    (async () => {
      const modul = await moduly[nazev];
      b.soubor = soubor;
      const m = await instance(modul, rozhrani(b));
      pametBehu = m.HEAPU8.length;
      if (b.skoncil) return;
      const [argc, argv] = argumenty(m, b.sKroky ? [nazev, '--kroky'] : [nazev]);
      const status = await m.ccall('main', 'number', ['number', 'number'], [argc, argv], { async: true });
      if (b !== beh || b.skoncil) return;
      b.skoncil = true;
      b.stav = status;
      ukazStav('Konec, návratový kód ' + status);
      tlacitka();
      if (b.poVstupu) {
        const dal = b.poVstupu;
        b.poVstupu = null;
        dal();
      }
    })().catch((chyba) => {
      if (b !== beh) return;
      b.skoncil = true;
      term.write('\x1b[31m' + String(chyba) + '\x1b[0m\r\n');
      ukazStav('Chyba stránky');
    });
    return b;
  }

  prvek('spustit').addEventListener('click', spust);

  // Served over http(s), the page keeps itself for use without a network.
  // (Opened from a disk it needs none.)
  if ((location.protocol === 'http:' || location.protocol === 'https:') && 'serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }

  // A run as a pipe runs it on the console: the key file's bytes (or none)
  // and standard input's given up front, no terminal, no echo, no line
  // discipline; standard output and error collected, each byte a character.
  // It touches nothing of the page's own run.
  async function spustRouru({ program: nazev, klice: soubor = null, vstup = '', argumenty: slova = [] }) {
    if (!PROGRAMY.includes(nazev)) throw new Error('no such program: ' + nazev);
    const bajty = (x) => {
      if (typeof x !== 'string') return x;
      const u = new Uint8Array(x.length);
      for (let i = 0; i < x.length; i++) u[i] = x.charCodeAt(i);
      return u;
    };
    const r = { vystup: '', chyby: '' };
    let zbyva = bajty(vstup);
    const klic = soubor === null ? null : bajty(soubor);
    let posledni = performance.now();
    const m = await instance(await moduly[nazev], {
      terminal: () => false,
      zapis(kanal, pamet) {
        r[kanal === 2 ? 'chyby' : 'vystup'] += latin1(pamet);
        return true;
      },
      async precti(n) {
        if (performance.now() - posledni > DELKA_USEKU_MS) {
          await prestavka();
          posledni = performance.now();
        }
        const kus = zbyva.subarray(0, n);
        zbyva = zbyva.subarray(kus.length);
        return kus;
      },
      soubor: (jmeno) => (jmeno === 'cisla.txt' ? klic : null),
    });
    const [argc, argv] = argumenty(m, [nazev, ...slova]);
    r.stav = await m.ccall('main', 'number', ['number', 'number'], [argc, argv], { async: true });
    return r;
  }

  // A link with ?vstup= runs the program at once with that input typed,
  // and ?krok= then shows that step of the last answer.
  function pripravenoDal() {
    if (!odkaz.has('vstup')) return;
    const b = spust();
    if (odkaz.has('krok')) {
      const n = Number(odkaz.get('krok'));
      b.poVstupu = () => {
        dozen();
        zobraz(b.odpovedi[b.odpovedi.length - 1], n, false);
      };
    }
    napis(b, odkaz.get('vstup'));
  }

  // (What waits for the next frame, done now: for a caller that asks.)
  function dozen() {
    if (beh && beh.naplanovanaOdpoved) ukazOdpovedi(beh);
  }

  // The page's scripting interface (see the README).
  window.prvky = {
    spust: (roura) => (roura ? spustRouru(roura) : (spust(), undefined)),
    beh: () => behu,
    vystup: () => (beh ? beh.vystup : ''),
    stav: () => (beh ? beh.stav : null),
    ceka: () => Boolean(beh && beh.cekatel && !beh.skoncil),
    pripraveno: () => zkompilovano === PROGRAMY.length,
    // The WebAssembly memory of the last run started, in bytes.
    pamet: () => pametBehu,
    // Pastes text into the terminal, as a paste from the clipboard does.
    vloz: (text) => term.paste(text),
    // The steps of the answer shown (0 when none is), and the step shown,
    // or with n the step to show (clamped to those there are).
    kroky: () => {
      dozen();
      const o = zobrazenaOdpoved();
      return o ? stavy(o).length : 0;
    },
    krok: (n) => {
      dozen();
      if (n !== undefined) {
        zastav();
        zobraz(zobrazeni.odpoved, n, false);
      }
      return zobrazenaOdpoved() ? zobrazeni.krok : 0;
    },
    // (A promise: the terminal draws what it is given a moment later, and
    // this waits until it has.)
    async obrazovka() {
      await new Promise((hotovo) => requestAnimationFrame(hotovo));
      await new Promise((hotovo) => term.write('', hotovo));
      return radkyTerminalu().join('\n');
    },
  };
})();
