// The table of modes: each mode of #rezim, by its option's value, as one
// entry with the same fields and hooks, so that the page asks what a mode
// does rather than which mode it is.
const NIC = () => {};
// An entry's fields: its panels (`dva`: both programs' side by side;
// `bezPanelu`: none, the growth view), whether it runs both programs (and
// so offers the pivot whatever the program chosen), whether a run holds
// each answer back (`drzi`), whether it always has the steps, whether the
// routine's code shows beside them, whether it offers to ask why before
// it says (`ptaSe`: #nejdriv-proc's default in it; null, not offered),
// the id of its own section of the page. Its hooks, what it is told: turned on or off (zapni), a new run,
// and whether it is the mode's own (novyBeh), output held back
// (zadrzeno), an answer of panel p (odpoved), the run interrupted
// (preruseno), a link's input typed (vstupOdkazu); and whether the bars
// of its panel are its own now, locked to the player (zamyka).
const REZIM = {
  dva: false, bezPanelu: false, obaProgramy: false, drzi: false, vzdyKroky: false, kod: false, ptaSe: null, sekce: null,
  zapni: NIC, novyBeh: NIC, zadrzeno: NIC, odpoved: NIC, preruseno: NIC, vstupOdkazu: NIC, zamyka: () => false,
};

// The table, over the modes' own objects; `nazvy`: the modes #rezim
// offers, each of which must have its entry.
function sestavRezimy({ hadani, cviceni, srovnani, rust, zkouska }, nazvy) {
  const rezimy = {
    prohlizeni: { ...REZIM, kod: true, ptaSe: false },
    hadani: {
      ...REZIM, drzi: true, sekce: 'hadani',
      novyBeh: () => hadani.novyBeh(), zadrzeno: () => hadani.zadrzeno(), odpoved: (p, o) => hadani.odpoved(o),
      preruseno: () => hadani.preruseno(), vstupOdkazu: () => hadani.cviceni(),
    },
    cviceni: {
      ...REZIM, drzi: true, vzdyKroky: true, kod: true, ptaSe: true,
      zapni: (ano) => cviceni.zapni(ano), novyBeh: () => cviceni.novyBeh(), zadrzeno: () => cviceni.zadrzeno(),
      preruseno: () => cviceni.preruseno(), zamyka: () => cviceni.zamceno(),
    },
    srovnani: {
      ...REZIM, dva: true, obaProgramy: true, vzdyKroky: true, kod: true, sekce: 'srovnani',
      novyBeh: (jeho) => srovnani.novyBeh(jeho), odpoved: (p, o) => srovnani.odpoved(p.nazev, o),
    },
    // (Any change of mode, to this one too, ends a measurement going on.)
    rust: { ...REZIM, bezPanelu: true, obaProgramy: true, sekce: 'rust', zapni: () => rust.zrus() },
    // (Each answer made in the exercise: after its entry, so that the
    // exercise, turned off there, is turned on here.)
    zkouska: {
      ...REZIM, drzi: true, vzdyKroky: true, kod: true, ptaSe: true, sekce: 'zkouska',
      zapni: (ano) => {
        if (ano) cviceni.zapni(true);
        zkouska.zapni(ano);
      },
      novyBeh: (jeho) => zkouska.novyBeh(jeho), zadrzeno: () => cviceni.zadrzeno(), odpoved: (p, o) => zkouska.odpoved(o),
      preruseno: () => {
        cviceni.preruseno();
        zkouska.preruseno();
      },
      zamyka: () => cviceni.zamceno(),
    },
  };
  for (const n of nazvy) if (!rezimy[n]) throw new Error('the mode ' + n + ' has no entry in the table of modes');
  for (const n of Object.keys(rezimy)) if (!nazvy.includes(n)) throw new Error('the mode ' + n + ' is not offered');
  return rezimy;
}

export { sestavRezimy };
