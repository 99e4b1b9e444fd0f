// The installable page with its offline copy. Served over http or https, the page names its web
// app manifest (kvantolab.webmanifest) and registers its service worker sw.js
// (offline-worker.js), which keeps its files for the next visit without the network; a service
// worker needs a secure context (https, or this machine as localhost or 127.0.0.1). Opened from
// disk (file://), where a browser can read neither, the page works as it is, without them.
export function keepOffline() {
  if (!/^https?:$/.test(location.protocol)) return;
  const manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = "kvantolab.webmanifest";
  document.head.append(manifest);
  // A browser that refuses a worker (storage turned off) shows the page as it is.
  navigator.serviceWorker?.register("sw.js").catch(() => {});
}
