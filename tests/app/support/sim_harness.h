#pragma once
// Runs the built bride-sim on a script and reads back its event log, for end-to-end tests.
#include <optional>
#include <string>
#include <vector>

struct LogLine {
    double time = 0;
    std::string kind;
    std::string words;
    std::string text() const { return kind + (words.empty() ? "" : " " + words); }
};

struct SimResult {
    int exitCode = -1;
    std::vector<LogLine> lines;
    std::string errors;  // what the simulator wrote to standard error

    // Index of the first line at or after `from` whose "kind words" text equals `text`; none if absent.
    std::optional<size_t> find(const std::string& text, size_t from = 0) const;
    // Index of the first line at or after `from` whose text starts with `prefix`.
    std::optional<size_t> findPrefix(const std::string& prefix, size_t from = 0) const;
    // How many lines have exactly this text.
    size_t count(const std::string& text) const;
    // How many lines at or after `from` have a text that starts with `prefix`.
    size_t countPrefix(const std::string& prefix, size_t from = 0) const;
    // Texts of the lines of one kind, in order.
    std::vector<std::string> texts(const std::string& kind) const;
    // True when every text occurs, in this order (other lines may lie between).
    bool inOrder(const std::vector<std::string>& texts) const;
};

// Writes `script` to a file, runs the simulator with it and the extra arguments, parses the log.
// Screenshots go to a throw-away folder unless the arguments name one with --shots.
SimResult runSim(const std::string& script, const std::vector<std::string>& extraArgs = {});
// The same without any --script.
SimResult runSimWithoutScript(const std::vector<std::string>& extraArgs = {});

// Script lines that go from launch to the title screen (the loading bar fills, then play).
std::string scriptToTitle();
