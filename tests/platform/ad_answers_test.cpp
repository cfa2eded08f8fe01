/*
 * Runs one table of optional ad answers through both readers, the yes/no one and the integer one,
 * so each text fixes both results at once.
 */
#include <gtest/gtest.h>

#include "platform/ad_answers.h"

using platform::answerAsInteger;
using platform::answerIsYes;

namespace {
struct TextCase {
    std::optional<std::string> answer;
    bool yes;
    int integer;
};

// Blanks and a single sign may come before the digits, and text after them is dropped: "12px"
// gives 12, "px12" and "+-4" give 0. 2147483647 still fits an int, while 99999999999 does not and
// gives 0.
const TextCase kCases[] = {
    {"YES", true, 0},        {"yes", false, 0},       {"Yes", false, 0},     {"NO", false, 0},
    {"", false, 0},          {" YES", false, 0},      {"YES\n", false, 0},   {std::nullopt, false, 0},
    {"50", false, 50},       {"0", false, 0},         {"  90", false, 90},   {"+7", false, 7},
    {"-3", false, -3},       {"12px", false, 12},     {"px12", false, 0},    {"abc", false, 0},
    {"+-4", false, 0},       {"99999999999", false, 0}, {"2147483647", false, 2147483647},
};
}  // namespace

TEST(AdAnswers, YesOnlyForExactTextAndIntegersFromLeadingDecimalDigits) {
    for (const TextCase& c : kCases) {
        const std::string shown = c.answer ? "\"" + *c.answer + "\"" : "no answer";
        EXPECT_EQ(answerIsYes(c.answer), c.yes) << shown;
        EXPECT_EQ(answerAsInteger(c.answer), c.integer) << shown;
    }
}
