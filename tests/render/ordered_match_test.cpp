// The ordered matching behind frame damage: the elements left out of a longest common subsequence
// of two sequences, found while there are few of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ordered_match.h"

namespace {

// The letters of a and b left unmatched, as "a-letters/b-letters"; "too many" past maxLeft.
std::string leftOver(const std::string& a, const std::string& b, int maxLeft = 8) {
    std::vector<char> aLeft, bLeft;
    eng::OrderedMatchScratch scratch;
    if (!eng::matchInOrder(a.data(), int(a.size()), b.data(), int(b.size()), maxLeft, aLeft, bLeft, scratch))
        return "too many";
    std::string out;
    for (size_t i = 0; i < a.size(); ++i)
        if (aLeft[i]) out += a[i];
    out += '/';
    for (size_t i = 0; i < b.size(); ++i)
        if (bLeft[i]) out += b[i];
    return out;
}

}  // namespace

TEST(OrderedMatch, LeavesOutOnlyWhatNoOrderKeepingPairingCanMatch) {
    struct Case {
        const char *a, *b, *left;
    };
    const Case cases[] = {
        {"abcdef", "abcdef", "/"},
        {"", "", "/"},
        {"", "abc", "/abc"},
        {"abc", "", "abc/"},
        {"abcdef", "abXcdef", "/X"},       // inserted
        {"abcdef", "abdef", "c/"},         // removed
        {"abcdef", "abCdef", "c/C"},       // changed
        {"abcdef", "Xbcdefg", "a/Xg"},     // changed at one end, added at the other
        {"abcdef", "bcdefa", "a/a"},       // moved from the front to the back
        {"abcd", "acbd", "b/b"},           // two swapped: one of them is left on each side
        {"xabcdy", "yabcdx", "xy/yx"},     // ends swapped around an equal middle
        {"abab", "bab", "a/"},             // repeats
    };
    for (const Case& c : cases) EXPECT_EQ(leftOver(c.a, c.b), c.left) << c.a << " -> " << c.b;
}

TEST(OrderedMatch, GivesUpPastTheLimitAndNotBefore) {
    EXPECT_EQ(leftOver("abcdef", "ABCDEF", 12), "abcdef/ABCDEF");
    EXPECT_EQ(leftOver("abcdef", "ABCDEF", 11), "too many");
}
