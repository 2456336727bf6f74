// The texts of a pivot chosen as the median of medians (--pivot mediany):
// its step, why it is taken, and what its round's pivot then is, with the
// facts each claims (texty.js takes them in with its own). No DOM.

// How many keys of a round's range its median of medians has at least on
// each side, from the line's count of fives g: at least half the fives
// have a median no smaller, each with three keys no smaller, but for the
// pivot's own five and a short last one; none claimed below 0.
const naKazdeStrane = (petic) => Math.max(0, 3 * (Math.ceil(petic / 2) - 2));

const TEXTY_MEDIANU = {
  'krok-mediany': [(k) => 'Volba pivotu pro úsek ' + k.od + '..' + k.po + ': medián mediánů z ' + k.petice
    + ' pětic. Stála ' + k.porovnani_volby + ' porovnání.',
  (k) => 'Choosing the pivot for positions ' + k.od + '..' + k.po + ': the median of the medians of ' + k.petice
    + ' fives. It took ' + k.porovnani_volby + ' comparisons.'],
  'proc-mediany': [(s) => 'Pravidlo mediany rozdělí klíče úseku ' + s.krok.od + '..' + s.krok.po + ' po pěticích, jak jdou za sebou ('
    + s.krok.petice + ' pětic), v každé najde medián a z těch mediánů medián: ten najde rozdel sám, týmž pravidlem.'
    + ' Stojí to porovnání navíc, zde ' + s.krok.porovnani_volby + ', ale takový pivot má na obou stranách hodně klíčů,'
    + ' takže kolo úsek vždy zkrátí a nejhorší případ nenastane.',
  (s) => 'The mediany rule splits the keys of positions ' + s.krok.od + '..' + s.krok.po + ' into fives, in order ('
    + s.krok.petice + ' of them), finds the median of each, and the median of those medians, which rozdel finds itself, by the same rule.'
    + ' That costs comparisons of its own, ' + s.krok.porovnani_volby + ' here, but such a pivot has many keys on both sides,'
    + ' so that every round shortens its range and there is no worst case.'],
  // (Added to a round's reason when its pivot was chosen so.)
  'po-medianech': [(s) => ' Je to medián mediánů ' + s.mediany.petice + ' pětic, takže v úseku je aspoň '
    + naKazdeStrane(s.mediany.petice) + ' klíčů větších a aspoň tolik menších.',
  (s) => ' It is the median of the medians of ' + s.mediany.petice + ' fives, so the range holds at least '
    + naKazdeStrane(s.mediany.petice) + ' keys larger than it and at least as many smaller.'],
};

// The facts: a choice's range holds the answer (`obsahuje`), and a round
// whose pivot it chose has that many keys larger and smaller than it in
// the range (`kolem`).
const faktaVolby = (s, odpoved) => (odpoved === null ? [] : [{ od: s.krok.od, do: s.krok.po, obsahuje: odpoved }]);
const faktaPoMedianech = (s) => (s.mediany
  ? [{ od: s.krok.od, do: s.krok.po, kolem: s.krok.pivot, aspon: naKazdeStrane(s.mediany.petice) }] : []);

export { TEXTY_MEDIANU, faktaVolby, faktaPoMedianech };
