// The browser tests' hang guards, in milliseconds, each a figure for a
// quiet machine of four cores or more times the slowness of this one
// (cmake/pomalost: PRVKY_POMALOST, or measured here when unset), so that
// a machine that is merely slow or busy trips none of them, while a test
// that hangs still fails, with its name and the wait it hung in.
'use strict';

const path = require('path');
const { execFileSync } = require('child_process');

function pomalost() {
  const dana = process.env.PRVKY_POMALOST;
  const text = dana !== undefined && dana !== ''
    ? dana
    : execFileSync(path.join(__dirname, '..', '..', 'cmake', 'pomalost'), { encoding: 'utf8' });
  const f = Number(text);
  if (!Number.isInteger(f) || f < 1) throw new Error('PRVKY_POMALOST: ' + JSON.stringify(text) + ' is no whole number of 1 or more');
  return f;
}

const NASOBEK = pomalost();
const krat = (ms) => Math.round(ms * NASOBEK);

module.exports = {
  nasobek: NASOBEK,
  // A whole test (node:test's timeout), at least five minutes.
  test: krat(300000),
  // A wait for the page (waitForFunction, or the WebDriver poll).
  cekani: krat(60000),
  // A navigation, and any other puppeteer call with a timeout of its own.
  navigace: krat(60000),
  // One call over the DevTools protocol or WebDriver BiDi, a long
  // evaluation among them; a WebDriver request.
  protokol: krat(300000),
  // A browser's start, WebKitWebDriver's answer to its first request, or a
  // WebDriver session's start.
  start: krat(120000),
  // One request of a poll that goes on until one of the above.
  dotaz: krat(10000),
  // A program of this machine's run to its end.
  program: krat(120000),
};
