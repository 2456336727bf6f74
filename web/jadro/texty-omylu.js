// What each misconceived variant of the routines (--omyl, omyly.js) holds,
// in Czech and English, as a clause after "someone who thinks that": the
// sentences of #diagnoza (texty.js, 'diagnoza'), by the variants' names.
const OMYLY = {
  'rovne-projde': ['se hledání nezastaví na klíči rovném pivotu (>= místo >)', 'the scans do not stop at the pivot\'s own key (>= for >)'],
  'bez-posunu': ['se i a j po výměně neposunou dál', 'i and j do not move on after an exchange'],
  'zla-strana': ['se dál hledá na té straně od i nebo j, kde hledaná pozice není', 'the search goes on on the side of i or j the target is not on'],
  'nejmensi': ['se hledá k-tý nejmenší klíč, ne k-tý největší', 'the k-th smallest key is sought, not the k-th largest'],
  'pozice-k': ['k-tý největší klíč patří na pozici k, ne k − 1 (pozice se počítají od nuly)', 'the k-th largest key belongs at position k, not k − 1 (positions count from zero)'],
  'pivot-znovu': ['se pivot po výměně čte znovu ze své pozice, i když se z ní přesunul', 'the pivot is read again from its position after an exchange, though it has moved'],
  'vetsi-rovno': ['se počítají klíče větší nebo rovné, tedy i kandidát sám', 'the keys larger or equal are counted, so the candidate itself too'],
  'bez-okna': ['se okno nezužuje a každý klíč se počítá dál', 'the window never narrows, and every key is still counted'],
  'prohozene': ['málo větších klíčů znamená, že hledaný je větší, a mnoho, že je menší', 'few larger keys mean the answer is larger, and many that it is smaller'],
  'mimo-pocita': ['se musí spočítat i klíč mimo okno', 'a key outside the window must be counted too'],
};

export { OMYLY };
