// Whether this browser runs WebAssembly's SIMD128: it validates a one-function module that uses a
// SIMD instruction (i8x16.splat, i8x16.popcnt). The page and its service worker both ask, so that
// they load and keep the same build of the game.
"use strict";
self.brideHasSimd128 = function () {
  try {
    return WebAssembly.validate(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10,
                                                1, 8, 0, 65, 0, 253, 15, 253, 98, 11]));
  } catch (e) {
    return false;
  }
};
