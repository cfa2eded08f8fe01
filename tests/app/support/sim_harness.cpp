/*
 * Runs the simulator binary as a child process and turns the event log it leaves into a SimResult
 * that tests can query. Both public entry points go through run, which makes a fresh temporary
 * folder, builds a shell command, waits for it to end, and reads the files back before deleting
 * the folder. The query methods then work on the parsed lines alone, by index, so a test can
 * search on from one past an earlier hit.
 */
#include "tests/app/support/sim_harness.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The command goes through a shell, so each argument is wrapped in single quotes. A quote inside
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The process id keeps test processes running side by side apart, and the counter separates calls
// within one process. Removing the folder first clears what an earlier process with the same id
// may have left.
fs::path freshFolder() {
    static std::atomic<int> counter{0};
    fs::path dir = fs::temp_directory_path() /
                   ("bride-sim-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

LogLine parseLine(const std::string& raw) {
    LogLine l;
    std::istringstream in(raw);
    in >> l.time >> l.kind;
    // Skipping the blank first keeps it out of the words. A line with only a time and a kind
    // leaves them empty.
    std::getline(in >> std::ws, l.words);
    return l;
}

}  // namespace

std::optional<size_t> SimResult::find(const std::string& text, size_t from) const {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].text() == text) return i;
    return std::nullopt;
}

std::optional<size_t> SimResult::findPrefix(const std::string& prefix, size_t from) const {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].text().starts_with(prefix)) return i;
    return std::nullopt;
}

size_t SimResult::count(const std::string& text) const {
    size_t n = 0;
    for (const auto& l : lines) n += l.text() == text;
    return n;
}

size_t SimResult::countPrefix(const std::string& prefix, size_t from) const {
    size_t n = 0;
    for (size_t i = from; i < lines.size(); ++i) n += lines[i].text().starts_with(prefix);
    return n;
}

std::vector<std::string> SimResult::texts(const std::string& kind) const {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.kind == kind) out.push_back(l.text());
    return out;
}

// Each search starts one past the last hit, so a text wanted twice needs two separate lines.
bool SimResult::inOrder(const std::vector<std::string>& wanted) const {
    size_t from = 0;
    for (const auto& t : wanted) {
        const auto at = find(t, from);
        if (!at) return false;
        from = *at + 1;
    }
    return true;
}

namespace {

SimResult run(const std::optional<std::string>& script, const std::vector<std::string>& extraArgs) {
    const fs::path dir = freshFolder();
    std::string cmd = quoted(BRIDE_SIM_PATH);
    if (script) {
        // The temporary stream closes at the end of this statement, so the script is fully written
        // before the simulator starts.
        std::ofstream(dir / "script.txt", std::ios::binary) << *script;
        cmd += " --script " + quoted((dir / "script.txt").string());
    }
    cmd += " --log " + quoted((dir / "events.log").string()) + " --data " + quoted((dir / "data").string());
    if (std::find(extraArgs.begin(), extraArgs.end(), "--shots") == extraArgs.end())
        cmd += " --shots " + quoted((dir / "shots").string());
    for (const auto& a : extraArgs) cmd += " " + quoted(a);
    cmd += " 2>" + quoted((dir / "errors.txt").string());

    SimResult r;
    const int status = std::system(cmd.c_str());
    // A run that gives no normal exit status is reported as -1.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.errors = slurp(dir / "errors.txt");
    std::istringstream log(slurp(dir / "events.log"));
    for (std::string raw; std::getline(log, raw);)
        if (!raw.empty()) r.lines.push_back(parseLine(raw));
    fs::remove_all(dir);
    return r;
}

}  // namespace

SimResult runSim(const std::string& script, const std::vector<std::string>& extraArgs) {
    return run(script, extraArgs);
}

SimResult runSimWithoutScript(const std::vector<std::string>& extraArgs) { return run(std::nullopt, extraArgs); }

std::string scriptToTitle() {
    // The buttons start sliding in 7.6 s after launch and settle within a second.
    return "wait 8.8\ntap 367 118.2\nwait 0.5\n";
}
