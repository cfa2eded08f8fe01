#pragma once
// Writing generated files: bytes land on disk only when they differ from what is
// there, so unchanged assets keep their time stamps and nothing downstream reruns.
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// Writes `bytes` to `path` (creating folders) unless the file already holds them.
void writeIfChanged(const std::string& path, std::string_view bytes);

// Collects the files one generator run makes and writes its stamp at the end.
class AssetWriter {
public:
    AssetWriter(std::string assetDir, std::string stampPath);
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    void write(const std::string& name, std::string_view bytes);
    // Notes a file written by other means (a picture saved by the kit).
    void note(const std::string& name) { names_.push_back(name); }
    const std::string& dir() const { return dir_; }
    void finish() const;

private:
    std::string dir_;
    std::string stamp_;
    std::vector<std::string> names_;
};

// Runs a generator's groups: argv = <group> <asset dir> <stamp file>.
using GroupFn = void (*)(AssetWriter&);
struct Group {
    const char* name;
    GroupFn run;
};
int runGroups(int argc, char** argv, const std::vector<Group>& groups);

}  // namespace kit
