// The exercise's controls (cviceni.js): the score, the buttons of the
// moves that are no pair of bars, which of them a move takes, and where
// the focus goes for it.
import { t, napis } from '../jadro/texty.js';
import { veta as vetaVolby } from '../jadro/volby.js';
import { tahKola, tahVerdiktu } from '../jadro/omyly.js';

const prvek = (id) => document.getElementById(id);

// The buttons of the moves that are no pair of bars, and what each says.
const KONEC_KOLA = { 'dal-vlevo': 'dal_vlevo', 'dal-vpravo': 'dal_vpravo', nalezeno: 'nalezeno', znovu: 'znovu' };
const VERDIKTY = { 'mimo-okno': 'mimo_okno', 'je-to-on': 'je_to_on', 'je-mensi': 'mensi', 'je-vetsi': 'vetsi' };

// The score in `el`: the moves made with no error and not shown, of all,
// with the errors and the steps shown as data; in `elDuvodu` the reasons
// picked right, of all picked.
function noveSkore(el, elChyb, elDuvodu) {
  const pocty = { bezPomoci: 0, tahu: 0, chyby: 0, ukazano: 0, duvodu: 0, duvoduSpravne: 0 };
  function ukaz() {
    napis(el, () => t('skore-cviceni', pocty.bezPomoci, pocty.tahu));
    el.dataset.chyby = String(pocty.chyby);
    el.dataset.ukazano = String(pocty.ukazano);
    elChyb.textContent = String(pocty.chyby);
    napis(elDuvodu, () => vetaVolby('skore', pocty.duvoduSpravne, pocty.duvodu));
  }
  return {
    pocty,
    ukaz,
    vynuluj() {
      Object.assign(pocty, { bezPomoci: 0, tahu: 0, chyby: 0, ukazano: 0, duvodu: 0, duvoduSpravne: 0 });
      ukaz();
    },
  };
}

// Which controls the next move (`s`, the step it makes) takes.
function povolPro(s, pole) {
  const druh = s ? s.druh : null;
  prvek('tlacitka-kola').hidden = druh !== 'konec_kola';
  prvek('tlacitka-verdiktu').hidden = !(druh === 'kandidat' || druh === 'mimo_okno');
  prvek('ukaz-krok').disabled = !s;
  pole.classList.toggle('vyber', druh === 'vymena');
}

// Focus on what the next move takes: the bar under the cursor, or the
// first of its buttons, the same each time (unless it is on the button
// that shows a step, to show another).
function zaostriPro(s, sloupce) {
  if (!s || document.activeElement === prvek('ukaz-krok')) return;
  if (s.druh === 'vymena') {
    sloupce.zaostri();
  } else {
    prvek(s.druh === 'konec_kola' ? 'tlacitka-kola' : 'tlacitka-verdiktu').querySelector('button').focus();
  }
}

// The round's end and verdict buttons: each a move, right when it is
// what the held step `tah()` says; `tahni(sedi, jaky)` takes it.
function zapojTlacitka(tah, tahni) {
  for (const [id, vysledek] of Object.entries(KONEC_KOLA)) {
    prvek(id).addEventListener('click', () => {
      const s = tah();
      if (s && s.druh === 'konec_kola') tahni(s.krok.vysledek === vysledek, tahKola(vysledek));
    });
  }
  for (const [id, verdikt] of Object.entries(VERDIKTY)) {
    prvek(id).addEventListener('click', () => {
      const s = tah();
      if (!s || (s.druh !== 'kandidat' && s.druh !== 'mimo_okno')) return;
      tahni(verdikt === 'mimo_okno' ? s.druh === 'mimo_okno' : s.druh === 'kandidat' && s.krok.verdikt === verdikt, tahVerdiktu(verdikt));
    });
  }
}

export { KONEC_KOLA, VERDIKTY, noveSkore, povolPro, zaostriPro, zapojTlacitka };
