// The makeup stage's item pages are filled from a category's counts: page 1 holds the first looks and
// the none item in its last place, the pages after it the looks that follow, so a new look is only
// its count. The cases are the stage's own shapes and a category grown by one look.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stages/makeup/makeup_layout.h"

namespace ml = makeupLayout;

namespace {

struct PagesCase {
    const char* name;
    int looks;
    int none;
    int perPage;
    std::vector<std::vector<int>> pages;  // the items of each page, from the bottom up
};

std::vector<std::vector<int>> itemsOf(const ml::CategoryPages& pages) {
    std::vector<std::vector<int>> out;
    for (int p = 0; p < pages.pageCount; ++p)
        out.emplace_back(pages.pages[p].items, pages.pages[p].items + pages.pages[p].count);
    return out;
}

class MakeupItemPages : public ::testing::TestWithParam<PagesCase> {};

TEST_P(MakeupItemPages, FillFromTheCounts) {
    const PagesCase& c = GetParam();
    const ml::CategoryPaging paging{c.perPage, {{100, 1}, {200, 2}, {300, 3}}};
    const ml::CategoryPages pages = ml::itemPagesFor(c.looks, c.none, paging);
    EXPECT_EQ(itemsOf(pages), c.pages);
    for (int p = 0; p < pages.pageCount; ++p) {
        EXPECT_EQ(pages.pages[p].startY, paging.pages[p].startY) << "page " << p + 1;
        EXPECT_EQ(pages.pages[p].gap, paging.pages[p].gap) << "page " << p + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, MakeupItemPages,
    ::testing::Values(
        PagesCase{"TenLooksNoneAfter", 10, 11, 5, {{1, 2, 3, 4, 11}, {5, 6, 7, 8, 9}, {10}}},
        PagesCase{"NoneIsTheLastLook", 10, 10, 5, {{1, 2, 3, 4, 10}, {5, 6, 7, 8, 9}}},
        PagesCase{"NoneAmongTheLooksStandsOnce", 6, 2, 3, {{1, 3, 2}, {4, 5, 6}}},
        PagesCase{"FourAPage", 10, 11, 4, {{1, 2, 3, 11}, {4, 5, 6, 7}, {8, 9, 10}}},
        PagesCase{"OneLookMore", 11, 12, 4, {{1, 2, 3, 12}, {4, 5, 6, 7}, {8, 9, 10, 11}}},
        PagesCase{"TooManyForThreePages", 12, 13, 4, {}}),
    [](const ::testing::TestParamInfo<PagesCase>& p) { return std::string(p.param.name); });

}  // namespace
