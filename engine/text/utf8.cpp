/*
 * Decodes UTF-8 in one forward pass: the lead byte gives the length, the continuation bytes are
 * folded in, and the finished value is checked before it is kept. A failure at any stage emits one
 * U+FFFD and advances a single byte, so decoding resumes at the very next byte.
 */
#include "engine/text/utf8.h"

namespace eng {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts, 0 for a byte that cannot start one.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 could only start overlong two-byte forms; refusing them here is why the later
    // overlong test covers just lengths 3 and 4.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}
}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int len = sequenceLength(lead);
        if (len == 0 || i + static_cast<size_t>(len) > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The shift leaves the lead's payload bits: for E2 82 AC, len 3 gives mask 0x0F and cp 2,
        // then 0x82, then 0x20AC.
        char32_t cp = len == 1 ? lead : static_cast<char32_t>(lead & (0x7F >> len));
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((cont & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cont & 0x3F);
        }
        // Overlong forms and surrogates are as malformed as a broken sequence.
        const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
        if (!ok || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

}  // namespace eng
