// The graded attempt (zkouska): the teacher's link sets the program, the
// rule, the number of keys, how many answers an attempt holds (odpovedi),
// the level, how many attempts are allowed (pokusy; none, any number) and
// the pass mark (mez). Each attempt draws its keys and questions from a
// seed of its own (shown; a link's seed replays one), and each answer is
// made in the exercise (cviceni.js) at the level set; its credit and the
// score are hodnoceni.js's. The result is a line to copy, with a link
// that replays the attempt.
import { fakta } from '../vygenerovano/fakta.js';
import { vygeneruj } from '../jadro/klice.js';
import { kredit, skore, otazky, udalosti } from '../jadro/hodnoceni.js';
import { tz } from '../jadro/texty-zkousky.js';
import { napis } from '../jadro/texty.js';
import { novaRelace, NEJVIC_DAT } from '../jadro/scorm.js';

const prvek = (id) => document.getElementById(id);
// A whole number of the link's from od to po, or `jinak`.
const cele = (odkaz, nazev, od, po, jinak) => {
  const n = Number(odkaz.get(nazev));
  return odkaz.has(nazev) && Number.isInteger(n) && n >= od && n <= po ? n : jinak;
};

// The mode: `odkaz`, the page's link; `cviceni`, the exercise each answer
// is made in; `spust(klice, vstup, zacato)` starts a run on the key file's
// text with that input typed, `zacato()` called once the editor holds the
// keys (and any run going on is ended), just before the run starts.
//
// Inside a course system (scorm.js) the attempt is reported: incomplete
// once begun, then its score (0 to 100) and passed or failed against the
// pass mark; and what it has done so far is kept in cmi.suspend_data
// (its seed, the credits of the answers finished, the keys as the answer
// being made began, and what the learner did in it), so that an attempt
// left half-way goes on where it was, that answer's doings made again.
function noveZkousky(odkaz, cviceni, spust) {
  const nastaveni = {
    odpovedi: cele(odkaz, 'odpovedi', 1, 20, 3),
    pokusy: cele(odkaz, 'pokusy', 0, 99, 0),
    mez: cele(odkaz, 'mez', 0, 100, 60),
  };
  const volby = () => ({ ...nastaveni, program: prvek('program').value, pivot: prvek('pivot').value,
    pocet: Number(prvek('pocet').value), uroven: Number(prvek('uroven').value) });
  // (A replay's seed, for the first attempt.)
  let opakuj = cele(odkaz, 'seed', fakta.seminko.od, fakta.seminko.do, null);
  let pokus = null; // the attempt going on: { seed, otazky, nastaveni, zacatek, hotovo, kredity }
  let zapnuto = false;
  // The course system's session, and what an attempt left there.
  const relace = novaRelace(window);
  let rozpracovany = null;
  if (relace && relace.zacni()) {
    const d = relace.nacti();
    try {
      const z = JSON.parse(d.data);
      if (Number.isInteger(z.s) && Array.isArray(z.k) && typeof z.klice === 'string') {
        rozpracovany = { ...z, u: Array.isArray(z.u) && z.u.every((x) => typeof x === 'string') ? z.u : [] };
      }
    } catch {
      // (Nothing left, or nothing the page wrote.)
    }
    if (!['passed', 'failed', 'completed'].includes(d.stav)) relace.nastav('cmi.core.lesson_status', 'incomplete');
    relace.uloz();
    window.addEventListener('pagehide', () => {
      if (pokus) {
        const p = cviceni.prace();
        zapisStav(p.length > pokus.hotovo - pokus.od ? udalosti(p[p.length - 1]) : []);
      }
      relace.nastav('cmi.core.exit', pokus ? 'suspend' : '');
      relace.skonci();
    });
  }
  // (What the attempt has done, for the course system to keep; within the
  // data model's 4,096 characters, or nothing more than the seed.)
  const zapisStav = (u = []) => {
    if (!relace || !pokus) return;
    const z = { s: pokus.seed, k: pokus.kredity.map((x) => [x.kredit, x.moznych]), klice: pokus.klice };
    const text = JSON.stringify({ ...z, u });
    // (Too long with the doings: the answer begins again.)
    relace.nastav('cmi.suspend_data', text.length <= NEJVIC_DAT ? text : JSON.stringify(z).length <= NEJVIC_DAT ? JSON.stringify(z) : '');
    relace.uloz();
  };
  // The doings `u` (hodnoceni.js's text) made again in the answer, each
  // once the answer waits for it (the page's own moves at its level take
  // their time), while attempt `p` goes on.
  async function prehraj(u, p) {
    for (const x of u) {
      const kroky = x === 'u' ? [{ tah: null }] : x.startsWith('d:') ? [{ duvod: x.slice(2) }, { dal: true }] : [{ tah: x }];
      for (const k of kroky) {
        while (pokus === p && !cviceni.udelej(k)) await new Promise((h) => setTimeout(h, 50));
        if (pokus !== p) return;
      }
    }
  }
  const pouzito = () => {
    try {
      return Number(localStorage.getItem('prvky-pokusy:' + JSON.stringify(volby()))) || 0;
    } catch {
      return 0;
    }
  };
  const zapisPokus = () => {
    try {
      localStorage.setItem('prvky-pokusy:' + JSON.stringify(volby()), String(pouzito() + 1));
    } catch {
      // (Nowhere to count them: the attempts go uncounted.)
    }
  };

  const tlacitko = prvek('zacit-pokus');
  const stav = prvek('stav-zkousky');
  function popis() {
    const v = volby();
    napis(prvek('zadani-zkousky'), () => tz('zadani', v, fakta.programy[v.program].pivot));
    napis(prvek('pravidlo-zkousky'), () => tz('pravidlo', v.mez));
    const zbyva = v.pokusy === 0 ? null : Math.max(0, v.pokusy - pouzito());
    tlacitko.disabled = Boolean(pokus) || zbyva === 0;
    if (!pokus) napis(stav, () => tz('zbyva', zbyva));
  }

  // An attempt begun: anew, or (`z`, what the course system kept) on at
  // the answer it was left before, on the keys as they were then.
  function zacni(z = null) {
    if (pokus || !zapnuto) return;
    const v = volby();
    const seed = z ? z.s : opakuj !== null ? opakuj : Math.floor(Math.random() * (fakta.seminko.do + 1));
    opakuj = null;
    const po = v.pocet <= 89 ? 99 : 9999;
    const klice = z ? z.klice : vygeneruj(v.pocet, 'nahodne', seed, 1, po).join(' ') + '\n';
    const k = otazky(v.pocet, v.odpovedi, seed);
    const hotovo = z ? Math.min(z.k.length, k.length - 1) : 0;
    const novy = { seed, otazky: k, nastaveni: v, zacatek: new Date(), hotovo, od: hotovo, klice,
      kredity: z ? z.k.slice(0, hotovo).map(([kredit, moznych]) => ({ kredit, moznych, ukazano: false })) : [] };
    if (!z) zapisPokus();
    prvek('vysledek-zkousky').hidden = true;
    spust(klice, k.slice(hotovo).join('\n') + '\n-1\n', () => {
      pokus = novy;
      popis();
      napis(stav, () => tz('probiha', hotovo + 1, k.length, seed));
      zapisStav();
      if (z && z.u.length) prehraj(z.u, novy);
    });
  }
  tlacitko.addEventListener('click', () => zacni());

  // The attempt ended, all its answers made: graded, its result line and
  // the link that replays it.
  function vyhodnot() {
    const p = pokus;
    pokus = null;
    const kredity = p.kredity;
    const s = skore(kredity) ?? 0;
    if (relace) {
      for (const [prvek, h] of [['cmi.core.score.min', 0], ['cmi.core.score.max', 100], ['cmi.core.score.raw', s],
        ['cmi.core.lesson_status', s >= p.nastaveni.mez ? 'passed' : 'failed'], ['cmi.suspend_data', '']]) relace.nastav(prvek, h);
      relace.uloz();
    }
    const q = new URLSearchParams({ rezim: 'zkouska', program: p.nastaveni.program, pivot: p.nastaveni.pivot,
      pocet: String(p.nastaveni.pocet), odpovedi: String(p.nastaveni.odpovedi), uroven: String(p.nastaveni.uroven),
      mez: String(p.nastaveni.mez), seed: String(p.seed) });
    const odkazPokusu = location.href.split(/[?#]/)[0] + '?' + q.toString();
    const a = prvek('odkaz-pokusu');
    a.href = odkazPokusu;
    const radek = () => tz('vysledek', p.zacatek, p.nastaveni, fakta.programy[p.nastaveni.program].pivot, p.seed, s,
      kredity, s >= p.nastaveni.mez);
    napis(prvek('radek-vysledku'), radek);
    const vysledek = prvek('vysledek-zkousky');
    vysledek.hidden = false;
    vysledek.dataset.skore = String(s);
    vysledek.dataset.splneno = s >= p.nastaveni.mez ? 'ano' : 'ne';
    vysledek.dataset.seed = String(p.seed);
    popis();
    napis(stav, () => tz('hotovo', s));
    prvek('radek-vysledku').focus();
  }

  prvek('kopirovat-vysledek').addEventListener('click', () => {
    const text = prvek('radek-vysledku').textContent + '\n' + prvek('odkaz-pokusu').href;
    if (navigator.clipboard && window.isSecureContext) {
      navigator.clipboard.writeText(text).then(() => napis(stav, () => tz('zkopirovano')), () => {});
    } else {
      getSelection().selectAllChildren(prvek('vysledek-zkousky'));
    }
  });

  return {
    zapni(ano) {
      zapnuto = ano;
      // (The settings are the teacher's in an attempt: its link's.)
      for (const id of ['program', 'pivot', 'pocet', 'uroven']) prvek(id).disabled = ano;
      prvek('varovani-ukazani').hidden = !ano;
      if (!ano) return;
      popis();
      // (No question to type in the terminal here: the attempt asks them.)
      if (!pokus) napis(prvek('vyzva-cviceni'), () => tz('vyzva'));
      // (In a course system, an attempt left half-way goes on at once.)
      if (rozpracovany) {
        const z = rozpracovany;
        rozpracovany = null;
        zacni(z);
      }
    },
    // A run of the page's: the attempt's own when one is beginning;
    // any other ends it, ungraded.
    novyBeh(jeho) {
      if (!jeho && pokus) pokus = null;
    },
    // An answer of the attempt shown (`o`, the reader's record): credited,
    // and the next, or the end.
    odpoved(o) {
      if (!pokus) return;
      pokus.hotovo += 1;
      pokus.kredity.push(kredit(cviceni.prace().pop()));
      pokus.klice = (o.potom || o.pred).join(' ') + '\n';
      zapisStav();
      if (pokus.hotovo >= pokus.otazky.length) {
        vyhodnot();
        return;
      }
      const p = pokus;
      napis(stav, () => tz('probiha', p.hotovo + 1, p.otazky.length, p.seed));
    },
    // Interrupted: the attempt is over, ungraded (and counted).
    preruseno() {
      if (!pokus) return;
      pokus = null;
      popis();
      napis(stav, () => tz('prerusen'));
    },
    // The attempt going on, if any (its seed, questions, settings).
    pokus: () => (pokus ? { seed: pokus.seed, otazky: [...pokus.otazky], nastaveni: { ...pokus.nastaveni } } : null),
    preloz: popis,
  };
}

export { noveZkousky };
