// Keeps the page for use without a network. Online, every file comes from
// the server, checked with it (and is kept); offline, from what was kept. One cache
// a build of the site, named after a hash of its files; older ones go.
// (sestaveni/sestav.cjs writes ahead of it VERZE, the cache's name, and SOUBORY,
// the site's files.)
/* global VERZE, SOUBORY */
self.addEventListener('install', (e) => {
  // (Past the HTTP cache, which may take an old file for fresh.)
  e.waitUntil(caches.open(VERZE).then((c) => c.addAll(SOUBORY.map((u) => new Request(u, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});
self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((k) => Promise.all(k.filter((x) => x.startsWith('prvky-') && x !== VERZE).map((x) => caches.delete(x))))
    .then(() => self.clients.claim()));
});
self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET' || new URL(e.request.url).origin !== location.origin) return;
  // (Checked with the server each time, so an updated site never meets old
  // files that the HTTP cache took for fresh.)
  e.respondWith(fetch(new Request(e.request, { cache: 'no-cache' })).then((odpoved) => {
    if (odpoved.ok) {
      const kopie = odpoved.clone();
      caches.open(VERZE).then((c) => c.put(e.request, kopie));
    }
    return odpoved;
  }).catch(() => caches.open(VERZE).then((c) => c.match(e.request, { ignoreSearch: true }))
    .then((z) => z || Response.error())));
});
