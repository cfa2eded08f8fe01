/*
 * Owns the installed audio backend in a function-local static, created silent on first use.
 */
#include "engine/services/audio.h"

#include "engine/services/recording_audio.h"

namespace eng {

namespace {
std::unique_ptr<AudioBackend>& installed() {
    static std::unique_ptr<AudioBackend> backend = makeSilentAudio();
    return backend;
}
}  // namespace

Audio& Audio::instance() {
    static Audio audio;
    return audio;
}

void Audio::setImplementation(std::unique_ptr<AudioBackend> backend) {
    // The previous backend is destroyed here, so references from implementation() must not be kept
    // across this call.
    installed() = backend ? std::move(backend) : makeSilentAudio();
}

AudioBackend& Audio::implementation() { return *installed(); }

}  // namespace eng
