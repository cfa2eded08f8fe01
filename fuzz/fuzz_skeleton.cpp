// The skeleton's atlas and JSON: the input is an atlas, a NUL byte, then the JSON. When the atlas
// part is not one, the JSON is read against a small fixed atlas so that it is still exercised.
#include <cstdint>
#include <string>

#include "engine/skeleton/skeleton_atlas.h"
#include "engine/skeleton/skeleton_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string atlasText = input.substr(0, split);
    const std::string jsonText = split == std::string::npos ? std::string() : input.substr(split + 1);
    std::string error;
    auto atlas = eng::parseSkeletonAtlas(atlasText, error);
    if (!atlas) atlas = eng::parseSkeletonAtlas("page.png\nbody 0 0 40 100\nhead 40 0 30 30\n", error);
    if (atlas && !jsonText.empty()) eng::parseSkeletonJson(jsonText, *atlas, error);
    return 0;
}
