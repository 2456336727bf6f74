// The exercise mode: the learner makes each step of an answer, and each
// move is held against the next step line the program printed (--kroky),
// which the panel's gate holds back, with the answer, until the last step
// is made or shown. rozdel: each exchange, as two bars picked, and each
// round's end, as one of four words; the rounds themselves are given.
// poradi: the verdict on each position's key. Nothing is worked out here:
// a move is right when it is what the held line says, and a wrong one is
// held against what the program's misconceived variants print (--omyl).
import { fakta } from '../vygenerovano/fakta.js';
import * as behy from '../jadro/beh.js';
import { cteni } from '../jadro/cteni.js';
import { diagnoza, moznosti, novaEvidence, tahVymeny } from '../jadro/omyly.js';
import { t, napis, popisKroku } from '../jadro/texty.js';
import { novyVyber, naObrazovku, doStrany, ukazPosun } from './vyber.js';
import { KONEC_KOLA, VERDIKTY, noveSkore, povolPro, zaostriPro, zapojTlacitka } from './ovladani.js';
import { veta as vetaVolby } from '../jadro/volby.js';
import { tu } from '../jadro/texty-urovni.js';

const prvek = (id) => document.getElementById(id);

const TAHY = ['vymena', 'konec_kola', 'kandidat', 'mimo_okno'];

// The program's misconceived variants run on answer `o`'s keys and k, by
// the program itself through a pipe, with the run's command line: each
// one's states as they come, in the variants' order, to `mam(i, varianta)`.
// (Up to NEJVIC_OMYLU keys: on more, a variant's steps fill hundreds of
// kilobytes, which the page would read as the answer begins.)
const NEJVIC_OMYLU = 64;
function spustVarianty(beh, o, mam) {
  const program = fakta.programy[beh.nazev];
  if (o.pred.length > NEJVIC_OMYLU) return;
  program.omyly.forEach(({ nazev }, i) => {
    behy.roura({ program: beh.nazev, klice: o.pred.join(' ') + '\n', vstup: o.k + '\n-1\n', argumenty: [...beh.argumenty, '--omyl', nazev] })
      .then((r) => {
        const ctenar = cteni.novyCtenar({ relistuje: program.preusporadava, sKroky: true, drzet: Infinity });
        const u = r.stav === 0 && ctenar.pridej(r.vystup).find((x) => x.druh === 'odpoved');
        if (u) mam(i, { nazev, stavy: cteni.stavy(u.odpoved) });
      }, () => {});
  });
}

// The mode on `panel`, the one its runs go on.
function noveCviceni(panel) {
  const sekce = prvek('cviceni');
  const vyzva = prvek('vyzva-cviceni');
  const hlaseni = prvek('hlaseni-cviceni');
  const napoveda = prvek('napoveda-cviceni');
  const diagnozaEl = prvek('diagnoza');
  // What the run's wrong moves show so far, and the answers begun in it.
  let evidence = novaEvidence();
  let odpovedi = 0;
  // The record of the run's work, an answer an entry (window.prvky.cviceni).
  let prace = [];
  const pole = panel.koren.querySelector('#pole');
  const skore = noveSkore(prvek('skore-cviceni'), prvek('chyby-cviceni'), prvek('duvody-cviceni'));
  // The hint, or after a wrong move what was wrong, on screen by the
  // controls: each further wrong move says so again, counted.
  const rada = (f, chyba = false) => {
    napis(napoveda, f);
    napoveda.classList.toggle('chyba-tahu', chyba);
  };
  const { pocty } = skore;
  // The answer being made: its record (as the run's reader read it from
  // the held output, panel.zadrzenaOdpoved), its states, the one shown,
  // this move's errors so far, whether the reason for the state shown is
  // asked (ptam), before the next move; its level (#uroven, as the answer
  // began), whether the page is making the next move itself (predvadi,
  // at levels 1 and 2), and whether the learner had help (pomoc: an
  // error, a step shown, a reason that does not hold).
  let cviceni = null;
  let zapnuto = false;

  const hrac = panel.hrac;
  const prehravac = panel.koren.querySelector('#prehravac');
  const tah = () => cviceni && !cviceni.ptam && !cviceni.predvadi && cviceni.st[cviceni.x + 1];
  const volbaUrovne = prvek('uroven');
  const nabidka = prvek('nabidka-urovne');

  const ukazSkore = skore.ukaz;

  const povol = () => povolPro(tah(), pole);
  pole.addEventListener('scroll', () => { if (zapnuto) ukazPosun(pole); }, { passive: true });

  // An exchange of bars a and b (a <= b) made.
  const vymena = (a, b) => {
    const s = tah();
    tahni(a === Math.min(s.krok.i, s.krok.j) && b === Math.max(s.krok.i, s.krok.j), tahVymeny(a, b));
  };
  const sloupce = novyVyber(pole, () => zapnuto && Boolean(tah()) && tah().druh === 'vymena', vymena, () => zapnuto);

  // The misconceptions `jmena` named in #diagnoza, with the line the first
  // differs at lit in the code; none, when empty.
  function ukazDiagnozu(jmena) {
    diagnozaEl.hidden = !jmena.length;
    diagnozaEl.dataset.varianta = jmena.join(' ');
    napis(diagnozaEl, () => (jmena.length ? t('diagnoza', jmena) : ''));
    if (panel.beh) hrac.kod.omyl(panel.beh.nazev, jmena[0] || null);
  }
  // A move in the record: `jaky` as omyly.js writes it (null for a step
  // shown), right or not, shown or not, with the misconceptions it named.
  const zapisTah = (s, jaky, spravne, ukazano, diagnoza = []) => {
    prace[prace.length - 1].tahy.push({ krok: cviceni.x + 1, druh: s.druh, tah: jaky, spravne, ukazano, diagnoza });
  };

  // What the wrong move `jaky` at the move asked shows, by the run's
  // evidence (omyly.js): the variants it names.
  function coUkazuje(s, jaky) {
    const x = cviceni.x + 1;
    const d = diagnoza(cviceni.st, x, jaky, cviceni.varianty.filter(Boolean));
    return evidence.zapis(d, moznosti(s, cviceni.o.pred.length), cviceni.cislo + ':' + x);
  }
  const tlacitkaSloupcu = sloupce.tlacitka;

  // State `x` of the answer drawn, with what the move asked next needs
  // and nothing of its outcome: at a round's end the scans where its
  // line has them; at a verdict the key it is on. The code lights the
  // line of that move; #proc says why the last step happened.
  function ukaz(animuj) {
    const { o, st, x } = cviceni;
    const s = st[x], dalsi = st[x + 1];
    const ceka = !cviceni.ptam && !cviceni.predvadi && dalsi && TAHY.includes(dalsi.druh) ? dalsi : null;
    hrac.kresli(!ceka ? s : ceka.druh === 'konec_kola' ? { ...s, vymena: undefined, skeny: ceka.skeny }
      : ceka.druh === 'vymena' ? s : { ...s, kandidat: ceka.kandidat }, animuj);
    hrac.kod.ukaz(panel.beh.nazev, s, o, ceka);
    tlacitkaSloupcu();
  }

  // On to the next move: the rounds are given, and after the last step
  // the held output goes out.
  function dal() {
    while (tah() && !TAHY.includes(tah().druh) && tah().druh !== 'konec') {
      cviceni.x += 1;
      ukaz(false);
    }
    const s = tah();
    if (!s || s.druh === 'konec') {
      hotovo();
      return;
    }
    if (cviceni.uroven === 1 || (cviceni.uroven === 2 && !cviceni.rozhodnuto)) {
      predved(s);
      return;
    }
    napis(vyzva, () => t('vyzva-' + s.druh, s, cviceni.o));
    rada(() => '');
    povol();
    tlacitkaSloupcu();
    zaostri();
    naObrazovku(sekce, pole);
    doStrany(pole, s);
  }

  const zaostri = () => zaostriPro(tah(), sloupce);

  // Move `s` made by the page, at the player's pace: every move at level
  // 1, at level 2 those up to the first round's end or the first verdict.
  // Not the learner's: neither scored nor in the record.
  function predved(s) {
    const c = cviceni;
    c.predvadi = true;
    povol();
    tlacitkaSloupcu();
    rada(() => '');
    napis(vyzva, () => tu('predvadi', c.uroven));
    setTimeout(() => {
      if (cviceni !== c) return;
      c.predvadi = false;
      if (s.druh !== 'vymena') c.rozhodnuto = true;
      provedeno(s, 'cviceni-ukazano');
    }, hrac.tempo());
  }
  // The next level offered, after an answer finished with no help.
  function nabidni(c) {
    nabidka.hidden = c.pomoc || c.uroven >= 3;
    if (nabidka.hidden) return;
    napis(nabidka.firstElementChild, () => tu('nabidka', c.uroven + 1));
    napis(prvek('dalsi-uroven'), () => tu('tlacitko', c.uroven + 1));
  }
  prvek('dalsi-uroven').addEventListener('click', () => {
    volbaUrovne.value = String(Math.min(3, Number(volbaUrovne.value) + 1));
    nabidka.hidden = true;
    panel.term.focus();
  });

  function hotovo() {
    const c = cviceni;
    const o = c.o;
    cviceni = null;
    ukazDiagnozu([]);
    sloupce.zrus();
    povol();
    tlacitkaSloupcu();
    napis(vyzva, () => t('cviceni-hotovo', o.k, o.odpoved));
    rada(() => '');
    panel.term.focus();
    nabidni(c);
    // (The next answer, when it was typed already, is held in its turn
    // and starts its own exercise here.)
    panel.propust();
    if (!cviceni) panel.ukazOdpovedi();
  }

  // A move of the learner's, `jaky` (omyly.js), right or not: `sedi`
  // tells, from the held line.
  function tahni(sedi, jaky) {
    const s = tah();
    if (!s) return;
    sloupce.zrus();
    if (!sedi) {
      pocty.chyby += 1;
      cviceni.chyb += 1;
      cviceni.pomoc = true;
      ukazSkore();
      const druh = s.druh === 'mimo_okno' ? 'kandidat' : s.druh;
      const kolikata = cviceni.chyb;
      const jmena = coUkazuje(s, jaky);
      zapisTah(s, jaky, false, false, jmena);
      ukazDiagnozu(jmena);
      rada(() => t('cviceni-chyba', kolikata, t('napoveda-' + druh)), true);
      napis(hlaseni, () => t('cviceni-ne', t('napoveda-' + druh)) + (jmena.length ? ' ' + t('diagnoza', jmena) : ''));
      tlacitkaSloupcu();
      zaostri();
      return;
    }
    pocty.tahu += 1;
    if (cviceni.chyb === 0) pocty.bezPomoci += 1;
    zapisTah(s, jaky, true, false);
    provedeno(s, 'cviceni-spravne');
  }

  function ukazKrok() {
    const s = tah();
    if (!s) return;
    sloupce.zrus();
    cviceni.pomoc = true;
    pocty.tahu += 1;
    pocty.ukazano += 1;
    zapisTah(s, null, true, true);
    provedeno(s, 'cviceni-ukazano');
  }

  // Step `s` made (or shown): drawn, said (`jak`), and on to the next;
  // at a decision, once its reason is picked (kod.js, volby.js).
  function provedeno(s, jak) {
    cviceni.chyb = 0;
    ukazDiagnozu([]);
    cviceni.x += 1;
    ukazSkore();
    const o = cviceni.o;
    napis(hlaseni, () => t(jak, popisKroku(s, o)));
    cviceni.ptam = hrac.kod.ptaSeNa(s, o);
    ukaz(true);
    if (!cviceni.ptam) {
      dal();
      return;
    }
    povol();
    tlacitkaSloupcu();
    rada(() => '');
    napis(vyzva, () => vetaVolby('vyzva-cviceni'));
    hrac.kod.zaostriVolby();
  }
  // A reason picked at the state shown: scored and recorded; #proc says
  // the reason, marked, until the learner goes on (#po-proc) to the next
  // move.
  const poProc = prvek('po-proc');
  hrac.kod.poVolbe((volba, s) => {
    if (!cviceni || !cviceni.ptam || cviceni.st[cviceni.x] !== s) return;
    pocty.duvodu += 1;
    if (volba.pravda) pocty.duvoduSpravne += 1;
    else cviceni.pomoc = true;
    ukazSkore();
    prace[prace.length - 1].duvody.push({ krok: cviceni.x, tah: volba.tah, spravne: volba.pravda, omyl: volba.omyl });
    napis(hlaseni, () => hrac.kod.duvod());
    poProc.hidden = false;
    poProc.focus();
  });
  poProc.addEventListener('click', () => {
    poProc.hidden = true;
    if (!cviceni || !cviceni.ptam) return;
    cviceni.ptam = false;
    ukaz(false);
    dal();
  });

  zapojTlacitka(tah, tahni);
  prvek('ukaz-krok').addEventListener('click', ukazKrok);

  return {
    // Output held: once the held answer is whole, its exercise starts.
    zadrzeno() {
      if (!zapnuto || cviceni) return;
      const o = panel.zadrzenaOdpoved();
      if (!o) return;
      const c = { o, st: cteni.stavy(o), x: 0, chyb: 0, cislo: ++odpovedi, varianty: [], uroven: Number(volbaUrovne.value),
        predvadi: false, rozhodnuto: false, pomoc: false };
      cviceni = c;
      nabidka.hidden = true;
      prace.push({ program: panel.beh.nazev, klice: o.pred.map(Number), k: o.k, pravidlo: behy.pravidlo(panel.beh), uroven: c.uroven,
        tahy: [], duvody: [] });
      diagnozaEl.dataset.omylu = '0';
      spustVarianty(panel.beh, o, (i, v) => {
        c.varianty[i] = v;
        // (How many variants' runs are in, for this answer.)
        if (cviceni === c) diagnozaEl.dataset.omylu = String(c.varianty.filter(Boolean).length);
      });
      sloupce.zrus();
      sloupce.na(0);
      hrac.zastav();
      prehravac.hidden = true;
      ukaz(false);
      dal();
    },
    // The run's work so far, an answer an entry: the program, the keys as
    // the answer began, k, the pivot's rule (null for poradi), the level,
    // and each (of the learner's: not those the page made at its level)
    // move, asked in turn (its state's number and kind), as omyly.js
    // writes it (null for a step shown), whether it was right and whether
    // shown, and the misconceptions it named; each reason picked (the
    // decision's state, the move the reason was for, whether it was the
    // one that holds, the misconception it shows). (A copy.)
    prace: () => JSON.parse(JSON.stringify(prace)),
    // What the answer being made waits for from the learner: a move
    // ('tah'), a reason ('duvod'), going on after one ('dal'); null for
    // nothing (no answer, or the page making its own move).
    ceka() {
      if (!cviceni || cviceni.predvadi) return null;
      if (cviceni.ptam) return hrac.kod.ceka() ? 'duvod' : poProc.hidden ? null : 'dal';
      return tah() && tah().druh !== 'konec' ? 'tah' : null;
    },
    // One of the learner's doings made again, as the record has it (a
    // move as omyly.js writes it, null for a step shown; a reason, by the
    // move it is the reason for; going on): what a session left half-way
    // did, made again where it resumes. False where it is not what the
    // answer waits for.
    udelej(u) {
      const ceka = this.ceka();
      if ('duvod' in u) return ceka === 'duvod' && hrac.kod.vyberVolbu(u.duvod);
      if ('dal' in u) return ceka === 'dal' && (poProc.click(), true);
      if (ceka !== 'tah') return false;
      if (u.tah === null) {
        ukazKrok();
        return true;
      }
      const [druh, a, b] = u.tah.split(' ');
      const id = (mapa, v) => Object.keys(mapa).find((k) => mapa[k] === v);
      if (druh === 'vymena') vymena(Number(a), Number(b));
      else prvek(id(druh === 'kolo' ? KONEC_KOLA : VERDIKTY, a)).click();
      return true;
    },
    // Whether the bars are the exercise's: no answer of the player's is
    // drawn over them.
    zamceno: () => Boolean(cviceni),
    zapni(ano) {
      zapnuto = ano;
      sekce.hidden = !ano;
      prvek('volba-urovne').hidden = !ano;
      poProc.hidden = true;
      nabidka.hidden = true;
      if (!ano) {
        cviceni = null;
        ukazDiagnozu([]);
        povol();
        tlacitkaSloupcu();
      }
    },
    novyBeh() {
      cviceni = null;
      poProc.hidden = true;
      nabidka.hidden = true;
      evidence = novaEvidence();
      odpovedi = 0;
      prace = [];
      ukazDiagnozu([]);
      sloupce.zrus();
      skore.vynuluj();
      povol();
      tlacitkaSloupcu();
      napis(vyzva, () => t('vyzva-cviceni'));
      rada(() => '');
      napis(hlaseni, () => '');
    },
    // The run was interrupted: the answer being made is gone with what
    // held it, and no move or shown step counts any more.
    preruseno() {
      cviceni = null;
      poProc.hidden = true;
      ukazDiagnozu([]);
      sloupce.zrus();
      povol();
      tlacitkaSloupcu();
      napis(vyzva, () => t('vyzva-prerusena'));
      rada(() => '');
    },
  };
}

export { noveCviceni };
