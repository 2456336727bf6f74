// The exercise's levels (#uroven), in Czech and English: how much of an
// answer the page makes itself, a worked example that fades.
import { jazyk } from './texty.js';

const TEXTY = {
  predvadi: [(u) => 'Tento krok udělá stránka (úroveň ' + u + '): sleduj ho.', (u) => 'The page makes this step (level ' + u + '): watch it.'],
  nabidka: [(u) => 'Bez jediné chyby a bez pomoci. Zkus úroveň ' + u + '.', (u) => 'No error and no help. Try level ' + u + '.'],
  tlacitko: [(u) => 'Na úroveň ' + u, (u) => 'On to level ' + u],
};

function tu(id, ...h) {
  const x = TEXTY[id][jazyk() === 'en' ? 1 : 0];
  return typeof x === 'function' ? x(...h) : x;
}

export { tu };
