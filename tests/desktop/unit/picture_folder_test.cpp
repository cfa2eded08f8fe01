/*
 * Checks where saved pictures go: first the folder read out of the text of a user-dirs file, with
 * the home folder passed in, then the choice of a file name in a folder that is not yet taken. The
 * first part works on strings alone; the second needs a real temporary folder.
 */
#include "app/desktop/picture_folder.h"
#include "tests/support/case_names.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

struct UserDirsCase {
    const char* text;
    const char* pictures;
};
// Named by the folder found, or by the file's first line where it finds none.
void PrintTo(const UserDirsCase& c, std::ostream* os) {
    const std::string text = c.text;
    *os << (*c.pictures ? c.pictures : text.substr(0, text.find('\n')).c_str());
}
class PicturesDir : public ::testing::TestWithParam<UserDirsCase> {};

TEST_P(PicturesDir, ComesFromTheUserDirsFile) {
    EXPECT_EQ(picturesDirFromUserDirs(GetParam().text, "/home/anu"), GetParam().pictures);
}

// A commented-out entry does not count, $HOME gives way to the home folder passed in, and of two
// entries the later wins. An empty result means no folder was found.
INSTANTIATE_TEST_SUITE_P(
    Files, PicturesDir,
    ::testing::Values(UserDirsCase{"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
                                   "/home/anu/Bilder"},
                      UserDirsCase{"# XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos"},
                      UserDirsCase{"XDG_PICTURES_DIR=\"$HOME/\"\n", ""},  // the file's way of saying none
                      UserDirsCase{"XDG_MUSIC_DIR=\"$HOME/Music\"\n", ""},
                      UserDirsCase{"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "/home/anu/B"}),
                         caseNames::Printed());

TEST(PictureFolder, NewNamesNeverOverwriteAnEarlierPicture) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    const auto folder = std::filesystem::temp_directory_path() / ("bride-pictures-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto first = newPicturePath(folder);
    EXPECT_EQ(first.parent_path(), folder);
    EXPECT_TRUE(first.filename().string().starts_with("bride-"));
    EXPECT_EQ(first.extension(), ".png");
    // The file has to exist before the second call, or nothing would make the first name taken.
    // The unnamed stream closes it at the end of this statement.
    std::ofstream(first) << "x";
    const auto second = newPicturePath(folder);
    EXPECT_NE(second, first);
    EXPECT_FALSE(std::filesystem::exists(second));
    std::filesystem::remove_all(folder);
}
