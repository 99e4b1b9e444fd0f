// The page's service worker (sw.js beside index.html, registered by offline.js when the page is
// served over http or https): it keeps a copy of the page's files, so that after one visit the
// page opens without the network. The build writes the line of PRECACHE: the files and a
// version made from their contents (web/edition/make_worker.py), so that a new build on the
// server is a new worker.
//
// Each file is answered from the copy. At every visit the browser asks the server for sw.js;
// where it has changed, the new worker fetches all files anew past the browser's HTTP cache,
// takes over at once and deletes the old copy: a new version is shown at the next visit but one
// at the latest. Nothing but the page's own files passes through it.
const PRECACHE = { version: "", files: [] };

const PREFIX = "kvantolab-";
const CACHE = PREFIX + PRECACHE.version;

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(PRECACHE.files.map((name) => new Request(name, { cache: "reload" })));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The name of one of the page's files that `url` asks for (the folder itself is index.html; a
// query is ignored), or null.
function pageFile(url) {
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  let name;
  try {
    name = decodeURIComponent(url.pathname.slice(scope.pathname.length));
  } catch {
    return null;
  }
  if (name === "") name = "index.html";
  return PRECACHE.files.includes(name) ? name : null;
}

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const name = pageFile(new URL(event.request.url));
  if (name === null) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    return (await cache.match(name)) ?? fetch(event.request);
  })());
});
