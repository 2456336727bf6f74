// The page in a browser, driven as a user drives it, for what only a page
// has: the keyboard and its line discipline, type-ahead, Ctrl-D and
// Ctrl-C, the touch buttons, the bars and the step player, links, the
// layout on a phone, keyboard and screen-reader use, loading from any
// server, from a disk and offline, a large paste, and the lesson modes
// (predict first, both methods side by side) in Czech and English. What the programs
// print for given input is the business of the C++ tables, which run
// against the page too (web/testy/spust.cjs).
//
// The tests are in files by area under prohlizec/: beh (a run, the
// terminal, a paste, a link), prehravac (the step player), ucenik (every
// learner: axe-core, the labels, a phone, keyboard and screen reader; the
// site loaded, offline and updated; the key editor), rezimy (the lesson
// modes and the languages), cviceni (the exercise and the routine's code),
// rust (how the cost grows), nejhorsi (the worst case and the median of
// medians); what they share, in spolecne.cjs. This file
// loads them all, in that order, into one process.
//
// Every test registered with `vsude` runs in each engine (Chromium,
// Firefox, WebKitGTK; PRVKY_PROHLIZEC chooses, Chromium by default), one
// registered with `chromium` in Chromium only. One run of this file is one
// engine's tests, or a share of them (PRVKY_DIL), in one browser started
// for them all; web/CMakeLists.txt makes a CTest test of each. Each test
// opens its pages as a first visit (otevri: nothing kept from another
// page), and fails on its own after meze.test. In the engines puppeteer
// drives, each test also fails on a request outside the page's origin and
// on an error in the page's console; every request must be answered.
//
// Usage: node --test-name-pattern='^NAME$' prohlizec.cjs   (one test)
// Environment: PRVKY_SITE (the site folder), PRVKY_LINUX (a build tree of
// this machine's programs), PRVKY_SNIMEK (where the pole test saves a
// screenshot), PRVKY_SNIMKY (a folder where the rezimy test saves one of
// each mode), PRVKY_DIL ("I/N": the I-th of N shares of the engine's
// tests, every N-th by the order they load in; all of them unless set), and
// those of sluzby.cjs and meze.cjs.
'use strict';

require('./prohlizec/spolecne.cjs');
for (const oblast of ['beh', 'prehravac', 'ucenik', 'rezimy', 'cviceni', 'rust', 'nejhorsi']) require('./prohlizec/' + oblast + '.cjs');
