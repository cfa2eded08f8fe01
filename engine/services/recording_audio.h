#pragma once
// The headless sound player: plays nothing, keeps the state a real player would and writes one
// event-log line a call ("music play NAME loop", "sfx play NAME id=N", "sfx stop id=N", ...).
// Every call is logged as the game made it, even one that changes nothing (pausing stopped music).
//
// Timing: without sound data there is no length to play out, so a non-looping effect ends at once
// (it is never live after playEffect returns); a looping effect stays live until stopped. Music
// plays until stopped, looping or not.
//
// A file that the file lookup cannot find still "plays"; the first time a name is missing a
// "missing NAME" line goes before its play line.
//
// An effect with recordings of its own (sound_variants.h) is logged under the name the game asked
// for; which recording plays is chosen here, so every player built on this one (the desktop's, the
// page's, the simulator's) plays the same sequence for the same seed.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/services/audio.h"
#include "engine/services/sound_variants.h"

namespace eng {

class RecordingAudio : public AudioBackend {
public:
    // Receives (kind, words) for each line; the default writes to the event log.
    using LineSink = std::function<void(const std::string& kind, const std::string& words)>;

    RecordingAudio();
    explicit RecordingAudio(LineSink sink);

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return musicState_ == MusicState::Playing; }
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }

    int playEffect(const std::string& file, bool loop, EffectIds ids) override;
    void stopEffect(int id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }

    // --- state, for the simulator and tests ---
    bool isBackgroundMusicPaused() const { return musicState_ == MusicState::Paused; }
    // The track last started, until it is stopped.
    const std::string& currentMusic() const { return music_; }
    // A live effect is a looping one not yet stopped, paused or not.
    bool isEffectLive(int id) const { return effects_.count(id) != 0; }
    bool isEffectPaused(int id) const;
    size_t liveEffectCount() const { return effects_.size(); }
    // The file the last playEffect played: the name asked for, or the recording picked for it.
    const std::string& lastEffectFile() const { return lastEffectFile_; }

private:
    enum class MusicState { Stopped, Playing, Paused };
    struct Effect {
        std::string file;
        bool paused = false;
    };

    void write(const std::string& kind, const std::string& words);
    void reportIfMissing(const std::string& file);

    LineSink sink_;
    MusicState musicState_ = MusicState::Stopped;
    std::string music_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    int lastEffectId_ = 0;
    int lastSideEffectId_ = 0;
    std::map<int, Effect> effects_;
    std::set<std::string> reportedMissing_;
    SoundVariants::Picker variants_;
    std::string lastEffectFile_;
};

// The stand-in player: the same state as RecordingAudio, but it logs nothing.
std::unique_ptr<AudioBackend> makeSilentAudio();

}  // namespace eng
