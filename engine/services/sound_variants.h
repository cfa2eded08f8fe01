#pragma once
// Effects heard over and over come in a few recordings, so a child tapping all afternoon does not
// hear one sound repeated. The game asks for an effect by its one name; the player picks which
// recording plays: never the one that name played last, drawn from the SoundVariant random stream,
// so a run's sequence follows from its seed and the game's other draws are left as they were.
//
// The table (name -> recordings) is the game's, installed once at launch; a name without recordings
// plays its own file. The memory of what each name played last belongs to one player, so a new
// player (a new run) starts afresh.
#include <map>
#include <string>
#include <vector>

namespace eng {

class SoundVariants {
public:
    static SoundVariants& instance();

    // The recordings `name` plays as (none: it plays its own file).
    void set(const std::string& name, std::vector<std::string> files);
    void clear() { table_.clear(); }
    const std::vector<std::string>* filesOf(const std::string& name) const;

    // One player's memory of the recording each name played last.
    class Picker {
    public:
        // The file to play for `name`: the name itself, its only recording, or one of several
        // other than the one played last.
        std::string pick(const std::string& name);

    private:
        std::map<std::string, int> last_;
    };

private:
    std::map<std::string, std::vector<std::string>> table_;
};

}  // namespace eng
