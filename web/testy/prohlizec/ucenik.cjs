// Every learner: axe-core, the marks and labels of the bars, a phone, the
// keyboard and a screen reader; the site from any server, from a disk,
// offline and updated; a large paste; the key editor and its lesson links.
'use strict';

const assert = require('node:assert/strict');
const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {
  server, httpd, meze, SITE, VYZVA, SMAZANI, PRIKLAD, ZACATEK, LIMIT, chromium, sluzba, b, otevri,
  zavri, naLinuxu, spust, cekej, konec, vystup, snimek, vloz, sezeni, axe, PRES_STITKY, text
} = require('./spolecne.cjs');

chromium('axe', async () => {
  const s = await otevri();
  assert.deepEqual(await axe(s), [], 'before a run');
  await spust(s, 'rozdel', '12345 -32768 8 1 9 2 7 4 6 10');
  assert.deepEqual(await axe(s), [], 'during a run');
  await s.napis('3\n');
  await cekej(s);
  await snimek(s);
  assert.deepEqual(await axe(s), [], 'after an answer, the player shown');
  await s.klik('#na-zacatek');
  await s.klik('#krok-vpred');
  await snimek(s);
  assert.deepEqual(await axe(s), [], 'at a step with a pivot and a window');
  await zavri(s);
});

// The marked bar stands out by more than its colour, and by contrast.
chromium('znacka', async () => {
  const s = await otevri();
  await spust(s, 'rozdel', PRIKLAD);
  await s.napis('3\n');
  await cekej(s);
  await snimek(s);
  const r = await s.eval(() => {
    const jas = (barva) => {
      const [r, g, b] = barva.match(/\d+/g).map(Number).map((c) => {
        const x = c / 255;
        return x <= 0.03928 ? x / 12.92 : ((x + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const oznaceny = document.querySelector('#pole [data-odpoved]');
    const soused = document.querySelector('#pole .sloupec:not([data-odpoved])');
    const [a, c] = [jas(getComputedStyle(oznaceny).backgroundColor), jas(getComputedStyle(soused).backgroundColor)];
    return {
      kontrast: (Math.max(a, c) + 0.05) / (Math.min(a, c) + 0.05),
      obrys: getComputedStyle(oznaceny).outlineStyle,
      stitek: oznaceny.querySelector('.odznak').textContent,
    };
  });
  assert.ok(r.kontrast >= 3, 'the mark against its neighbours: ' + r.kontrast.toFixed(2) + ':1');
  assert.notEqual(r.obrys, 'none', 'the mark has an outline');
  assert.equal(r.stitek, '★', 'the mark has a label');
  await zavri(s);
});

chromium('stitky', async () => {
  const rezimy = [
    ['rozdel', '?program=rozdel&pivot=k&vstup=' + encodeURIComponent('7\n'), [undefined]],
    ['poradi', '?program=poradi&vstup=' + encodeURIComponent('7\n'), [undefined]],
    ['srovnani', '?rezim=srovnani&pivot=k&vstup=' + encodeURIComponent('7\n'), ['rozdel', 'poradi']],
  ];
  let pivotSVymenou = 0;
  for (const sirka of [320, 360, 768, 1280]) {
    for (const [jak, dotaz, panely] of rezimy) {
      const s = await b.stranka();
      await s.p.setViewport({ width: sirka, height: 800, hasTouch: sirka < 600, isMobile: sirka < 600 });
      await s.goto(sluzba.adresa + '/' + dotaz);
      await s.cekej(() => window.prvky && window.prvky.pripraveno());
      await s.cekej((n) => n.every((x) => window.prvky.kroky(x) > 1), undefined, panely);
      for (const nazev of panely) {
        const kroku = await s.eval((n) => window.prvky.kroky(n), nazev);
        for (let x = 0; x < kroku; x++) {
          await s.eval((k, n) => window.prvky.krok(k, n), x, nazev);
          await snimek(s);
          assert.deepEqual(await s.eval(PRES_STITKY), [], jak + ' at ' + sirka + ' px, step ' + x);
          if (await s.eval(() => Boolean(document.querySelector('.pole [data-pivot][data-vymena]')))) {
            assert.equal(await s.eval(() => document.querySelector('.pole [data-pivot][data-vymena] .odznak').textContent), 'pivot ⇄',
              jak + ': the pivot exchanged keeps its badge beside the exchange\'s');
            pivotSVymenou += 1;
          }
        }
      }
      await s.zavri();
    }
    // (The exercise, as it opens and at every step it shows.)
    const s = await b.stranka();
    await s.p.setViewport({ width: sirka, height: 800, hasTouch: sirka < 600, isMobile: sirka < 600 });
    await s.goto(sluzba.adresa + '/?rezim=cviceni&program=rozdel&pivot=k&vstup=' + encodeURIComponent('7\n'));
    await s.cekej(() => window.prvky && window.prvky.pripraveno());
    await s.cekej(() => !document.getElementById('ukaz-krok').disabled);
    // (And where a reason is asked, and said.)
    const dalsi = () => s.eval(() => (!document.getElementById('proc-volby').hidden ? '#proc-volby button'
      : !document.getElementById('po-proc').hidden ? '#po-proc' : !document.getElementById('ukaz-krok').disabled ? '#ukaz-krok' : null));
    for (let x = 0, kam; (kam = await dalsi()); x++) {
      await snimek(s);
      assert.deepEqual(await s.eval(PRES_STITKY), [], 'cviceni at ' + sirka + ' px, move ' + x);
      await s.klik(kam);
    }
    await s.zavri();
  }
  assert.ok(pivotSVymenou > 0, 'an exchange that moves the pivot was measured');
  // (Some hundreds of steps, each drawn and measured: more time on a loaded
  // machine than one test usually needs.)
}, 2 * LIMIT);

// No horizontal scrolling, every terminal line inside the terminal, every
// bar's label inside its bar: on phones and at 200 % zoom.
chromium('telefon', async () => {
  for (const [jak, v] of [['320 px, touch', { width: 320, height: 640, hasTouch: true, isMobile: true }],
    ['360 px, touch', { width: 360, height: 740, hasTouch: true, isMobile: true }],
    ['200 % zoom', { width: 640, height: 400, deviceScaleFactor: 2 }]]) {
    const s = await b.stranka();
    await s.p.setViewport(v);
    await s.goto(sluzba.adresa + '/');
    await s.cekej(() => window.prvky && window.prvky.pripraveno());
    await spust(s, 'rozdel', '12345 -32768 31000 1 9 2 7 4 6 10');
    await s.napis('3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3\n');
    await cekej(s);
    await snimek(s);
    const r = await s.eval(() => {
      const t = document.getElementById('terminal').getBoundingClientRect();
      const radky = Array.from(document.querySelectorAll('.xterm-rows > div'), (e) => e.getBoundingClientRect());
      return {
        sirka: document.documentElement.scrollWidth, okno: window.innerWidth,
        venku: radky.filter((x) => x.right > t.right + 1 || x.left < t.left - 1).length,
        stitky: Array.from(document.querySelectorAll('#pole .sloupec'), (e) => e.scrollWidth > e.clientWidth + 1 && e.dataset.klic).filter(Boolean),
      };
    });
    assert.ok(r.sirka <= r.okno, jak + ': no horizontal scrolling (' + r.sirka + ' > ' + r.okno + ')');
    assert.equal(r.venku, 0, jak + ': every terminal line inside the terminal');
    assert.deepEqual(r.stitky, [], jak + ': every label inside its bar');
    assert.deepEqual(await axe(s), [], jak + ': axe-core');
    await s.zavri();
  }
});

// Tab and Shift+Tab leave the terminal; focus shows on it.
chromium('tabulator', async () => {
  const s = await otevri();
  await spust(s, 'rozdel', PRIKLAD, false);
  const aktivni = () => s.eval(() => document.activeElement.id || document.activeElement.className);
  assert.match(await aktivni(), /xterm-helper-textarea/, 'a run starts with focus in the terminal');
  assert.notEqual(await s.eval(() => getComputedStyle(document.getElementById('terminal')).outlineStyle), 'none',
    'focus shows on the terminal');
  await s.p.keyboard.press('Tab');
  assert.equal(await aktivni(), 'konec-vstupu', 'Tab leaves the terminal forward');
  await s.p.focus('.xterm-helper-textarea');
  await s.p.keyboard.down('Shift');
  await s.p.keyboard.press('Tab');
  await s.p.keyboard.up('Shift');
  assert.equal(await aktivni(), 'zeptat-se', 'Shift+Tab leaves it backward, to the question field before it');
  assert.equal(await vystup(s), ZACATEK + VYZVA, 'the program never got a Tab');
  await zavri(s);
});

// A screen reader finds the terminal's text, the prompt and the answer, and
// hears each answer once; the controls are labelled in Czech.
chromium('ctecka', async () => {
  const s = await otevri();
  await spust(s, 'rozdel', PRIKLAD, false);
  await s.napis('3\n');
  await cekej(s);
  // (The log follows the terminal once it is quiet for a moment.)
  await s.cekej(() => document.getElementById('prepis').textContent.includes('hledam 3 nejvetsi prvek: 8'));
  const strom = JSON.stringify(await s.p.accessibility.snapshot({ interestingOnly: false }));
  assert.match(strom, /Zadej k-ty nejvetsi prvek/, 'the prompt is in the accessibility tree');
  assert.match(strom, /hledam 3 nejvetsi prvek: 8/, 'the answer is in the accessibility tree');
  const r = await s.eval(() => ({
    oznameni: document.getElementById('oznameni').textContent,
    zive: document.getElementById('oznameni').getAttribute('aria-live'),
    pole: document.getElementById('pole').getAttribute('aria-label'),
    vstup: document.querySelector('.xterm-helper-textarea').getAttribute('aria-label'),
  }));
  assert.equal(r.zive, 'polite');
  assert.match(r.oznameni, /^Hledám 3\. největší prvek: 8$/, 'the answer announced');
  assert.equal(r.pole, 'Pole klíčů: 10, 9, 8, 1, 3, 2, 7, 4, 6, 5; odpověď 8', 'the bars in words');
  assert.match(r.vstup, /^Vstup terminálu/, 'the terminal input is labelled in Czech');
  await zavri(s);
});

// Changing the program or the keys during a run ends it.
chromium('zmena', async () => {
  const s = await otevri();
  await spust(s, 'rozdel', PRIKLAD, false);
  await s.p.select('#program', 'poradi');
  assert.equal(await s.eval(() => window.prvky.stav()), 'preruseno', 'a new program ends the run');
  assert.match(await s.eval(() => document.getElementById('stav').textContent), /změna programu/);
  await spust(s, 'rozdel', PRIKLAD, false);
  await s.p.type('#klice', ' 11');
  assert.equal(await s.eval(() => window.prvky.stav()), 'preruseno', 'new keys end the run');
  // A run started while the last one's output is still on its way to the
  // terminal: the new screen holds the new run's text alone.
  await spust(s, 'rozdel', PRIKLAD, false);
  await s.eval(() => {
    window.prvky.vloz('3\n7\n'.repeat(300));
    document.getElementById('spustit').click();
  });
  await cekej(s);
  assert.equal(await s.eval(() => window.prvky.obrazovka()), (ZACATEK + VYZVA).slice(SMAZANI.length),
    'nothing of the run before');
  await zavri(s);
});

// The smaller things: a selection copied by Ctrl-C, Backspace over a wide
// character, the editor's warning of look-alike characters.
chromium('drobnosti', async () => {
  const s = await otevri();
  await spust(s, 'rozdel', PRIKLAD, false);
  // (In view, where the mouse can reach it.)
  await s.p.$eval('.xterm-screen', (e) => e.scrollIntoView());
  const t = await s.p.$eval('.xterm-screen', (e) => { const r = e.getBoundingClientRect(); return { x: r.x, y: r.y }; });
  await s.p.mouse.move(t.x + 2, t.y + 5);
  await s.p.mouse.down();
  await s.p.mouse.move(t.x + 120, t.y + 5);
  await s.p.mouse.up();
  await s.p.focus('.xterm-helper-textarea');
  await s.ctrl('c');
  assert.equal(await s.eval(() => window.prvky.stav()), null, 'Ctrl-C with a selection does not interrupt');
  await s.napis('中😀');
  await s.klavesa('Backspace');
  await s.klavesa('Backspace');
  await snimek(s);
  const obrazovka = await s.eval(() => window.prvky.obrazovka());
  assert.ok(obrazovka.endsWith('(-1 pro ukonceni):'), 'Backspace leaves no stray cell: ' + JSON.stringify(obrazovka.slice(-30)));
  await s.eval(() => {
    const k = document.getElementById('klice');
    k.value = '5\u00a03 8 1 9 2 7 4 6 １０';
    k.dispatchEvent(new Event('input'));
  });
  assert.match(await s.eval(() => document.getElementById('varovani-klicu').textContent),
    /neobvyklá mezera \(U\+00A0\).*číslice plné šířky/, 'the editor warns');
  await zavri(s);
});

// The site works from any static server, a disk and offline.
// A new build of the site in `slozka`, named as the build names it: the
// page's script changed (it sets window.prvkyNova), under its new
// content's name, the old file gone; index.html naming it (and marked
// with a comment at its end), and the service worker's cache named anew.
function novaVerze(slozka) {
  const stary = fs.readdirSync(slozka).find((f) => /^stranka\.[0-9a-f]{10}\.js$/.test(f));
  assert.ok(stary, 'the page\'s script is named after its content');
  const obsah = fs.readFileSync(path.join(slozka, stary), 'utf8') + '\nwindow.prvkyNova = 2;\n';
  const novy = 'stranka.' + crypto.createHash('sha256').update(obsah).digest('hex').slice(0, 10) + '.js';
  fs.writeFileSync(path.join(slozka, novy), obsah);
  fs.rmSync(path.join(slozka, stary));
  const zmen = (f, zmena) => fs.writeFileSync(path.join(slozka, f), zmena(fs.readFileSync(path.join(slozka, f), 'utf8')));
  zmen('index.html', (t) => t.split(stary).join(novy) + '\n<!-- 2 -->\n');
  zmen('sw.js', (t) => {
    const n = t.split(stary).join(novy).replace(/(['"])(prvky-[0-9a-f]{16})\1/, '$1$2-2$1');
    assert.ok(n.includes('-2') && n.includes(novy), "the worker's cache renamed, the new file in it");
    return n;
  });
}

chromium('nacteni', async () => {
  // busybox httpd sends no type for most files
  const bb = await httpd(SITE);
  try {
    const s = await otevri('', bb.adresa + '/');
    await sezeni(s, { jak: 'busybox httpd', program: 'poradi', klice: PRIKLAD, radky: ['3', '-1'] });
    await s.zavri();
  } finally {
    bb.zavri();
  }
  // opened straight from the folder
  const d = await otevri('', 'file://' + path.join(SITE, 'index.html'));
  await sezeni(d, { jak: 'file://', program: 'rozdel', klice: PRIKLAD, radky: ['3', '-1'] });
  await d.zavri();
  // offline, after one visit
  const o = await otevri();
  await o.eval(() => navigator.serviceWorker.ready.then(() => new Promise((h) => {
    if (navigator.serviceWorker.controller) h();
    else navigator.serviceWorker.addEventListener('controllerchange', h);
  })));
  await o.p.reload();
  await o.cekej(() => window.prvky && window.prvky.pripraveno());
  await o.p.setOfflineMode(true);
  await o.p.reload();
  await o.cekej(() => window.prvky && window.prvky.pripraveno());
  await sezeni(o, { jak: 'offline', program: 'rozdel', klice: PRIKLAD, radky: ['7', '-1'] });
  await o.p.setOfflineMode(false);
  await o.zavri();
  // an updated site, served as a plain static server serves it, with files
  // a day old that the browser's cache may take for fresh, and once more
  // with a day's max-age on each: every load pairs a page with its own
  // scripts, in the tab that had the old one (reloaded at once, before its
  // worker has heard of the update, and after) and in a new tab; the new
  // version keeps none of the old files (in a context of its own, each)
  for (const hlavicky of [{ jakoStatickyServer: true }, { jakoStatickyServer: true, maxAge: 86400 }]) {
    const jak = hlavicky.maxAge ? 'max-age ' + hlavicky.maxAge : 'Last-Modified alone';
    const slozka = fs.mkdtempSync(path.join(os.tmpdir(), 'prvky-stara-'));
    fs.cpSync(SITE, slozka, { recursive: true });
    const vcera = new Date(Date.now() - 24 * 3600 * 1000);
    for (const f of fs.readdirSync(slozka)) fs.utimesSync(path.join(slozka, f), vcera, vcera);
    const stara = await server(slozka, hlavicky);
    const kontextStary = await b.kontext();
    try {
      const u = await kontextStary.newPage();
      await u.goto(stara.adresa + '/');
      await u.waitForFunction(() => window.prvky && window.prvky.pripraveno());
      await u.evaluate(() => navigator.serviceWorker.ready);
      novaVerze(slozka);
      // Which build the page is, and which its script: the same, always.
      const verze = async (kde) => {
        await kde.waitForFunction(() => window.prvky && window.prvky.pripraveno());
        const v = await kde.evaluate(() => ({
          stranka: Array.from(document.childNodes).some((x) => x.nodeType === Node.COMMENT_NODE && x.data.trim() === '2'),
          skript: window.prvkyNova === 2,
        }));
        assert.equal(v.skript, v.stranka, jak + ': the page and its script of one build: ' + JSON.stringify(v));
        return v.stranka;
      };
      for (let i = 0; i < 2; i++) {
        await u.reload();
        await verze(u);
      }
      const t = await kontextStary.newPage();
      await t.goto(stara.adresa + '/');
      assert.equal(await verze(t), true, jak + ': a new tab: the new build');
      await t.close();
      await u.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
      await u.waitForFunction(() => navigator.serviceWorker.controller && caches.keys().then((k) => k.some((x) => x.endsWith('-2'))));
      await u.waitForFunction(() => caches.keys().then((k) => k.length === 1));
      for (const kdy of ['a reload', 'offline']) {
        if (kdy === 'offline') await u.setOfflineMode(true);
        await u.reload();
        assert.equal(await verze(u), true, jak + ', ' + kdy + ' after the update: the new build');
      }
      await u.setOfflineMode(false);
    } finally {
      await kontextStary.close();
      await stara.zavri();
      fs.rmSync(slozka, { recursive: true, force: true });
    }
  }
  // a missing file, a script or a style sheet, is said at load, in Czech
  // (in a context of its own, where no service worker keeps the site)
  for (const [vzor, soubor] of [[/\/programy\.[0-9a-f]{10}\.js$/, /programy\.[0-9a-f]{10}\.js/],
    [/\/styl\.[0-9a-f]{10}\.css$/, /styl\.[0-9a-f]{10}\.css/]]) {
    const kontext = await b.kontext();
    const c = await kontext.newPage();
    await c.setRequestInterception(true);
    c.on('request', (z) => (vzor.test(z.url()) ? z.abort() : z.continue()));
    await c.goto(sluzba.adresa + '/');
    await c.waitForFunction(() => !document.getElementById('chyba-nacteni').hidden);
    assert.match(await c.$eval('#chyba-nacteni', (e) => e.textContent), new RegExp('chybí soubor ' + soubor.source + '\\.'));
    await kontext.close();
  }
});

// A 100 KB paste: the same bytes as on Linux, the page drawing meanwhile,
// and a Ctrl-C during it ending the run there.
chromium('velke-vlozeni', async () => {
  const s = await otevri();
  const text = '3\n'.repeat(51199) + '-1\n';
  await spust(s, 'rozdel', PRIKLAD, false);
  // Frames drawn while the paste's replies are answered: the page draws and
  // takes keys meanwhile. (How long each task and the whole paste take is
  // bench/web's business: a test must not time itself on a busy machine.)
  await s.eval(() => {
    window.snimkuBehem = 0;
    const pocitej = () => {
      if (window.prvky.stav() !== null) return;
      if (window.prvky.vystup().includes(' hledam ')) window.snimkuBehem += 1;
      requestAnimationFrame(pocitej);
    };
    requestAnimationFrame(pocitej);
  });
  await vloz(s, text);
  const r = await konec(s);
  const linux = naLinuxu('rozdel', PRIKLAD, text);
  assert.ok(r.vystup.slice(SMAZANI.length) === linux.vystup, 'the same bytes as on Linux');
  const snimku = await s.eval(() => window.snimkuBehem);
  assert.ok(snimku >= 2, 'frames drawn while the paste was answered: ' + snimku);
  // Ctrl-C once the answers have begun: the run ends there, not after them all.
  await spust(s, 'rozdel', PRIKLAD, false);
  await vloz(s, text);
  await s.cekej(() => window.prvky.vystup().includes(' hledam 3 '));
  await s.ctrl('c');
  await s.cekej(() => window.prvky.stav() === 'preruseno', 2 * meze.cekani);
  const preruseny = await s.eval(() => window.prvky.vystup());
  assert.ok(preruseny.length < linux.vystup.length / 2, 'Ctrl-C ended the run part way (' + preruseny.length + ' of '
    + linux.vystup.length + ' bytes)');
  // A piped run as long, with no terminal to wait for, still lets the
  // page take its turn now and then: timers fire while it runs.
  const dlouhy = '3\n'.repeat(600000) + '-1\n';
  const roura = await s.eval((t, k) => new Promise((hotovo) => {
    let bezi = true, tiku = 0;
    const tikani = setInterval(() => { if (bezi) tiku += 1; }, 1);
    setTimeout(async () => {
      const r = await window.prvky.spust({ program: 'poradi', klice: k, vstup: t });
      bezi = false;
      clearInterval(tikani);
      hotovo({ stav: r.stav, delka: r.vystup.length, tiku });
    }, 0);
  }), dlouhy, PRIKLAD);
  const dlouhyLinux = naLinuxu('poradi', PRIKLAD, dlouhy);
  assert.deepEqual([roura.stav, roura.delka], [0, dlouhyLinux.vystup.length], 'the piped run as on Linux');
  assert.ok(roura.tiku >= 2, 'timers fired during the piped run: ' + roura.tiku);
  await zavri(s);
});


// A paste the browser itself makes from the clipboard (Shift+Insert, a
// trusted event): the page takes it in runs, so timers fire while it is
// taken in, and the browser does not put it into the terminal's hidden
// textarea too (laying that out took a second in one task).
chromium('vlozeni-schranky', async () => {
  const s = await otevri();
  const text = '3\n'.repeat(51199) + '-1\n';
  await s.p.browserContext().overridePermissions(await s.eval(() => location.origin), ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  await s.p.bringToFront();
  await spust(s, 'rozdel', PRIKLAD, false);
  await s.p.focus('.xterm-helper-textarea');
  await s.eval(async (t) => {
    await navigator.clipboard.writeText(t);
    window.castecne = 0;
    const tik = () => {
      const n = window.prvky.zadano().length;
      if (n > 0 && n < t.length) window.castecne += 1;
      if (n < t.length && window.prvky.stav() === null) setTimeout(tik, 0);
    };
    setTimeout(tik, 0);
  }, text);
  await s.p.keyboard.down('Shift');
  await s.p.keyboard.press('Insert', { commands: ['Paste'] });
  await s.p.keyboard.up('Shift');
  const r = await konec(s);
  assert.ok(r.vystup.slice(SMAZANI.length) === naLinuxu('rozdel', PRIKLAD, text).vystup, 'the same bytes as on Linux');
  const { castecne, textarea } = await s.eval(() => ({
    castecne: window.castecne, textarea: document.querySelector('.xterm-helper-textarea').value.length,
  }));
  assert.ok(castecne >= 2, 'timers fired while the paste was taken in: ' + castecne);
  assert.equal(textarea, 0, 'nothing left in the hidden textarea');
  await zavri(s);
});

// Keys for a lesson: random ones in a range, the example again, the
// editor's text kept across a reload, and a link that reopens the page as
// it stood.
chromium('klice-lekce', async () => {
  const s = await otevri();
  const editor = () => s.eval(() => document.getElementById('klice').value);
  await s.eval(() => {
    document.getElementById('klice-od').value = '5';
    document.getElementById('klice-do').value = '20';
  });
  for (let i = 0; i < 20; i++) {
    await s.klik('#nahodne-klice');
    const k = (await editor()).trim().split(' ').map(Number);
    assert.equal(k.length, 10, 'ten keys');
    assert.equal(new Set(k).size, 10, 'all distinct: ' + k);
    assert.ok(k.every((x) => Number.isInteger(x) && x >= 5 && x <= 20), 'all in 5..20: ' + k);
  }
  const pred = await editor();
  await s.eval(() => { document.getElementById('klice-do').value = '13'; });
  await s.klik('#nahodne-klice');
  assert.equal(await editor(), pred, 'a range of nine numbers changes nothing');
  assert.match(await s.eval(() => document.getElementById('varovani-klicu').textContent), /nemá deset různých čísel/);
  await s.klik('#vychozi-klice');
  assert.equal(await editor(), PRIKLAD, 'the example keys again');
  // kept across a reload, unless the link sets keys
  await s.p.type('#klice', ' 11');
  const upraveno = await editor();
  await s.p.reload();
  await s.cekej(() => window.prvky && window.prvky.pripraveno());
  assert.equal(await editor(), upraveno, 'the editor\'s text survives a reload');
  await s.goto(sluzba.adresa + '/?klice=' + encodeURIComponent('1 2 3 4 5 6 7 8 9 10'));
  await s.cekej(() => window.prvky && window.prvky.pripraveno());
  assert.equal(await editor(), '1 2 3 4 5 6 7 8 9 10', 'a link\'s keys come first');
  // the link round trip
  await s.klik('#vychozi-klice');
  await spust(s, 'poradi', PRIKLAD, false);
  await s.napis('3\n7\n');
  await cekej(s);
  const puvodni = await vystup(s);
  const stav = await text(s, 'stav');
  assert.ok(stav, 'the status line says the run\'s state');
  await s.klik('#odkaz');
  const adresa = await s.eval(() => document.getElementById('odkaz-text').value);
  assert.equal(await text(s, 'stav'), stav, 'the status line keeps the run\'s state');
  const t = await b.stranka();
  await t.goto(adresa);
  await t.cekej(() => window.prvky && window.prvky.pripraveno() && window.prvky.ceka());
  assert.equal(await t.eval(() => document.getElementById('program').value), 'poradi', 'the link: the program');
  assert.equal(await t.eval(() => document.getElementById('kroky').checked), false, 'the link: no steps');
  assert.equal(await t.eval(() => window.prvky.vystup()), puvodni, 'the link reopens the same run');
  await t.zavri();
  // ...and the question and step shown, in its mode and language
  await s.goto(sluzba.adresa + '/?program=rozdel&pivot=k&jazyk=en&klice=' + encodeURIComponent(PRIKLAD));
  await s.cekej(() => window.prvky && window.prvky.pripraveno());
  await spust(s, 'rozdel', PRIKLAD);
  await s.napis('3\n7\n');
  await cekej(s);
  await s.eval(() => {
    // (kroky() first: the last answer, waiting for a frame, drawn now.)
    window.prvky.kroky();
    const v = document.getElementById('otazky');
    v.value = '1';
    v.dispatchEvent(new Event('change'));
    window.prvky.krok(2);
  });
  const videno = async (x) => x.eval(() => ({ otazka: document.getElementById('otazky').value, krok: window.prvky.krok(),
    popis: document.getElementById('popis-kroku').textContent, jazyk: document.documentElement.lang }));
  const ukazano = await videno(s);
  assert.deepEqual([ukazano.otazka, ukazano.krok], ['1', 2]);
  await s.klik('#odkaz');
  const odkaz2 = await s.eval(() => document.getElementById('odkaz-text').value);
  const u = await b.stranka();
  await u.goto(odkaz2);
  await u.cekej(() => window.prvky && window.prvky.pripraveno() && window.prvky.ceka() && window.prvky.kroky() > 0
    && document.getElementById('otazky').value === '1');
  assert.deepEqual(await videno(u), ukazano, 'the link shows the same question at the same step, in English');
  await u.zavri();
  await zavri(s);
});

// On a phone a link that sets up a lesson opens with the setup folded: the
// bars and the lit line of code (quoted under the bars) are on the first
// screen; one tap opens the setup, and a plain visit has it open.
chromium('telefon-lekce', async () => {
  const lekce = ['?program=rozdel&pivot=k&klice=' + encodeURIComponent(PRIKLAD) + '&vstup=3%0A&krok=5', '?program=poradi&vstup=3%0A&krok=2',
    '?rezim=cviceni&program=rozdel&pivot=k&klice=' + encodeURIComponent(PRIKLAD) + '&vstup=7%0A'];
  const pohled = (s) => s.eval(() => {
    const na = (e) => { const r = e.getBoundingClientRect(); return e.checkVisibility() && r.top >= 0 && r.bottom <= window.innerHeight; };
    const lit = document.querySelector('#kod-text [aria-current="step"]');
    const n = document.getElementById('nastaveni');
    return { pole: na(document.getElementById('pole')), citace: na(document.getElementById('kod-citace')),
      citaceText: document.getElementById('kod-citace').textContent, lit: lit && [Number(lit.dataset.cislo), lit.textContent.trim()],
      nastaveni: [na(n), n.getAttribute('aria-expanded')], klice: document.getElementById('klice').checkVisibility(),
      spustit: na(document.getElementById('spustit')) };
  });
  for (const dotaz of lekce) {
    const s = await b.stranka();
    await s.p.setViewport({ width: 360, height: 740, hasTouch: true, isMobile: true });
    await s.goto(sluzba.adresa + '/' + dotaz);
    await s.cekej(() => window.prvky && window.prvky.pripraveno() && document.querySelector('#kod-text [aria-current="step"]') !== null);
    let r = await pohled(s);
    const jak = dotaz + ': ' + JSON.stringify(r);
    assert.ok(r.pole && r.spustit, jak + ': the bars and Spustit on the first screen');
    assert.ok(r.citace, jak + ': the lit line on the first screen');
    assert.equal(r.citaceText, 'Řádek ' + r.lit[0] + ': ' + r.lit[1], jak + ': the line lit in the code');
    assert.deepEqual([r.nastaveni, r.klice], [[true, 'false'], false], jak + ': the setup folded');
    assert.deepEqual(await axe(s), [], dotaz + ': axe-core, folded');
    await s.p.tap('#nastaveni');
    r = await pohled(s);
    assert.deepEqual([r.nastaveni[1], r.klice], ['true', true], dotaz + ': one tap opens it');
    await s.zavri();
  }
  const s = await b.stranka();
  await s.p.setViewport({ width: 360, height: 740, hasTouch: true, isMobile: true });
  await s.goto(sluzba.adresa + '/');
  await s.cekej(() => window.prvky && window.prvky.pripraveno());
  const r = await pohled(s);
  assert.deepEqual([r.nastaveni[1], r.klice], ['true', true], 'a plain visit: the setup open');
  await s.zavri();
});
