// The page: runs rozdel or poradi, compiled to WebAssembly, on a terminal
// that behaves as a POSIX terminal in canonical mode, draws the array from
// the listing lines the program prints, and lets the learner step through
// each answer from the step lines it prints with --kroky. It can hold an
// answer back until the learner has predicted it, and run both programs
// side by side on one key file. The programs are the console programs
// unchanged; this file is only their console, and it works out nothing of
// either method: every order, window, verdict, answer and count it shows
// is read from what a program printed.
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
  const volbaRezimu = prvek('rezim');
  const volbaJazyka = prvek('jazyk');
  const bezPohybu = window.matchMedia('(prefers-reduced-motion: reduce)');
  // (Taken before anything is drawn in it: the two panels of the side by
  // side mode are copies of it.)
  const sablonaPanelu = prvek('panel').cloneNode(true);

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

  const odkaz = new URLSearchParams(location.search);

  // -- the page's language --------------------------------------------------
  //
  // The page's own texts are Czech or English; the programs' dialogue stays
  // as the console prints it. The static texts carry their English in
  // data-en (data-en-aria-label, data-en-title) and are put in the chosen
  // language by the script at the end of index.html, before the page is
  // first drawn; what this file writes keeps how to write it again, so a
  // switch rewrites everything shown.
  let jazyk = window.prvkyJazyk.vychozi;
  const t = (cs, en) => (jazyk === 'en' ? en : cs);

  const texty = new Map(); // a fixed element of the page: how to write its text
  function napis(el, f) {
    texty.set(el, f);
    el.textContent = f();
  }

  const prelozStatickeTexty = () => window.prvkyJazyk.preloz(jazyk);

  function nastavJazyk(j) {
    jazyk = j;
    volbaJazyka.value = j;
    prelozStatickeTexty();
    for (const [el, f] of texty) el.textContent = f();
    for (const p of panely()) p.preloz();
    if (srovnani.kresleno) srovnani.kresli();
  }
  volbaJazyka.addEventListener('change', () => nastavJazyk(volbaJazyka.value));

  // Czech nouns after a number; English ones, and English ordinals.
  const mnozne = (n, jedna, dve, pet) => n + ' ' + (n === 1 ? jedna : n >= 2 && n <= 4 ? dve : pet);
  const anglicky = (n, jedna, vice) => n + ' ' + (n === 1 ? jedna : vice);
  const kusu = (n, cs1, cs2, cs5, en1, en) => t(mnozne(n, cs1, cs2, cs5), anglicky(n, en1, en));
  const radova = (k) => {
    const d = Math.abs(k) % 100;
    const p = d >= 11 && d <= 13 ? 'th' : { 1: 'st', 2: 'nd', 3: 'rd' }[d % 10] || 'th';
    return k + p;
  };
  const ktyNejvetsi = (k) => t(k + '. největší', 'the ' + radova(k) + ' largest');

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

  // A mark for the benchmark (bench/web), only the latest of each name
  // kept: a page used for a long lesson must not pile them up.
  function znacka(nazev) {
    performance.clearMarks(nazev);
    performance.mark(nazev);
  }

  // Bytes as text, one character a byte.
  function latin1(bajty) {
    let text = '';
    for (let i = 0; i < bajty.length; i += 8192) text += String.fromCharCode.apply(null, bajty.subarray(i, i + 8192));
    return text;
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

  // The keys that edit or send: line ends, Backspace, Ctrl-D, Ctrl-C.
  const ZVLASTNI = /[\r\n\x7f\b\x04\x03]/g;

  // The answers a run keeps for the player: the latest ones.
  const DRZENYCH_ODPOVEDI = 100;

  // What one run holds: its output, its status, the terminal's line
  // discipline (the line being edited, the lines handed over but not yet
  // read, and the read that waits for one), the answers read from its
  // output, and in the predict-first mode what is held back.
  function novyBeh(nazev, sKroky, hadani) {
    return {
      nazev, sKroky, hadani, vystup: '', stav: null, radek: '', fronta: [], cekatel: null,
      skoncil: false, rozepsany: '', klice: [], odpovedi: [], rozpracovana: null, poVstupu: null,
      nevykresleno: 0, cekaNaZapis: [], zadano: '', odpovedi_celkem: 0, porovnani: 0, vymeny: 0,
      zadrzeno: null, povoleno: 0, naplanovanaOdpoved: false, poZapisu: null,
    };
  }

  // -- a panel: one terminal, its bars and its player ----------------------
  //
  // The page has one (#panel); the side by side mode two more, copies of it
  // whose ids end in -rozdel and -poradi.
  function novyPanel(koren, pripona) {
    const el = (id) => koren.querySelector('#' + id + pripona);
    const pole = el('pole');
    const prehravac = el('prehravac');
    const otazky = el('otazky');
    const rychlost = el('rychlost');
    const tlacitkoPrehrat = el('prehrat');
    const krabice = el('terminal');
    const p = { koren, beh: null, nazev: null };

    // The terminal: its columns from its box, Tab and Shift+Tab left to the
    // page (the programs never read a Tab), and Ctrl-C with text selected
    // left to the browser, which copies it. Its text is kept, a frame at a
    // time, in a log a screen reader can read (#prepis); xterm.js's own
    // screen-reader mode would do that too, but it loses keys sent as text
    // input.
    const term = new Terminal({ convertEol: true, cols: 80, rows: 24, fontSize: 15 });
    const prizpusob = new FitAddon.FitAddon();
    term.loadAddon(prizpusob);
    term.attachCustomKeyEventHandler((e) => {
      if (e.key === 'Tab') return false;
      if (e.ctrlKey && (e.key === 'c' || e.key === 'C') && term.hasSelection()) return false;
      return true;
    });
    term.open(krabice);
    const popisVstupu = () => t('Vstup terminálu: odpovědi programu', 'Terminal input: replies to the program')
      + (pripona ? ' ' + pripona.slice(1) : '');
    term.textarea.setAttribute('aria-label', popisVstupu());
    const napasuj = () => { if (krabice.clientWidth > 0) prizpusob.fit(); };
    napasuj();
    new ResizeObserver(napasuj).observe(krabice);
    p.term = term;

    let vykresleno = null; // resolves when the terminal has drawn what it was given

    // What the run writes, echo included, goes to the terminal once a
    // frame, in order, as one write: a write of its own for each line would
    // cost the terminal more than the line.
    function piste(b, data) {
      b.nevykresleno += data.length;
      b.cekaNaZapis.push(typeof data === 'string' ? kodovac.encode(data) : data);
      if (b.cekaNaZapis.length === 1) requestAnimationFrame(() => vypustZapis(b));
    }

    function vypustZapis(b) {
      const kusy = b.cekaNaZapis;
      // (A run that a new one has replaced writes nothing more: the
      // terminal was reset for the new run.)
      if (b !== p.beh) b.cekaNaZapis = [];
      if (kusy.length === 0 || b !== p.beh) return;
      b.cekaNaZapis = [];
      const poZapisu = b.poZapisu;
      b.poZapisu = null;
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
        // (The terminal draws it in the next frame; the page's own part
        // waits one more, so that frame has little else to do.)
        if (poZapisu) requestAnimationFrame(() => requestAnimationFrame(poZapisu));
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
        el('prepis').textContent = radkyTerminalu(RADKU_PREPISU).join('\n');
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
    p.obrazovka = async () => {
      await new Promise((hotovo) => requestAnimationFrame(hotovo));
      await new Promise((hotovo) => term.write('', hotovo));
      return radkyTerminalu().join('\n');
    };

    async function pockejNaTerminal(b) {
      if (b.nevykresleno > MAX_NEVYKRESLENO) await new Promise((hotovo) => { vykresleno = hotovo; });
    }

    // What the run shows, its echo and output alike, in order. In the
    // predict-first mode everything from an answer's first byte on is held
    // back until the learner has predicted it (propust). (The answer line
    // starts a write: the program writes its prompt out before it reads
    // the reply, and the answer is the first it writes after.)
    function vydej(b, kus) {
      if (b.zadrzeno) {
        b.zadrzeno.push(kus);
        if (kus.kanal === 1) udalosti.zadrzeno(p, b);
        return;
      }
      if (b.hadani && kus.kanal === 1) {
        for (let od = 0, i; (i = kus.text.indexOf(' hledam ', od)) >= 0; od = i + 1) {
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
        piste(b, '\x1b[31m');
        piste(b, kus.bajty);
        piste(b, '\x1b[0m');
      } else if (kus.kanal === 1) {
        b.vystup += kus.text;
        piste(b, kus.bajty);
        sleduj(b, kus.text);
      } else {
        piste(b, kus.text);
      }
    }

    // The held answer, shown now; the run's output goes on to the next
    // answer, held in its turn.
    p.propust = () => {
      const b = p.beh;
      if (!b || !b.zadrzeno) return;
      const kusy = b.zadrzeno;
      b.zadrzeno = null;
      b.povoleno = 1;
      for (const k of kusy) vydej(b, k);
      b.povoleno = 0;
    };
    // The text held back so far, output only.
    p.zadrzenyText = () => (p.beh && p.beh.zadrzeno ? p.beh.zadrzeno.filter((k) => k.kanal === 1).map((k) => k.text).join('') : '');

    // -- the console the module writes to and reads from ------------------

    function rozhrani(b) {
      return {
        terminal: () => true,
        // (The bytes are the module's memory: they are copied before the
        // terminal, which draws later, is given them.)
        zapis(kanal, pamet) {
          if (b !== p.beh || b.skoncil) return false;
          const bajty = pamet.slice();
          vydej(b, { kanal: kanal === 2 ? 2 : 1, bajty, text: kanal === 2 ? null : latin1(bajty) });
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

    // -- the line discipline ----------------------------------------------

    p.napis = (data) => {
      const b = p.beh;
      if (!b || b.skoncil) return;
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
        const c = kus.replace(/[\x00-\x08\x0a-\x1f]/g, '');
        b.radek += c;
        ozvena += c;
      };
      const ozvi = () => { if (ozvena) vydej(b, { kanal: 0, text: ozvena }); };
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
          ozvi();
          p.preruse();
          return;
        }
      }
      text(data.slice(od));
      if (radky) znacka('prvky-enter');
      odesli();
      ozvi();
      predej(b);
    };

    term.onData((data) => {
      udalosti.vstup(p, data);
      naplanujPrepis();
    });

    p.preruse = (proc = null) => {
      const b = p.beh;
      if (!b || b.skoncil) return;
      vydej(b, { kanal: 0, text: '^C\r\n' });
      b.skoncil = true;
      b.stav = 'preruseno';
      b.cekatel = null;
      udalosti.konec(p, b, proc);
    };

    // -- the answers and their steps, read from what the program prints ---

    function sleduj(b, text) {
      b.rozepsany += text;
      let konec;
      while ((konec = b.rozepsany.indexOf('\n')) >= 0) {
        const radek = b.rozepsany.slice(0, konec).replace(/\x1b\[[0-9;]*[A-Za-z]/g, '');
        b.rozepsany = b.rozepsany.slice(konec + 1);
        radekVystupu(b, radek);
      }
    }

    function radekVystupu(b, radek) {
      const otazka = / hledam (-?\d+) nejvetsi prvek: (.*)$/.exec(radek);
      if (otazka) {
        const o = {
          cislo: ++b.odpovedi_celkem, k: Number(otazka[1]), odpoved: /^-?\d+$/.test(otazka[2]) ? otazka[2] : null,
          pred: b.klice, kroky: [], po: null, porovnani: null, vymeny: null, stavy: null, ruzne: null,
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
        } else if (!b.naplanovanaOdpoved) {
          // (The listing a run opens with, drawn in the next frame.)
          requestAnimationFrame(() => { if (b === p.beh && !zobrazeni.odpoved) kresli({ poradi: b.klice }, false); });
        }
      }
    }

    // An answer is complete; the player shows it at its last step, and the
    // page tells it, once a frame at most: answers that come faster are
    // kept and can be chosen, but only the latest is drawn and announced.
    function dokonci(b, o) {
      b.rozpracovana = null;
      if (!o.po) o.po = o.pred;
      b.porovnani += o.porovnani || 0;
      b.vymeny += o.vymeny || 0;
      if (b !== p.beh) return;
      udalosti.odpoved(p, b, o);
      // (Drawn once the terminal has drawn the answer: see vypustZapis.)
      if (!b.naplanovanaOdpoved) b.poZapisu = () => { if (b.naplanovanaOdpoved) p.ukazOdpovedi(); };
      b.naplanovanaOdpoved = true;
    }

    const oznameni = el('oznameni');
    p.ukazOdpovedi = () => {
      const b = p.beh;
      if (!b) return;
      b.naplanovanaOdpoved = false;
      if (b.odpovedi.length === 0) return;
      const o = b.odpovedi[b.odpovedi.length - 1];
      napis(oznameni, () => t('Hledám ' + o.k + '. největší prvek: ', 'Looking for the ' + radova(o.k) + ' largest key: ')
        + (o.odpoved === null ? t('takový prvek neexistuje', 'no such key') : o.odpoved));
      vypisOtazky(b);
      prehravac.hidden = false;
      if (o.po) zobraz(o, Infinity, false);
    };

    function vypisOtazky(b) {
      otazky.replaceChildren(...b.odpovedi.filter((x) => x.po).map((x) => {
        const moznost = document.createElement('option');
        moznost.value = String(x.cislo);
        moznost.textContent = x.cislo + '. k = ' + x.k + ': ' + (x.odpoved === null ? t('neexistuje', 'none') : x.odpoved);
        return moznost;
      }));
      if (zobrazeni.odpoved) otazky.value = String(zobrazeni.odpoved.cislo);
    }

    // The states of an answer's steps, worked out from its lines when it
    // is first shown (and again in the other language).
    function stavy(o) {
      if (!o.stavy) o.stavy = p.beh.nazev === 'rozdel' ? stavyRozdel(o) : stavyPoradi(o);
      return o.stavy;
    }

    function konecOdpovedi(o) {
      return o.odpoved === null
        ? t('Takový prvek neexistuje: k = ' + o.k + ' není mezi 1 a ' + o.pred.length + '.',
          'No such key: k = ' + o.k + ' is not between 1 and ' + o.pred.length + '.')
        : t('Hotovo: ' + o.k + '. největší klíč je ' + o.odpoved + '.',
          'Done: the ' + radova(o.k) + ' largest key is ' + o.odpoved + '.');
    }
    const pred = (o) => t('Pole před otázkou: hledá se ' + o.k + '. největší klíč.',
      'The array before the question: looking for the ' + radova(o.k) + ' largest key.');

    // rozdel's steps: each round's window and pivot, each exchange with the
    // array after it, the counts; the order at each step is the one printed.
    function stavyRozdel(o) {
      if (o.kroky.length === 0) return [{ poradi: o.po, odpoved: o.odpoved, popis: konecOdpovedi(o) }];
      const st = [{ poradi: o.pred, popis: pred(o) }];
      let poradi = o.pred, usek = null, pivot = null;
      for (const radek of o.kroky) {
        let m;
        if ((m = /^usek (-?\d+)\.\.(-?\d+), pivot (-?\d+) \(pozice (-?\d+)\)$/.exec(radek))) {
          usek = [Number(m[1]), Number(m[2])];
          pivot = m[3];
          st.push({ poradi, usek, pivot, popis: t('Nové kolo rozdělování: odpověď je v úseku ' + m[1] + '..' + m[2]
            + '. Pivot je klíč ' + m[3] + ' z pozice ' + m[4] + ': větší klíče půjdou před něj, menší za něj.',
          'A new round of partitioning: the answer is in positions ' + m[1] + '..' + m[2] + '. The pivot is key '
            + m[3] + ' from position ' + m[4] + ': larger keys go before it, smaller ones after it.') });
        } else if ((m = /^vymena (\d+) a (\d+): (-?\d+(?:,-?\d+)*)$/.exec(radek))) {
          poradi = m[3].split(',');
          const [i, j] = [Number(m[1]), Number(m[2])];
          st.push({ poradi, usek, pivot, vymena: [i, j], popis: i === j
            ? t('Výměna pozice ' + i + ' se sebou samou: klíč ' + poradi[i] + ' zůstává na místě.',
              'Position ' + i + ' exchanged with itself: key ' + poradi[i] + ' stays where it is.')
            : t('Výměna pozic ' + i + ' a ' + j + ': na pozici ' + i + ' je teď ' + poradi[i] + ', na pozici ' + j
              + ' klíč ' + poradi[j] + '.', 'Positions ' + i + ' and ' + j + ' exchanged: position ' + i + ' now holds '
              + poradi[i] + ', position ' + j + ' key ' + poradi[j] + '.') });
        } else if (/^porovnani /.test(radek)) {
          st.push({ poradi: o.po, odpoved: o.odpoved, popis: konecOdpovedi(o) + ' '
            + t('Porovnání klíčů: ' + o.porovnani + ', ' + mnozne(o.vymeny, 'výměna', 'výměny', 'výměn') + '.',
              'Key comparisons: ' + o.porovnani + ', ' + anglicky(o.vymeny, 'exchange', 'exchanges') + '.') });
        }
      }
      return st;
    }

    // poradi's steps: each position in turn, its count and verdict, and the
    // window of values the answer can still have, as printed.
    function stavyPoradi(o) {
      if (o.kroky.length === 0) return [{ poradi: o.po, odpoved: o.odpoved, popis: konecOdpovedi(o) }];
      const st = [{ poradi: o.pred, popis: pred(o) }];
      let okno = null;
      for (const radek of o.kroky) {
        let m;
        if ((m = /^pozice (\d+): (-?\d+) mimo okno$/.exec(radek))) {
          st.push({ poradi: o.pred, kandidat: Number(m[1]), okno, popis: t('Pozice ' + m[1] + ': klíč ' + m[2]
            + ' leží mimo okno (' + okno[0] + ', ' + okno[1] + '), takže se nepočítá.', 'Position ' + m[1] + ': key '
            + m[2] + ' lies outside the window (' + okno[0] + ', ' + okno[1] + '), so it is not counted.') });
        } else if ((m = /^pozice (\d+): (-?\d+), vetsich (aspon )?(\d+): (to je on|hledany je mensi|hledany je vetsi)(?:, okno \((-?\d+), (-?\d+)\))?$/.exec(radek))) {
          if (m[6] !== undefined) okno = [Number(m[6]), Number(m[7])];
          const uvod = t('Pozice ' + m[1] + ': klíč ' + m[2] + ', větších klíčů ' + (m[3] ? 'je aspoň ' : 'je ') + m[4],
            'Position ' + m[1] + ': key ' + m[2] + ', larger keys: ' + (m[3] ? 'at least ' : '') + m[4]);
          const ok = okno ? ' (' + okno[0] + ', ' + okno[1] + ').' : '.';
          const popis = m[5] === 'to je on' ? uvod + t(': to je on.', ': this is the one.')
            : m[5] === 'hledany je mensi' ? uvod + t(', takže hledaný klíč je menší. Okno je teď', ', so the key sought is smaller. The window is now') + ok
              : uvod + t(', takže hledaný klíč je větší. Okno je teď', ', so the key sought is larger. The window is now') + ok;
          st.push({ poradi: o.pred, kandidat: Number(m[1]), okno, popis });
        } else if (/^porovnani /.test(radek)) {
          st.push({ poradi: o.po, odpoved: o.odpoved, popis: konecOdpovedi(o) + ' '
            + t('Porovnání klíčů: ', 'Key comparisons: ') + o.porovnani + '.' });
        }
      }
      return st;
    }

    // -- the player ---------------------------------------------------------

    const zobrazeni = { odpoved: null, krok: 0 };
    p.zobrazeni = zobrazeni;
    let casovac = null;

    function zobrazenaOdpoved() {
      return p.beh && zobrazeni.odpoved && zobrazeni.odpoved.po ? zobrazeni.odpoved : null;
    }
    p.zobrazenaOdpoved = zobrazenaOdpoved;
    p.pocetKroku = (o) => stavy(o).length;

    function zobraz(o, krok, animuj) {
      if (!o || !o.po) return;
      const st = stavy(o);
      krok = Math.max(0, Math.min(st.length - 1, krok));
      zobrazeni.odpoved = o;
      zobrazeni.krok = krok;
      otazky.value = String(o.cislo);
      const s = st[krok];
      kresli(krok === st.length - 1 && o.ruzne ? { ...s, ruzne: o.ruzne } : s, animuj);
      el('cislo-kroku').textContent = t('Krok ' + krok + ' z ' + (st.length - 1), 'Step ' + krok + ' of ' + (st.length - 1));
      el('popis-kroku').textContent = s.popis;
      const b = p.beh;
      const sVymenami = b.nazev === 'rozdel';
      const pocty = (porovnani, vymeny) => kusu(porovnani, 'porovnání', 'porovnání', 'porovnání', 'comparison', 'comparisons')
        + (sVymenami ? ', ' + kusu(vymeny, 'výměna', 'výměny', 'výměn', 'exchange', 'exchanges') : '');
      el('pocitadla').textContent = o.porovnani === null ? ''
        : t('Tato odpověď: ', 'This answer: ') + pocty(o.porovnani, o.vymeny) + '. '
          + t('Celkem v tomto běhu: ', 'In this run so far: ') + pocty(b.porovnani, b.vymeny) + '.';
    }
    p.zobraz = zobraz;

    function krokuj(o) {
      zastav();
      zobraz(zobrazeni.odpoved, zobrazeni.krok + o, true);
    }

    function popisPrehravani() {
      const hraje = casovac !== null;
      tlacitkoPrehrat.setAttribute('aria-pressed', String(hraje));
      tlacitkoPrehrat.setAttribute('aria-label', hraje ? t('Pozastavit', 'Pause') : t('Přehrát', 'Play'));
      tlacitkoPrehrat.textContent = hraje ? '❚❚' : '▶';
    }

    function zastav() {
      if (casovac !== null) clearTimeout(casovac);
      casovac = null;
      popisPrehravani();
    }
    p.zastav = zastav;

    const tempo = () => 1600 / Number(rychlost.value);

    function prehravej() {
      const o = zobrazenaOdpoved();
      if (!o) return;
      if (casovac !== null) {
        zastav();
        return;
      }
      if (zobrazeni.krok >= stavy(o).length - 1) zobraz(o, 0, false);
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
      popisPrehravani();
    }

    el('na-zacatek').addEventListener('click', () => { zastav(); zobraz(zobrazeni.odpoved, 0, false); });
    el('krok-zpet').addEventListener('click', () => krokuj(-1));
    el('krok-vpred').addEventListener('click', () => krokuj(1));
    el('na-konec').addEventListener('click', () => { zastav(); zobraz(zobrazeni.odpoved, Infinity, false); });
    tlacitkoPrehrat.addEventListener('click', prehravej);
    otazky.addEventListener('change', () => {
      zastav();
      zobraz(p.beh && p.beh.odpovedi.find((x) => x.cislo === Number(otazky.value)), Infinity, false);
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

    // -- the array, drawn from a step --------------------------------------

    let sloupce = new Map(); // a key's bar, kept while the keys stay, so it can move
    let nakresleno = null;

    // Draws the bars for a step: at once for what the learner does (a step
    // of the player); what the program prints comes here once a frame at
    // most (ukazOdpovedi).
    function kresli(s, animuj) {
      nakresleno = s;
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
        e.toggleAttribute('data-ruzny', Boolean(s.ruzne && s.ruzne.includes(i)));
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
      popisPole();
    }

    function popisPole() {
      const s = nakresleno;
      pole.setAttribute('aria-label', !s ? t('Pole klíčů', 'The array of keys')
        : t('Pole klíčů: ', 'The array of keys: ') + s.poradi.join(', ')
          + (s.odpoved !== undefined && s.odpoved !== null ? t('; odpověď ', '; the answer ') + s.odpoved : '')
          + (s.ruzne && s.ruzne.length ? t('; jinak, než jste tipli, na pozicích ', '; not as you predicted at positions ')
            + s.ruzne.join(', ') : ''));
    }

    // The panel in the other language: what it shows, written again.
    p.preloz = () => {
      term.textarea.setAttribute('aria-label', popisVstupu());
      popisPrehravani();
      popisPole();
      const b = p.beh;
      if (!b) return;
      for (const o of b.odpovedi) o.stavy = null;
      vypisOtazky(b);
      if (zobrazenaOdpoved()) zobraz(zobrazeni.odpoved, zobrazeni.krok, false);
    };

    // -- runs --------------------------------------------------------------

    // Starts a new run in this panel, ending the one still going. The new
    // run is the panel's before this returns; its module loads after.
    p.spust = (nazev, sKroky, hadani, soubor) => {
      if (p.beh) {
        p.beh.skoncil = true;
        p.beh.cekatel = null;
      }
      zastav();
      const b = novyBeh(nazev, sKroky, hadani);
      p.beh = b;
      p.nazev = nazev;
      pole.replaceChildren();
      sloupce = new Map();
      nakresleno = null;
      // (The player stays where it was once shown, empty until the first
      // answer: the page does not jump at every run.)
      otazky.replaceChildren();
      for (const id of ['cislo-kroku', 'popis-kroku', 'pocitadla']) el(id).textContent = '';
      zobrazeni.odpoved = null;
      zobrazeni.krok = 0;
      popisPole();
      term.reset();
      (async () => {
        b.soubor = soubor;
        const status = await probeh(nazev, rozhrani(b), b.sKroky ? [nazev, '--kroky'] : [nazev], () => b.skoncil);
        if (status === null || b !== p.beh || b.skoncil) return;
        b.skoncil = true;
        b.stav = status;
        udalosti.konec(p, b, null);
        if (b.poVstupu) {
          const dal = b.poVstupu;
          b.poVstupu = null;
          dal();
        }
      })().catch((chyba) => {
        if (b !== p.beh) return;
        b.skoncil = true;
        term.write('\x1b[31m' + String(chyba) + '\x1b[0m\r\n');
        napis(prvek('stav'), () => t('Chyba stránky', 'A fault of the page'));
      });
      return b;
    };

    return p;
  }

  // -- the panels and the runs in them --------------------------------------

  const hlavni = novyPanel(prvek('panel'), '');
  const dvojice = {}; // the side by side mode's panels, made when first needed

  function panelyDvojice() {
    if (!dvojice.rozdel) {
      for (const nazev of PROGRAMY) {
        const kopie = sablonaPanelu.cloneNode(true);
        for (const e of [kopie, ...kopie.querySelectorAll('[id]')]) e.id += '-' + nazev;
        // (Two of each landmark and control: their names say whose.)
        for (const e of kopie.querySelectorAll('[aria-label]')) {
          for (const a of ['aria-label', 'data-en-aria-label', 'data-cs-aria-label']) {
            if (e.hasAttribute(a)) e.setAttribute(a, e.getAttribute(a) + ': ' + nazev);
          }
        }
        const nadpis = kopie.querySelector('.nadpis-panelu');
        nadpis.textContent = nazev;
        nadpis.hidden = false;
        prvek('dvojice').append(kopie);
        dvojice[nazev] = novyPanel(kopie, '-' + nazev);
      }
      prelozStatickeTexty();
    }
    return [dvojice.rozdel, dvojice.poradi];
  }

  // The panels whose runs go on now: both in the side by side mode, else
  // the one.
  const rezim = () => volbaRezimu.value;
  const aktivni = () => (rezim() === 'srovnani' ? panelyDvojice() : [hlavni]);
  const panely = () => (dvojice.rozdel ? [hlavni, dvojice.rozdel, dvojice.poradi] : [hlavni]);
  const bezi = () => aktivni().some((p) => p.beh && !p.beh.skoncil);
  // The panel a scripting call means: the one, or one of the two by name.
  const panelPro = (nazev) => (rezim() === 'srovnani' && dvojice[nazev || 'rozdel'] ? dvojice[nazev || 'rozdel'] : hlavni);

  let behu = 0;
  let pametBehu = 0; // the WebAssembly memory of the last run started

  const stavRadek = prvek('stav');
  const ukazStav = (f) => napis(stavRadek, f);

  // What the panels tell the page.
  const udalosti = {
    // Typed into a terminal: in the side by side mode, into both runs.
    vstup(p, data) {
      for (const q of aktivni()) if (q === p || rezim() === 'srovnani') q.napis(data);
    },
    konec(p, b, proc) {
      if (b.stav === 'preruseno') {
        if (rezim() === 'srovnani') for (const q of aktivni()) if (q !== p) q.preruse(proc);
        ukazStav(proc ? () => t('Přerušeno (změna ' + proc.cs + '; Spustit použije novou)',
          'Interrupted (' + proc.en + ' changed; Run uses the new one)') : () => t('Přerušeno (Ctrl-C)', 'Interrupted (Ctrl-C)'));
      } else if (rezim() === 'srovnani') {
        const [r, q] = aktivni();
        if (r.beh && q.beh && r.beh.skoncil && q.beh.skoncil) {
          const a = r.beh.stav, c = q.beh.stav;
          ukazStav(() => t('Konec, návratové kódy ' + a + ' a ' + c, 'Ended, exit statuses ' + a + ' and ' + c));
        }
      } else {
        ukazStav(() => t('Konec, návratový kód ' + b.stav, 'Ended, exit status ' + b.stav));
      }
      tlacitka();
      hadani.zkontrolujKonec();
    },
    zadrzeno: (p, b) => hadani.zadrzeno(p, b),
    odpoved(p, b, o) {
      if (b.hadani) hadani.odpoved(p, o);
      if (rezim() === 'srovnani') srovnani.odpoved(p, o);
    },
  };

  // The touch buttons: what Ctrl-D and Ctrl-C do, for keyboards without
  // Ctrl; usable only while a run goes on.
  function tlacitka() {
    prvek('konec-vstupu').disabled = !bezi();
    prvek('prerusit').disabled = !bezi();
  }
  prvek('konec-vstupu').addEventListener('click', () => { for (const p of aktivni()) p.napis('\x04'); });
  prvek('prerusit').addEventListener('click', () => { for (const p of aktivni()) p.preruse(); });

  // A run is of one program on one key file: changing either ends it, as
  // does a change of mode.
  const zmena = (cs, en) => () => { for (const p of aktivni()) p.preruse({ cs, en }); };
  program.addEventListener('change', zmena('programu', 'the program'));
  klice.addEventListener('input', zmena('klíčů', 'the keys'));

  // Starts a run, as the button does, ending any still going: of the
  // chosen program, or in the side by side mode of both, on the same keys.
  function spust() {
    for (const p of panely()) if (p.beh && !p.beh.skoncil) {
      p.beh.skoncil = true;
      p.beh.cekatel = null;
    }
    znacka('prvky-spusteno');
    behu += 1;
    hadani.novyBeh();
    srovnani.novyBeh();
    const soubor = kodovac.encode(klice.value);
    const r = rezim();
    let prvni;
    if (r === 'srovnani') {
      const [a, c] = panelyDvojice();
      prvni = a.spust('rozdel', true, false, soubor);
      c.spust('poradi', true, false, soubor);
      ukazStav(() => t('Běží rozdel a poradi', 'Running rozdel and poradi'));
    } else {
      const nazev = program.value;
      prvni = hlavni.spust(nazev, volbaKroky.checked, r === 'hadani', soubor);
      ukazStav(() => t('Běží ' + nazev, 'Running ' + nazev));
    }
    aktivni()[0].term.focus();
    tlacitka();
    return prvni;
  }
  prvek('spustit').addEventListener('click', spust);

  // -- modes ------------------------------------------------------------------

  function nastavRezim(r) {
    for (const p of panely()) p.preruse({ cs: 'režimu', en: 'the mode' });
    volbaRezimu.value = r;
    const dva = r === 'srovnani';
    prvek('hadani').hidden = r !== 'hadani';
    prvek('srovnani').hidden = !dva;
    prvek('panel').hidden = dva;
    prvek('volba-programu').hidden = dva;
    prvek('volba-kroku').hidden = dva;
    if (dva) panelyDvojice();
    tlacitka();
  }
  volbaRezimu.addEventListener('change', () => nastavRezim(volbaRezimu.value));

  // -- predict first ----------------------------------------------------------
  //
  // A question's answer is held back until the learner has given a key (or
  // "no such key"); then it is graded against the answer the program
  // printed, by one comparison, and shown. For rozdel the learner may also
  // predict the listing after the partition, or skip that.
  const hadani = (() => {
    const tip = prvek('tip');
    const tipPoradi = prvek('tip-poradi');
    const hodnoceni = prvek('hodnoceni');
    const hodnoceniPoradi = prvek('hodnoceni-poradi');
    const skore = { spravne: 0, celkem: 0 };
    let ceka = null; // the held answer: { p, k, odpoved, klicu } while a prediction is wanted
    let poradiCeka = null; // for rozdel: the listing predicted, until that answer is complete
    let cviceni = false; // the run types a link's questions; its end shows the score

    const vyzva = prvek('vyzva-tipu');
    const ukazSkore = () => napis(prvek('skore'), () => skore.spravne + t(' z ', ' of ') + skore.celkem);
    const povol = (klic, poradi) => {
      for (const id of ['tip', 'odeslat-tip', 'tip-neexistuje']) prvek(id).disabled = !klic;
      prvek('radek-poradi').hidden = !poradi;
    };
    const vyzvaVolna = () => napis(vyzva, () => t('Pošlete v terminálu otázku, číslo k. Odpověď se ukáže, až ji tipnete.',
      'Send a question, a number k, in the terminal. Its answer shows once you have predicted it.'));

    function hodnot(el, vysledek, f) {
      el.dataset.vysledek = vysledek;
      napis(el, f);
    }

    // The program's answer, read from the held text once its line is
    // whole.
    function zadrzeno(p, b) {
      if (ceka || poradiCeka) return;
      const m = / hledam (-?\d+) nejvetsi prvek: (.*)\n/.exec(p.zadrzenyText());
      if (!m) return;
      ceka = { p, k: Number(m[1]), odpoved: /^-?\d+$/.test(m[2]) ? m[2] : null, klicu: b.klice.length };
      const k = ceka.k;
      napis(vyzva, () => t('Otázka k = ' + k + ': který klíč je ' + k + '. největší?',
        'Question k = ' + k + ': which key is ' + ktyNejvetsi(k) + '?'));
      tip.value = '';
      povol(true, false);
      tip.focus();
    }

    function odesli(hodnota) {
      if (!ceka) return;
      const text = hodnota === null ? null : hodnota.trim();
      if (text !== null && !/^[+-]?\d+$/.test(text)) {
        hodnot(hodnoceni, '', () => t('Tip je klíč, celé číslo, nebo „neexistuje“.', 'A prediction is a key, a whole number, or "no such key".'));
        tip.focus();
        return;
      }
      const { p, k, odpoved, klicu } = ceka;
      ceka = null;
      const spravne = text === null ? odpoved === null : odpoved !== null && Number(text) === Number(odpoved);
      skore.celkem += 1;
      if (spravne) skore.spravne += 1;
      ukazSkore();
      hodnot(hodnoceni, spravne ? 'spravne' : 'spatne', () => {
        const zadny = t('takový klíč neexistuje: k = ' + k + ' není mezi 1 a ' + klicu,
          'there is no such key: k = ' + k + ' is not between 1 and ' + klicu);
        if (spravne) return t('Správně: ', 'Right: ') + (odpoved === null ? zadny : ktyNejvetsi(k) + t(' klíč je ', ' key is ') + odpoved) + '.';
        if (odpoved === null) return t('Špatně: ', 'Wrong: ') + zadny + '.';
        const vas = text === null ? t(' Takový klíč existuje.', ' There is such a key.')
          : Number(text) > Number(odpoved) ? t(' Váš klíč ' + text + ' je větší.', ' Your key ' + text + ' is larger.')
            : t(' Váš klíč ' + text + ' je menší.', ' Your key ' + text + ' is smaller.');
        return t('Špatně: ', 'Wrong: ') + ktyNejvetsi(k) + t(' klíč je ', ' key is ') + odpoved + '.' + vas;
      });
      delete hodnoceniPoradi.dataset.vysledek;
      napis(hodnoceniPoradi, () => '');
      // rozdel rearranges the array: its listing may be predicted too.
      if (p.nazev === 'rozdel' && odpoved !== null) {
        tipPoradi.value = '';
        povol(false, true);
        napis(vyzva, () => t('A jak bude pole vypsané po rozdělení? (Můžete přeskočit.)',
          'And how will the array be listed after the partition? (You may skip this.)'));
        tipPoradi.focus();
        poradiCeka = { p, tip: undefined };
        return;
      }
      ukazOdpoved(p);
    }

    function odesliPoradi(preskocit) {
      if (!poradiCeka || poradiCeka.tip !== undefined) return;
      if (preskocit) {
        poradiCeka = null;
      } else {
        const kusy = tipPoradi.value.trim().split(/\s*[,\s]\s*/).filter((x) => x !== '');
        const klicu = poradiCeka.p.beh.klice.length;
        if (kusy.length !== klicu || kusy.some((x) => !/^[+-]?\d+$/.test(x))) {
          hodnot(hodnoceniPoradi, '', () => t('Výpis je ' + klicu + ' klíčů oddělených čárkami, např. 10,9,8,…',
            'A listing is ' + klicu + ' keys separated by commas, say 10,9,8,…'));
          tipPoradi.focus();
          return;
        }
        poradiCeka.tip = kusy.map((x) => String(Number(x)));
      }
      ukazOdpoved(poradiCeka ? poradiCeka.p : hlavni);
    }

    // The answer comes out: the terminal, the bars and the player show it.
    function ukazOdpoved(p) {
      povol(false, false);
      vyzvaVolna();
      p.propust();
      if (!ceka) p.term.focus();
      zkontrolujKonec();
    }

    // rozdel's answer is complete: the listing predicted, against the one
    // printed; the positions that differ are marked in the bars.
    function odpoved(p, o) {
      if (!poradiCeka || poradiCeka.p !== p) return;
      const predpoved = poradiCeka.tip;
      poradiCeka = null;
      if (!predpoved) return;
      o.ruzne = o.po.map((x, i) => (String(Number(x)) === predpoved[i] ? -1 : i)).filter((i) => i >= 0);
      const spatne = o.ruzne.length;
      const dobre = o.po.length - spatne;
      hodnot(hodnoceniPoradi, spatne === 0 ? 'spravne' : 'spatne', () => (spatne === 0
        ? t('Výpis správně: ' + o.po.join(','), 'The listing is right: ' + o.po.join(','))
        : t('Výpis: ' + dobre + ' z ' + o.po.length + ' pozic správně, jiné jsou v poli označené ≠. Program vypsal '
          + o.po.join(','), 'The listing: ' + dobre + ' of ' + o.po.length + ' positions right, the others marked ≠ in the bars. '
          + 'The program listed ' + o.po.join(','))));
    }

    // A link's questions all asked and answered: the score, said.
    function zkontrolujKonec() {
      const b = hlavni.beh;
      if (!cviceni || !b || !b.hadani || ceka || poradiCeka || b.zadrzeno || !(b.vstupPrecten || b.skoncil)) return;
      cviceni = false;
      const { spravne, celkem } = skore;
      napis(prvek('konec-cviceni'), () => t('Konec cvičení: ' + spravne + ' z ' + celkem + ' správně.',
        'End of the exercise: ' + spravne + ' of ' + celkem + ' right.'));
    }

    tip.addEventListener('keydown', (e) => { if (e.key === 'Enter') odesli(tip.value); });
    prvek('odeslat-tip').addEventListener('click', () => odesli(tip.value));
    prvek('tip-neexistuje').addEventListener('click', () => odesli(null));
    tipPoradi.addEventListener('keydown', (e) => { if (e.key === 'Enter') odesliPoradi(false); });
    prvek('odeslat-poradi').addEventListener('click', () => odesliPoradi(false));
    prvek('preskocit-poradi').addEventListener('click', () => odesliPoradi(true));

    return {
      zadrzeno, odpoved, zkontrolujKonec,
      novyBeh() {
        ceka = null;
        poradiCeka = null;
        cviceni = false;
        skore.spravne = 0;
        skore.celkem = 0;
        ukazSkore();
        povol(false, false);
        vyzvaVolna();
        for (const el of [hodnoceni, hodnoceniPoradi]) {
          delete el.dataset.vysledek;
          napis(el, () => '');
        }
        napis(prvek('konec-cviceni'), () => '');
      },
      cviceni() { cviceni = true; },
    };
  })();

  // -- both methods side by side ---------------------------------------------
  //
  // Each answer's comparisons, as the two programs' step lines count them,
  // on a chart a question a point; and the two answers to each question,
  // which must agree.
  const srovnani = (() => {
    const NS = 'http://www.w3.org/2000/svg';
    const NEJVIC_BODU = 40;
    // Each method's last answers, drawn: { cislo, k, odpoved, porovnani }.
    let body = { rozdel: [], poradi: [] };
    // The answers the other method has not given yet, by question; how many
    // each has given, how many questions both; the first that differ.
    let cekajici = { rozdel: new Map(), poradi: new Map() };
    let pocet = { rozdel: 0, poradi: 0 };
    let oba = 0;
    let rozdil = null;
    let naplanovano = false;

    function svg(jmeno, atributy, text) {
      const e = document.createElementNS(NS, jmeno);
      for (const [a, h] of Object.entries(atributy)) e.setAttribute(a, String(h));
      if (text !== undefined) e.textContent = text;
      return e;
    }

    function kresli() {
      naplanovano = false;
      s.kresleno = true;
      const graf = prvek('graf');
      const sirka = 400, vyska = 160, vlevo = 34, dole = 22, nahore = 10, vpravo = 80;
      const posledni = Math.max(pocet.rozdel, pocet.poradi);
      const od = Math.max(0, posledni - NEJVIC_BODU);
      const kresleno = (nazev) => body[nazev].filter((b) => b.cislo > od);
      const hodnoty = [...kresleno('rozdel'), ...kresleno('poradi')].map((b) => b.porovnani);
      const strop = Math.max(10, ...hodnoty);
      const x = (c) => vlevo + (posledni - od <= 1 ? 0 : ((c - od - 1) / (posledni - od - 1)) * (sirka - vlevo - vpravo));
      const y = (v) => vyska - dole - (v / strop) * (vyska - dole - nahore);
      const obsah = [
        svg('line', { class: 'osa', x1: vlevo, y1: nahore, x2: vlevo, y2: vyska - dole }),
        svg('line', { class: 'osa', x1: vlevo, y1: vyska - dole, x2: sirka - vpravo, y2: vyska - dole }),
        svg('text', { x: vlevo - 4, y: y(strop) + 4, 'text-anchor': 'end' }, String(strop)),
        svg('text', { x: vlevo - 4, y: vyska - dole + 4, 'text-anchor': 'end' }, '0'),
        svg('text', { x: (vlevo + sirka - vpravo) / 2, y: vyska - 4, 'text-anchor': 'middle' }, t('otázka', 'question')),
      ];
      // (The first and the last question drawn, numbered.)
      if (posledni > 0) obsah.push(svg('text', { x: x(od + 1), y: vyska - dole + 13, 'text-anchor': 'middle' }, String(od + 1)));
      if (posledni > od + 1) obsah.push(svg('text', { x: x(posledni), y: vyska - dole + 13, 'text-anchor': 'middle' }, String(posledni)));
      PROGRAMY.forEach((nazev, i) => {
        const g = svg('g', { class: nazev, 'data-program': nazev });
        g.append(svg('polyline', { points: kresleno(nazev).map((b) => x(b.cislo) + ',' + y(b.porovnani)).join(' ') }));
        for (const b of kresleno(nazev)) {
          const bod = nazev === 'rozdel'
            ? svg('circle', { cx: x(b.cislo), cy: y(b.porovnani), r: 3.5 })
            : svg('rect', { x: x(b.cislo) - 3.5, y: y(b.porovnani) - 3.5, width: 7, height: 7 });
          bod.setAttribute('data-otazka', b.cislo);
          bod.setAttribute('data-porovnani', b.porovnani);
          bod.append(svg('title', {}, nazev + ', ' + t('otázka ', 'question ') + b.cislo + ' (k = ' + b.k + '): '
            + kusu(b.porovnani, 'porovnání', 'porovnání', 'porovnání', 'comparison', 'comparisons')));
          g.append(bod);
        }
        // (The legend: each program's mark and line, and its name.)
        const ly = nahore + 10 + 18 * i;
        g.append(svg('line', { x1: sirka - vpravo + 6, y1: ly, x2: sirka - vpravo + 26, y2: ly, 'stroke-width': 2 }));
        g.append(nazev === 'rozdel' ? svg('circle', { cx: sirka - vpravo + 16, cy: ly, r: 3.5 })
          : svg('rect', { x: sirka - vpravo + 12.5, y: ly - 3.5, width: 7, height: 7 }));
        g.append(svg('text', { x: sirka - vpravo + 30, y: ly + 4 }, nazev));
        obsah.push(g);
      });
      graf.replaceChildren(...obsah);
      const rada = (nazev) => kresleno(nazev).map((b) => b.porovnani).join(', ') || '–';
      napis(prvek('popis-grafu'), () => t('Porovnání klíčů na otázku (nejvýš posledních ' + NEJVIC_BODU + ' otázek): rozdel ',
        'Key comparisons a question (the last ' + NEJVIC_BODU + ' questions at most): rozdel ') + rada('rozdel')
        + '; poradi ' + rada('poradi') + '.');

      // The two answers to each question.
      const shoda = prvek('shoda');
      if (rozdil) {
        const { rozdel: a, poradi: c } = rozdil;
        shoda.dataset.shoda = 'ne';
        const jak = (o) => (o === null ? t('neexistuje', 'none') : o);
        napis(shoda, () => t('Pozor: u otázky ' + a.cislo + ' (k = ' + a.k + ') se odpovědi liší: rozdel '
          + jak(a.odpoved) + ', poradi ' + jak(c.odpoved) + '. To se stát nemá.',
        'Beware: the answers to question ' + a.cislo + ' (k = ' + a.k + ') differ: rozdel ' + jak(a.odpoved)
          + ', poradi ' + jak(c.odpoved) + '. That must not happen.'));
      } else if (oba > 0) {
        const n = oba;
        shoda.dataset.shoda = 'ano';
        napis(shoda, () => t('Obě metody odpověděly stejně (' + mnozne(n, 'otázka', 'otázky', 'otázek') + ').',
          'Both methods gave the same answers (' + anglicky(n, 'question', 'questions') + ').'));
      }
    }

    const s = {
      kresleno: false,
      novyBeh() {
        body = { rozdel: [], poradi: [] };
        cekajici = { rozdel: new Map(), poradi: new Map() };
        pocet = { rozdel: 0, poradi: 0 };
        oba = 0;
        rozdil = null;
        delete prvek('shoda').dataset.shoda;
        napis(prvek('shoda'), () => '');
        if (s.kresleno || rezim() === 'srovnani') kresli();
      },
      odpoved(p, o) {
        const z = { cislo: o.cislo, k: o.k, odpoved: o.odpoved, porovnani: o.porovnani || 0 };
        const druhy = p.nazev === 'rozdel' ? 'poradi' : 'rozdel';
        body[p.nazev].push(z);
        // (Only the last questions are drawn; the rest need not be kept.)
        if (body[p.nazev].length > NEJVIC_BODU) body[p.nazev].shift();
        pocet[p.nazev] = o.cislo;
        const tam = cekajici[druhy].get(o.cislo);
        if (tam) {
          cekajici[druhy].delete(o.cislo);
          oba += 1;
          if (!rozdil && tam.odpoved !== z.odpoved) rozdil = { [p.nazev]: z, [druhy]: tam };
        } else {
          cekajici[p.nazev].set(o.cislo, z);
        }
        if (!naplanovano) requestAnimationFrame(kresli);
        naplanovano = true;
      },
      dozen() { if (naplanovano) kresli(); },
      kresli,
    };
    return s;
  })();

  // -- the key file ------------------------------------------------------------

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

  // Characters that look like white space or digits but that the loader
  // reads as no number: said beside the editor before the run.
  const varovani = prvek('varovani-klicu');
  function zkontrolujKlice() {
    const podezrele = [];
    for (const z of new Set(klice.value)) {
      const c = z.codePointAt(0);
      if (c === 0xa0 || (c >= 0x2000 && c <= 0x200b) || c === 0x202f || c === 0x205f || c === 0x3000 || c === 0xfeff) {
        podezrele.push(['neobvyklá mezera', 'an unusual space', ' (U+' + c.toString(16).toUpperCase().padStart(4, '0') + ')']);
      } else if (c >= 0xff10 && c <= 0xff19) {
        podezrele.push(['číslice plné šířky', 'a full-width digit', ' (' + z + ')']);
      } else if (c === 0x2212 || c === 0x2013 || c === 0xff0d) {
        podezrele.push(['znak podobný minusu', 'a character like a minus', ' (' + z + ')']);
      }
    }
    napis(varovani, () => (podezrele.length === 0 ? ''
      : t('Pozor: text obsahuje ', 'Beware: the text holds ') + podezrele.map(([cs, en, co]) => t(cs, en) + co).join(', ')
        + t('. Program ho nepřečte jako číslo ani mezeru.', ', which the program reads as neither a number nor a space.')));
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
      napis(varovani, () => t('Rozsah od ' + od + ' do ' + po + ' nemá deset různých čísel.',
        'The range from ' + od + ' to ' + po + ' has no ten distinct numbers.'));
      return;
    }
    const vybrane = new Set();
    while (vybrane.size < 10) vybrane.add(od + Math.floor(Math.random() * (po - od + 1)));
    nastavKlice([...vybrane].join(' ') + '\n');
  });
  prvek('vychozi-klice').addEventListener('click', () => nastavKlice(VYCHOZI_KLICE));

  // A link to the page as it stands: program, mode, language, keys, steps
  // on or off, and what has been typed into the run so far, as the input a
  // link types in.
  prvek('odkaz').addEventListener('click', () => {
    const q = new URLSearchParams();
    q.set('program', program.value);
    if (rezim() !== 'prohlizeni') q.set('rezim', rezim());
    if (jazyk !== 'cs') q.set('jazyk', jazyk);
    q.set('klice', klice.value);
    if (!volbaKroky.checked) q.set('kroky', '0');
    const b = aktivni()[0].beh;
    if (b && b.zadano) q.set('vstup', b.zadano);
    const adresa = location.href.split(/[?#]/)[0] + '?' + q.toString();
    const text = prvek('odkaz-text');
    text.value = adresa;
    text.hidden = false;
    const vyber = () => { text.focus(); text.select(); };
    if (navigator.clipboard && window.isSecureContext) {
      navigator.clipboard.writeText(adresa).then(() => ukazStav(() => t('Odkaz je ve schránce', 'The link is on the clipboard')), vyber);
    } else {
      vyber();
    }
  });

  // -- modules and runs --------------------------------------------------------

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

  // A run of `nazev` with `slova` as its command line, talking to the page
  // through `prvky`: a promise of its exit status, or of null when
  // `zrusen` says, once an instance is there, that it is no longer wanted.
  //
  // Every run gets an instance of its module as it was made: a new one, or
  // one a finished run has left, with its memory put back as it was before
  // its first run (the program's whole state is there; its stack pointer
  // is put back after each run). A fresh instance for every run cost more,
  // and left V8 compiling the glue's code anew for each, so that the heap
  // kept growing over a long lesson. A run that never ends (Ctrl-C, a
  // change) keeps its instance, which goes with it. (The program asks
  // whether its output is a terminal before main, so instances for the
  // terminal and for a pipe are kept apart.)
  const volne = new Map();
  const VOLNYCH = 2; // idle instances kept of each kind (two panels)

  async function nova(nazev, prvky) {
    const most = { prvky };
    const m = await instance(await moduly[nazev], {
      terminal: (k) => most.prvky.terminal(k),
      zapis: (k, pamet) => most.prvky.zapis(k, pamet),
      precti: (n) => most.prvky.precti(n),
      soubor: (jmeno) => most.prvky.soubor(jmeno),
    });
    return { m, most, pocatek: m.HEAPU8.slice() };
  }

  async function probeh(nazev, prvky, slova, zrusen = () => false) {
    const druh = nazev + (prvky.terminal(1) ? ' na terminálu' : ' do roury');
    if (!volne.has(druh)) volne.set(druh, []);
    const kusy = volne.get(druh);
    const v = kusy.pop() || await nova(nazev, prvky);
    if (zrusen()) {
      kusy.push(v);
      return null;
    }
    v.m.HEAPU8.set(v.pocatek);
    pametBehu = v.m.HEAPU8.length;
    v.most.prvky = prvky;
    const zasobnik = v.m.stackSave();
    const [argc, argv] = argumenty(v.m, slova);
    const status = await v.m.ccall('main', 'number', ['number', 'number'], [argc, argv], { async: true });
    v.m.stackRestore(zasobnik);
    v.most.prvky = null;
    if (kusy.length < VOLNYCH) kusy.push(v);
    return status;
  }

  // The command line the page gives a program, in the module's memory.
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
    r.stav = await probeh(nazev, {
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
    }, [nazev, ...slova]);
    return r;
  }

  // -- the page as a link sets it ------------------------------------------------

  volbaJazyka.value = jazyk;
  prelozStatickeTexty();
  zkontrolujKlice();
  hadani.novyBeh();
  nastavRezim(['prohlizeni', 'hadani', 'srovnani'].includes(odkaz.get('rezim')) ? odkaz.get('rezim') : 'prohlizeni');

  // A link with ?vstup= runs the program at once with that input typed,
  // and ?krok= then shows that step of the last answer; in the
  // predict-first mode its questions are an exercise, scored at the end.
  function pripravenoDal() {
    if (!odkaz.has('vstup')) return;
    const b = spust();
    const p = aktivni()[0];
    if (rezim() === 'hadani') hadani.cviceni();
    b.poVstupu = () => {
      b.vstupPrecten = true;
      hadani.zkontrolujKonec();
      if (odkaz.has('krok') && rezim() !== 'hadani') {
        dozen();
        p.zobraz(b.odpovedi[b.odpovedi.length - 1], Number(odkaz.get('krok')), false);
      }
    };
    udalosti.vstup(p, odkaz.get('vstup'));
  }

  // (What waits for the next frame, done now: for a caller that asks.)
  function dozen() {
    for (const p of aktivni()) if (p.beh && p.beh.naplanovanaOdpoved) p.ukazOdpovedi();
    srovnani.dozen();
  }

  // The page's scripting interface (see the README). Where a call takes a
  // program's name, it means that program's panel in the side by side
  // mode, and is not needed otherwise.
  window.prvky = {
    spust: (roura) => (roura ? spustRouru(roura) : (spust(), undefined)),
    beh: () => behu,
    vystup: (nazev) => (panelPro(nazev).beh ? panelPro(nazev).beh.vystup : ''),
    stav: (nazev) => (panelPro(nazev).beh ? panelPro(nazev).beh.stav : null),
    ceka: (nazev) => {
      const b = panelPro(nazev).beh;
      return Boolean(b && b.cekatel && !b.skoncil);
    },
    pripraveno: () => zkompilovano === PROGRAMY.length,
    // The WebAssembly memory of the last run started, in bytes.
    pamet: () => pametBehu,
    // Pastes text into the terminal, as a paste from the clipboard does.
    vloz: (text, nazev) => panelPro(nazev).term.paste(text),
    // The steps of the answer shown (0 when none is), and the step shown,
    // or with n the step to show (clamped to those there are).
    kroky: (nazev) => {
      dozen();
      const p = panelPro(nazev);
      const o = p.zobrazenaOdpoved();
      return o ? p.pocetKroku(o) : 0;
    },
    krok: (n, nazev) => {
      dozen();
      const p = panelPro(nazev);
      if (n !== undefined) {
        p.zastav();
        p.zobraz(p.zobrazeni.odpoved, n, false);
      }
      return p.zobrazenaOdpoved() ? p.zobrazeni.krok : 0;
    },
    // (A promise: the terminal draws what it is given a moment later, and
    // this waits until it has.)
    obrazovka: (nazev) => panelPro(nazev).obrazovka(),
  };
})();
