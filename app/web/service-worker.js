// The page's service worker: the first visit stores the page and its data under this build's
// version, and every later visit, online or not, is served from there. scripts/build-web.sh
// writes the version (a digest of the page's files) and the file list in below, so a new build
// is a new worker: the browser installs it beside the old one, and the old store is removed
// once the new one has taken over.
const VERSION = "@VERSION@";
const FILES = [@FILES@];
const STORE_PREFIX = "sichuan-mahjong-";
const STORE = STORE_PREFIX + VERSION;

self.addEventListener("install", function(event) {
  event.waitUntil(caches.open(STORE).then(function(store) {
    // The server is asked whether the browser's copy (of the old build, maybe) is still good:
    // the files the page has just downloaded are not downloaded a second time.
    return store.addAll(FILES.map(function(file) { return new Request(file, { cache: "no-cache" }); }));
  }).then(function() {
    return self.skipWaiting();
  }));
});

self.addEventListener("activate", function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) {
      return name.startsWith(STORE_PREFIX) && name !== STORE;
    }).map(function(name) {
      return caches.delete(name);
    }));
  }).then(function() {
    return self.clients.claim();
  }));
});

// The address's options (?speed=4) do not make another page.
self.addEventListener("fetch", function(event) {
  if (event.request.method !== "GET") {
    return;
  }
  event.respondWith(caches.open(STORE).then(function(store) {
    return store.match(event.request, { ignoreSearch: true }).then(function(stored) {
      return stored || fetch(event.request);
    });
  }));
});
