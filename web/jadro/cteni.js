// The reader of what the programs print: their lines become records once,
// here, and everything else on the page reads the records. An answer is
// its question line, its step lines (with --kroky), its summary and, for a
// program that relists, the listing after it; its steps become the states
// the bars show. No DOM and no sentences: node loads this file too
// (web/testy/cteni.test.cjs), as a function of the step forms.
import { fakta } from '../vygenerovano/fakta.js';

function novaCteni(formy) {
  const OTAZKA = / hledam (-?\d+) nejvetsi prvek: (.*)$/;
  const VYPIS = /^-?\d+(,-?\d+)*$/;
  const CISLO = /^-?\d+$/;
  const ESC = /\x1b\[[0-9;]*[A-Za-z]/g;
  // Why the key file was refused, as the programs print it (common/prvky.cpp).
  const ODMITNUTI = [
    ['opakovany', /^Jiz existujici hodnota klice u prvku s hodnotou: (-?\d+)$/],
    ['mene', /^V souboru je mene prvku nez je rozsah pole$/],
    ['vice', /^V souboru je vice prvku nez je rozsah pole$/],
    ['neotevren', /^Nepodarilo se otevrit soubor: (.*)$/],
  ];
  // The step lines, from the table they are printed from (common/kroky.h,
  // handed over in fakta.js): each form a pattern, and the record its
  // fields make. Each field is a number, but for the keys (text, as keys
  // are) and a listing; the window's two bounds are one field, okno.
  const POLE = {
    od: '(-?\\d+)', po: '(-?\\d+)', pivot: '(-?\\d+)', pozice: '(\\d+)', i: '(-?\\d+)', j: '(-?\\d+)', klic: '(-?\\d+)',
    vetsich: '(\\d+)', okno_od: '(-?\\d+)', okno_do: '(-?\\d+)', poradi: '(-?\\d+(?:,-?\\d+)*)', porovnani: '(\\d+)', vymeny: '(\\d+)',
    petice: '(\\d+)', porovnani_volby: '(\\d+)',
  };
  const TEXTEM = new Set(['pivot', 'klic']);
  // What a kind's variant (after the colon of its name) tells its record.
  const VARIANTY = {
    konec_kola: (v) => ({ vysledek: v }),
    // (Counting stopped there: so many larger keys at least.)
    kandidat: (v) => ({ verdikt: v, aspon: v === 'vetsi' }),
    souhrn: () => ({}),
  };
  const VYCHOZI = { kandidat: { okno: null }, souhrn: { vymeny: null } };
  const uvozeno = (t) => t.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  const KROKY = formy.map(({ nazev, kusy }) => {
    const [druh, varianta] = nazev.split(':');
    const pole = kusy.map(([, p]) => p).filter(Boolean);
    // (A field the table has and this reader not would make a form no line matches.)
    for (const p of pole) if (!POLE[p]) throw new Error('cteni: no pattern for the step field ' + p);
    const vzor = new RegExp('^' + kusy.map(([slova, p]) => uvozeno(slova) + (p ? POLE[p] : '')).join('') + '$');
    const zaklad = { ...VYCHOZI[druh], ...(varianta !== undefined ? VARIANTY[druh](varianta) : {}) };
    return [druh, vzor, (m) => {
      const r = { ...zaklad };
      pole.forEach((p, x) => {
        const v = m[x + 1];
        if (p === 'okno_od' || p === 'okno_do') (r.okno = r.okno || [])[p === 'okno_od' ? 0 : 1] = Number(v);
        else r[p] = p === 'poradi' ? v.split(',') : TEXTEM.has(p) ? v : Number(v);
      });
      return r;
    }, kusy[0][0].split(' ')[0]];
  });

  // The step forms by the word each starts with.
  const KROKY_PODLE_SLOVA = new Map();
  for (const forma of KROKY) KROKY_PODLE_SLOVA.set(forma[3], [...(KROKY_PODLE_SLOVA.get(forma[3]) || []), forma]);

  // One line of the output, without its line end: a record, or null for a
  // line of no known form (the prompt's empty line, a loader's message).
  // A refusal of the key file is { druh: 'odmitnuti', duvod, text, hodnota }.
  function radek(text) {
    const cisty = text.includes('\x1b') ? text.replace(ESC, '') : text;
    let m = OTAZKA.exec(cisty);
    if (m) return { druh: 'otazka', k: Number(m[1]), odpoved: CISLO.test(m[2]) ? m[2] : null };
    if (cisty.startsWith('  ')) {
      const krok = cisty.slice(2);
      // (Only the forms that start with the line's first word are tried.)
      for (const [druh, vzor, pole] of KROKY_PODLE_SLOVA.get(krok.slice(0, krok.indexOf(' '))) || []) {
        if ((m = vzor.exec(krok))) return { druh, text: krok, ...pole(m) };
      }
      return { druh: 'krok', text: krok };
    }
    if (VYPIS.test(cisty)) return { druh: 'vypis', klice: cisty.split(',') };
    for (const [duvod, vzor] of ODMITNUTI) {
      if ((m = vzor.exec(cisty))) return { druh: 'odmitnuti', duvod, text: cisty, hodnota: m[1] === undefined ? null : m[1] };
    }
    return null;
  }

  // Where in `text` (output, from `od` on) the next answer starts: the
  // first byte of its question line, or -1.
  const ZACATEK_ODPOVEDI = ' hledam ';
  const zacatekOdpovedi = (text, od = 0) => text.indexOf(ZACATEK_ODPOVEDI, od);
  // The same in bytes, one a character (the held output is kept so): the
  // first answer that starts at `od` or after in `bajty`, or -1.
  const ZNACKA = [...ZACATEK_ODPOVEDI].map((c) => c.charCodeAt(0));
  function zacatekOdpovediVBajtech(bajty, od = 0) {
    for (let i = bajty.indexOf(ZNACKA[1], od + 1); i >= 1; i = bajty.indexOf(ZNACKA[1], i + 1)) {
      if (ZNACKA.every((c, j) => bajty[i - 1 + j] === c)) return i - 1;
    }
    return -1;
  }

  // A run's reader: it is given the output as it comes, in pieces of any
  // size, and gives back what became whole, each with the position in the
  // output (in characters, a byte each) where the line that made it ends:
  //   { druh: 'vypis', klice, pozice }     a listing outside an answer (the first)
  //   { druh: 'otazka', odpoved, pozice }  an answer's question line: its k and
  //                                        answer known, its steps to come
  //   { druh: 'odpoved', odpoved, pozice } an answer complete
  // `relistuje`: the program lists the array after each answer; `sKroky`:
  // it was run with --kroky, so a summary line ends each answer's steps.
  function novyCtenar({ relistuje, sKroky, drzet = 100 }) {
    const c = {
      klice: [],       // the array as last listed
      odpovedi: [],    // the latest answers, `drzet` at most
      celkem: 0,       // answers read in all
      porovnani: 0,    // the run's counts so far, from the summaries
      vymeny: 0,
      rozpracovana: null,
      odmitnuti: null, // why the key file was refused, when it was
      zbytek: '',      // a line not yet ended
      pozice: 0,       // where the last line read ends
      drzet,
    };

    function dokonci(o, udalosti) {
      c.rozpracovana = null;
      if (!o.potom) o.potom = o.pred;
      c.porovnani += o.porovnani || 0;
      c.vymeny += o.vymeny || 0;
      udalosti.push({ druh: 'odpoved', odpoved: o, pozice: c.pozice });
    }

    function zpracuj(r, udalosti) {
      const o = c.rozpracovana;
      if (r.druh === 'otazka') {
        const nova = {
          cislo: ++c.celkem, k: r.k, odpoved: r.odpoved, pred: c.klice, kroky: [], potom: null,
          porovnani: null, vymeny: null, stavy: null,
        };
        c.odpovedi.push(nova);
        if (c.odpovedi.length > drzet) c.odpovedi.shift();
        c.rozpracovana = nova;
        udalosti.push({ druh: 'otazka', odpoved: nova, pozice: c.pozice });
        if (!sKroky && !relistuje) dokonci(nova, udalosti);
      } else if (o && r.druh !== 'vypis') {
        o.kroky.push(r);
        if (r.druh === 'souhrn') {
          o.porovnani = r.porovnani;
          o.vymeny = r.vymeny;
          if (!relistuje) dokonci(o, udalosti);
        }
      } else if (r.druh === 'odmitnuti') {
        c.odmitnuti = r;
      } else if (r.druh === 'vypis') {
        c.klice = r.klice;
        if (o) {
          o.potom = r.klice;
          dokonci(o, udalosti);
        } else {
          udalosti.push({ druh: 'vypis', klice: r.klice, pozice: c.pozice });
        }
      }
      // (Anything else, a step line outside an answer among it, is left.)
    }

    c.pridej = (text) => {
      const udalosti = [];
      c.zbytek += text;
      let konec;
      while ((konec = c.zbytek.indexOf('\n')) >= 0) {
        const r = radek(c.zbytek.slice(0, konec));
        c.zbytek = c.zbytek.slice(konec + 1);
        c.pozice += konec + 1;
        if (r) zpracuj(r, udalosti);
      }
      return udalosti;
    };
    return c;
  }

  // The states of an answer's steps, for the bars: step 0 the array before
  // the question, one state a step line of known form, the last the array
  // after it with the answer marked. Without steps, the one last state.
  // Each state: { druh, poradi, and as it applies usek, pivot, vymena,
  // skeny (where the two scans stand: an exchange's two positions, a
  // round's end's i and j), vysledek, kandidat, okno, odpoved, cil (where
  // partitioning seeks the answer: position k - 1, in each state of an
  // answer that has rounds), mediany (a round's pivot chosen by medians:
  // that choice's step), krok (the step's record) }.
  function stavy(o) {
    if (o.stavy) return o.stavy;
    const cil = o.odpoved !== null && o.kroky.some((k) => k.druh === 'usek') ? { cil: o.k - 1 } : {};
    const konec = (krok) => ({ druh: 'konec', poradi: o.potom, odpoved: o.odpoved, ...cil, krok });
    if (o.kroky.length === 0) return (o.stavy = [konec(null)]);
    const st = [{ druh: 'pred', poradi: o.pred, ...cil }];
    let poradi = o.pred, usek = null, pivot = null, okno = null, mediany = null;
    for (const krok of o.kroky) {
      if (krok.druh === 'mediany') {
        mediany = krok;
        st.push({ druh: 'mediany', poradi, usek: [krok.od, krok.po], pivot: null, ...cil, krok });
      } else if (krok.druh === 'usek') {
        usek = [krok.od, krok.po];
        pivot = krok.pivot;
        st.push({ druh: 'usek', poradi, usek, pivot, ...cil, ...(mediany ? { mediany } : {}), krok });
        mediany = null;
      } else if (krok.druh === 'vymena') {
        poradi = krok.poradi;
        st.push({ druh: 'vymena', poradi, usek, pivot, vymena: [krok.i, krok.j], skeny: [krok.i, krok.j], ...cil, krok });
      } else if (krok.druh === 'konec_kola') {
        st.push({ druh: 'konec_kola', poradi, usek, pivot, skeny: [krok.i, krok.j], vysledek: krok.vysledek, ...cil, krok });
      } else if (krok.druh === 'mimo_okno') {
        st.push({ druh: 'mimo_okno', poradi: o.pred, kandidat: krok.pozice, okno, krok });
      } else if (krok.druh === 'kandidat') {
        if (krok.okno) okno = krok.okno;
        st.push({ druh: 'kandidat', poradi: o.pred, kandidat: krok.pozice, okno, krok });
      } else if (krok.druh === 'souhrn') {
        st.push(konec(krok));
      }
    }
    return (o.stavy = st);
  }

  // The line of the routine a state of `stavy` comes from, by the name its
  // call has in the routine's code (web/sestaveni/kod.cjs): its step's kind, a
  // verdict's own line, the return of an answer or of none.
  function radekKroku(s, o) {
    if (s.druh === 'kandidat') return 'kandidat:' + s.krok.verdikt;
    if (s.druh === 'konec') return o.odpoved === null ? 'bez_odpovedi' : 'navrat';
    return s.druh;
  }

  return { radek, zacatekOdpovedi, zacatekOdpovediVBajtech, novyCtenar, stavy, radekKroku };
}

// Bytes as text, one character a byte.
function latin1(bajty) {
  let text = '';
  for (let i = 0; i < bajty.length; i += 8192) text += String.fromCharCode.apply(null, bajty.subarray(i, i + 8192));
  return text;
}

// The page's reader, of the step forms the programs print.
const cteni = novaCteni(fakta.formy);

export { novaCteni, cteni, latin1 };
