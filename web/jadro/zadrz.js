// The store of what a run holds back while the page waits for a learner.
// No DOM: the node tests load it too (web/testy/zadrz.test.cjs).
import { cteni, latin1 } from './cteni.js';

// What a run holds back, from the first byte of the held answer on: the
// output's bytes once, in a buffer that doubles as it fills, and the
// order of output, echo and errors as pieces over it. Output is counted
// in bytes from where the holding began (positions). An answer is let
// out from the front, so it costs the same however much waits behind it.
// The run's reader `ctenar` (which has read the output up to `zaklad`,
// the holding's start in the run's output) reads the held bytes too,
// once each: no further than the next answer's start, when a mode asks
// what the held answer is, or as it is let out; what it finds is kept
// with the position where its line ends, and told when that is let out.
function novaZadrz(zaklad = 0, ctenar = null) {
  let bajty = new Uint8Array(4096);
  let posun = 0;   // the position of bajty[0]
  let zacatek = 0; // the first position still held
  let konec = 0;   // the position after the last
  let kusy = [];   // { kanal: 1, do } (output up to position `do`), or an echo or error piece
  let hlava = 0;   // the first piece still held
  let cteno = 0;   // the position up to which the reader has read
  let zaznamy = []; // what the reader found in what is held, in order
  let prvni = 0;    // the first of them still held

  function misto(n) {
    if (konec - posun + n <= bajty.length) return;
    const drzeno = konec - zacatek;
    const nove = drzeno + n > bajty.length / 2 ? new Uint8Array(2 * (drzeno + n)) : bajty;
    nove.set(bajty.subarray(zacatek - posun, konec - posun));
    bajty = nove;
    posun = zacatek;
  }
  const text = (od, po) => latin1(bajty.subarray(Math.max(od, zacatek) - posun, Math.min(po, konec) - posun));

  // The position of the first answer that starts after position `od`, or -1.
  function dalsiOdpoved(od) {
    const i = cteni.zacatekOdpovediVBajtech(bajty.subarray(0, konec - posun), od + 1 - posun);
    return i < 0 ? -1 : i + posun;
  }
  // The held answer read, up to the next answer's start or all that is held.
  function precti() {
    if (!ctenar) return;
    const dalsi = dalsiOdpoved(zacatek);
    const po = dalsi < 0 ? konec : dalsi;
    if (po <= cteno) return;
    for (const u of ctenar.pridej(text(cteno, po))) zaznamy.push(u);
    cteno = po;
  }

  return {
    zacatek: () => zacatek,
    konec: () => konec,
    drzeno: () => konec - zacatek,
    text,
    // What the reader found of kind `druh` in the held answer so far
    // (its question, `otazka`, once that line is whole; the answer
    // complete, `odpoved`), or null.
    zaznam(druh) {
      precti();
      for (let i = prvni; i < zaznamy.length; i++) if (zaznamy[i].druh === druh) return zaznamy[i];
      return null;
    },
    pridej(kus) {
      if (kus.kanal !== 1) {
        kusy.push(kus);
        return;
      }
      misto(kus.bajty.length);
      bajty.set(kus.bajty, konec - posun);
      konec += kus.bajty.length;
      const posledni = kusy[kusy.length - 1];
      if (kusy.length > hlava && posledni.kanal === 1) posledni.do = konec;
      else kusy.push({ kanal: 1, do: konec });
    },
    // Lets the held answer out, each piece to `ukaz`, in order, up to the
    // next answer's start, and then what the reader found in it to
    // `precteno`; whether the next answer is held now.
    propust(ukaz, precteno = () => {}) {
      precti();
      const dalsi = dalsiOdpoved(zacatek);
      const mez = dalsi < 0 ? Infinity : dalsi;
      for (; hlava < kusy.length; hlava++) {
        const k = kusy[hlava];
        if (k.kanal !== 1) {
          ukaz(k);
          continue;
        }
        const po = Math.min(k.do, mez);
        if (po > zacatek) {
          const b = bajty.slice(zacatek - posun, po - posun);
          zacatek = po;
          ukaz({ kanal: 1, bajty: b, text: latin1(b) });
        }
        if (k.do > mez) break;
      }
      if (hlava > 1024 && hlava * 2 > kusy.length) {
        kusy = kusy.slice(hlava);
        hlava = 0;
      }
      for (; prvni < zaznamy.length && zaznamy[prvni].pozice - zaklad <= zacatek; prvni++) precteno(zaznamy[prvni]);
      if (prvni > 64 && prvni * 2 > zaznamy.length) {
        zaznamy = zaznamy.slice(prvni);
        prvni = 0;
      }
      return dalsi >= 0;
    },
  };
}

export { novaZadrz };
