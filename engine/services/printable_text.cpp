/*
 * Walks the text once: a sequence that decodes to a printable character is copied whole, while any
 * other byte is escaped alone and the walk resumes at the byte after it.
 */
#include "engine/services/printable_text.h"

#include <cstdio>

namespace eng {

namespace {

// Length of the valid UTF-8 sequence of a printable letter starting at `i`, or 0.
size_t printableSequence(std::string_view s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead >= 0x20 && lead < 0x7f) return 1;
    size_t length = 0;
    char32_t code = 0;
    // 0xc0 and 0xc1 could only begin overlong two-byte forms; leaving them out here means the
    // overlong test below needs only lengths 3 and 4.
    if (lead >= 0xc2 && lead <= 0xdf) length = 2, code = lead & 0x1f;
    else if (lead >= 0xe0 && lead <= 0xef) length = 3, code = lead & 0x0f;
    else if (lead >= 0xf0 && lead <= 0xf4) length = 4, code = lead & 0x07;
    else return 0;
    if (i + length > s.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
        // Each continuation byte adds six bits: e2 82 ac gives 0x2, then 0x82, then 0x20ac.
        code = (code << 6) | (byte(i + k) & 0x3f);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    const bool c1Control = code >= 0x80 && code <= 0x9f;
    if (overlong || surrogate || c1Control || code > 0x10ffff) return 0;
    return length;
}

}  // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (const size_t n = printableSequence(text, i)) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        // Backslash, x, two hex digits and the terminating zero.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(text[i]));
        out += escaped;
        ++i;
    }
    return out;
}

}  // namespace eng
