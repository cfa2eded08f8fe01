#pragma once
// Reading the host's text answers. A missing answer counts as "no" and 0.
#include <optional>
#include <string>

namespace platform {

// True only for exactly "YES": "yes", "YES " and a missing answer are all no.
bool answerIsYes(const std::optional<std::string>& answer);
// The leading decimal integer of the answer (optional blanks and sign first, anything after the digits
// ignored); 0 when there is no number or it does not fit an int.
int answerAsInteger(const std::optional<std::string>& answer);

}  // namespace platform
