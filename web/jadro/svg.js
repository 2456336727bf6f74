// SVG elements for the charts of the modes that draw one.
const NS = 'http://www.w3.org/2000/svg';

// An element `jmeno` with `atributy` and, when given, its text.
function svg(jmeno, atributy, text) {
  const e = document.createElementNS(NS, jmeno);
  for (const [a, h] of Object.entries(atributy)) e.setAttribute(a, String(h));
  if (text !== undefined) e.textContent = text;
  return e;
}

// Calls `f` each time chart `el` is shown at a new width: a chart is
// drawn at the width it is shown at.
svg.priSirce = (el, f) => {
  let sirka = 0;
  new ResizeObserver(([z]) => {
    const w = Math.round(z.contentRect.width);
    if (w === sirka) return;
    sirka = w;
    f();
  }).observe(el);
};

export { svg };
