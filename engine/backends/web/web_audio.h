#pragma once
// Real sound in a browser through Web Audio. State and event-log lines come from the recording
// player, so a page logs exactly what the simulator logs; Web Audio makes the sound beside it.
// Each sound file is decoded once (decodeAudioData) and played as buffer sources through two
// gains, one for the music and one for the effects.
#include <memory>
#include <string>

#include "engine/services/recording_audio.h"

namespace eng {

class WebAudio : public AudioBackend {
public:
    // Without Web Audio in the browser, returns nullptr (the page says so; the game plays silent).
    static std::unique_ptr<WebAudio> open();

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
    WebAudio() = default;

    RecordingAudio state_;
};

}  // namespace eng
