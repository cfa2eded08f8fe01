// Decimal text read back exactly, with the same grammar on every standard library.
#include <gtest/gtest.h>

#include <string>

#include "engine/services/number_text.h"

using eng::parseDecimal;

// The number must fill the whole text: a leading plus, a space on either side, a trailing letter
// or a hex prefix is refused, while a missing digit before the point is fine.
TEST(NumberText, ReadsWholeDecimalNumbersAndRefusesEverythingElse) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"0", true, 0},       {"-1.5", true, -1.5}, {"367", true, 367}, {".25", true, 0.25},
        {"2e3", true, 2000},  {"", false, 0},       {"+1", false, 0},   {" 1", false, 0},
        {"1 ", false, 0},     {"1x", false, 0},     {"0x10", false, 0}, {"-", false, 0},
        {"abc", false, 0},
    };
    for (const Case& c : cases) {
        // No accepted row holds -7, so finding it afterwards proves that nothing was written.
        double d = -7;
        float f = -7;
        EXPECT_EQ(parseDecimal(c.text, d), c.ok) << c.text;
        EXPECT_EQ(parseDecimal(c.text, f), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(d, c.value) << c.text;
            EXPECT_FLOAT_EQ(f, static_cast<float>(c.value)) << c.text;
        } else {
            EXPECT_EQ(d, -7) << "a refused text leaves the number alone: " << c.text;
        }
    }
}

TEST(NumberText, ShortestTextReadsBackAsTheSameFloat) {
    for (const float v : {0.2f, 1.0f, 0.0f, 118.2f, -3.75f, 1e-5f, 123456.79f}) {
        float back = 0;
        ASSERT_TRUE(parseDecimal(eng::shortestText(v), back)) << eng::shortestText(v);
        // Exact equality, so the text must carry enough digits: 123456.79f needs eight, as
        // 123456.8 reads back as the neighbouring float.
        EXPECT_EQ(back, v);
    }
    EXPECT_EQ(eng::shortestText(0.2f), "0.2");
    EXPECT_EQ(eng::shortestText(1.0f), "1");
}
