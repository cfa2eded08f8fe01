#!/usr/bin/env node
// The page's probe for its main build, run as the page runs it: under a WebAssembly that rejects the
// SIMD128 module, or the one with exception handling, it picks the build without them; under Node's
// own, which runs both, the main build.
"use strict";
const fs = require("fs");
const path = require("path");
const vm = require("vm");

const probe = fs.readFileSync(path.join(__dirname, "../../app/web/wasm_simd.js"), "utf8");
// Runs the probe where WebAssembly.validate refuses the modules `refuses` picks.
const runsSimdBuild = (refuses) => {
  const self = {};
  const validate = (bytes) => !refuses(bytes) && WebAssembly.validate(bytes);
  vm.runInNewContext(probe, { self, Uint8Array, WebAssembly: { validate } });
  return self.brideRunsSimdBuild();
};
const has = (bytes, ...run) => bytes.some((_, i) => run.every((b, k) => bytes[i + k] === b));
const cases = [
  ["a browser with both", () => false, true],
  ["a browser without SIMD128", (bytes) => has(bytes, 0xfd), false],
  ["a browser without WebAssembly exceptions", (bytes) => has(bytes, 0x06, 0x40), false],
  ["a browser whose validate throws", () => { throw new Error("no validate"); }, false],
];
let failed = 0;
for (const [what, refuses, expected] of cases) {
  const got = runsSimdBuild(refuses);
  if (got !== expected) {
    console.error(`${what}: the probe picks the ${got ? "main" : "plain"} build, not the ${expected ? "main" : "plain"} one`);
    failed++;
  }
}
if (failed) process.exit(1);
console.log(`${cases.length} browsers, each given its build`);
