// How the web build's files travel: the encodings scripts/web-serve.js sends, shared with the size
// budget's test so that it counts the bytes a browser really downloads.
"use strict";
const zlib = require("zlib");

const encoders = [
  ["br", (b) => zlib.brotliCompressSync(b, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 9 } })],
  ["gzip", (b) => zlib.gzipSync(b, { level: 9 })],
];

// The body in the best encoding `accepts` (an Accept-Encoding header) allows, when it saves at least
// a tenth; else the plain body. `packed` keeps the bodies already compressed, by encoding.
function encodedBody(body, accepts, packed = {}) {
  for (const [name, pack] of encoders) {
    if (!new RegExp(`\\b${name}\\b`).test(accepts)) continue;
    if (!(name in packed)) packed[name] = pack(body);
    // A body that does not shrink in the best encoding will not shrink in the others either.
    return packed[name].length < 0.9 * body.length ? [name, packed[name]] : [null, body];
  }
  return [null, body];
}

module.exports = { encodedBody };
