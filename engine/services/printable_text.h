#pragma once
// Text from a file, made safe to print: control bytes, DEL, C1 controls and bytes that are not
// valid UTF-8 become "\xNN", so a damaged file cannot move the cursor, ring the bell or change the
// colours of the terminal that shows the message. Valid UTF-8 letters stay as they are; applying it
// twice gives the same text as applying it once.
#include <string>
#include <string_view>

namespace eng {

std::string printable(std::string_view text);

}  // namespace eng
