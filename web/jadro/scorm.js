// The course system's SCORM 1.2 API, where the page runs inside one (a
// package's launch page, zkouska.js): found the usual way, as the window
// object `API` of the page's window or one of its parents, or of its
// opener or one of the opener's; without one, nothing here is called.
// Every value sent is checked against the data model first: one outside
// its vocabulary or range is a fault of the page's, thrown, never sent.
// No DOM: node loads it too (web/testy/scorm.test.cjs).

// cmi.core.lesson_status's vocabulary.
const STAVY = ['passed', 'completed', 'failed', 'incomplete', 'browsed', 'not attempted'];
// cmi.suspend_data is a CMIString4096.
const NEJVIC_DAT = 4096;

// The API in `okno`'s parents (up to ten windows up), then in its
// opener's; a parent of another origin ends the search there.
function najdiApi(okno) {
  const nahoru = (w) => {
    for (let i = 0; w && i < 10; i++) {
      try {
        if (w.API) return w.API;
      } catch {
        return null;
      }
      if (!w.parent || w.parent === w) return null;
      w = w.parent;
    }
    return null;
  };
  let opener = null;
  try {
    opener = okno.opener;
  } catch {
    opener = null;
  }
  return nahoru(okno) || (opener ? nahoru(opener) : null);
}

// A span of `ms` milliseconds as a CMITimespan: HHHH:MM:SS.SS (at most
// 9999 hours).
function casRelace(ms) {
  const setiny = Math.min(Math.max(0, Math.round(ms / 10)), 9999 * 360000 + 359999);
  const dva = (n) => String(n).padStart(2, '0');
  return dva(Math.floor(setiny / 360000)) + ':' + dva(Math.floor(setiny / 6000) % 60) + ':'
    + dva(Math.floor(setiny / 100) % 60) + '.' + dva(setiny % 100);
}

// Element `prvek`'s value `v` as the data model takes it, or an Error.
const CHECK = {
  'cmi.core.score.raw': (v) => Number.isFinite(v) && v >= 0 && v <= 100,
  'cmi.core.score.min': (v) => Number.isFinite(v) && v >= 0 && v <= 100,
  'cmi.core.score.max': (v) => Number.isFinite(v) && v >= 0 && v <= 100,
  'cmi.core.lesson_status': (v) => STAVY.includes(v),
  'cmi.core.session_time': (v) => typeof v === 'string' && /^\d{2,4}:\d{2}:\d{2}(\.\d{1,2})?$/.test(v),
  'cmi.core.exit': (v) => ['', 'suspend', 'logout', 'time-out'].includes(v),
  'cmi.suspend_data': (v) => typeof v === 'string' && v.length <= NEJVIC_DAT,
};
function hodnota(prvek, v) {
  if (!CHECK[prvek]) throw new Error('SCORM: the page sends no ' + prvek);
  if (!CHECK[prvek](v)) throw new Error('SCORM: ' + JSON.stringify(v) + ' is no value of ' + prvek);
  return String(v);
}

// A session with the API found from `okno`, or null where there is none:
// begun (LMSInitialize), read (what an attempt left: its suspend_data,
// status and entry), values set, committed, and ended (the session's time
// set, LMSFinish). Each call after the end, or without a begun session,
// sends nothing.
function novaRelace(okno, ted = () => Date.now()) {
  const api = najdiApi(okno);
  if (!api) return null;
  let otevrena = false, zacatek = 0;
  const ano = (x) => String(x) === 'true';
  const relace = {
    zacni() {
      if (!otevrena) otevrena = ano(api.LMSInitialize(''));
      zacatek = ted();
      return otevrena;
    },
    nacti: () => (otevrena ? { data: String(api.LMSGetValue('cmi.suspend_data') || ''),
      stav: String(api.LMSGetValue('cmi.core.lesson_status') || ''), vstup: String(api.LMSGetValue('cmi.core.entry') || '') } : null),
    nastav(prvek, v) {
      const h = hodnota(prvek, v);
      return otevrena && ano(api.LMSSetValue(prvek, h));
    },
    uloz: () => otevrena && ano(api.LMSCommit('')),
    skonci() {
      if (!otevrena) return false;
      relace.nastav('cmi.core.session_time', casRelace(ted() - zacatek));
      api.LMSCommit('');
      otevrena = false;
      return ano(api.LMSFinish(''));
    },
    otevrena: () => otevrena,
  };
  return relace;
}

export { najdiApi, casRelace, hodnota, novaRelace, NEJVIC_DAT };
