// The growth view's texts (rust.js), which texty.js takes in with its
// own: its helpers for plurals and numbers handed in, so that this
// module imports nothing. No DOM.

const textyRustu = ({ mnozne, anglicky, cislo }) => ({
  'rust-postup': [(i, n) => 'Měří se ' + i + '. běh z ' + n + '…', (i, n) => 'Measuring run ' + i + ' of ' + n + '…'],
  'rust-hotovo': [(n) => 'Hotovo: ' + mnozne(n, 'bod', 'body', 'bodů') + '.', (n) => 'Done: ' + anglicky(n, 'point', 'points') + '.'],
  'rust-zruseno': [(n) => 'Zrušeno po ' + n + (n === 1 ? ' bodu.' : ' bodech.'), (n) => 'Cancelled after ' + anglicky(n, 'point', 'points') + '.'],
  'rust-osa-x': ['počet klíčů n', 'number of keys n'],
  'rust-osa-y': ['porovnání na otázku', 'comparisons per question'],
  'rust-bod': [(p, tv, n, prumer, nejvic) => p + ', ' + tv + ', n = ' + cislo(n) + ': průměr ' + cislo(prumer, 1) + ', nejvíc ' + cislo(nejvic),
    (p, tv, n, prumer, nejvic) => p + ', ' + tv + ', n = ' + cislo(n) + ': mean ' + cislo(prumer, 1) + ', most ' + cislo(nejvic)],
  'popis-rustu': ['Porovnání na otázku proti počtu klíčů, obě osy logaritmické: plné čáry průměr, tečkované nejvíc; rozdel modře '
    + 's plnými značkami, poradi hnědě s prázdnými; náhodné klíče kruh, vzestupné trojúhelník, sestupné čtverec, nejhorší pořadí '
    + 'pro rozdel (jen prostřední otázka) kosočtverec; šedé čáry n, n log n a n² pro srovnání, čárkované průměr Hoarovy metody '
    + 'na náhodných klíčích (Knuth) a nejméně porovnání, které v průměru potřebuje každá metoda. Tytéž údaje jsou v tabulce.',
    'Comparisons per question against the number of keys, both axes logarithmic: solid lines the mean, dotted the most; rozdel in blue '
    + 'with filled marks, poradi in brown with hollow ones; random keys a circle, ascending a triangle, descending a square, the worst '
    + 'order for rozdel (the middle question alone) a diamond; grey lines n, n log n and n² to compare, dashed the mean of Hoare\'s '
    + 'method on random keys (Knuth) and the fewest comparisons any method needs on average. The table holds the same figures.'],
  'tvar-nahodne': ['náhodné', 'random'],
  'tvar-vzestupne': ['vzestupné', 'ascending'],
  'tvar-sestupne': ['sestupné', 'descending'],
  'tvar-nejhorsi': ['nejhorší', 'worst'],
  'rust-hoare': ['Hoare, průměr', 'Hoare, mean'],
  'rust-nejmene': ['nejméně v průměru', 'least on average'],
});

export { textyRustu };
