/*
 * Gathers asset names from a text list in the source tree and from the game's own stage and
 * saved-look tables, so a row added to a table needs no list entry. Assets lie under a directory
 * fixed at compile time, sources under one read from the environment at each call. A list that
 * cannot be read gives no names, just as an empty one does.
 */
#include "tests/tools/asset_files.h"

#include <cstdio>
#include <cstdlib>

#include "app/saved_look.h"
#include "game/stage_rows.h"

namespace assetTest {

std::string assetDir() { return BRIDE_ASSET_DIR; }

std::string sourceDir() {
    const char* s = std::getenv("BRIDE_SOURCE_DIR");
    return s ? s : ".";
}

bool readFile(const std::string& path, std::string& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out.clear();
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
    return true;
}

std::vector<std::string> listedNames(const std::string& path) {
    std::string text;
    std::vector<std::string> names;
    if (!readFile(path, text)) return names;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a newline runs to the text's end; start then becomes size + 1, which
        // stops the loop.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty() && line[0] != '#') names.push_back(line);
        start = end + 1;
    }
    return names;
}

std::vector<std::string> gameAssetNames() {
    std::vector<std::string> names = listedNames(sourceDir() + "/tools/asset_names.txt");
    for (const StageCard& row : kStageCards) {
        names.push_back(row.card.picture);
        names.push_back(row.card.caption);
    }
    for (const LookRow& row : kSavedLook) {
        // Items count from 1: an itemCount of 3 gives pictures 1, 2 and 3, and a null pattern adds
        // none.
        for (int n = 1; n <= row.itemCount; ++n) {
            // The none item, where it is one of the items, has a thumbnail of its own.
            if (row.makeupThumb && n != row.noneItem) names.push_back(lookPicture(row.makeupThumb, n));
            for (const char* layer : {row.makeupLayer, row.dressupLayer})
                if (layer) names.push_back(lookPicture(layer, n));
        }
        if (row.makeupNoneThumb) names.push_back(row.makeupNoneThumb);
    }
    return names;
}

}  // namespace assetTest
