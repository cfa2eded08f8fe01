/*
 * Keeps music and effect state in memory and passes a line for each playback or volume call to the
 * sink given at construction. Calls that start a sound look the file up first, and a failed lookup
 * adds a line but leaves the state changes the same. Volumes are clamped before being stored and
 * logged, so getters and log agree. Only looping effects enter the effects map, which the stop,
 * pause and resume calls work on.
 */
#include "engine/services/recording_audio.h"

#include <algorithm>
#include <cmath>

#include "engine/services/event_log.h"
#include "engine/services/file_lookup.h"
#include "engine/services/number_text.h"

namespace eng {

namespace {
// Players take volumes from 0 to 1; anything else (NaN included) is brought into that range.
float clampVolume(float volume) {
    // std::clamp would hand NaN back unchanged, since its comparisons with NaN are false.
    if (std::isnan(volume)) return 0.0f;
    return std::clamp(volume, 0.0f, 1.0f);
}
}  // namespace

RecordingAudio::RecordingAudio()
    : RecordingAudio([](const std::string& kind, const std::string& words) {
          EventLog::instance().write(kind, words);
      }) {}

RecordingAudio::RecordingAudio(LineSink sink) : sink_(std::move(sink)) {}

void RecordingAudio::write(const std::string& kind, const std::string& words) {
    if (sink_) sink_(kind, words);
}

void RecordingAudio::reportIfMissing(const std::string& file) {
    // With no sink the folder search is skipped too, and the name is not marked as reported.
    if (!sink_) return;
    if (FileLookup::instance().fullPathFor(file)) return;
    if (reportedMissing_.insert(file).second) write("missing", file);
}

void RecordingAudio::playBackgroundMusic(const std::string& file, bool loop) {
    reportIfMissing(file);
    music_ = file;
    musicState_ = MusicState::Playing;
    write("music", "play " + file + (loop ? " loop" : ""));
}

void RecordingAudio::stopBackgroundMusic() {
    music_.clear();
    musicState_ = MusicState::Stopped;
    write("music", "stop");
}

void RecordingAudio::pauseBackgroundMusic() {
    // Only playing music can become paused, so pause then resume on stopped music leaves it
    // stopped.
    if (musicState_ == MusicState::Playing) musicState_ = MusicState::Paused;
    write("music", "pause");
}

void RecordingAudio::resumeBackgroundMusic() {
    if (musicState_ == MusicState::Paused) musicState_ = MusicState::Playing;
    write("music", "resume");
}

void RecordingAudio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    write("music", "volume " + shortestText(musicVolume_));
}

int RecordingAudio::playEffect(const std::string& file, bool loop, EffectIds ids) {
    lastEffectFile_ = variants_.pick(file);
    reportIfMissing(lastEffectFile_);
    // Side ids count down from -1 and the others up from 1, so they never meet in the map and a
    // side effect does not shift later ordinary ids: ordinary, side, ordinary gives 1, -1, 2.
    const int id = ids == EffectIds::Side ? --lastSideEffectId_ : ++lastEffectId_;
    if (loop) effects_[id] = Effect{file, false};
    write("sfx", "play " + file + " id=" + std::to_string(id) + (loop ? " loop" : ""));
    return id;
}

void RecordingAudio::stopEffect(int id) {
    effects_.erase(id);
    write("sfx", "stop id=" + std::to_string(id));
}

void RecordingAudio::pauseAllEffects() {
    // Marks only loops live now; one started afterwards begins unpaused.
    for (auto& [id, effect] : effects_) effect.paused = true;
    write("sfx", "pause-all");
}

void RecordingAudio::resumeAllEffects() {
    for (auto& [id, effect] : effects_) effect.paused = false;
    write("sfx", "resume-all");
}

void RecordingAudio::stopAllEffects() {
    effects_.clear();
    write("sfx", "stop-all");
}

void RecordingAudio::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    write("sfx", "volume " + shortestText(effectsVolume_));
}

bool RecordingAudio::isEffectPaused(int id) const {
    const auto it = effects_.find(id);
    return it != effects_.end() && it->second.paused;
}

std::unique_ptr<AudioBackend> makeSilentAudio() { return std::make_unique<RecordingAudio>(nullptr); }

}  // namespace eng
