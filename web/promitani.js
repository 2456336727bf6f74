// The projector view (?promitani=1, #promitani): a class on the page,
// which the style sheet reads; there the terminal waits behind its button.
'use strict';

(() => {
  const tlacitko = document.getElementById('promitani');
  const zapnuto = () => document.body.classList.contains('promitani');
  // (Said to the page as prvky:promitani, for what reads differently
  // there: the players' lists of questions.)
  function nastav(ano) {
    document.body.classList.toggle('promitani', ano);
    tlacitko.setAttribute('aria-pressed', String(ano));
    document.dispatchEvent(new Event('prvky:promitani'));
  }
  tlacitko.addEventListener('click', () => nastav(!zapnuto()));
  // (Every panel's button, the side-by-side mode's copies among them.)
  document.addEventListener('click', (e) => {
    if (!e.target.closest('.ukazat-terminal')) return;
    const ukazan = document.body.classList.toggle('s-terminalem');
    for (const b of document.querySelectorAll('.ukazat-terminal')) b.setAttribute('aria-expanded', String(ukazan));
  });

  window.stranka.promitani = { nastav, zapnuto };
})();
