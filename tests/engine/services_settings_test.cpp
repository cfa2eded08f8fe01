/*
 * Exercises the settings store through its JSON file: typed reads and writes, flushing, reloading
 * and what happens to damaged files. A set changes memory only, a flush writes a temporary file
 * and renames it over the real one, and setting the folder again drops memory and loads from disk,
 * which is how the tests imitate a new launch. Files that cannot be used, in whole or in part,
 * leave a numbered copy beside the original and a message on stderr. The store and the event log
 * are shared instances, so the fixture undoes the hooks that tests install.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/services/event_log.h"
#include "engine/services/settings_store.h"

using namespace eng;
namespace fs = std::filesystem;

// Each test gets the store on a new empty folder.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/bride-settings-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        file = (fs::path(folder) / SettingsStore::kFileName).string();
        store.setFolder(folder);
    }
    void TearDown() override {
        // The listener and the log sink hold references to locals of the test body, which are gone
        // by now, so they must be removed before anything can call them. The store also leaves the
        // folder before the folder is deleted.
        store.setRenameFunction(nullptr);
        store.setFlushListener(nullptr);
        store.setFolder("");
        EventLog::instance().setSink(nullptr);
        fs::remove_all(folder);
    }

    static void writeText(const std::string& path, const std::string& text) {
        // The unnamed stream is destroyed at the end of this statement, which closes the file, so
        // the text is there for a reload that follows.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string readText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Loads the folder again, as the next launch would; returns what it printed on stderr.
    std::string reload() {
        ::testing::internal::CaptureStderr();
        // Giving the store the folder it already has still makes it forget its values and read the
        // file again.
        store.setFolder(folder);
        return ::testing::internal::GetCapturedStderr();
    }

    SettingsStore& store = SettingsStore::instance();
    std::string folder;
    std::string file;
};

TEST_F(SettingsTest, FlushedValuesSurviveAReload) {
    store.setIntegerForKey("EyeBall", 11);
    store.setIntegerForKey("Neg", -42);
    store.setFloatForKey("AdScaleRatio", 1.0f);
    store.setFloatForKey("Tenth", 0.1f);
    store.setIntegerForKey("EyeBall", 3);  // the last write wins
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(reload(), "");
    EXPECT_EQ(store.getIntegerForKey("EyeBall", 0), 3);
    EXPECT_EQ(store.getIntegerForKey("Neg", 0), -42);
    EXPECT_EQ(store.getFloatForKey("AdScaleRatio", 0.0f), 1.0f);
    EXPECT_EQ(store.getFloatForKey("Tenth", 0.0f), 0.1f);

    // Types are kept in the file: a whole float stays a float, and floats are stored as written.
    const auto doc = nlohmann::json::parse(readText(file));
    // A float of 1 has to be written as 1.0, because a bare 1 would come back from the parser as
    // an integer.
    EXPECT_TRUE(doc["AdScaleRatio"].is_number_float());
    EXPECT_TRUE(doc["EyeBall"].is_number_integer());
    // Widened to a double, 0.1f would print as 0.10000000149011612. The newline straight after 0.1
    // rules out such extra digits; no comma comes between because Tenth sorts last among the keys.
    EXPECT_NE(readText(file).find("0.1\n"), std::string::npos) << readText(file);
}

TEST_F(SettingsTest, ReadsGiveTheDefaultUntilWrittenAndUnflushedWritesAreLostOnReload) {
    EXPECT_EQ(store.getIntegerForKey("Lipstik", 10), 10);
    EXPECT_EQ(store.getFloatForKey("AdScaleRatio", 0.5f), 0.5f);
    store.setIntegerForKey("Lipstik", 11);
    EXPECT_EQ(store.getIntegerForKey("Lipstik", 10), 11);  // in memory before any flush
    EXPECT_FALSE(fs::exists(file));
    reload();
    EXPECT_EQ(store.getIntegerForKey("Lipstik", 10), 10);
}

TEST_F(SettingsTest, IntegerAndFloatReadsConvertBetweenTheTypes) {
    store.setFloatForKey("f", -2.9f);
    store.setIntegerForKey("i", 7);
    store.setFloatForKey("huge", 1e20f);
    // The conversion cuts toward zero: -2.9 gives -2, where rounding to the nearest would give -3.
    EXPECT_EQ(store.getIntegerForKey("f", 0), -2);
    EXPECT_EQ(store.getFloatForKey("i", 0.0f), 7.0f);
    // An integer read that cannot hold the stored value falls back to the caller's default, the
    // same as for a key that was never set.
    EXPECT_EQ(store.getIntegerForKey("huge", 5), 5);  // does not fit an int
}

TEST_F(SettingsTest, NonFiniteFloatIsRefusedAndOldValueKept) {
    store.setFloatForKey("AdScaleRatio", 1.0f);
    ::testing::internal::CaptureStderr();
    // JSON has no spelling for infinity or NaN, so such a value could not be saved. It is turned
    // away at the set, and the message names the key.
    store.setFloatForKey("AdScaleRatio", INFINITY);
    store.setFloatForKey("AdScaleRatio", NAN);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("AdScaleRatio"), std::string::npos) << err;
    EXPECT_EQ(store.getFloatForKey("AdScaleRatio", 0.0f), 1.0f);
}

TEST_F(SettingsTest, LogsEverySetAndFlush) {
    std::vector<std::string> lines;
    EventLog::instance().setSink([&](const std::string& line) { lines.push_back(line); });
    store.setFloatForKey("AdScaleRatio", 1.0f);
    store.setFloatForKey("Half", 0.5f);
    store.setFloatForKey("Fifth", 0.2f);
    store.setIntegerForKey("Dress", 1);
    store.setIntegerForKey("Neg", -3);
    store.flush();
    // Nothing changed since the flush before, yet this one is logged as well.
    store.flush();
    // Whole floats are logged without a decimal point, so AdScaleRatio 1 and Dress 1 look alike
    // here although one is a float and the other an integer.
    EXPECT_EQ(lines, (std::vector<std::string>{"0.000 store set AdScaleRatio 1", "0.000 store set Half 0.5",
                                               "0.000 store set Fifth 0.2", "0.000 store set Dress 1",
                                               "0.000 store set Neg -3", "0.000 store flush",
                                               "0.000 store flush"}));
}

TEST_F(SettingsTest, FlushCreatesAMissingFolder) {
    // Neither a nor b exists yet, so the flush has to create both levels. The folder member
    // changes too, because reload() reads from it.
    folder = (fs::path(folder) / "a" / "b").string();
    file = (fs::path(folder) / SettingsStore::kFileName).string();
    store.setFolder(folder);
    store.setIntegerForKey("Dress", 2);
    ASSERT_TRUE(store.flush());
    reload();
    EXPECT_EQ(store.getIntegerForKey("Dress", 1), 2);
}

struct CorruptCase {
    const char* name;
    // A std::string and not a char pointer, because the Binary row has a zero byte in the middle
    // and would be cut short as a C string. That row passes its length, 4, for the same reason.
    std::string text;
};

class SettingsCorruptTest : public SettingsTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(SettingsCorruptTest, BadFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::string bad = GetParam().text;
    writeText(file, bad);
    const std::string err = reload();
    const std::string aside = file + ".corrupt-1";

    // The whole incident takes one line, which has to name the file and say that it was kept
    // aside.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(file), std::string::npos) << err;
    EXPECT_NE(err.find("kept aside"), std::string::npos) << err;
    // The Truncated row holds a complete Dress entry before the cut, and even that must not be
    // loaded: a file that does not parse gives nothing.
    EXPECT_EQ(store.getIntegerForKey("Dress", -1), -1);
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(readText(aside), bad);
    // The bad file is moved, not copied, so its old path is free for the next flush.
    EXPECT_FALSE(fs::exists(file));

    // The next flush writes a good file and leaves the kept copy alone.
    store.setIntegerForKey("Dress", 2);
    ASSERT_TRUE(store.flush());
    // No output on this load shows that the flushed file parses and that the kept copy beside it
    // is not taken up again.
    EXPECT_EQ(reload(), "");
    EXPECT_EQ(store.getIntegerForKey("Dress", -1), 2);
    EXPECT_EQ(readText(aside), bad);
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsCorruptTest,
                         ::testing::Values(CorruptCase{"Truncated", "{\"Dress\": 2, \"Neck\""},
                                           CorruptCase{"Empty", ""}, CorruptCase{"NotAnObject", "[1, 2, 3]"},
                                           CorruptCase{"Binary", std::string("\xff\xfe\0\x01", 4)}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SettingsTest, SecondBadFileDoesNotReplaceTheFirstKeptCopy) {
    writeText(file, "first");
    reload();
    // The first reload moved the file away, so this creates a new one. Its copy must take the next
    // number, since reusing the first would destroy the earlier evidence.
    writeText(file, "second");
    reload();
    EXPECT_EQ(readText(file + ".corrupt-1"), "first");
    EXPECT_EQ(readText(file + ".corrupt-2"), "second");
}

TEST_F(SettingsTest, UnreadableFileIsKeptAside) {
    fs::create_directory(file);  // a folder where the file should be cannot be read as one
    const std::string err = reload();
    EXPECT_NE(err.find("kept aside"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_directory(file + ".corrupt-1"));
    store.setIntegerForKey("Dress", 2);
    // A file cannot be renamed over a directory, so this flush works only because the directory
    // was moved off the path.
    EXPECT_TRUE(store.flush());
}

TEST_F(SettingsTest, ValuesOfTheWrongTypeAreSkippedTheRestLoadsAndACopyKeepsThem) {
    // Each kind of JSON value that is not a number appears once, among good entries. Big is an
    // integer, but 99999999999 is past the int maximum of 2147483647, so it is dropped as well.
    const std::string text = R"({"Dress": 2, "AdScaleRatio": 1.5, "Name": "bride", "On": true, "None": null,
                        "List": [1], "Big": 99999999999, "Tikka": 11})";
    writeText(file, text);
    const std::string err = reload();
    EXPECT_EQ(store.getIntegerForKey("Dress", 0), 2);
    EXPECT_EQ(store.getIntegerForKey("Tikka", 0), 11);
    EXPECT_EQ(store.getFloatForKey("AdScaleRatio", 0.0f), 1.5f);
    // Getting the default back shows that the key was dropped and not turned into some number, for
    // instance true into 1.
    for (const char* key : {"Name", "On", "None", "List", "Big"}) {
        EXPECT_EQ(store.getIntegerForKey(key, -7), -7) << key;
        EXPECT_NE(err.find(std::string("\"") + key + "\""), std::string::npos) << key << ": " << err;
    }
    // One line a dropped key, and one for the copy.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 6) << err;
    // Here the file is copied and stays in place, because the rest of it was usable, unlike a file
    // that does not parse.
    EXPECT_NE(err.find("kept a copy of " + file + " as " + file + ".corrupt-1"), std::string::npos) << err;
    EXPECT_EQ(readText(file), text);  // untouched until the next flush
    EXPECT_EQ(readText(file + ".corrupt-1"), text);
}

TEST_F(SettingsTest, AValueOfTheWrongTypeSurvivesTheLaunchFlushInTheKeptCopy) {
    writeText(file, R"({"LevelComplet": "2", "Dress": 2})");
    reload();
    store.setFloatForKey("AdScaleRatio", 1.0f);  // what every launch writes and flushes
    ASSERT_TRUE(store.flush());
    // A flush writes only what the store holds in memory, so a key dropped at load disappears from
    // the main file. From then on the copy is the one place that still has the value.
    EXPECT_EQ(readText(file).find("LevelComplet"), std::string::npos);
    EXPECT_NE(readText(file + ".corrupt-1").find(R"("LevelComplet": "2")"), std::string::npos);
    // A clean file on the next launch makes no further copy.
    EXPECT_EQ(reload(), "");
    EXPECT_FALSE(fs::exists(file + ".corrupt-2"));
}

struct NumberCase {
    const char* name;
    const char* value;        // the JSON text of "Key"'s value
    // At most one of the two is set in a row, and the test picks its checks by which one it is.
    std::optional<int> asInt;  // what it loads as; neither: it is skipped
    std::optional<float> asFloat;
};

class SettingsNumberTest : public SettingsTest, public ::testing::WithParamInterface<NumberCase> {};

// Every number is judged by itself and by how it is written: an integer stays an integer or is
// out of range, a float stays a float or is out of range, and only its own key is lost.
TEST_P(SettingsNumberTest, EachNumberLoadsByItsOwnTypeOrCostsOnlyItsKey) {
    const NumberCase& c = GetParam();
    // The value goes in unquoted, exactly as spelled, since 3 and 3.0 must load as different
    // types. The good keys on both sides show that a bad number stops neither what comes before it
    // nor what follows.
    writeText(file, std::string(R"({"Dress": 2, "Key": )") + c.value + R"(, "Tikka": 11})");
    const std::string err = reload();
    EXPECT_EQ(store.getIntegerForKey("Dress", 0), 2) << err;
    EXPECT_EQ(store.getIntegerForKey("Tikka", 0), 11) << err;
    if (c.asInt) {
        EXPECT_EQ(store.getIntegerForKey("Key", -1), *c.asInt);
        EXPECT_EQ(err, "");
        ASSERT_TRUE(store.flush());
        // The type has to survive the write as well as the load.
        EXPECT_TRUE(nlohmann::json::parse(readText(file))["Key"].is_number_integer());
    } else if (c.asFloat) {
        EXPECT_EQ(store.getFloatForKey("Key", -1), *c.asFloat);
        EXPECT_EQ(err, "");
        ASSERT_TRUE(store.flush());
        EXPECT_TRUE(nlohmann::json::parse(readText(file))["Key"].is_number_float());
    } else {
        EXPECT_EQ(store.getFloatForKey("Key", -1), -1);
        EXPECT_NE(err.find("\"Key\""), std::string::npos) << err;
        // The message quotes the number as it was spelled in the file. For 1e999 that spelling
        // cannot be rebuilt from a parsed double, which would only be infinity.
        EXPECT_NE(err.find(std::string("number out of range: ") + c.value), std::string::npos) << err;
        EXPECT_TRUE(fs::exists(file + ".corrupt-1"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, SettingsNumberTest,
    ::testing::Values(NumberCase{"Int", "7", 7, {}}, NumberCase{"IntMin", "-2147483648", -2147483648, {}},
                      NumberCase{"Float", "3.0", {}, 3.0f}, NumberCase{"Exponent", "2e3", {}, 2000.0f},
                      NumberCase{"IntTooLarge", "2147483648", {}, {}},
                      NumberCase{"IntBeyond64Bits", "99999999999999999999", {}, {}},
                      NumberCase{"NegativeBeyond64Bits", "-99999999999999999999", {}, {}},
                      NumberCase{"FloatBeyondFloat", "1.5e300", {}, {}},
                      NumberCase{"FloatBeyondDouble", "1e999", {}, {}},
                      NumberCase{"NegativeBeyondDouble", "-1e999", {}, {}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SettingsTest, SeveralNumbersBeyondADoubleEachCostOnlyTheirKey) {
    // B hides its oversized number inside an array. The whole of B is dropped for a single line,
    // and parsing still goes on to C and Tikka.
    writeText(file, R"({"A": 1e999, "Dress": 2, "B": [1e999], "C": -1e400, "Tikka": 11})");
    const std::string err = reload();
    EXPECT_EQ(store.getIntegerForKey("Dress", 0), 2) << err;
    EXPECT_EQ(store.getIntegerForKey("Tikka", 0), 11) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 4) << err;  // A, B, C and the copy
    EXPECT_NE(err.find("\"A\""), std::string::npos) << err;
    EXPECT_NE(err.find("\"B\""), std::string::npos) << err;
    EXPECT_NE(err.find("\"C\""), std::string::npos) << err;
    EXPECT_NE(err.find("number out of range: -1e400"), std::string::npos) << err;
}

TEST_F(SettingsTest, KeysWithControlBytesArePrintedEscaped) {
    writeText(file, R"({"\u001b[2J": "x", "Dress": 2})");
    const std::string err = reload();
    EXPECT_EQ(err.find('\x1b'), std::string::npos) << err;
    EXPECT_NE(err.find("\"\\x1b[2J\""), std::string::npos) << err;
}

TEST_F(SettingsTest, AnUnwritableFolderIsReportedOnceNotAtEveryFlush) {
    writeText(file, "{}");
    // The folder is set before the capture starts, so only what the flushes print is counted.
    store.setFolder((fs::path(file) / "data").string());  // a folder inside a file: never writable
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 6; ++i) {
        store.setIntegerForKey("Dress", i);
        // Each attempt still returns false; only the message is held back after the first.
        EXPECT_FALSE(store.flush());
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("flush failed"), std::string::npos) << err;
    EXPECT_EQ(store.getIntegerForKey("Dress", 0), 5);  // still in memory
}

TEST_F(SettingsTest, StaleTemporaryFileFromACrashedFlushIsIgnoredAndReplaced) {
    store.setIntegerForKey("Dress", 2);
    ASSERT_TRUE(store.flush());
    // The leftover has the name the next flush uses for its own temporary file. It must not be
    // read at load, and it must not stand in the way of that flush.
    writeText(file + ".tmp", "{\"Dress\": 1, \"Ne");  // a flush that died before its rename
    EXPECT_EQ(reload(), "");
    EXPECT_EQ(store.getIntegerForKey("Dress", 0), 2);
    store.setIntegerForKey("Dress", 3);
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(file + ".tmp"));
    reload();
    EXPECT_EQ(store.getIntegerForKey("Dress", 0), 3);
}

TEST_F(SettingsTest, FailedRenameLeavesTheOldFileIntactAndKeepsValuesForTheNextFlush) {
    store.setIntegerForKey("Dress", 2);
    ASSERT_TRUE(store.flush());
    const std::string before = readText(file);

    store.setRenameFunction([](const char*, const char*) {
        errno = EIO;
        return -1;
    });
    store.setIntegerForKey("Dress", 1);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("flush failed"), std::string::npos) << err;
    EXPECT_EQ(readText(file), before);  // byte for byte: nothing half-written
    // The failed flush cleans up after itself and leaves no temporary file behind.
    EXPECT_FALSE(fs::exists(file + ".tmp"));
    EXPECT_EQ(store.getIntegerForKey("Dress", 0), 1);

    store.setRenameFunction(nullptr);
    // No value is set again before this flush, so the 1 that reaches the disk is the one kept in
    // memory through the failure.
    ASSERT_TRUE(store.flush());
    reload();
    EXPECT_EQ(store.getIntegerForKey("Dress", 0), 1);
}

// The listener hears of each flush that saved the file, with the file already complete, and of no other.
TEST_F(SettingsTest, FlushListenerRunsAfterEachSavedFlushOnly) {
    std::vector<std::string> seen;
    // The file is read inside the callback, so what is recorded is what was on disk at that
    // moment. Called before the rename, the listener would find no file on this first flush.
    store.setFlushListener([&] { seen.push_back(readText(file)); });
    store.setIntegerForKey("Dress", 2);
    ASSERT_TRUE(store.flush());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(seen[0])["Dress"], 2);

    store.setRenameFunction([](const char*, const char*) {
        errno = EIO;
        return -1;
    });
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(seen.size(), 1u) << "a failed flush saved nothing to copy";
}

TEST_F(SettingsTest, AFailureAfterAFlushThatWorkedIsReportedAgain) {
    auto failing = [](const char*, const char*) {
        errno = EIO;
        return -1;
    };
    ::testing::internal::CaptureStderr();
    store.setRenameFunction(failing);
    store.flush();
    store.flush();
    store.setRenameFunction(nullptr);
    EXPECT_TRUE(store.flush());
    // Two failures in a row give one line. The good flush between them and this one lets the next
    // failure speak again, which makes two lines in all.
    store.setRenameFunction(failing);
    store.flush();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
}
