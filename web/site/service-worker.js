// @ts-check
// The page offline: this worker keeps every file the page needs in a cache
// of its version and serves them from there first, so a player who opened
// the page once can open it again without the network. The build writes
// the list of files and the version, a digest of their contents, into the
// copy it puts in the site (web/finish-site.cmake); this copy holds none.
//
// A new build does not take over an open page: its worker installs beside
// the old one and waits until the page asks it to take over (offline.js
// offers "herladen"). The first one is active at once: no page runs on an
// older version then.

const sw = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));

const precache = /** @type {{version: string, files: string[]}} */ ({ version: '', files: [] });
const cacheName = 'velmora-' + precache.version;

sw.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) =>
    // Past the browser's own cache, so a new version never keeps an old file.
    cache.addAll(precache.files.map((file) => new Request(file, { cache: 'no-cache' })))));
});

sw.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
      names.filter((name) => name.startsWith('velmora-') && name !== cacheName)
          .map((name) => caches.delete(name)))));
});

sw.addEventListener('message', (event) => {
  if (event.data === 'take-over') sw.skipWaiting();
});

/**
 * The cached copy of a request to this site, or the network's answer.
 * @param {Request} request
 */
async function cachedOrFetched(request) {
  const cache = await caches.open(cacheName);
  const url = new URL(request.url);
  // The folder is the page: a static host serves index.html for it.
  if (url.pathname.endsWith('/')) url.pathname += 'index.html';
  url.hash = '';
  const options = { ignoreSearch: request.mode === 'navigate' };
  return (await cache.match(url.href, options)) || fetch(request);
}

sw.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== sw.location.origin) return;
  event.respondWith(cachedOrFetched(request));
});
