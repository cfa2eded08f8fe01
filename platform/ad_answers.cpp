/*
 * Reads optional text as a yes/no or an int without throwing on bad input.
 */
#include "platform/ad_answers.h"

#include <charconv>

namespace platform {

bool answerIsYes(const std::optional<std::string>& answer) { return answer && *answer == "YES"; }

int answerAsInteger(const std::optional<std::string>& answer) {
    if (!answer) return 0;
    const char* p = answer->data();
    const char* end = p + answer->size();
    while (p != end && (*p == ' ' || *p == '\t')) ++p;
    if (p != end && *p == '+') {  // from_chars takes '-' but not '+'
        ++p;
        // Otherwise "+-5" would be read as -5.
        if (p != end && *p == '-') return 0;
    }
    int value = 0;
    const auto [stop, error] = std::from_chars(p, end, value);
    (void)stop;
    // "12abc" gives 12, as parsing stops at the first non-digit; "99999999999" is out of range and
    // gives 0.
    return error == std::errc() ? value : 0;
}

}  // namespace platform
