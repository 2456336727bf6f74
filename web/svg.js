// SVG elements for the charts of the modes that draw one.
'use strict';

(() => {
  const NS = 'http://www.w3.org/2000/svg';

  // An element `jmeno` with `atributy` and, when given, its text.
  function svg(jmeno, atributy, text) {
    const e = document.createElementNS(NS, jmeno);
    for (const [a, h] of Object.entries(atributy)) e.setAttribute(a, String(h));
    if (text !== undefined) e.textContent = text;
    return e;
  }

  window.stranka = window.stranka || {};
  window.stranka.svg = svg;
})();
