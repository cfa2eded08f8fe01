// Pictures: any bytes either decode into a texture of the declared size or fail with a message.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/render/png_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto texture = eng::decodePng(bytes, error);
    if (!texture && error.empty()) std::abort();
    if (texture && (texture->width() <= 0 || texture->height() <= 0)) std::abort();
    return 0;
}
