// The predict-first mode: each answer is held back until the learner has
// given a key (or "no such key"); then it is graded against the answer the
// program printed, by one comparison, and shown. For a program that
// relists, the learner may also predict the listing after the answer, or
// skip that.
import { t, napis } from '../jadro/texty.js';

const prvek = (id) => document.getElementById(id);

// The learner's listing as a row of its own under the bars, the
// positions that differ from the program's marked (≠ and a border).
function ukazRadu(radaTipu, tip, ruzne) {
  radaTipu.querySelector('.bunky').replaceChildren(...tip.map((klic, i) => {
    const e = document.createElement('span');
    e.className = 'bunka';
    e.textContent = klic + (ruzne.includes(i) ? ' ≠' : '');
    e.toggleAttribute('data-ruzny', ruzne.includes(i));
    return e;
  }));
  radaTipu.hidden = false;
}

// The controls that send a prediction: `odesli(text)` the key's (null
// for none), `odesliPoradi(preskocit)` the listing's.
function zapoj(odesli, odesliPoradi) {
  const tip = prvek('tip');
  // (Enter is taken here: once the answer is out, focus moves to the
  // terminal, which would take the rest of that key for a line of its own.)
  tip.addEventListener('keydown', (e) => {
    if (e.key !== 'Enter') return;
    e.preventDefault();
    odesli(tip.value);
  });
  prvek('odeslat-tip').addEventListener('click', () => odesli(tip.value));
  prvek('tip-neexistuje').addEventListener('click', () => odesli(null));
  prvek('tip-poradi').addEventListener('keydown', (e) => {
    if (e.key !== 'Enter') return;
    e.preventDefault();
    odesliPoradi(false);
  });
  prvek('odeslat-poradi').addEventListener('click', () => odesliPoradi(false));
  prvek('preskocit-poradi').addEventListener('click', () => odesliPoradi(true));
}

// The mode on `panel`, the one its runs go on.
function noveHadani(panel) {
  const tip = prvek('tip');
  const tipPoradi = prvek('tip-poradi');
  const hodnoceni = prvek('hodnoceni');
  const hodnoceniPoradi = prvek('hodnoceni-poradi');
  const vyzva = prvek('vyzva-tipu');
  const radaTipu = panel.koren.querySelector('#rada-tipu');
  const skore = { spravne: 0, celkem: 0 };
  let ceka = null; // the held answer, { k, odpoved, klicu }, while a prediction is wanted
  let poradiCeka = null; // the listing predicted ({ tip }), until that answer is complete
  let cviceni = false; // the run types a link's questions; its end shows the score

  const ukazSkore = () => napis(prvek('skore'), () => t('skore', skore.spravne, skore.celkem));
  const povol = (klic, poradi) => {
    for (const id of ['tip', 'odeslat-tip', 'tip-neexistuje']) prvek(id).disabled = !klic;
    prvek('radek-poradi').hidden = !poradi;
  };
  const vyzvaVolna = () => napis(vyzva, () => t('vyzva-volna'));
  function hodnot(el, vysledek, f) {
    el.dataset.vysledek = vysledek;
    napis(el, f);
  }

  // The program's answer, read from the held text once its line is whole.
  function zadrzeno() {
    if (ceka || poradiCeka) return;
    const o = panel.zadrzenaOtazka();
    if (!o) return;
    ceka = { k: o.k, odpoved: o.odpoved, klicu: panel.beh.videno.klice.length };
    const k = ceka.k;
    napis(vyzva, () => t('vyzva-otazka', k));
    tip.value = '';
    povol(true, false);
    tip.focus();
  }

  function odesli(hodnota) {
    if (!ceka) return;
    const text = hodnota === null ? null : hodnota.trim();
    if (text !== null && !/^[+-]?\d+$/.test(text)) {
      hodnot(hodnoceni, '', () => t('tip-chybny'));
      tip.focus();
      return;
    }
    const { k, odpoved, klicu } = ceka;
    ceka = null;
    // (The last listing's row stays until the next prediction is in.)
    radaTipu.hidden = true;
    const spravne = text === null ? odpoved === null : odpoved !== null && Number(text) === Number(odpoved);
    skore.celkem += 1;
    if (spravne) skore.spravne += 1;
    ukazSkore();
    hodnot(hodnoceni, spravne ? 'spravne' : 'spatne', () => {
      const zadny = t('tip-zadny', k, klicu);
      if (spravne) return t('spravne') + (odpoved === null ? zadny : t('tip-klic', k, odpoved)) + '.';
      if (odpoved === null) return t('spatne') + zadny + '.';
      const vas = text === null ? t('tip-existuje') : t(Number(text) > Number(odpoved) ? 'tip-vetsi' : 'tip-mensi', text);
      return t('spatne') + t('tip-klic', k, odpoved) + '.' + vas;
    });
    delete hodnoceniPoradi.dataset.vysledek;
    napis(hodnoceniPoradi, () => '');
    if (panel.beh.metoda.preusporadava && odpoved !== null) {
      tipPoradi.value = '';
      povol(false, true);
      napis(vyzva, () => t('vyzva-vypis'));
      tipPoradi.focus();
      poradiCeka = { tip: undefined };
      return;
    }
    ukazOdpoved();
  }

  function odesliPoradi(preskocit) {
    if (!poradiCeka || poradiCeka.tip !== undefined) return;
    if (preskocit) {
      poradiCeka = null;
    } else {
      const kusy = tipPoradi.value.trim().split(/\s*[,\s]\s*/).filter((x) => x !== '');
      const klicu = panel.beh.videno.klice.length;
      if (kusy.length !== klicu || kusy.some((x) => !/^[+-]?\d+$/.test(x))) {
        hodnot(hodnoceniPoradi, '', () => t('vypis-chybny', klicu));
        tipPoradi.focus();
        return;
      }
      poradiCeka.tip = kusy.map((x) => String(Number(x)));
    }
    ukazOdpoved();
  }

  // The answer comes out: the terminal, the bars and the player show it.
  function ukazOdpoved() {
    povol(false, false);
    vyzvaVolna();
    panel.propust();
    if (!ceka) panel.term.focus();
    zkontrolujKonec();
  }

  // An answer is complete: the listing predicted, against the one
  // printed; the positions that differ are marked in the bars.
  function odpoved(o) {
    if (!poradiCeka) return;
    const predpoved = poradiCeka.tip;
    poradiCeka = null;
    if (!predpoved) return;
    const ruzne = o.potom.map((x, i) => (String(Number(x)) === predpoved[i] ? -1 : i)).filter((i) => i >= 0);
    panel.hrac.oznacRuzne(o, ruzne);
    ukazRadu(radaTipu, predpoved, ruzne);
    const spatne = ruzne.length;
    hodnot(hodnoceniPoradi, spatne === 0 ? 'spravne' : 'spatne',
      () => (spatne === 0 ? t('vypis-spravne', o.potom) : t('vypis-spatne', o.potom.length - spatne, o.potom)));
  }

  // A link's questions all asked and answered: the score, said.
  function zkontrolujKonec() {
    const b = panel.beh;
    if (!cviceni || !b || !b.drzi || ceka || poradiCeka || b.zadrzeno || !(b.vstupPrecten || b.skoncil)) return;
    cviceni = false;
    const { spravne, celkem } = skore;
    napis(prvek('konec-cviceni'), () => t('konec-cviceni', spravne, celkem));
  }

  zapoj(odesli, odesliPoradi);

  return {
    // What the panel tells the mode.
    zadrzeno, odpoved, zkontrolujKonec,
    novyBeh() {
      ceka = null;
      poradiCeka = null;
      cviceni = false;
      radaTipu.hidden = true;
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
    // The run was interrupted: the answer it held is gone, and nothing
    // more is graded (the score so far stays).
    preruseno() {
      ceka = null;
      poradiCeka = null;
      cviceni = false;
      povol(false, false);
      napis(vyzva, () => t('vyzva-prerusena'));
    },
    // The run types a link's questions: an exercise, scored at the end.
    cviceni() { cviceni = true; },
  };
}

export { noveHadani };
