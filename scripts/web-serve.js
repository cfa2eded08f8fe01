#!/usr/bin/env node
// Serves the web build on localhost: the page, its script, wasm and data files, and (for tests) a
// folder of simulator scripts under /scripts/. Only those files: nothing else of the build folder.
// Usage: web-serve.js WEB_BUILD [PORT] [SCRIPTS_FOLDER]   (port 0 picks a free one)
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

const [root, portText = "8080", scripts] = process.argv.slice(2);
if (!root) {
  console.error("usage: web-serve.js WEB_BUILD [PORT] [SCRIPTS_FOLDER]");
  process.exit(2);
}
const files = {
  "/": ["index.html", "text/html; charset=utf-8"],
  "/index.html": ["index.html", "text/html; charset=utf-8"],
  "/bride.js": ["bride.js", "text/javascript"],
  "/bride.wasm": ["bride.wasm", "application/wasm"],
  "/bride.data": ["bride.data", "application/octet-stream"],
};

function send(res, status, type, body) {
  res.writeHead(status, { "Content-Type": type, "Cache-Control": "no-cache" });
  res.end(body);
}

const server = http.createServer((req, res) => {
  const url = new URL(req.url, "http://localhost");
  let file = null, type = "text/plain; charset=utf-8";
  if (files[url.pathname]) {
    file = path.join(root, files[url.pathname][0]);
    type = files[url.pathname][1];
  } else if (scripts && /^\/scripts\/[\w.-]+\.txt$/.test(url.pathname)) {
    file = path.join(scripts, path.basename(url.pathname));  // a plain name: no way out of the folder
  }
  if (!file) return send(res, 404, "text/plain", "not found\n");
  fs.readFile(file, (err, body) => (err ? send(res, 404, "text/plain", "not found\n") : send(res, 200, type, body)));
});
server.listen(Number(portText), "127.0.0.1", () => {
  console.log(`Serving the game at http://127.0.0.1:${server.address().port}/ (Ctrl-C stops)`);
});
