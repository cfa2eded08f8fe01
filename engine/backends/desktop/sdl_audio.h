#pragma once
// Real sound through SDL_mixer. State and event-log lines come from the recording player, so a
// desktop session logs exactly what the simulator logs; SDL_mixer makes the sound beside it.
#include <map>
#include <memory>
#include <string>

#include "engine/services/recording_audio.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace eng {

class SdlAudio : public AudioBackend {
public:
    // Opens the sound device; without one, returns nullptr after one line on stderr.
    static std::unique_ptr<SdlAudio> open();
    ~SdlAudio() override;

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return state_.isBackgroundMusicPlaying(); }
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return state_.getBackgroundMusicVolume(); }

    int playEffect(const std::string& file, bool loop, EffectIds ids) override;
    void stopEffect(int id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return state_.getEffectsVolume(); }

private:
    SdlAudio() = default;
    Mix_Chunk* chunk(const std::string& file);

    RecordingAudio state_;
    _Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, int> channelOfEffect_;  // effect id -> mixer channel
};

}  // namespace eng
