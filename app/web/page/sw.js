// Keeps the game's files so that it starts without a network: every file of the page is cached
// when this worker is installed, and served from the cache first. tools/build-web writes in the
// list of files and a version that changes with them, so a new build replaces the old copy.
const VERSION = '@VERSION@';
const FILES = ['./', @FILES@];
const CACHE = `tombthumper-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  const old = (key) => key.startsWith('tombthumper-') && key !== CACHE;
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter(old).map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(event.request)));
});
