// Whether this browser runs the game's fast build, which uses WebAssembly's SIMD128 and its exception
// handling: each is asked by validating a one-function module that uses it (i8x16.splat and
// i8x16.popcnt; try and catch_all). The page and its service worker both ask, so that they load and
// keep the same build of the game.
"use strict";
self.brideValidates = function (bytes) {
  try {
    return WebAssembly.validate(new Uint8Array(bytes));
  } catch (e) {
    return false;
  }
};
self.brideHasSimd128 = function () {
  return self.brideValidates([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10,
                              1, 8, 0, 65, 0, 253, 15, 253, 98, 11]);
};
self.brideHasWasmExceptions = function () {
  return self.brideValidates([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 8,
                              1, 6, 0, 6, 64, 25, 11, 11]);
};
self.brideRunsSimdBuild = function () {
  return self.brideHasSimd128() && self.brideHasWasmExceptions();
};
