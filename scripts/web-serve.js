#!/usr/bin/env node
// Serves the web build on localhost as a static host would: the page's files (and, for tests, a folder
// of simulator scripts under /scripts/), nothing else of the build folder. Every answer carries a
// strong ETag and Last-Modified, and a conditional request for an unchanged file gets 304 with no body.
// A file asked for under its version (?v= the first 16 hex digits of its SHA-256, as the page names
// them) never changes, so it may be kept a year; anything else is checked again on each use. What
// compresses is sent with brotli or gzip, whichever the browser takes.
// Usage: web-serve.js WEB_BUILD [PORT] [SCRIPTS_FOLDER]   (port 0 picks a free one; with
// BRIDE_SERVE_LOG=1 a line for each answer on standard output: "served STATUS BYTES PATH")
"use strict";
const crypto = require("crypto");
const http = require("http");
const fs = require("fs");
const path = require("path");
const { encodedBody } = require("./web_encoding");

const [root, portText = "8080", scripts] = process.argv.slice(2);
if (!root) {
  console.error("usage: web-serve.js WEB_BUILD [PORT] [SCRIPTS_FOLDER]");
  process.exit(2);
}
const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".txt": "text/plain; charset=utf-8",
};
// The page's files: the page, its programs, data packs, manifest and icons, at the top of the build.
const pageFile = /^\/[\w-]+(\.[\w-]+)*\.(html|js|wasm|data|webmanifest|png)$/;
const yearLong = "public, max-age=31536000, immutable";

// The bodies of a file as last read, by path: kept while its size and time stay the same.
const cache = new Map();
function entry(file, stat) {
  const key = `${stat.size}:${stat.mtimeMs}`;
  const known = cache.get(file);
  if (known && known.key === key) return known;
  const body = fs.readFileSync(file);
  const hash = crypto.createHash("sha256").update(body).digest("hex");
  const made = { key, body, hash, etag: `"${hash.slice(0, 32)}"`, modified: stat.mtime.toUTCString(), packed: {} };
  cache.set(file, made);
  return made;
}

const logAnswers = process.env.BRIDE_SERVE_LOG === "1";
function answered(req, status, bytes) {
  if (logAnswers) console.log(`served ${status} ${bytes} ${req.url}`);
}

function notFound(req, res) {
  answered(req, 404, 0);
  res.writeHead(404, { "Content-Type": "text/plain", "Cache-Control": "no-store" });
  res.end("not found\n");
}

const server = http.createServer((req, res) => {
  const url = new URL(req.url, "http://localhost");
  let file = null;
  const name = url.pathname === "/" ? "/index.html" : url.pathname;
  if (pageFile.test(name)) file = path.join(root, name.slice(1));
  else if (scripts && /^\/scripts\/[\w.-]+\.txt$/.test(name)) file = path.join(scripts, path.basename(name));
  let stat;
  try {
    stat = file && fs.statSync(file);
  } catch (e) {
    stat = null;
  }
  if (!stat || !stat.isFile()) return notFound(req, res);
  const e = entry(file, stat);
  const version = url.searchParams.get("v");
  const headers = {
    "Content-Type": types[path.extname(file)] || "application/octet-stream",
    "Cache-Control": version && e.hash.startsWith(version) && version.length >= 16 ? yearLong : "no-cache",
    ETag: e.etag,
    "Last-Modified": e.modified,
    Vary: "Accept-Encoding",
  };
  const asked = req.headers["if-none-match"];
  const since = req.headers["if-modified-since"];
  const unchanged = asked ? asked.split(/\s*,\s*/).some((t) => t === e.etag || t === "*")
                          : since && Date.parse(since) >= Math.floor(stat.mtimeMs / 1000) * 1000;
  if (unchanged) {
    res.writeHead(304, headers);
    answered(req, 304, 0);
    return res.end();
  }
  const [encoding, body] = encodedBody(e.body, req.headers["accept-encoding"] || "", e.packed);
  if (encoding) headers["Content-Encoding"] = encoding;
  headers["Content-Length"] = body.length;
  res.writeHead(200, headers);
  answered(req, 200, req.method === "HEAD" ? 0 : body.length);
  res.end(req.method === "HEAD" ? undefined : body);
});
server.listen(Number(portText), "127.0.0.1", () => {
  console.log(`Serving the game at http://127.0.0.1:${server.address().port}/ (Ctrl-C stops)`);
});
