#pragma once
// UTF-8 to code points; a malformed byte becomes U+FFFD so that bad text still shows something.
#include <string>
#include <string_view>

namespace eng {

std::u32string decodeUtf8(std::string_view text);

}  // namespace eng
