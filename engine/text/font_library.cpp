/*
 * Turns a font file name into a FreeType face, falling back to a system font when the name cannot
 * be resolved or the file cannot be opened. Faces are cached by resolved path, failures included,
 * so a bad file is tried once. The library owns the faces until it is destroyed; callers must not
 * free them.
 */
#include "engine/text/font_library.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <filesystem>

#include "engine/services/event_log.h"
#include "engine/services/file_lookup.h"

namespace eng {

namespace {
constexpr const char* kSystemFontFolder = "/usr/share/fonts";
constexpr const char* kFallbackFontName = "DejaVuSans.ttf";

std::string findSystemFont() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error code replaces exceptions: a missing folder or a failed step ends the walk, and the
    // result is an empty path.
    for (fs::recursive_directory_iterator it(kSystemFontFolder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (it->path().filename() == kFallbackFontName && it->is_regular_file(ec)) return it->path().string();
    }
    return {};
}
}  // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        std::fprintf(stderr, "fonts: FreeType failed to start; text will not be drawn\n");
        return;
    }
    library_ = lib;
}

FontLibrary::~FontLibrary() {
    // Faces go before the library, which would otherwise free them first. The fallback is in this
    // map too, so it needs no release of its own.
    for (auto& [path, face] : facesByPath_)
        if (face) FT_Done_Face(face);
    if (library_) FT_Done_FreeType(library_);
}

FT_FaceRec_* FontLibrary::open(const std::string& path) {
    if (!library_) return nullptr;
    auto it = facesByPath_.find(path);
    if (it != facesByPath_.end()) return it->second;
    FT_Face face = nullptr;
    // A file with bitmap sizes alone can open yet not be scalable; it counts as failed and its
    // face is closed.
    if (FT_New_Face(library_, path.c_str(), 0, &face) != 0 || !FT_IS_SCALABLE(face)) {
        if (face) FT_Done_Face(face);
        face = nullptr;
    }
    facesByPath_[path] = face;
    return face;
}

void FontLibrary::reportOnce(const std::string& fontFile, const std::string& why, bool missing) {
    // Keyed by name alone, so a second report for the same font is dropped even if the reason
    // differs.
    if (!reported_.insert(fontFile).second) return;
    if (missing) EventLog::instance().write("missing", fontFile);
    std::fprintf(stderr, "fonts: %s %s; using %s\n", fontFile.c_str(), why.c_str(),
                 fallbackFace() ? kFallbackFontName : "no font (text not drawn)");
}

FT_FaceRec_* FontLibrary::fallbackFace() {
    if (!fallbackSearched_) {
        // Set before the search, so a system without the font is not walked again for every label.
        fallbackSearched_ = true;
        const std::string path = findSystemFont();
        if (!path.empty()) fallback_ = open(path);
    }
    return fallback_;
}

FT_FaceRec_* FontLibrary::faceFor(const std::string& fontFile) {
    const auto path = FileLookup::instance().fullPathFor(fontFile);
    if (!path) {
        reportOnce(fontFile, "not found", true);
        return fallbackFace();
    }
    if (FT_FaceRec_* face = open(*path)) return face;
    reportOnce(fontFile, "is not a readable TrueType font", false);
    return fallbackFace();
}

}  // namespace eng
