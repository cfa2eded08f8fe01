// The game's service worker: keeps the page, its program, data and icons in one cache named after
// this build, so the game starts without a network. The build writes the file list and the cache's
// name below (cmake/web_app_shell.py); a new build is a new worker with a new cache.
//
// A new worker fills its cache completely before it counts as installed (addAll keeps nothing if
// one file fails, so a half-downloaded pack is never used), and it waits until no page runs the old
// build: an update takes effect when the game next starts, never in the middle of a play.
"use strict";
const CACHE = "@BRIDE_CACHE@";
const SHELL = ["@BRIDE_SHELL@"];
// The game's program with SIMD128 and WebAssembly exceptions and without them: the worker keeps the
// one this browser runs, as the page loads it.
const PROGRAMS = {"@BRIDE_PROGRAMS@": []};
const PAGE = "./";
importScripts("@BRIDE_SIMD_PROBE@");

self.addEventListener("install", (event) => {
  const files = SHELL.concat(self.brideRunsSimdBuild() ? PROGRAMS.simd : PROGRAMS.plain);
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(files)));
});

// The old builds' caches go once this one is in charge.
self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("bride-") && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  // The page is this build's page whatever its query (?log=1, ?seed=N), and so names this build's
  // files; the cache holds only this build's, so a file is found whatever version it is asked under.
  const key = request.mode === "navigate" ? PAGE : request;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(key, { ignoreSearch: true }))
    .then((hit) => hit || fetch(request)));
});
