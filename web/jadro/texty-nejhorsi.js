// The texts of the worst case: keys made in rozdel's costliest order
// (--nejhorsi), and a pivot chosen as the median of medians (--pivot
// mediany), which has none: its step, why it is taken, and what its
// round's pivot then is, with the facts each claims (texty.js takes them
// in with its own). No DOM.

// How many keys of a round's range its median of medians has at least on
// each side, from the line's count of fives g: at least half the fives
// have a median no smaller, each with three keys no smaller, but for the
// pivot's own five and a short last one; none claimed below 0.
const naKazdeStrane = (petic) => Math.max(0, 3 * (Math.ceil(petic / 2) - 2));
// (A Czech noun after a count of fives: 1 pětice, 2 to 4 pětice, 5 pětic.)
const mnozne = (n, jedna, dve, pet) => n + ' ' + (n === 1 ? jedna : n >= 2 && n <= 4 ? dve : pet);
const pet = (n) => n + (n === 1 ? ' five' : ' fives');

const TEXTY_NEJHORSIHO = {
  // the key editor's order nejhorsi
  'nejhorsi-klice': [(n, k, p) => 'Klíče 1 až ' + n + ' v pořadí, které rozdel s pravidlem ' + p + ' stojí u otázky k = ' + k
    + ' nejvíc porovnání, co umí najít (rozdel --pocet ' + n + ' --nejhorsi ' + k + ' --pivot ' + p + ').',
  (n, k, p) => 'The keys 1 to ' + n + ' in the order that costs rozdel under rule ' + p + ' the most comparisons it can find for question k = '
    + k + ' (rozdel --pocet ' + n + ' --nejhorsi ' + k + ' --pivot ' + p + ').'],
  'nejhorsi-selhal': [(chyby) => 'Nejhorší pořadí se nepodařilo vytvořit: ' + chyby, (chyby) => 'The worst order could not be made: ' + chyby],

  'krok-mediany': [(k) => 'Volba pivotu pro úsek ' + k.od + '..' + k.po + ': medián mediánů z ' + mnozne(k.petice, 'pětice', 'pětic', 'pětic')
    + '. Stála ' + k.porovnani_volby + ' porovnání.',
  (k) => 'Choosing the pivot for positions ' + k.od + '..' + k.po + ': the median of the medians of ' + pet(k.petice)
    + '. It took ' + k.porovnani_volby + (k.porovnani_volby === 1 ? ' comparison.' : ' comparisons.')],
  'proc-mediany': [(s) => 'Pravidlo mediany rozdělí klíče úseku ' + s.krok.od + '..' + s.krok.po + ' po pěticích, jak jdou za sebou ('
    + mnozne(s.krok.petice, 'pětice', 'pětice', 'pětic') + '), v každé najde medián a z těch mediánů medián: ten najde rozdel sám, týmž pravidlem.'
    + ' Stojí to porovnání navíc, zde ' + s.krok.porovnani_volby + ', ale takový pivot má na obou stranách hodně klíčů,'
    + ' takže kolo zkrátí úsek o mnoha klíčích aspoň asi o 3/10 a nejhorší případ nenastane.',
  (s) => 'The mediany rule splits the keys of positions ' + s.krok.od + '..' + s.krok.po + ' into fives, in order ('
    + pet(s.krok.petice) + '), finds the median of each, and the median of those medians, which rozdel finds itself, by the same rule.'
    + ' That costs comparisons of its own, ' + s.krok.porovnani_volby + ' here, but such a pivot has many keys on both sides,'
    + ' so that a round shortens a range of many keys by at least about 3/10, and there is no worst case.'],
  // (Added to a round's reason when its pivot was chosen so.)
  // (How many on each side is said where it is more than none.)
  'po-medianech': [(s) => ' Je to medián mediánů ' + mnozne(s.mediany.petice, 'pětice', 'pětic', 'pětic')
    + (naKazdeStrane(s.mediany.petice) ? ', takže v úseku je aspoň ' + naKazdeStrane(s.mediany.petice) + ' klíčů větších a aspoň tolik menších.' : '.'),
  (s) => ' It is the median of the medians of ' + pet(s.mediany.petice)
    + (naKazdeStrane(s.mediany.petice) ? ', so the range holds at least ' + naKazdeStrane(s.mediany.petice)
      + ' keys larger than it and at least as many smaller.' : '.')],
};

// The facts: a choice's range holds the answer (`obsahuje`), and a round
// whose pivot it chose has that many keys larger and smaller than it in
// the range (`kolem`).
const faktaVolby = (s, odpoved) => (odpoved === null ? [] : [{ od: s.krok.od, do: s.krok.po, obsahuje: odpoved }]);
const faktaPoMedianech = (s) => (s.mediany && naKazdeStrane(s.mediany.petice)
  ? [{ od: s.krok.od, do: s.krok.po, kolem: Number(s.krok.pivot), aspon: naKazdeStrane(s.mediany.petice) }] : []);

export { TEXTY_NEJHORSIHO, faktaVolby, faktaPoMedianech };
