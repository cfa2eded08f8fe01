#pragma once
// A fixture for tests that load files: a fresh temporary folder as the only search path, and
// the engine's log lines collected in `log_`. The folder goes away after each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/event_log.h"
#include "engine/services/file_lookup.h"

namespace eng::testing {

class AssetFolderTest : public ::testing::Test {
protected:
    // `prefix` names the folder, so a left-over one says which tests made it.
    explicit AssetFolderTest(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        static int serial = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  (prefix_ + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(folder_);
        FileLookup::instance().setSearchPaths({folder_.string()});
        EventLog::instance().setSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        EventLog::instance().setSink(nullptr);
        FileLookup::instance().setSearchPaths({});
        std::filesystem::remove_all(folder_);
    }
    void writeFile(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }

    std::filesystem::path folder_;
    std::vector<std::string> log_;

private:
    std::string prefix_;
};

}  // namespace eng::testing
