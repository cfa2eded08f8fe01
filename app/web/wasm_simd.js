// Whether this browser runs the main build: it validates a module using SIMD128 (i8x16.splat, popcnt)
// and one using WebAssembly exceptions (try, catch_all). The page and its service worker both ask.
"use strict";
self.brideRunsSimdBuild = function () {
  const valid = (bytes) => {
    try {
      return WebAssembly.validate(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0].concat(bytes)));
    } catch (e) {
      return false;
    }
  };
  return valid([1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0, 65, 0, 253, 15, 253, 98, 11]) &&
         valid([1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 8, 1, 6, 0, 6, 64, 25, 11, 11]);
};
