// The album's files: numbering that never writes over a file, the cap that drops the oldest kept
// picture, damaged and foreign files skipped with one line each and never removed, whole files only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/album_store.h"
#include "engine/render/png_writer.h"

namespace fs = std::filesystem;

namespace {

// A small valid picture of one even shade, for tests that need bytes the store can load again.
std::string png(uint8_t shade) {
    eng::Texture t(3, 2);
    // 3 x 2 pixels of 4 bytes each make the 24 bytes.
    for (size_t i = 0; i < 24; ++i) t.pixels()[i] = shade;
    return eng::encodePng(t);
}

// A scratch folder that lasts as long as the test's variable. Each test passes its own name, so
// tests do not see each other's files.
struct Folder {
    fs::path path;
    explicit Folder(const std::string& name) : path(fs::temp_directory_path() / ("album_store_test_" + name)) {
        // Clears what an aborted run may have left, since its destructor would not have run.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    // Also runs when an ASSERT leaves the test early.
    ~Folder() { fs::remove_all(path); }
    void write(const std::string& name, const std::string& bytes) const {
        // Binary mode keeps the bytes unchanged, and the temporary stream closes at the end of the
        // statement, so the file is complete for the next step.
        std::ofstream(path / name, std::ios::binary) << bytes;
    }
};

// Keeps the order of the list, so comparing the result checks the sorting as well as the numbers.
std::vector<int> numbers(const std::vector<AlbumStore::Picture>& pictures) {
    std::vector<int> v;
    for (const auto& p : pictures) v.push_back(p.number);
    return v;
}

}  // namespace

TEST(AlbumStore, FileNamesAndTheNumbersTheyStandFor) {
    struct Case {
        const char* name;
        std::optional<int> number;
    };
    // An empty number means the name is refused: zero, too few digits, a trailing .tmp, a letter
    // among the digits, a capital K or a foreign name.
    const Case cases[] = {{"keepsake-000001.png", 1},  {"keepsake-004711.png", 4711}, {"keepsake-000000.png", {}},
                          {"keepsake-00001.png", {}},  {"keepsake-000001.png.tmp", {}}, {"keepsake-00000a.png", {}},
                          {"Keepsake-000001.png", {}}, {"notes.txt", {}}};
    for (const Case& c : cases) EXPECT_EQ(AlbumStore::numberOf(c.name), c.number) << c.name;
    EXPECT_EQ(AlbumStore::fileName(12), "keepsake-000012.png");
}

TEST(AlbumStore, KeepsNumberedPicturesWholeAndDropsTheOldestBeyondTheCap) {
    const Folder folder("cap");
    // Folder makes only the parent, so the store has to create "album" itself.
    const AlbumStore store((folder.path / "album").string());
    std::string error;
    // Two more than the cap, so pictures 1 and 2 must go while the numbering runs on.
    for (int n = 1; n <= AlbumStore::kMostPictures + 2; ++n) {
        const auto kept = store.keep(png(uint8_t(n)), error);
        ASSERT_TRUE(kept) << error;
        EXPECT_EQ(kept->number, n);
    }
    std::vector<int> expected;
    for (int n = 3; n <= AlbumStore::kMostPictures + 2; ++n) expected.push_back(n);
    EXPECT_EQ(numbers(store.pictures()), expected);
    // No half-written file may stay behind under a temporary name.
    for (const auto& entry : fs::directory_iterator(folder.path / "album")) EXPECT_NE(entry.path().extension(), ".tmp");
    const auto texture = store.load(store.pictures().back());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 3);

    EXPECT_TRUE(store.remove(store.pictures().front()));
    EXPECT_EQ(store.pictures().size(), size_t(AlbumStore::kMostPictures - 1));
    EXPECT_FALSE(store.remove({99, "notes.txt"}));
}

TEST(AlbumStore, SkipsDamagedAndForeignFilesWithOneLineEachAndNeverRemovesThem) {
    const Folder folder("strangers");
    const AlbumStore store(folder.path.string());
    // Not a readable picture, yet its number counts: the next one kept must be 8.
    folder.write("keepsake-000007.png", "half a picture");
    folder.write("holiday.jpg", "someone else's");
    fs::create_directories(folder.path / "keepsake-000003.png");  // a folder under an album name
    std::string error;
    // Fills the album exactly to its cap. Were the damaged file counted as a picture, a good one
    // would be dropped and the checks below would fail.
    for (int n = 0; n < AlbumStore::kMostPictures; ++n) ASSERT_TRUE(store.keep(png(50), error)) << error;

    std::vector<std::string> lines;
    const auto pictures = store.pictures([&](const std::string& line) { lines.push_back(line); });
    // Numbers run on past every album name, the damaged one included, so nothing is written over.
    ASSERT_EQ(pictures.size(), size_t(AlbumStore::kMostPictures));
    EXPECT_EQ(pictures.front().number, 8);
    // One line each for the damaged picture, the foreign file and the folder; the wording for the
    // damaged one is left open.
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "album: skipped holiday.jpg: not a kept picture"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "album: skipped keepsake-000003.png: not a kept picture"), 1);
    EXPECT_TRUE(fs::exists(folder.path / "keepsake-000007.png"));
    EXPECT_TRUE(fs::exists(folder.path / "holiday.jpg"));
    EXPECT_TRUE(fs::is_directory(folder.path / "keepsake-000003.png"));
}

TEST(AlbumStore, WithoutADataFolderNothingIsKept) {
    std::string error;
    EXPECT_FALSE(AlbumStore("").keep(png(1), error));
    // A failed keep must also give its reason.
    EXPECT_FALSE(error.empty());
}
