/*
 * Passes each request to state_ first, which keeps the volumes and hands out effect ids, and then
 * makes the matching SDL_mixer call. Effects are decoded on first use and kept in chunks_ until
 * destruction, while music is loaded afresh for each play. channelOfEffect_ ties the ids callers
 * hold to mixer channels, so that one effect can be stopped by id. Sound that cannot be loaded
 * leaves the state updated and the mixer silent.
 */
#include "engine/backends/desktop/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/services/file_lookup.h"

namespace eng {

namespace {
// Rounds to the nearest step of the mixer's 0..128 scale: 0.3 gives 38.4 + 0.5, cut to 38.
int mixerVolume(float v) { return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

// Sound libraries below SDL print pages of their own complaints when there is no sound card; the
// player gets our one line instead.
class QuietStderr {
public:
    QuietStderr() {
        // Flushed before the switch, so text already buffered still reaches the real stderr. The
        // descriptor itself is redirected, which also catches libraries that write to it directly.
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

std::unique_ptr<SdlAudio> SdlAudio::open() {
    bool opened = false;
    {
        // Lives only in this inner block: stderr must be back before the failure line below is
        // printed.
        QuietStderr quiet;
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }
    if (!opened) {
        std::fprintf(stderr, "bride: no sound device (%s); playing silently\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(32);
    return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::~SdlAudio() {
    // Playback halts before the music and chunks are freed, and both are freed before the device
    // closes, since the mixer may still be reading them.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::playBackgroundMusic(const std::string& file, bool loop) {
    state_.playBackgroundMusic(file, loop);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    // Cleared before the lookup, so a file that is not found leaves null here and not the music
    // just freed.
    music_ = nullptr;
    if (auto path = FileLookup::instance().fullPathFor(file)) music_ = Mix_LoadMUS(path->c_str());
    if (!music_) return;  // the recording player has already reported a missing file
    Mix_VolumeMusic(mixerVolume(state_.getBackgroundMusicVolume()));
    // Music counts plays, so 1 is once; the channel call in playEffect counts repeats, so there 0
    // is once.
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudio::stopBackgroundMusic() {
    state_.stopBackgroundMusic();
    Mix_HaltMusic();
}

void SdlAudio::pauseBackgroundMusic() {
    state_.pauseBackgroundMusic();
    Mix_PauseMusic();
}

void SdlAudio::resumeBackgroundMusic() {
    state_.resumeBackgroundMusic();
    Mix_ResumeMusic();
}

void SdlAudio::setBackgroundMusicVolume(float volume) {
    state_.setBackgroundMusicVolume(volume);
    Mix_VolumeMusic(mixerVolume(state_.getBackgroundMusicVolume()));
}

Mix_Chunk* SdlAudio::chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    if (auto path = FileLookup::instance().fullPathFor(file)) {
        c = Mix_LoadWAV(path->c_str());
        if (!c) std::fprintf(stderr, "bride: cannot decode sound %s: %s\n", file.c_str(), Mix_GetError());
    }
    chunks_[file] = c;  // a failed load is remembered so it is reported once
    return c;
}

int SdlAudio::playEffect(const std::string& file, bool loop, EffectIds ids) {
    const int id = state_.playEffect(file, loop, ids);
    // Must follow state_.playEffect(), which settles the file that lastEffectFile() names. With no
    // chunk or no free channel the id is still returned, and stopEffect() then changes only the
    // state.
    if (Mix_Chunk* c = chunk(state_.lastEffectFile())) {
        const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
        if (channel >= 0) {
            Mix_Volume(channel, mixerVolume(state_.getEffectsVolume()));
            // A channel reused by a new effect no longer belongs to the old id.
            std::erase_if(channelOfEffect_, [&](const auto& kv) { return kv.second == channel; });
            channelOfEffect_[id] = channel;
        }
    }
    return id;
}

void SdlAudio::stopEffect(int id) {
    state_.stopEffect(id);
    auto it = channelOfEffect_.find(id);
    if (it == channelOfEffect_.end()) return;
    Mix_HaltChannel(it->second);
    channelOfEffect_.erase(it);
}

void SdlAudio::pauseAllEffects() {
    state_.pauseAllEffects();
    Mix_Pause(-1);
}

void SdlAudio::resumeAllEffects() {
    state_.resumeAllEffects();
    Mix_Resume(-1);
}

void SdlAudio::stopAllEffects() {
    state_.stopAllEffects();
    Mix_HaltChannel(-1);
    channelOfEffect_.clear();
}

void SdlAudio::setEffectsVolume(float volume) {
    state_.setEffectsVolume(volume);
    Mix_Volume(-1, mixerVolume(state_.getEffectsVolume()));
}

}  // namespace eng
