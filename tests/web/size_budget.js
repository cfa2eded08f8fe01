#!/usr/bin/env node
// The web build's download against its budget (size_budget.json): the bytes a browser fetches before
// the first picture, and each program and data pack, as the host sends them to a browser that takes
// brotli. A change that grows any of them by more than a tenth fails here, so that growth is chosen,
// not noticed later on a phone; the budget file is updated with the change that means it.
// Usage: size_budget.js WEB_BUILD BUDGET_JSON
"use strict";
const fs = require("fs");
const path = require("path");
const { encodedBody } = require("../../scripts/web_encoding");

const [webBuild, budgetFile] = process.argv.slice(2);
if (!fs.existsSync(path.join(webBuild, "bride.wasm"))) {
  console.log(`web size test skipped: no ${webBuild}/bride.wasm (Emscripten missing)`);
  process.exit(77);
}
const budget = JSON.parse(fs.readFileSync(budgetFile, "utf8"));
const wire = (name) => encodedBody(fs.readFileSync(path.join(webBuild, name)), "br, gzip")[1].length;

const measured = {};
for (const name of budget.files) measured[name] = wire(name);
measured["first picture"] = budget.firstPicture.reduce((sum, name) => sum + (measured[name] ?? wire(name)), 0);

let failed = false;
for (const [what, allowed] of Object.entries(budget.bytes)) {
  const now = measured[what];
  const line = `${what}: ${now} bytes (budget ${allowed}, ${(((now - allowed) / allowed) * 100).toFixed(1)} %)`;
  if (now === undefined || now > 1.1 * allowed) {
    console.log("FAIL: " + line + " grew by more than 10 %");
    failed = true;
  } else {
    console.log(line);
  }
}
process.exitCode = failed ? 1 : 0;
