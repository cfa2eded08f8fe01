#pragma once
// The game's own album: the pictures the child kept from the finale, as PNG files in one folder of
// the data folder (which the web page keeps in the browser's IndexedDB). A picture is written as the
// settings are, to a temporary file renamed over its name, so a crash leaves it whole or absent.
// The folder holds at most kMostPictures; keeping one more drops the oldest. Files the album did not
// write, or cannot read back, are left where they are and skipped, each with one line.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/texture.h"

class AlbumStore {
public:
    static constexpr int kMostPictures = 24;

    // One kept picture: its number (the order it was kept in) and its file name in the folder.
    struct Picture {
        int number = 0;
        std::string file;
    };
    using Report = std::function<void(const std::string& line)>;

    // The album in `folder` (made when the first picture is kept).
    explicit AlbumStore(std::string folder) : folder_(std::move(folder)) {}
    // The album of the game's data folder: "album" inside the settings store's folder.
    static AlbumStore ofDataFolder();

    const std::string& folder() const { return folder_; }

    // The kept pictures, oldest first. Every other file in the folder, and every album file that
    // is not a whole PNG, is reported in one line and skipped.
    std::vector<Picture> pictures(const Report& report = {}) const;
    // The picture's pixels; null, with one reported line, when it cannot be read or decoded.
    eng::Ptr<eng::Texture> load(const Picture& picture, const Report& report = {}) const;

    // Keeps `png` (a whole PNG file) as the newest picture, then drops the oldest beyond
    // kMostPictures. Nothing, with `error` set, when the folder or the file cannot be written.
    std::optional<Picture> keep(const std::string& png, std::string& error) const;
    // Removes one kept picture; false when it is not there.
    bool remove(const Picture& picture) const;

    // The file name of picture number n, and the number a file name stands for (nothing for a name
    // the album does not write).
    static std::string fileName(int number);
    static std::optional<int> numberOf(const std::string& fileName);

private:
    std::string folder_;
};
