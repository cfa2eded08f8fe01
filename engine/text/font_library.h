#pragma once
// TrueType faces by font file name, opened once through FreeType and shared by every label.
// A font that cannot be found or read is reported once (a `missing NAME` event-log line and a
// line on stderr) and replaced by a fallback face found among the system fonts; when there is
// none either, labels using it draw nothing.
#include <map>
#include <set>
#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace eng {

class FontLibrary {
public:
    static FontLibrary& instance();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face for a font file looked up through FileLookup, or the fallback; nullptr if neither.
    FT_FaceRec_* faceFor(const std::string& fontFile);
    // The system font used when a font is missing; nullptr when the system has none.
    FT_FaceRec_* fallbackFace();

private:
    FontLibrary();
    ~FontLibrary();
    FT_FaceRec_* open(const std::string& path);
    void reportOnce(const std::string& fontFile, const std::string& why, bool missing);

    FT_LibraryRec_* library_ = nullptr;
    std::map<std::string, FT_FaceRec_*> facesByPath_;  // nullptr remembers a file that failed
    std::set<std::string> reported_;
    bool fallbackSearched_ = false;
    FT_FaceRec_* fallback_ = nullptr;
};

}  // namespace eng
