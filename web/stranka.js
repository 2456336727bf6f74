// The page: its panels and modes wired together, the key editor, the link
// to the page as it stands, and the scripting interface (window.prvky).
// Nothing here works out either method: every order, window, verdict,
// answer and count the page shows is read from what a program printed
// (cteni.js).
import { fakta } from './vygenerovano/fakta.js';
import { t, napis, jazyk, nastav, preloz } from './jadro/texty.js';
import * as behy from './jadro/beh.js';
import { novyPanel } from './jadro/panel.js';
import * as editorKlicu from './jadro/klice.js';
import * as promitani from './jadro/promitani.js';
import { adresaOdkazu } from './jadro/odkaz.js';
import { rozhrani } from './jadro/rozhrani.js';
import { noveHadani } from './rezimy/hadani.js';
import { noveCviceni } from './rezimy/cviceni.js';
import { noveSrovnani } from './rezimy/srovnani.js';
import { novyRust } from './rezimy/rust.js';
import { noveZkousky } from './rezimy/zkouska.js';
import { sestavRezimy } from './rezimy/tabulka.js';

const NAZVY = behy.NAZVY;
const kodovac = new TextEncoder();
const prvek = (id) => document.getElementById(id);
const program = prvek('program');
const klice = prvek('klice');
const volbaKroky = prvek('kroky');
const nejdrivProc = prvek('nejdriv-proc');
const volbaRezimu = prvek('rezim');
const volbaJazyka = prvek('jazyk');
const stavRadek = prvek('stav');
const odkaz = new URLSearchParams(location.search);
// (The modes are those the page's list offers.)
const REZIMY = [...volbaRezimu.options].map((o) => o.value);
const volbaPivotu = prvek('pivot');
const volbaPoctu = prvek('pocet');
const volbaTvaru = prvek('tvar');
const volbaNejhorsiho = prvek('nejhorsi-k');
const volbaSeminka = prvek('seed');
[volbaSeminka.min, volbaSeminka.max] = [fakta.seminko.od, fakta.seminko.do];
// The page's sizes: the steps are shown up to NEJVIC_S_KROKY keys (above,
// the counts alone).
const NA_STRANCE = { od: 10, do: 5000 }, NEJVIC_S_KROKY = 200;
// (Taken before anything is drawn in it: the two panels of the side by
// side mode are copies of it.)
const sablonaPanelu = prvek('panel').cloneNode(true);

let behu = 0;
// The status line; `kod`, a run's exit status, is kept in its title.
let kodStavu = null;
const titulekStavu = () => {
  if (kodStavu === null) stavRadek.removeAttribute('title');
  else stavRadek.title = t('kod-stavu', kodStavu);
};
const ukazStav = (f, kod = null) => {
  kodStavu = kod;
  titulekStavu();
  napis(stavRadek, f);
};
// The mode now: its entry in the table of modes (below).
const rezim = () => rezimy[volbaRezimu.value];

// -- the panels ---------------------------------------------------------------

// What the panels tell the page.
const udalosti = {
  // Typed into a terminal: in the side by side mode, into both runs.
  vstup(p, data) {
    for (const q of aktivni()) if (q === p || rezim().dva) q.napis(data);
  },
  konec(p, b, proc) {
    if (b.stav === 'preruseno') {
      if (b.drzi && p === hlavni) rezimBehu.preruseno();
      if (rezim().dva) for (const q of aktivni()) if (q !== p) q.preruse(proc);
      ukazStav(proc ? () => t('preruseno-zmenou', proc) : () => t('preruseno'));
    } else if (rezim().dva) {
      const [r, q] = aktivni();
      if (r.beh && q.beh && r.beh.skoncil && q.beh.skoncil) {
        const a = r.beh.stav, c = q.beh.stav;
        ukazStav(() => t('konec-oba', a, c));
      }
    } else {
      ukazStav(() => t('konec', b.stav), b.stav);
    }
    tlacitka();
    hadani.zkontrolujKonec();
  },
  zadrzeno: () => rezimBehu.zadrzeno(),
  zamceno: (p) => p === hlavni && rezim().zamyka(),
  odpoved: (p, b, o) => rezimBehu.odpoved(p, o),
};

const hlavni = novyPanel(prvek('panel'), '', udalosti);
const dvojice = {}; // the side by side mode's panels, made when first needed
const hadani = noveHadani(hlavni);
const cviceni = noveCviceni(hlavni);
const srovnani = noveSrovnani();

function panelyDvojice() {
  if (!dvojice.rozdel) {
    for (const nazev of NAZVY) {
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
      dvojice[nazev] = novyPanel(kopie, '-' + nazev, udalosti);
    }
    preloz();
  }
  return NAZVY.map((n) => dvojice[n]);
}

// The panels whose runs go on now: both in the side by side mode, else
// the one; and every panel made.
const aktivni = () => (rezim().dva ? panelyDvojice() : [hlavni]);
const panely = () => (dvojice.rozdel ? [hlavni, ...NAZVY.map((n) => dvojice[n])] : [hlavni]);
const bezi = () => aktivni().some((p) => p.beh && !p.beh.skoncil);
// The panel a scripting call means: the one, or one of the two by name.
const panelPro = (nazev) => (rezim().dva && dvojice[nazev || NAZVY[0]] ? dvojice[nazev || NAZVY[0]] : hlavni);

// The touch buttons: what Ctrl-D and Ctrl-C do, for keyboards without
// Ctrl; usable only while a run goes on.
function tlacitka() {
  prvek('konec-vstupu').disabled = !bezi();
  prvek('prerusit').disabled = !bezi();
  for (const p of panely()) p.povolOtazku();
}
prvek('konec-vstupu').addEventListener('click', () => { for (const p of aktivni()) p.napis('\x04'); });
prvek('prerusit').addEventListener('click', () => { for (const p of aktivni()) p.preruse(); });

// A run is of one program on one key file: changing either ends it, as
// does a change of mode.
const zmena = (cs, en) => () => { for (const p of aktivni()) p.preruse([cs, en]); };
program.addEventListener('change', zmena('programu', 'the program'));
klice.addEventListener('input', zmena('klíčů', 'the keys'));

// The number of keys asked for, or null (said) when it is outside the
// page's sizes.
const platnyPocet = () => {
  const n = Number(volbaPoctu.value);
  return Number.isInteger(n) && n >= NA_STRANCE.od && n <= NA_STRANCE.do ? n : null;
};
function pocet() {
  const n = platnyPocet();
  if (n === null) napis(varovani, () => t('spatny-pocet', volbaPoctu.value, NA_STRANCE.od, NA_STRANCE.do));
  return n;
}
const seminko = () => editorKlicu.seminko(volbaSeminka.value);

// The command line after the program's name, from the page's choices.
// `kroky`: the steps wanted (above NEJVIC_S_KROKY keys, the counts).
const argumentyBehu = (nazev, kroky, n) => behy.prikazovaRadka(nazev, {
  kroky: kroky && (n > NEJVIC_S_KROKY ? '--pocty' : '--kroky'), pocet: n, pivot: volbaPivotu.value, seminko: seminko() ?? 1,
});

// Starts a run, as the button does, ending any still going: of the
// chosen program, or in the side by side mode of both, on the same keys.
function spust() {
  for (const p of panely()) if (p.beh) behy.ukonci(p.beh, 'preruseno');
  behu += 1;
  prvek('zacni').hidden = true;
  rezimBehu = rezim();
  for (const m of Object.values(rezimy)) m.novyBeh(m === rezimBehu);
  const soubor = kodovac.encode(klice.value);
  const n = pocet() ?? fakta.pocet;
  const bezKroku = n > NEJVIC_S_KROKY ? () => ' ' + t('bez-kroku', NEJVIC_S_KROKY) : () => '';
  let prvni;
  if (rezim().dva) {
    prvni = panelyDvojice().map((p, i) => p.spust(NAZVY[i], argumentyBehu(NAZVY[i], true, n), false, soubor))[0];
    ukazStav(() => t('bezi-oba') + bezKroku());
  } else {
    const nazev = program.value;
    // (The exercise is made of the steps: it always has them.)
    const kroky = volbaKroky.checked || rezim().vzdyKroky;
    prvni = hlavni.spust(nazev, argumentyBehu(nazev, kroky, n), rezim().drzi, soubor);
    ukazStav(() => t('bezi', nazev) + (kroky ? bezKroku() : ''));
  }
  aktivni()[0].term.focus();
  tlacitka();
  return prvni;
}
prvek('spustit').addEventListener('click', spust);

function nastavRezim(nazev) {
  for (const p of panely()) p.preruse(['režimu', 'the mode']);
  volbaRezimu.value = nazev;
  const r = rezim();
  for (const m of Object.values(rezimy)) {
    m.zapni(m === r);
    if (m.sekce) prvek(m.sekce).hidden = m !== r;
  }
  const { dva, bezPanelu } = r;
  prvek('zacni').hidden = bezPanelu || behu > 0; // (what to do first, until a run has started)
  prvek('panel').hidden = dva || bezPanelu;
  prvek('volba-programu').hidden = dva || bezPanelu;
  prvek('volba-kroku').hidden = dva || bezPanelu || r.vzdyKroky;
  for (const id of ['spustit', 'konec-vstupu', 'prerusit']) prvek(id).hidden = bezPanelu;
  ukazPivot();
  if (dva) panelyDvojice();
  // (Each mode that offers it starts with its own default, unless a link set it.)
  prvek('volba-proc').hidden = r.ptaSe === null;
  if (r.ptaSe !== null) nejdrivProc.checked = ['0', '1'].includes(odkaz.get('proc')) ? odkaz.get('proc') === '1' : r.ptaSe;
  // (The routine's code beside the steps where steps are shown.)
  for (const p of panely()) p.hrac.kod.povol(r.kod);
  ptejSe();
  tlacitka();
}
volbaRezimu.addEventListener('change', () => nastavRezim(volbaRezimu.value));
// Whether the reason at a decision is asked before it is said (kod.js).
const ptejSe = () => {
  for (const p of panely()) p.hrac.kod.ptejSe(rezim().ptaSe !== null && nejdrivProc.checked);
};
nejdrivProc.addEventListener('change', ptejSe);
// The pivot's choice, where a program has one to choose (and in the
// modes that run both).
function ukazPivot() {
  prvek('volba-pivotu').hidden = !rezim().obaProgramy && !fakta.programy[program.value].pivot;
}
program.addEventListener('change', ukazPivot);
volbaPivotu.addEventListener('change', zmena('pivotu', 'the pivot'));

function nastavJazyk(j) {
  volbaJazyka.value = j;
  nastav(j);
  titulekStavu();
  for (const p of panely()) p.preloz();
  if (srovnani.kresleno) srovnani.kresli();
  rust.preloz();
}
volbaJazyka.addEventListener('change', () => nastavJazyk(volbaJazyka.value));

// -- the key file ---------------------------------------------------------------

// The editor's text: the link's, or what the learner left in it last
// time, with the number of keys it was left with (klice.js), or the
// example keys.
const ulozene = editorKlicu.ulozene();
klice.value = odkaz.has('klice') ? odkaz.get('klice') : ulozene ? ulozene.text : fakta.priklad;
if (!odkaz.has('klice') && ulozene && ulozene.pocet !== null) volbaPoctu.value = ulozene.pocet;
if (NAZVY.includes(odkaz.get('program'))) program.value = odkaz.get('program');
if (odkaz.get('kroky') === '0') volbaKroky.checked = false;
if (fakta.pravidla.includes(odkaz.get('pivot'))) volbaPivotu.value = odkaz.get('pivot');
if ([...volbaTvaru.options].some((o) => o.value === odkaz.get('tvar'))) volbaTvaru.value = odkaz.get('tvar');
if (odkaz.has('k')) volbaNejhorsiho.value = odkaz.get('k');
ukazNejhorsi();
if (odkaz.has('seed')) volbaSeminka.value = odkaz.get('seed');
if (odkaz.has('pocet')) volbaPoctu.value = odkaz.get('pocet');
if (['1', '2', '3'].includes(odkaz.get('uroven'))) prvek('uroven').value = odkaz.get('uroven');

// Characters the program reads as no number, said beside the editor
// before the run (klice.js).
const varovani = prvek('varovani-klicu');
function zkontrolujKlice() {
  const podezrele = editorKlicu.podezrele(klice.value);
  napis(varovani, () => (podezrele.length === 0 ? '' : t('podezrely-znak', podezrele)));
  prvek('nahradit-carky').hidden = !klice.value.includes(',');
}
// The listing's own form, commas, typed back as the key file: spaces.
prvek('nahradit-carky').addEventListener('click', () => {
  nastavKlice(klice.value.replace(/\s*,\s*/g, ' '));
  klice.focus();
});
klice.addEventListener('input', zkontrolujKlice);
// (With their number, unless the page does not take it.)
const uloz = () => editorKlicu.uloz(klice.value, platnyPocet());
klice.addEventListener('input', uloz);

// Keys for a lesson: as many distinct random ones as the key file
// holds, in a range, or the example again. Either ends a run going on,
// as editing does.
function nastavKlice(text) {
  klice.value = text;
  klice.dispatchEvent(new Event('input'));
}
const vygenerujKlice = editorKlicu.vygeneruj;
// The keys the choices give: from the range beside the button, or (a
// link's seed, with no keys) from the whole 16-bit range.
function klicePodleVoleb(noveSeminko, celyRozsah = false) {
  const n = pocet();
  if (n === null) return;
  if (noveSeminko) volbaSeminka.value = String(Math.floor(Math.random() * (fakta.seminko.do + 1)));
  const seed = seminko();
  if (seed === null) {
    napis(varovani, () => t('spatne-seminko', volbaSeminka.value));
    return;
  }
  const od = celyRozsah ? fakta.nejmensi : Math.max(fakta.nejmensi, Math.trunc(Number(prvek('klice-od').value)));
  const po = celyRozsah ? fakta.nejvetsi : Math.min(fakta.nejvetsi, Math.trunc(Number(prvek('klice-do').value)));
  if (volbaTvaru.value === 'nejhorsi') return nejhorsiKlice(n, seed);
  const r = vygenerujKlice(n, volbaTvaru.value, seed, od, po);
  if (!r) {
    napis(varovani, () => t('maly-rozsah', od, po, n));
    return;
  }
  nastavKlice(r.join(' ') + '\n');
}
// The worst order for rozdel under the rule and seed chosen, for the k
// beside it (the middle one when it holds none of 1..n): made by rozdel
// itself (--nejhorsi), run as a pipe.
async function nejhorsiKlice(n, seed) {
  const k = Number(volbaNejhorsiho.value);
  if (!(Number.isInteger(k) && k >= 1 && k <= Math.min(n, fakta.nejvetsi))) volbaNejhorsiho.value = String(Math.ceil(n / 2));
  // (As they were asked for: the fields may change while it runs.)
  const [kk, pravidlo] = [volbaNejhorsiho.value, volbaPivotu.value];
  const argumenty = ['--pocet', String(n), '--nejhorsi', kk, '--pivot', pravidlo, '--seed', String(seed)];
  const r = await new Promise((hotovo) => behy.poKompilaci(() => behy.roura({ program: 'rozdel', argumenty })
    .then(hotovo, (e) => hotovo({ stav: null, chyby: String(e.message) }))));
  if (r.stav !== 0) return napis(varovani, () => t('nejhorsi-selhal', r.chyby.trim() || r.stav));
  nastavKlice(r.vystup);
  napis(varovani, () => t('nejhorsi-klice', n, kk, pravidlo));
}
function ukazNejhorsi() {
  prvek('volba-nejhorsiho').hidden = volbaTvaru.value !== 'nejhorsi';
}
volbaTvaru.addEventListener('change', ukazNejhorsi);
prvek('nahodne-klice').addEventListener('click', () => klicePodleVoleb(true));
prvek('vychozi-klice').addEventListener('click', () => nastavKlice(fakta.priklad));
for (const id of ['klice-od', 'klice-do']) Object.assign(prvek(id), { min: fakta.nejmensi, max: fakta.nejvetsi });
Object.assign(volbaPoctu, { min: NA_STRANCE.od, max: NA_STRANCE.do });
volbaPoctu.addEventListener('change', () => {
  if (pocet() !== null) napis(varovani, () => '');
  if (editorKlicu.ulozene()) uloz();
});
// A link with a seed and no keys: the keys that seed gives, or the worst
// order for its rule, seed and k (which the link's own run then waits for).
// (Said once the editor's own check has run, below.)
let klicePripraveny = Promise.resolve();
function zkontrolujOdkaz() {
  if ((odkaz.has('seed') || volbaTvaru.value === 'nejhorsi') && !odkaz.has('klice')) {
    klicePripraveny = Promise.resolve(klicePodleVoleb(false, true));
  } else if (odkaz.has('pocet') || odkaz.has('seed')) {
    if (pocet() !== null && seminko() === null) napis(varovani, () => t('spatne-seminko', volbaSeminka.value));
  }
}

// A link to the page as it stands (odkaz.js): program, mode, language,
// keys, steps on or off, what has been typed into the run so far, as the
// input a link types in, and the question and step the player shows.
prvek('odkaz').addEventListener('click', () => {
  const { hrac } = aktivni()[0];
  const ukazana = hrac.zobrazenaOdpoved();
  const adresa = adresaOdkazu(location.href, { program: program.value, rezim: volbaRezimu.value, vychoziRezim: REZIMY[0],
    jazyk: jazyk(), klice: klice.value, kroky: volbaKroky.checked, pocet: volbaPoctu.value, tvar: volbaTvaru.value, k: volbaNejhorsiho.value,
    seed: volbaSeminka.value, pivot: volbaPivotu.value, promitani: promitani.zapnuto(),
    proc: rezim().ptaSe === null ? null : nejdrivProc.checked, vychoziProc: rezim().ptaSe, uroven: prvek('uroven').value,
    vstup: aktivni()[0].zadano(), otazka: ukazana && ukazana.cislo, krok: hrac.zobrazenyKrok() });
  const text = prvek('odkaz-text');
  text.value = adresa;
  text.hidden = false;
  const vyber = () => { text.focus(); text.select(); };
  if (navigator.clipboard && window.isSecureContext) {
    // (Said beside the link: the status line keeps the run's state.)
    navigator.clipboard.writeText(adresa).then(() => napis(prvek('odkaz-stav'), () => t('odkaz-ve-schrance')), vyber);
  } else {
    vyber();
  }
});

const rust = novyRust({ vygenerujKlice, pravidlo: () => volbaPivotu.value, seminko });

// The modes, each one entry with the same hooks (rezimy.js).
// (An attempt's run: its keys in the editor, its questions typed.)
const zkouska = noveZkousky(odkaz, cviceni, (text, vstup, zacato) => behy.poKompilaci(() => {
  nastavKlice(text);
  zacato();
  spust();
  udalosti.vstup(hlavni, vstup);
}));
const rezimy = sestavRezimy({ hadani, cviceni, srovnani, rust, zkouska }, REZIMY);
// The mode the last run was started in, which its panel's events go to.
let rezimBehu = rezimy[REZIMY[0]];

// Served over http(s), the page keeps itself for use without a network.
// (Opened from a disk it needs none.)
if ((location.protocol === 'http:' || location.protocol === 'https:') && 'serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}

// -- the page as a link sets it ---------------------------------------------------

volbaJazyka.value = jazyk();
preloz();
zkontrolujKlice();
zkontrolujOdkaz();
for (const m of Object.values(rezimy)) m.novyBeh(false);
nastavRezim(REZIMY.includes(odkaz.get('rezim')) ? odkaz.get('rezim') : 'prohlizeni');
promitani.nastav(odkaz.get('promitani') === '1');

// A link with ?vstup= runs the program at once with that input typed,
// and ?krok= then shows that step of the last answer, or of answer
// ?otazka= (counted from 1, as the player's list does); in the
// predict-first mode its questions are an exercise, scored at the end.
behy.poKompilaci(async () => {
  if (!odkaz.has('vstup')) return;
  // (On the keys the link makes, where it makes them.)
  await klicePripraveny;
  const b = spust();
  const p = aktivni()[0];
  rezim().vstupOdkazu();
  b.poVstupu = () => {
    b.vstupPrecten = true;
    hadani.zkontrolujKonec();
    if (odkaz.has('krok') && !rezim().drzi) {
      dozen();
      const odpovedi = b.videno.odpovedi;
      const cislo = Number(odkaz.get('otazka'));
      const o = odpovedi.find((x) => odkaz.has('otazka') && x.cislo === cislo && x.potom) || odpovedi[odpovedi.length - 1];
      ukazKrok(p, o, odkaz.get('krok'));
    }
  };
  udalosti.vstup(p, odkaz.get('vstup'));
});

// Step `n` (a number, or its text from a link) of answer `o` in panel
// `p`; a step that is no number is said in the status line, and nothing
// changes.
function ukazKrok(p, o, n) {
  const cislo = typeof n === 'string' && /^\s*[+-]?\d+\s*$/.test(n) ? Number(n) : n;
  if (!p.hrac.zobraz(o, cislo, false)) ukazStav(() => t('spatny-krok', String(n)));
}

// (What waits for the next frame, done now: for a caller that asks.)
function dozen() {
  for (const p of aktivni()) {
    if (p.beh && p.beh.naplanovanaOdpoved) p.ukazOdpovedi();
    p.hrac.dozen();
  }
  srovnani.dozen();
}

// The page's scripting interface (rozhrani.js, the README).
window.prvky = rozhrani({ behy, spust, behu: () => behu, panelPro, dozen, ukazKrok, rust, cviceni });

// The terminal's measure of the characters' widths, for the browser test
// that holds it to xterm.js's own (the bundle's window.stranka).
export { predmeruj } from './jadro/terminal.js';
