// Every sentence the page's scripts write, by id, in Czech and English,
// with the plural rules; and the page's language. The static texts of
// index.html carry their English in data-en and are switched by the script
// at its end (window.prvkyJazyk); what the scripts write is kept with how
// to write it (napis), so that a switch writes it again.
import { fakta } from '../vygenerovano/fakta.js';
import { cteni } from './cteni.js';
import { OMYLY } from './texty-omylu.js';
import { TEXTY_NEJHORSIHO, faktaVolby, faktaPoMedianech } from './texty-nejhorsi.js';
import { textyRustu } from './texty-rustu.js';

// Czech nouns after a number; English ones, and English ordinals.
const mnozne = (n, jedna, dve, pet) => n + ' ' + (n === 1 ? jedna : n >= 2 && n <= 4 ? dve : pet);
const anglicky = (n, jedna, vice) => n + ' ' + (n === 1 ? jedna : vice);
const radova = (k) => {
  const d = Math.abs(k) % 100;
  return k + (d >= 11 && d <= 13 ? 'th' : { 1: 'st', 2: 'nd', 3: 'rd' }[d % 10] || 'th');
};
const porovnani = [(n) => mnozne(n, 'porovnání', 'porovnání', 'porovnání'), (n) => anglicky(n, 'comparison', 'comparisons')];
const vymen = [(n) => mnozne(n, 'výměna', 'výměny', 'výměn'), (n) => anglicky(n, 'exchange', 'exchanges')];
// A window of the rank scan, whose bounds start outside the keys' range:
// such a bound is said as none yet (Czech, English).
const { nejmensi, nejvetsi, stavy, seminko } = fakta;
const okno = (o, en) => '(' + (o[0] < nejmensi ? (en ? 'no lower bound yet' : 'zatím bez dolní meze') : o[0]) + ', '
  + (o[1] > nejvetsi ? (en ? 'no upper bound yet' : 'zatím bez horní meze') : o[1]) + ')';

// What a range's round says of the keys outside it: `cele` when there are
// none, else `spoj` of the sentence on each side that has keys ('' for
// none; the second one capitalised when it stands alone).
const usekJe = (s, cele, pred, za, spoj) => {
  const vlevo = s.krok.od > 0, vpravo = s.krok.po < s.poradi.length - 1;
  if (!vlevo && !vpravo) return cele;
  return spoj(vlevo ? pred : '', vpravo ? (vlevo ? za : za[0].toUpperCase() + za.slice(1)) : '');
};

// id: [Czech, English], each a text or a function of the values it takes.
const TEXTY = { ...TEXTY_NEJHORSIHO,
  // the panel
  'vstup-terminalu': ['Vstup terminálu: odpovědi programu', 'Terminal input: replies to the program'],
  'oznameni': [(k, o) => 'Hledám ' + k + '. největší prvek: ' + (o === null ? 'takový prvek neexistuje' : o),
    (k, o) => 'Looking for the ' + radova(k) + ' largest key: ' + (o === null ? 'no such key' : o)],
  // (`skryta`: the answer left out, for a class that has yet to see it.)
  'volba-otazky': [(c, k, o, skryta) => c + '. k = ' + k + (skryta ? '' : ': ' + (o === null ? 'neexistuje' : o)),
    (c, k, o, skryta) => c + '. k = ' + k + (skryta ? '' : ': ' + (o === null ? 'none' : o))],
  'cislo-kroku': [(i, n) => 'Krok ' + i + ' z ' + n, (i, n) => 'Step ' + i + ' of ' + n],
  'pocty': [(p, v) => porovnani[0](p) + (v === null ? '' : ', ' + vymen[0](v)),
    (p, v) => porovnani[1](p) + (v === null ? '' : ', ' + vymen[1](v))],
  'pocitadla': [(tato, celkem) => 'Tato odpověď: ' + tato + '. Celkem v tomto běhu: ' + celkem + '.',
    (tato, celkem) => 'This answer: ' + tato + '. In this run so far: ' + celkem + '.'],
  'prehrat': ['Přehrát', 'Play'],
  'pozastavit': ['Pozastavit', 'Pause'],
  'pole': ['Pole klíčů', 'The array of keys'],
  'pole-klice': [(klice) => 'Pole klíčů: ' + klice.join(', '), (klice) => 'The array of keys: ' + klice.join(', ')],
  'pole-odpoved': [(o) => '; odpověď ' + o, (o) => '; the answer ' + o],
  'pole-ruzne': [(r) => '; jinak, než zněl tvůj tip, na pozicích ' + r.join(', '),
    (r) => '; not as you predicted at positions ' + r.join(', ')],
  'chyba-stranky': ['Chyba stránky', 'Page error'],

  // the steps (a state of cteni.stavy, the answer it belongs to)
  'radek-pred': ['(pole před otázkou)', '(the array before the question)'],
  'radek-konec': ['(odpověď)', '(the answer)'],
  'krok-pred': [(o) => 'Pole před otázkou: hledá se ' + o.k + '. největší klíč.',
    (o) => 'The array before the question: looking for the ' + radova(o.k) + ' largest key.'],
  'krok-neexistuje': [(o) => 'Takový prvek neexistuje: k = ' + o.k + ' není mezi 1 a ' + o.pred.length + '.',
    (o) => 'No such key: k = ' + o.k + ' is not between 1 and ' + o.pred.length + '.'],
  'krok-hotovo': [(o) => 'Hotovo: ' + o.k + '. největší klíč je ' + o.odpoved + '.',
    (o) => 'Done: the ' + radova(o.k) + ' largest key is ' + o.odpoved + '.'],
  'krok-souhrn': [(o) => 'Porovnání klíčů: ' + o.porovnani + (o.vymeny === null ? '' : ', ' + vymen[0](o.vymeny)) + '.',
    (o) => 'Key comparisons: ' + o.porovnani + (o.vymeny === null ? '' : ', ' + vymen[1](o.vymeny)) + '.'],
  'krok-usek': [(k) => 'Nové kolo rozdělování: odpověď je v úseku ' + k.od + '..' + k.po + '. Pivot je klíč ' + k.pivot
    + ' z pozice ' + k.pozice + ': větší klíče půjdou před něj, menší za něj.',
  (k) => 'A new round of partitioning: the answer is in positions ' + k.od + '..' + k.po + '. The pivot is key ' + k.pivot
    + ' from position ' + k.pozice + ': larger keys go before it, smaller ones after it.'],
  'krok-vymena-sebe': [(k) => 'Výměna pozice ' + k.i + ' se sebou samou: klíč ' + k.poradi[k.i] + ' zůstává na místě.',
    (k) => 'Position ' + k.i + ' exchanged with itself: key ' + k.poradi[k.i] + ' stays where it is.'],
  'krok-vymena': [(k) => 'Výměna pozic ' + k.i + ' a ' + k.j + ': klíč ' + k.poradi[k.i] + ' je teď na pozici ' + k.i
    + ' a klíč ' + k.poradi[k.j] + ' na pozici ' + k.j + '.',
  (k) => 'Positions ' + k.i + ' and ' + k.j + ' exchanged: key ' + k.poradi[k.i] + ' is now at position ' + k.i
    + ' and key ' + k.poradi[k.j] + ' at position ' + k.j + '.'],
  'krok-konec-kola': [(k) => 'Konec kola: levé hledání stojí na pozici ' + k.i + ', pravé na ' + k.j + '. '
    + { dal_vpravo: 'Dál se hledá vpravo.', dal_vlevo: 'Dál se hledá vlevo.', nalezeno: 'Nalezeno.', znovu: 'Týž úsek znovu.' }[k.vysledek],
  (k) => 'End of the round: the left scan stands at position ' + k.i + ', the right one at ' + k.j + '. '
    + { dal_vpravo: 'The search goes on to the right.', dal_vlevo: 'The search goes on to the left.', nalezeno: 'Found.',
      znovu: 'The same range again.' }[k.vysledek]],
  'krok-mimo-okno': [(k, o) => 'Pozice ' + k.pozice + ': klíč ' + k.klic + ' leží mimo okno ' + okno(o) + ', takže se nepočítá.',
    (k, o) => 'Position ' + k.pozice + ': key ' + k.klic + ' lies outside the window ' + okno(o, true) + ', so it is not counted.'],
  'krok-kandidat': [(k) => 'Pozice ' + k.pozice + ': klíč ' + k.klic + ', větších klíčů ' + (k.aspon ? 'je aspoň ' : 'je ') + k.vetsich,
    (k) => 'Position ' + k.pozice + ': key ' + k.klic + ', larger keys: ' + (k.aspon ? 'at least ' : '') + k.vetsich],
  'verdikt-je_to_on': [': to je on.', ': this is the one.'],
  'verdikt-mensi': [(o) => ', takže hledaný klíč je menší. Okno je teď' + (o ? ' ' + okno(o) + '.' : '.'),
    (o) => ', so the key sought is smaller. The window is now' + (o ? ' ' + okno(o, true) + '.' : '.')],
  'verdikt-vetsi': [(o) => ', takže hledaný klíč je větší. Okno je teď' + (o ? ' ' + okno(o) + '.' : '.'),
    (o) => ', so the key sought is larger. The window is now' + (o ? ' ' + okno(o, true) + '.' : '.')],

  // why a step happens (#proc): a state of cteni.stavy and its answer;
  // only what the step's line printed, and the rule of its kind
  'kod-radek': [(n, r) => 'Řádek ' + n + ': ' + r, (n, r) => 'Line ' + n + ': ' + r],
  'proc-pred': [(s, o) => 'Rutina dostane pole a k = ' + o.k + (o.odpoved === null ? '.'
    : ': hledá klíč, který by v poli seřazeném od největšího stál na pozici ' + (o.k - 1) + '.'),
  (s, o) => 'The routine is given the array and k = ' + o.k + (o.odpoved === null ? '.'
    : ': it looks for the key that would stand at position ' + (o.k - 1) + ' if the array were sorted largest first.')],
  // (A side of the array with no key left of the range says nothing: a
  // first round's range is the whole array.)
  'proc-usek': [(s) => usekJe(s, 'Úsek je celé pole, takže odpověď je v něm.',
    'Klíče před pozicí ' + s.krok.od + ' jsou větší než odpověď', 'klíče za pozicí ' + s.krok.po + ' menší než odpověď',
    (a, b) => a + (a && b ? ' a ' : '') + b + ', takže odpověď je v úseku ' + s.krok.od + '..' + s.krok.po + '.')
    + ' Pivot ' + s.krok.pivot + ' (z pozice ' + s.krok.pozice
    + ', podle pravidla pivotu) úsek rozdělí: levé hledání i jde zleva, pravé j zprava.' + (s.mediany ? TEXTY_NEJHORSIHO['po-medianech'][0](s) : ''),
  (s) => usekJe(s, 'The range is the whole array, so the answer is in it.',
    'The keys before position ' + s.krok.od + ' are larger than the answer', 'those after position ' + s.krok.po + ' smaller',
    (a, b) => a + (a && b ? ', and ' : '') + b + ', so the answer is in positions ' + s.krok.od + '..' + s.krok.po + '.')
    + ' Pivot ' + s.krok.pivot + ' (from position ' + s.krok.pozice
    + ', by the pivot rule) splits the range: the left scan i goes from the left, the right scan j from the right.'
    + (s.mediany ? TEXTY_NEJHORSIHO['po-medianech'][1](s) : '')],
  'proc-vymena': [(s) => 'Levé hledání se zastavilo na pozici ' + s.krok.i + ' u klíče ' + s.krok.poradi[s.krok.j]
    + ', který není větší než pivot; pravé na pozici ' + s.krok.j + ' u klíče ' + s.krok.poradi[s.krok.i]
    + ', který není menší. Oba jsou na špatné straně, proto se vymění a hledání jdou dál.',
  (s) => 'The left scan stopped at position ' + s.krok.i + ' on key ' + s.krok.poradi[s.krok.j]
    + ', which is not larger than the pivot; the right one at position ' + s.krok.j + ' on key ' + s.krok.poradi[s.krok.i]
    + ', which is not smaller. Both are on the wrong side, so they change places and the scans go on.'],
  'proc-vymena-sebe': [(s) => 'Obě hledání se zastavila na téže pozici ' + s.krok.i + ', u klíče ' + s.krok.poradi[s.krok.i]
    + ', který není ani větší, ani menší než pivot: je to pivot sám. Výměna se sebou nic nemění, jen posune obě hledání za něj.',
  (s) => 'Both scans stopped at the same position ' + s.krok.i + ', on key ' + s.krok.poradi[s.krok.i]
    + ', which is neither larger nor smaller than the pivot: the pivot itself. Exchanging it with itself changes nothing; it moves both scans past it.'],
  'proc-konec_kola': [(s, o) => {
    const { i, j, vysledek } = s.krok;
    const hledana = 'hledanou pozici ' + (o.k - 1);
    return 'Hledání skončila na i = ' + i + ' a j = ' + j + '. ' + {
      dal_vpravo: 'j je před pozicí ' + (o.k - 1) + ', takže před i jsou jen klíče větší než odpověď: další kolo začne na i.',
      dal_vlevo: 'i je za pozicí ' + (o.k - 1) + ', takže za j jsou jen klíče menší než odpověď: další kolo skončí na j.',
      nalezeno: 'i prošlo za ' + hledana + ' a j před ni: mezi nimi zbyl jen pivot, a ten je odpovědí.',
      znovu: 'Sešla se na hledané pozici ' + (o.k - 1) + ', aniž se minula: nic se nevyloučilo a týž úsek dostane další kolo.',
    }[vysledek];
  }, (s, o) => {
    const { i, j, vysledek } = s.krok;
    const hledana = 'the target position ' + (o.k - 1);
    return 'The scans ended at i = ' + i + ' and j = ' + j + '. ' + {
      dal_vpravo: 'j is before position ' + (o.k - 1) + ', so before i there are only keys larger than the answer: the next round starts at i.',
      dal_vlevo: 'i is past position ' + (o.k - 1) + ', so after j there are only keys smaller than the answer: the next round ends at j.',
      nalezeno: 'i went past ' + hledana + ' and j before it: only the pivot is left between them, and it is the answer.',
      znovu: 'They met at ' + hledana + ' without passing each other: nothing was ruled out, and the same range gets another round.',
    }[vysledek];
  }],
  'proc-mimo_okno': [(s) => 'Už víme, že hledaný klíč leží uvnitř okna ' + okno(s.okno) + ', a ne na jeho mezích. Klíč ' + s.krok.klic
    + ' v něm není, takže odpovědí být nemůže a větší klíče se pro něj nepočítají.',
  (s) => 'We already know that the key sought lies inside the window ' + okno(s.okno, true) + ', not on its bounds. Key ' + s.krok.klic
    + ' is not in it, so it cannot be the answer, and no larger keys are counted for it.'],
  'proc-kandidat:je_to_on': [(s, o) => 'Klíčů větších než ' + s.krok.klic + ' je přesně ' + s.krok.vetsich + ', tedy k − 1 = ' + (o.k - 1)
    + ': ' + s.krok.klic + ' je ' + o.k + '. největší a rutina vrátí jeho pozici.',
  (s, o) => 'Exactly ' + s.krok.vetsich + ' keys are larger than ' + s.krok.klic + ', which is k − 1 = ' + (o.k - 1) + ': '
    + s.krok.klic + ' is the ' + radova(o.k) + ' largest, and the routine returns its position.'],
  'proc-kandidat:mensi': [(s, o) => 'Klíčů větších než ' + s.krok.klic + ' je jen ' + s.krok.vetsich + ', méně než k − 1 = ' + (o.k - 1)
    + ': ' + s.krok.klic + ' je na odpověď moc velký. Hledaný klíč je menší, takže horní mez okna klesne na ' + s.krok.klic + '.',
  (s, o) => 'Only ' + s.krok.vetsich + ' keys are larger than ' + s.krok.klic + ', fewer than k − 1 = ' + (o.k - 1) + ': '
    + s.krok.klic + ' is too large to be the answer. The key sought is smaller, so the window\'s upper end falls to ' + s.krok.klic + '.'],
  'proc-kandidat:vetsi': [(s, o) => 'Klíčů větších než ' + s.krok.klic + ' je aspoň ' + s.krok.vetsich + ', víc než k − 1 = ' + (o.k - 1)
    + ' (tam počítání skončilo): ' + s.krok.klic + ' je na odpověď moc malý. Hledaný klíč je větší, takže dolní mez okna stoupne na '
    + s.krok.klic + '.',
  (s, o) => 'At least ' + s.krok.vetsich + ' keys are larger than ' + s.krok.klic + ', more than k − 1 = ' + (o.k - 1)
    + ' (counting stopped there): ' + s.krok.klic + ' is too small to be the answer. The key sought is larger, so the window\'s lower end rises to '
    + s.krok.klic + '.'],
  'proc-navrat': [(s, o) => 'Hotovo: rutina vrátí ' + s.poradi.indexOf(o.odpoved) + ', pozici odpovědi ' + o.odpoved + '.',
    (s, o) => 'Done: the routine returns ' + s.poradi.indexOf(o.odpoved) + ', the position of the answer ' + o.odpoved + '.'],
  'proc-bez_odpovedi': [(s, o) => 'Žádný klíč není ' + o.k + '. největší mezi ' + o.pred.length + ' klíči, takže rutina vrátí −1.',
    (s, o) => 'No key is the ' + radova(o.k) + ' largest of ' + o.pred.length + ' keys, so the routine returns −1.'],

  // a refused key file: what the program's message means (a record of
  // cteni.radek)
  'odmitnuti-opakovany': [(r) => 'Program ohlásil klíč ' + r.hodnota + ' podruhé („' + r.text + '“). Buď je ' + r.hodnota
    + ' v souboru dvakrát, nebo za ním stojí něco, co program nepřečte jako číslo (třeba čárka nebo samotné znaménko). '
    + 'Klíče musí být různá celá čísla oddělená mezerami.',
  (r) => 'The program reported key ' + r.hodnota + ' a second time ("' + r.text + '", "a key already present"). Either ' + r.hodnota
    + ' is in the file twice, or something follows it that the program does not read as a number (a comma, say, or a sign alone). '
    + 'The keys must be distinct whole numbers separated by spaces.'],
  'odmitnuti-mene': [(r) => 'V souboru je méně klíčů, než kolik jich program čte („' + r.text + '“): doplň je, nebo změň počet klíčů.',
    (r) => 'The file holds fewer keys than the program reads ("' + r.text + '"): add some, or change the number of keys.'],
  'odmitnuti-vice': [(r) => 'V souboru je víc klíčů, než kolik jich program čte („' + r.text + '“): uber je, nebo změň počet klíčů.',
    (r) => 'The file holds more keys than the program reads ("' + r.text + '"): take some out, or change the number of keys.'],
  'odmitnuti-neotevren': [(r) => 'Program soubor ' + r.hodnota + ' neotevřel („' + r.text + '“).',
    (r) => 'The program could not open the file ' + r.hodnota + ' ("' + r.text + '").'],

  // the page
  'bezi': [(n) => 'Běží ' + n, (n) => 'Running ' + n],
  'bezi-oba': ['Běží rozdel a poradi', 'Running rozdel and poradi'],
  'preruseno': ['Přerušeno (Ctrl-C)', 'Interrupted (Ctrl-C)'],
  'preruseno-zmenou': [(z) => 'Přerušeno (změna ' + z[0] + '; Spustit použije novou)',
    (z) => 'Interrupted (' + z[1] + ' changed; Run uses the new one)'],
  // (A run's end in plain words, by its exit status; the number itself
  // goes in the status line's title.)
  'konec': [(s) => ({
    [stavy.konec_otazek]: 'Program skončil: otázky došly',
    [stavy.odmitnuty_soubor]: 'Program odmítl soubor klíčů (zpráva je v terminálu)',
    [stavy.chyba_konzole]: 'Program skončil chybou konzole',
    [stavy.bez_pameti]: 'Programu došla paměť',
    [stavy.chybne_pouziti]: 'Program nepřijal příkazový řádek',
  }[s] || 'Konec, návratový kód ' + s), (s) => ({
    [stavy.konec_otazek]: 'The program ended: no more questions',
    [stavy.odmitnuty_soubor]: 'The program refused the key file (its message is in the terminal)',
    [stavy.chyba_konzole]: 'The program ended with a console error',
    [stavy.bez_pameti]: 'The program ran out of memory',
    [stavy.chybne_pouziti]: 'The program did not take its command line',
  }[s] || 'Ended, exit status ' + s)],
  'kod-stavu': [(s) => 'Návratový kód ' + s, (s) => 'Exit status ' + s],
  'konec-oba': [(a, c) => 'Konec, návratové kódy ' + a + ' a ' + c, (a, c) => 'Ended, exit statuses ' + a + ' and ' + c],
  'odkaz-ve-schrance': ['Odkaz je ve schránce', 'The link is on the clipboard'],
  'podezrely-znak': [(druhy) => 'Pozor: text obsahuje ' + druhy.map(([cs, , co]) => cs + co).join(', ')
    + '. Program ho nepřečte jako číslo ani mezeru.',
  (druhy) => 'Careful: the text contains ' + druhy.map(([, en, co]) => en + co).join(', ')
    + ', which the program reads as neither a number nor a space.'],
  'maly-rozsah': [(od, po, n) => 'Rozsah od ' + od + ' do ' + po + ' nemá '
    + (n === 10 ? 'deset různých čísel' : mnozne(n, 'číslo', 'různá čísla', 'různých čísel')) + ': rozšiř ho v polích od a do.',
  (od, po, n) => 'The range from ' + od + ' to ' + po + ' does not hold '
    + (n === 10 ? 'ten distinct numbers' : anglicky(n, 'number', 'distinct numbers')) + ': widen it in the from and to fields.'],

  'spatny-krok': [(n) => 'Krok „' + n + '“ není celé číslo; ukázaný krok zůstává.', (n) => 'The step "' + n + '" is not a whole number; the step shown stays.'],
  'bez-kroku': [(n) => '(nad ' + n + ' klíčů bez kroků: jen počty, --pocty)', (n) => '(above ' + n + ' keys no steps: counts only, --pocty)'],
  'spatny-pocet': [(v, od, po) => 'Počet klíčů „' + v + '“ není celé číslo od ' + od + ' do ' + po + '; platí dál ten předchozí.',
    (v, od, po) => 'The number of keys "' + v + '" is not a whole number from ' + od + ' to ' + po + '; the previous one stays.'],
  'spatne-seminko': [(v) => 'Semínko „' + v + '“ není celé číslo od ' + seminko.od + ' do ' + seminko.do + '.',
    (v) => 'The seed "' + v + '" is not a whole number from ' + seminko.od + ' to ' + seminko.do + '.'],

  // how the cost grows (texty-rustu.js)
  ...textyRustu({ mnozne, anglicky, cislo }),

  // predict first
  'skore': [(s, c) => s + ' z ' + c, (s, c) => s + ' of ' + c],
  'vyzva-volna': ['Pošli v terminálu otázku, číslo k. Odpověď se ukáže, až ji tipneš.',
    'Send a question, a number k, in the terminal. Its answer shows once you have predicted it.'],
  'vyzva-otazka': [(k) => 'Otázka k = ' + k + ': který klíč je ' + k + '. největší?',
    (k) => 'Question k = ' + k + ': which key is the ' + radova(k) + ' largest?'],
  'vyzva-vypis': ['A jak bude pole vypsané po rozdělení? (Můžeš přeskočit.)',
    'And how will the array be listed after the partition? (You may skip this.)'],
  'tip-chybny': ['Tip je klíč, celé číslo, nebo „neexistuje“.', 'A prediction is a key, a whole number, or "no such key".'],
  'tip-zadny': [(k, n) => 'takový klíč neexistuje: k = ' + k + ' není mezi 1 a ' + n,
    (k, n) => 'there is no such key: k = ' + k + ' is not between 1 and ' + n],
  'tip-klic': [(k, o) => k + '. největší klíč je ' + o, (k, o) => 'the ' + radova(k) + ' largest key is ' + o],
  'spravne': ['Správně: ', 'Right: '],
  'spatne': ['Špatně: ', 'Wrong: '],
  'tip-existuje': [' Takový klíč existuje.', ' There is such a key.'],
  'tip-vetsi': [(x) => ' Tvůj klíč ' + x + ' je větší.', (x) => ' Your key ' + x + ' is larger.'],
  'tip-mensi': [(x) => ' Tvůj klíč ' + x + ' je menší.', (x) => ' Your key ' + x + ' is smaller.'],
  'vypis-chybny': [(n) => 'Výpis je ' + n + ' klíčů oddělených čárkami, např. 10,9,8,…',
    (n) => 'A listing is ' + n + ' keys separated by commas, say 10,9,8,…'],
  'vypis-spravne': [(v) => 'Výpis správně: ' + v.join(','), (v) => 'The listing is right: ' + v.join(',')],
  'vypis-spatne': [(dobre, v) => 'Výpis: ' + dobre + ' z ' + v.length + ' pozic správně, jiné jsou v poli označené ≠. Program vypsal '
    + v.join(','),
  (dobre, v) => 'The listing: ' + dobre + ' of ' + v.length + ' positions right, the others marked ≠ in the bars. '
    + 'The program listed ' + v.join(',')],
  'konec-cviceni': [(s, c) => 'Konec cvičení: ' + s + ' z ' + c + ' správně.', (s, c) => 'End of the exercise: ' + s + ' of ' + c + ' right.'],
  // (Either mode, once its run was interrupted: what was held goes with it.)
  'vyzva-prerusena': ['Běh je přerušený, další odpověď už nepřijde. Nový začneš tlačítkem Spustit.',
    'The run was interrupted, so no further answer comes. Run starts a new one.'],

  // the exercise: a state of cteni.stavy still to be made, and its answer
  'vyzva-cviceni': ['Zeptej se v terminálu na k: každý krok odpovědi pak uděláš ty.',
    'Ask for a k in the terminal: you then make each step of the answer yourself.'],
  'vyzva-vymena': [(s) => 'Úsek ' + s.usek[0] + '..' + s.usek[1] + ', pivot ' + s.pivot
    + '. Vyber dva sloupce, které se teď vymění (tentýž dvakrát pro výměnu se sebou).',
  (s) => 'Range ' + s.usek[0] + '..' + s.usek[1] + ', pivot ' + s.pivot
    + '. Pick the two bars exchanged next (the same one twice for an exchange with itself).'],
  'vyzva-konec_kola': [(s, o) => 'Kolo v úseku ' + s.usek[0] + '..' + s.usek[1] + ' skončilo: i stojí na ' + s.skeny[0] + ', j na '
    + s.skeny[1] + '; hledá se ' + o.k + '. největší, na pozici k − 1 = ' + (o.k - 1) + '. Jak hledání pokračuje?',
  (s, o) => 'The round in range ' + s.usek[0] + '..' + s.usek[1] + ' has ended: i stands at ' + s.skeny[0] + ', j at '
    + s.skeny[1] + '; the ' + radova(o.k) + ' largest is sought, at position k − 1 = ' + (o.k - 1) + '. How does the search go on?'],
  'vyzva-kandidat': [(s, o) => 'Pozice ' + s.krok.pozice + ': klíč ' + s.krok.klic + '. Hledá se ' + o.k + '. největší. Jaký je verdikt?',
    (s, o) => 'Position ' + s.krok.pozice + ': key ' + s.krok.klic + '. The ' + radova(o.k) + ' largest is sought. What is the verdict?'],
  'vyzva-mimo_okno': [(s, o) => 'Pozice ' + s.krok.pozice + ': klíč ' + s.krok.klic + '. Hledá se ' + o.k + '. největší. Jaký je verdikt?',
    (s, o) => 'Position ' + s.krok.pozice + ': key ' + s.krok.klic + '. The ' + radova(o.k) + ' largest is sought. What is the verdict?'],
  'sloupec': [(i, k) => 'Pozice ' + i + ': klíč ' + k, (i, k) => 'Position ' + i + ': key ' + k],
  'sloupec-cil': [', hledaná pozice k − 1', ', the target position k − 1'],
  'napoveda-vymena': ['Levé hledání i jde zleva a zastaví se na prvním klíči, který není větší než pivot; pravé j jde zprava '
    + 'a zastaví se na prvním, který není menší. Ty dva se vymění (stojí-li obě na pivotu, vymění se sám se sebou) a obě hledání postoupí.',
  'The left scan i goes from the left and stops at the first key not larger than the pivot; the right scan j goes from the right '
    + 'and stops at the first key not smaller. Those two change places (when both stand on the pivot, it is exchanged with itself) and both scans move on.'],
  'napoveda-konec_kola': ['Je-li j před hledanou pozicí k − 1, hledá se dál vpravo (od i); je-li i za ní, dál vlevo (do j); '
    + 'platí-li obojí, je nalezeno; neplatí-li nic, týž úsek znovu.',
  'When j is before the target position k − 1, the search goes on to the right (from i); when i is past it, to the left (up to j); '
    + 'when both hold, it is found; when neither does, the same range again.'],
  'napoveda-kandidat': ['Klíč mimo okno se nepočítá. Jinak se spočítají větší klíče: je jich přesně k − 1, je to on; méně, '
    + 'hledaný je menší; víc (počítání skončí, jakmile jich je k), hledaný je větší.',
  'A key outside the window is not counted. Otherwise the larger keys are counted: exactly k − 1 of them, it is the answer; fewer, '
    + 'the answer is smaller; more (counting stops once there are k), the answer is larger.'],
  // (Which sides of the bars' row, scrolled on a phone, hold more bars.)
  'posun-pole': [(vlevo, vpravo) => (vlevo ? '◀ ' : '') + 'další sloupce ' + (vlevo && vpravo ? 'vlevo i vpravo' : vlevo ? 'vlevo' : 'vpravo')
    + (vpravo ? ' ▶' : '') + ': posuň je prstem',
  (vlevo, vpravo) => (vlevo ? '◀ ' : '') + 'more bars ' + (vlevo && vpravo ? 'on both sides' : vlevo ? 'to the left' : 'to the right')
    + (vpravo ? ' ▶' : '') + ': swipe them'],
  'cviceni-spravne': [(v) => 'Správně. ' + v, (v) => 'Right. ' + v],
  'cviceni-ne': [(n) => 'Ne: ' + n, (n) => 'No: ' + n],
  'cviceni-chyba': [(c, n) => (c === 1 ? 'Ne: ' : 'Ne, ani to (' + c + '. chyba u tohoto kroku): ') + n,
    (c, n) => (c === 1 ? 'No: ' : 'No, not that either (error ' + c + ' at this step): ') + n],
  'cviceni-ukazano': [(v) => 'Ukázáno: ' + v, (v) => 'Shown: ' + v],
  'cviceni-hotovo': [(k, o) => 'Hotovo: ' + (o === null ? 'takový prvek neexistuje' : k + '. největší klíč je ' + o)
    + '. Zeptej se v terminálu na další k.',
  (k, o) => 'Done: ' + (o === null ? 'there is no such key' : 'the ' + radova(k) + ' largest key is ' + o) + '. Ask for another k in the terminal.'],
  'skore-cviceni': [(s, c) => s + ' z ' + c + ' ' + (c === 1 ? 'kroku' : 'kroků') + ' bez pomoci',
    (s, c) => s + ' of ' + anglicky(c, 'move', 'moves') + ' without help'],
  // (The misconceptions a wrong move shows: omyly.js, by the variants' names.)
  'diagnoza': [(j) => 'Takhle by táhl někdo, kdo si myslí, že ' + j.map((n) => OMYLY[n][0]).join(', nebo že ') + '.',
    (j) => 'That is the move of someone who thinks that ' + j.map((n) => OMYLY[n][1]).join(', or that ') + '.'],

  // both methods side by side
  'otazka': ['otázka', 'question'],
  'osa-otazka': [(n) => 'otázka (nanejvýš posledních ' + n + ')', (n) => 'question (the last ' + n + ' at most)'],
  'osa-porovnani': ['porovnání klíčů', 'key comparisons'],
  'bod-grafu': [(n, c, k, p) => n + ', otázka ' + c + ' (k = ' + k + '): ' + porovnani[0](p),
    (n, c, k, p) => n + ', question ' + c + ' (k = ' + k + '): ' + porovnani[1](p)],
  'popis-grafu': [(nejvic, a, c) => 'Porovnání klíčů na otázku (nejvýš posledních ' + nejvic + ' otázek): rozdel ' + a + '; poradi ' + c + '.',
    (nejvic, a, c) => 'Key comparisons per question (the last ' + nejvic + ' questions at most): rozdel ' + a + '; poradi ' + c + '.'],
  'neexistuje': ['neexistuje', 'none'],
  'odpovedi-lisi': [(c, k, a, p) => 'Pozor: u otázky ' + c + ' (k = ' + k + ') se odpovědi liší: rozdel ' + a + ', poradi ' + p
    + '. To se stát nemá.',
  (c, k, a, p) => 'Warning: the answers to question ' + c + ' (k = ' + k + ') differ: rozdel ' + a + ', poradi ' + p
    + '. That must not happen.'],
  'odpovedi-shodne': [(n) => 'Obě metody odpověděly stejně (' + mnozne(n, 'otázka', 'otázky', 'otázek') + ').',
    (n) => 'Both methods gave the same answers (' + anglicky(n, 'question', 'questions') + ').'],
};

// What each sentence of #proc claims, as data (data-fakta, the README's
// interfaces): facts about the array as the step shows it (`pred`: as it
// was before the step), taken from the values the step's lines printed,
// never worked out here; web/testy/tvrzeni.test.cjs holds every one
// against the array the programs listed.
const c = Number;
const POZICE = (pozice, klic, pred) => ({ pozice, klic: c(klic), ...(pred ? { pred } : {}) });
// (Facts of the answer only where there is one: poradi weighs keys for
// a k that has none too.)
const S_ODPOVEDI = (o, f) => (o.odpoved === null ? [] : [f(c(o.odpoved))]);
const FAKTA = {
  'proc-usek': (s, o) => [
    ...(s.krok.od > 0 ? S_ODPOVEDI(o, (a) => ({ od: 0, do: s.krok.od - 1, vetsi_nez: a })) : []),
    ...(s.krok.po < s.poradi.length - 1 ? S_ODPOVEDI(o, (a) => ({ od: s.krok.po + 1, do: s.poradi.length - 1, mensi_nez: a })) : []),
    ...S_ODPOVEDI(o, (a) => ({ od: s.krok.od, do: s.krok.po, obsahuje: a })),
    POZICE(s.krok.pozice, s.krok.pivot), ...faktaPoMedianech(s),
  ],
  'proc-mediany': (s, o) => faktaVolby(s, o.odpoved === null ? null : c(o.odpoved)),
  // (An exchange's line lists the array after it: each key stopped at
  // stands now where the other scan stopped.)
  'proc-vymena': (s) => [
    POZICE(s.krok.i, s.krok.poradi[s.krok.j], true), { od: s.krok.i, do: s.krok.i, nejvyse: c(s.pivot), pred: true },
    POZICE(s.krok.j, s.krok.poradi[s.krok.i], true), { od: s.krok.j, do: s.krok.j, nejmene: c(s.pivot), pred: true },
  ],
  'proc-vymena-sebe': (s) => [POZICE(s.krok.i, s.krok.poradi[s.krok.i]), POZICE(s.krok.i, s.pivot)],
  'proc-konec_kola': (s, o) => ({
    dal_vpravo: () => [{ od: 0, do: s.krok.i - 1, vetsi_nez: c(o.odpoved) }],
    dal_vlevo: () => [{ od: s.krok.j + 1, do: s.poradi.length - 1, mensi_nez: c(o.odpoved) }],
    nalezeno: () => [POZICE(s.krok.j + 1, s.pivot), POZICE(s.krok.i - 1, s.pivot), { odpoved: c(s.pivot) }],
    znovu: () => [],
  })[s.krok.vysledek](),
  'proc-mimo_okno': (s, o) => [
    POZICE(s.krok.pozice, s.krok.klic),
    ...(s.okno ? [...S_ODPOVEDI(o, (a) => ({ klic: a, okno: s.okno, uvnitr: true })), { klic: c(s.krok.klic), okno: s.okno, uvnitr: false }] : []),
  ],
  'proc-kandidat:je_to_on': (s) => [POZICE(s.krok.pozice, s.krok.klic), { klic: c(s.krok.klic), vetsich: s.krok.vetsich },
    { odpoved: c(s.krok.klic) }],
  'proc-kandidat:mensi': (s, o) => [POZICE(s.krok.pozice, s.krok.klic), { klic: c(s.krok.klic), vetsich: s.krok.vetsich },
    ...S_ODPOVEDI(o, (a) => ({ od: s.krok.pozice, do: s.krok.pozice, vetsi_nez: a })),
    ...S_ODPOVEDI(o, (a) => ({ klic: a, okno: s.okno, uvnitr: true }))],
  'proc-kandidat:vetsi': (s, o) => [POZICE(s.krok.pozice, s.krok.klic), { klic: c(s.krok.klic), vetsich: s.krok.vetsich, aspon: true },
    ...S_ODPOVEDI(o, (a) => ({ od: s.krok.pozice, do: s.krok.pozice, mensi_nez: a })),
    ...S_ODPOVEDI(o, (a) => ({ klic: a, okno: s.okno, uvnitr: true }))],
  'proc-navrat': (s, o) => [POZICE(s.poradi.indexOf(o.odpoved), o.odpoved), { odpoved: c(o.odpoved) }],
  'proc-bez_odpovedi': () => [{ odpoved: null }],
};

// What a step's sentence (popisKroku) claims, as the same facts.
function faktaKroku(s, o) {
  const k = s.krok;
  switch (s.druh) {
    case 'pred': case 'konec_kola': return [];
    case 'usek': return [...S_ODPOVEDI(o, (a) => ({ od: k.od, do: k.po, obsahuje: a })), POZICE(k.pozice, k.pivot)];
    case 'mediany': return faktaVolby(s, o.odpoved === null ? null : c(o.odpoved));
    case 'vymena': return k.i === k.j ? [POZICE(k.i, k.poradi[k.i])] : [POZICE(k.i, k.poradi[k.i]), POZICE(k.j, k.poradi[k.j])];
    case 'mimo_okno': return [POZICE(k.pozice, k.klic), ...(s.okno ? [{ klic: c(k.klic), okno: s.okno, uvnitr: false }] : [])];
    case 'kandidat': return [POZICE(k.pozice, k.klic), { klic: c(k.klic), vetsich: k.vetsich, ...(k.aspon ? { aspon: true } : {}) },
      ...(k.verdikt === 'je_to_on' ? [{ odpoved: c(k.klic) }] : S_ODPOVEDI(o, (a) => ({ klic: a, okno: s.okno, uvnitr: true })))];
    default: return [{ odpoved: o.odpoved === null ? null : c(o.odpoved) }];
  }
}

// Why state `s` of answer `o` happens: the sentence's id, and its facts.
function proc(s, o) {
  const id = 'proc-' + (s.druh === 'vymena' && s.krok.i === s.krok.j ? 'vymena-sebe' : cteni.radekKroku(s, o));
  return { id, fakta: FAKTA[id] ? FAKTA[id](s, o) : [] };
}

let jazyk = window.prvkyJazyk.vychozi;

// A number as the page's language writes it (a decimal comma and a
// space between thousands in Czech), with `desetin` decimals.
const formaty = new Map();
function cislo(v, desetin = 0) {
  const klic = jazyk + desetin;
  if (!formaty.has(klic)) {
    formaty.set(klic, new Intl.NumberFormat(jazyk === 'en' ? 'en-GB' : 'cs-CZ', { minimumFractionDigits: desetin, maximumFractionDigits: desetin }));
  }
  return formaty.get(klic).format(v);
}

// The sentence `id` in the page's language, with its values.
function t(id, ...hodnoty) {
  const x = TEXTY[id][jazyk === 'en' ? 1 : 0];
  return typeof x === 'function' ? x(...hodnoty) : x;
}

// A step's sentence: the state as cteni.stavy gives it.
function popisKroku(s, o) {
  const k = s.krok;
  switch (s.druh) {
    case 'pred': return t('krok-pred', o);
    case 'usek': return t('krok-usek', k);
    case 'mediany': return t('krok-mediany', k);
    case 'vymena': return t(k.i === k.j ? 'krok-vymena-sebe' : 'krok-vymena', k);
    case 'konec_kola': return t('krok-konec-kola', k);
    case 'mimo_okno': return t('krok-mimo-okno', k, s.okno);
    case 'kandidat': return t('krok-kandidat', k) + t('verdikt-' + k.verdikt, s.okno);
    default: return t(o.odpoved === null ? 'krok-neexistuje' : 'krok-hotovo', o) + (k ? ' ' + t('krok-souhrn', o) : '');
  }
}

const napsane = new Map(); // an element of the page: how to write its text
function napis(el, f) {
  napsane.set(el, f);
  el.textContent = f();
}

// (An element the page has let go of.)
const zapomen = (el) => napsane.delete(el);

// The page in language `j`: the static texts, and everything written.
function nastav(j) {
  jazyk = j;
  window.prvkyJazyk.preloz(j);
  for (const [el, f] of napsane) el.textContent = f();
}

const jazykStranky = () => jazyk;
// (The static texts again, in the language the page is in.)
const preloz = () => window.prvkyJazyk.preloz(jazyk);

export { t, proc, cislo, popisKroku, faktaKroku, napis, zapomen, nastav, jazykStranky as jazyk, preloz, okno };
