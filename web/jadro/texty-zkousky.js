// The graded attempt's sentences (zkouska.js), in Czech and English.
import { jazyk } from './texty.js';

// The settings, as the attempt's sentence and result line say them.
const volby = [(v, p) => 'program ' + v.program + (p ? ', pivot ' + v.pivot : '') + ', klíčů: ' + v.pocet + ', odpovědí v pokusu: '
  + v.odpovedi + ', úroveň ' + v.uroven,
(v, p) => 'program ' + v.program + (p ? ', pivot ' + v.pivot : '') + ', keys: ' + v.pocet + ', answers an attempt: ' + v.odpovedi
  + ', level ' + v.uroven];
const dva = (n) => String(n).padStart(2, '0');
const datum = (d) => d.getFullYear() + '-' + dva(d.getMonth() + 1) + '-' + dva(d.getDate()) + ' ' + dva(d.getHours()) + ':' + dva(d.getMinutes());

const TEXTY = {
  zadani: [(v, p) => 'Zadání: ' + volby[0](v, p) + '; splněno od ' + v.mez + ' bodů' + (v.pokusy ? ', pokusů nejvýš ' + v.pokusy : '') + '.',
    (v, p) => 'Set: ' + volby[1](v, p) + '; passed from ' + v.mez + (v.pokusy ? ', at most ' + v.pokusy + ' attempts' : '') + '.'],
  pravidlo: [(mez) => 'Každá odpověď dá bod za každý svůj tah a každý důvod, správný napoprvé, až do první chyby; ukázaný krok jí vezme '
    + 'všechny. Skóre je podíl bodů ze všech možných, 0 až 100 (zaokrouhlený dolů); splněno je od ' + mez + '. Každý pokus má nové klíče a otázky.',
  (mez) => 'Each answer earns a point for each of its moves and reasons right the first time, up to the first error; a step shown takes '
    + 'them all. The score is the share of the points of all there are, 0 to 100 (rounded down); passed from ' + mez + '. Each attempt has new keys and questions.'],
  zbyva: [(n) => (n === null ? 'Pokusů bez omezení.' : n === 0 ? 'Žádný pokus už nezbývá.' : 'Zbývá pokusů: ' + n + '.'),
    (n) => (n === null ? 'Attempts: any number.' : n === 0 ? 'No attempt is left.' : 'Attempts left: ' + n + '.')],
  probiha: [(i, n, s) => 'Pokus se semínkem ' + s + ': odpověď ' + i + ' z ' + n + '.', (i, n, s) => 'Attempt of seed ' + s + ': answer ' + i + ' of ' + n + '.'],
  hotovo: [(s) => 'Pokus skončil, skóre ' + s + ' ze 100.', (s) => 'The attempt is over: score ' + s + ' of 100.'],
  prerusen: ['Pokus byl přerušen a nehodnotí se.', 'The attempt was interrupted and is not graded.'],
  vysledek: [(d, v, p, seed, s, k, ok) => datum(d) + ' · ' + volby[0](v, p) + ' · semínko ' + seed + ' · body za odpovědi '
    + k.map((x) => x.kredit + '/' + x.moznych).join(', ') + ' · skóre ' + s + ' ze 100 · ' + (ok ? 'splněno' : 'nesplněno') + ' (mez ' + v.mez + ')',
  (d, v, p, seed, s, k, ok) => datum(d) + ' · ' + volby[1](v, p) + ' · seed ' + seed + ' · points an answer '
    + k.map((x) => x.kredit + '/' + x.moznych).join(', ') + ' · score ' + s + ' of 100 · ' + (ok ? 'passed' : 'not passed') + ' (pass mark ' + v.mez + ')'],
  vyzva: ['Pokus začneš tlačítkem Začít pokus: otázky pak položí stránka sama.', 'Press Begin an attempt: the page then asks the questions itself.'],
  zkopirovano: ['Výsledek a odkaz jsou ve schránce.', 'The result and the link are on the clipboard.'],
};

function tz(id, ...h) {
  const x = TEXTY[id][jazyk() === 'en' ? 1 : 0];
  return typeof x === 'function' ? x(...h) : x;
}

export { tz };
