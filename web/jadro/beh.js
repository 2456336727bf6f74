// Runs of the programs: the compiled modules, the pool of idle instances,
// a run's record and its one way to end, and runs as pipes.
import { fakta } from '../vygenerovano/fakta.js';
import { cteni, latin1 } from './cteni.js';

const NAZVY = Object.keys(fakta.programy);

// Each module is compiled once, while the page loads, from the bytes the
// page's own script holds (programy.js, which starts it first of all):
// nothing is fetched, so a page opened from a disk works as well as one
// from any server.
let zkompilovano = 0;
const cekajiNaKompilaci = [];
const moduly = window.prvkyModuly;
for (const nazev of NAZVY) {
  moduly[nazev].then(() => {
    zkompilovano += 1;
    if (zkompilovano === NAZVY.length) {
      // (A mark for the benchmark: bench/web.)
      performance.mark('prvky-pripraveno');
      for (const f of cekajiNaKompilaci) f();
    }
  });
}

// An instance of a compiled module. Its glue calls the page through
// `most.stranka`, the bridge to system_web.cpp of the run it serves now:
// at first `stranka`, which the program asks before main whether its
// output is a terminal.
async function nova(nazev, stranka) {
  const modul = await moduly[nazev];
  const most = { stranka };
  const m = await window.prvky_modul({
    stranka: {
      terminal: (k) => most.stranka.terminal(k),
      zapis: (k, pamet) => most.stranka.zapis(k, pamet),
      precti: (n) => most.stranka.precti(n),
      soubor: (jmeno) => most.stranka.soubor(jmeno),
    },
    instantiateWasm(dovoz, hotovo) {
      WebAssembly.instantiate(modul, dovoz).then((i) => hotovo(i));
      return {};
    },
  });
  return { m, most, pocatek: m.HEAPU8.slice() };
}

// The pool of idle instances. A finished run leaves its instance here,
// its memory put back as it was before its first run (the program's
// whole state is there; its stack pointer is put back after each run).
// A new instance for every run cost more, and left V8 compiling the
// glue's code anew for each, so that the heap kept growing over a long
// lesson. A run that never ends (Ctrl-C, a change) keeps its instance,
// which goes with it. The program asks whether its output is a terminal
// before main, so instances for a terminal and for a pipe are kept apart.
const volne = new Map();
const VOLNYCH = 2; // idle instances kept of each kind (two panels)
let pametBehu = 0; // the WebAssembly memory of the last run started

// A run of `nazev` with `slova` as its command line, talking to the page
// through `most` (see system_web.cpp): a promise of its exit status, or
// of null when `zrusen` says, once an instance is there, that it is no
// longer wanted.
async function probeh(nazev, most, slova, zrusen = () => false) {
  const druh = nazev + (most.terminal(1) ? ' na terminálu' : ' do roury');
  if (!volne.has(druh)) volne.set(druh, []);
  const kusy = volne.get(druh);
  const v = kusy.pop() || await nova(nazev, most);
  if (zrusen()) {
    kusy.push(v);
    return null;
  }
  v.m.HEAPU8.set(v.pocatek);
  pametBehu = v.m.HEAPU8.length;
  v.most.stranka = most;
  const zasobnik = v.m.stackSave();
  const [argc, argv] = argumenty(v.m, slova);
  if (argv === 0) throw new Error('no memory for a command line of ' + slova.length + ' words');
  const status = await v.m.ccall('main', 'number', ['number', 'number'], [argc, argv], { async: true });
  v.m.stackRestore(zasobnik);
  v.most.stranka = null;
  if (kusy.length < VOLNYCH) kusy.push(v);
  return status;
}

// The command line the page gives a program, in the module's memory: in
// its heap, not on its 64 KB stack, so that any length fits that memory
// can grow to. (The run's memory is put back before the next, and this
// with it.) argv is 0 when there is no memory for it.
function argumenty(m, slova) {
  const kodovac = new TextEncoder();
  const bajty = slova.map((s) => kodovac.encode(String(s) + '\0'));
  const ukazatelu = 4 * (slova.length + 1);
  const argv = m._malloc(ukazatelu + bajty.reduce((n, b) => n + b.length, 0));
  if (argv === 0) return [0, 0];
  // (The heap's views are taken after the allocation, which may grow it.)
  let kam = argv + ukazatelu;
  bajty.forEach((b, i) => {
    m.HEAPU8.set(b, kam);
    m.HEAPU32[(argv >> 2) + i] = kam;
    kam += b.length;
  });
  m.HEAPU32[(argv >> 2) + slova.length] = 0;
  return [slova.length, argv];
}

// The command line after the program's name: none of the options for the
// key file's own number of keys, no steps and the first rule, so that such
// a run is the program's own default. `kroky`: '--kroky', '--pocty' or
// none; `seminko`, the random rule's.
function prikazovaRadka(nazev, { kroky, pocet, pivot, seminko }) {
  const a = kroky ? [kroky] : [];
  if (pocet !== fakta.pocet) a.push('--pocet', String(pocet));
  if (fakta.programy[nazev].pivot && pivot !== fakta.pravidla[0]) {
    a.push('--pivot', pivot);
    if (pivot === 'nahodny') a.push('--seed', String(seminko));
  }
  return a;
}

// The pivot's rule of run `b`, as its command line has it (the program's
// default when none is given); null for a program with none.
function pravidlo(b) {
  if (!fakta.programy[b.nazev].pivot) return null;
  const i = b.argumenty.indexOf('--pivot');
  return i >= 0 ? b.argumenty[i + 1] : fakta.pravidla[0];
}

// A run on a panel's terminal, every field it will have declared here.
// `drzi`: each answer is held back (in the modes that hold them:
// zadrzeno, what is held while an answer waits, made by the panel's gate).
// (--kroky and --pocty each close an answer with its counts line.)
function novyBeh({ nazev, argumenty, drzi, soubor }) {
  const metoda = fakta.programy[nazev];
  const sKroky = argumenty.includes('--kroky') || argumenty.includes('--pocty');
  return {
    nazev, metoda, argumenty, sKroky, drzi, soubor,
    ctenar: cteni.novyCtenar({ relistuje: metoda.preusporadava, sKroky }),
    // What of the reader's findings has been shown: the array as last
    // listed, the latest answers (as many as the reader keeps), the
    // run's counts so far.
    videno: { klice: [], odpovedi: [], porovnani: 0, vymeny: 0 },
    vystup: '',                // standard output so far, each byte a character
    stav: null,                // the exit status, or 'preruseno'
    skoncil: false,
    zadrzeno: null,
    poPropusteni: null,        // the read that waits while much is held, until some is let out
    naplanovanaOdpoved: false, // an answer waits for the frame that draws it
    poVstupu: null,            // called once everything typed has been read
    vstupPrecten: false,
  };
}

// The one way a run ends: with its status, or 'preruseno'. Whether it
// was still going.
function ukonci(b, stav) {
  if (b.skoncil) return false;
  b.skoncil = true;
  b.stav = stav;
  return true;
}

// The slice of time a piped run takes before it lets the page have its
// turn, from a fresh task.
const DELKA_USEKU_MS = 8;
const kanalPrestavky = new MessageChannel();
const poPrestavce = [];
kanalPrestavky.port1.onmessage = () => poPrestavce.shift()();
const prestavka = () => new Promise((hotovo) => {
  poPrestavce.push(hotovo);
  kanalPrestavky.port2.postMessage(0);
});

// A run as a pipe runs on the console: the key file's bytes (or none)
// and standard input's given up front, no terminal, no echo, no line
// discipline; standard output and error collected, each byte a
// character, or with `bajty` as a Uint8Array each. It touches nothing of
// the page's own runs. Output longer than the browser's longest string
// fails the write there (the program ends as on a console whose output
// failed) and the promise with an error that says so.
// (`zrusen`, when it says so, ends standard input there: the run then
// ends as at the end of its input.)
async function roura({
  program: nazev, klice: soubor = null, vstup = '', argumenty: slova = [], bajty: jakoBajty = false, zrusen = () => false,
  poRadcich = false,
}) {
  if (!NAZVY.includes(nazev)) throw new Error('no such program: ' + nazev);
  if (!Array.isArray(slova)) throw new TypeError('argumenty: an array of strings');
  const bajty = (x) => {
    if (typeof x !== 'string') return x;
    const u = new Uint8Array(x.length);
    for (let i = 0; i < x.length; i++) u[i] = x.charCodeAt(i);
    return u;
  };
  const r = { vystup: '', chyby: '' };
  const kusy = { vystup: [], chyby: [] };
  let preteklo = null;
  let zbyva = bajty(vstup);
  const klic = soubor === null ? null : bajty(soubor);
  let posledni = performance.now();
  r.stav = await probeh(nazev, {
    terminal: () => false,
    zapis(kanal, pamet) {
      const kam = kanal === 2 ? 'chyby' : 'vystup';
      if (jakoBajty) {
        kusy[kam].push(pamet.slice());
        return true;
      }
      try {
        r[kam] += latin1(pamet);
      } catch (chyba) {
        if (!(chyba instanceof RangeError)) throw chyba;
        preteklo = preteklo || { kam, delka: r[kam].length };
        return false;
      }
      return true;
    },
    async precti(n) {
      if (performance.now() - posledni > DELKA_USEKU_MS) {
        await prestavka();
        posledni = performance.now();
      }
      if (zrusen()) return new Uint8Array(0);
      // (`poRadcich`: a line a read, so that a run whose input is all
      // there still comes back here between its questions, and so lets
      // the page have its turns.)
      const konec = poRadcich ? zbyva.indexOf(10) : -1;
      const kus = zbyva.subarray(0, konec < 0 ? n : Math.min(n, konec + 1));
      zbyva = zbyva.subarray(kus.length);
      return kus;
    },
    soubor: (jmeno) => (jmeno === fakta.soubor ? klic : null),
  }, [nazev, ...slova]);
  if (preteklo) {
    throw new RangeError(`standard ${preteklo.kam === 'vystup' ? 'output' : 'error'} is longer than the ${preteklo.delka}`
      + ' characters this browser\'s strings hold; prvky.spust({..., bajty: true}) gives it as bytes');
  }
  if (jakoBajty) {
    for (const kam of ['vystup', 'chyby']) {
      r[kam] = new Uint8Array(kusy[kam].reduce((n, k) => n + k.length, 0));
      kusy[kam].reduce((od, k) => (r[kam].set(k, od), od + k.length), 0);
    }
  }
  return r;
}

const pripraveno = () => zkompilovano === NAZVY.length;
// `f` once both modules are compiled: later, even when they are already
// (they may be before the last script runs, on a busy machine).
const poKompilaci = (f) => (pripraveno() ? Promise.resolve().then(f) : cekajiNaKompilaci.push(f));
const pamet = () => pametBehu;

export { NAZVY, prikazovaRadka, pravidlo, novyBeh, ukonci, probeh, roura, pripraveno, poKompilaci, pamet };
