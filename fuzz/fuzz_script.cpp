// The simulator's script: any text either parses into commands or gives one message naming a
// line, whose bytes are all printable.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/sim/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ScriptParseResult result = parseScript(text);
    if (!result.error) return 0;
    if (!result.commands.empty() || result.error->rfind("line ", 0) != 0) std::abort();
    for (unsigned char c : *result.error)
        if (c < 0x20 || c == 0x7f) std::abort();
    return 0;
}
