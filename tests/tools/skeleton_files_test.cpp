// The bride's skeleton: every atlas region lies on its page, every attachment
// region is in the atlas, and both idle animations exist.
#include "tests/tools/asset_files.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>

using namespace assetTest;

TEST(SkeletonFiles, AtlasRegionsLieOnThePage) {
    std::string atlas;
    ASSERT_TRUE(readFile(assetDir() + "/Girl.atlas", atlas));
    std::istringstream in(atlas);
    std::string page;
    // The first line is the page's file name, taken whole; what follows is read as records of a
    // name and four integers.
    std::getline(in, page);
    std::string bytes;
    ASSERT_TRUE(readFile(assetDir() + "/" + page, bytes)) << "atlas page " << page;
    uint32_t pw = 0, ph = 0;
    ASSERT_TRUE(pngSize(bytes, pw, ph));
    std::string name;
    long x, y, w, h;
    int regions = 0;
    // Stops at the first record that does not parse, so a region name may hold no spaces.
    while (in >> name >> x >> y >> w >> h) {
        ++regions;
        EXPECT_GE(x, 0) << name;
        EXPECT_GE(y, 0) << name;
        EXPECT_GT(w, 0) << name;
        EXPECT_GT(h, 0) << name;
        // The far edge may touch the page's edge: x 100 with w 28 just fits a page 128 wide.
        EXPECT_LE(x + w, static_cast<long>(pw)) << name;
        EXPECT_LE(y + h, static_cast<long>(ph)) << name;
    }
    EXPECT_GT(regions, 0);
}

TEST(SkeletonFiles, AttachmentsUseAtlasRegionsAndIdlesExist) {
    std::string atlas, json;
    ASSERT_TRUE(readFile(assetDir() + "/Girl.atlas", atlas));
    ASSERT_TRUE(readFile(assetDir() + "/Girl.json", json));
    const std::regex regionRe("\"region\":\"([^\"]+)\"");
    int attachments = 0;
    for (std::sregex_iterator it(json.begin(), json.end(), regionRe), end; it != end; ++it) {
        ++attachments;
        // The newline before and the space after make the whole name match at the start of a line;
        // "Eye" is not found in "Eye_L 0 0 8 8".
        std::string line = "\n";
        line += (*it)[1].str();
        line += ' ';
        EXPECT_NE(atlas.find(line), std::string::npos) << "region not in atlas: " << (*it)[1];
    }
    EXPECT_GT(attachments, 0);
    // A plain text search, so it relies on JSON written without spaces; the closing quote keeps
    // "Idle_EB" from passing as "Idle".
    EXPECT_NE(json.find("\"Idle\":{"), std::string::npos);
    EXPECT_NE(json.find("\"Idle_EB\":{"), std::string::npos);
}
