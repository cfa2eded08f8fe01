#pragma once
// Sound for the game: one background music track and any number of short effects, each effect
// known by the id that playEffect returns. Game code calls Audio::instance(); the backend decides
// what actually makes the sound by installing an AudioBackend. Until one is installed a silent
// player stands in, which keeps the state but plays and logs nothing.
#include <memory>
#include <string>

namespace eng {

// Which run of ids an effect takes. The game's own effects count up from 1; sounds that features
// add beside them count down from -1, so adding such a sound never renumbers the game's effects
// (in the event log, say).
enum class EffectIds { Main, Side };

// What a sound player does. Volumes run from 0 (silent) to 1 (full).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    // True while a track is started and neither paused nor stopped; volume 0 still counts as playing.
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;

    // Starts an effect and returns its id (ids are never reused; see EffectIds).
    virtual int playEffect(const std::string& file, bool loop, EffectIds ids) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;
};

// The audio engine as the game sees it; forwards every call to the installed backend.
class Audio {
public:
    static Audio& instance();
    // Installs the player; nullptr puts the silent one back.
    static void setImplementation(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& implementation();

    void playBackgroundMusic(const std::string& file, bool loop) { implementation().playBackgroundMusic(file, loop); }
    void stopBackgroundMusic() { implementation().stopBackgroundMusic(); }
    void pauseBackgroundMusic() { implementation().pauseBackgroundMusic(); }
    void resumeBackgroundMusic() { implementation().resumeBackgroundMusic(); }
    bool isBackgroundMusicPlaying() const { return implementation().isBackgroundMusicPlaying(); }
    void setBackgroundMusicVolume(float volume) { implementation().setBackgroundMusicVolume(volume); }
    float getBackgroundMusicVolume() const { return implementation().getBackgroundMusicVolume(); }

    int playEffect(const std::string& file, bool loop = false, EffectIds ids = EffectIds::Main) {
        return implementation().playEffect(file, loop, ids);
    }
    void stopEffect(int id) { implementation().stopEffect(id); }
    void pauseAllEffects() { implementation().pauseAllEffects(); }
    void resumeAllEffects() { implementation().resumeAllEffects(); }
    void stopAllEffects() { implementation().stopAllEffects(); }
    void setEffectsVolume(float volume) { implementation().setEffectsVolume(volume); }
    float getEffectsVolume() const { return implementation().getEffectsVolume(); }

private:
    Audio() = default;
};

}  // namespace eng
