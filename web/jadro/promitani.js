// The page's views, classes on the page that the style sheet reads: the
// projector view (?promitani=1, #promitani), where the terminal waits
// behind its button; and on a phone, the setup folded.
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

// On a phone a link that sets up a lesson opens with its setup folded
// (body.slozeno; the style sheet folds it on a narrow screen only), so
// that the bars are on the first screen; #nastaveni opens it.
const nastaveni = document.getElementById('nastaveni');
function sloz(ano) {
  document.body.classList.toggle('slozeno', ano);
  nastaveni.setAttribute('aria-expanded', String(!ano));
}
nastaveni.addEventListener('click', () => sloz(!document.body.classList.contains('slozeno')));
const odkaz = new URLSearchParams(location.search);
sloz(['rezim', 'program', 'klice', 'seed', 'vstup'].some((p) => odkaz.has(p)));

export { nastav, zapnuto };
