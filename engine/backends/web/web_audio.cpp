/*
 * Plays music and effects through the browser's Web Audio, while state_ keeps the engine's own
 * record of them. webAudioStart builds Module.brideAudio, which the other bridge functions use, so
 * open has to succeed before anything is played. The playback methods update state_ first and then
 * pass the request to the page. Music and effects each run through their own gain node, which
 * keeps their volumes apart.
 */
#include "engine/backends/web/web_audio.h"

#include <emscripten.h>

#include "engine/services/file_lookup.h"

// The browser side. Sounds are read from the page's preloaded files and decoded once; a sound asked
// for before its decoding ends starts when it ends, unless it was stopped in the meantime. Browsers
// keep sound locked until the first touch or key, which unlocks it.
// clang-format off
EM_JS(int, webAudioStart, (), {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var ctx = new Context();
    var music = ctx.createGain(), effects = ctx.createGain();
    music.connect(ctx.destination);
    effects.connect(ctx.destination);
    var unlock = function() { if (ctx.state !== "running") ctx.resume(); };
    ["pointerdown", "touchend", "keydown"].forEach(function(type) {
        // Listening in the capture phase lets the unlock run even when an element on the page
        // stops the event from spreading.
        window.addEventListener(type, unlock, true);
    });
    var decoded = {};
    var decode = function(path) {
        // The table holds promises, not buffers, so a second request made during decoding shares
        // the first one's work. A failed decoding stays in the table as null and is not tried
        // again.
        if (!decoded[path]) {
            var bytes = FS.readFile(path);
            // decodeAudioData takes over the buffer it is given, so it gets a copy holding just
            // this file's bytes.
            decoded[path] = ctx.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length))
                .catch(function(e) { console.warn("bride: cannot decode sound " + path + ": " + e); return null; });
        }
        return decoded[path];
    };
    // A playing sound: its buffer, where in it the sound is, and whether it is running now.
    var start = function(sound, gain) {
        sound.decoding.then(function(buffer) {
            // This runs later than the call to start, so the sound may have been stopped by now.
            // Two starts can also wait on the same decoding; once source is set, the second does
            // nothing.
            if (!buffer || sound.stopped || sound.source) return;
            // A one-shot paused after its last sample has nothing left to play.
            if (!sound.loop && sound.offset >= buffer.duration) return;
            var source = ctx.createBufferSource();
            source.buffer = buffer;
            source.loop = sound.loop;
            source.connect(gain);
            // A loop's offset counts all the time played, not the place in the buffer: 23 seconds
            // into a 10 second loop starts at 3.
            source.start(0, sound.loop ? sound.offset % buffer.duration : sound.offset);
            sound.source = source;
            sound.buffer = buffer;
            // Set back by the offset, so that the clock minus startedAt is the time played.
            // Resumed at clock 50 with offset 3, startedAt is 47, and a pause at 55 stores 8.
            sound.startedAt = ctx.currentTime - sound.offset;
        });
    };
    var halt = function(sound, keepPlace) {
        if (sound.source) {
            if (keepPlace) sound.offset = ctx.currentTime - sound.startedAt;
            // A buffer source can be started only once, so a pause discards it too and resuming
            // builds a new one from the stored offset.
            sound.source.stop();
            sound.source.disconnect();
            sound.source = null;
        }
        // Also reaches a sound still being decoded, whose waiting start then gives up.
        if (!keepPlace) sound.stopped = true;
    };
    var sound = function(path, loop) {
        return { decoding: decode(path), loop: !!loop, offset: 0, source: null, stopped: false };
    };
    Module.brideAudio = {
        ctx: ctx, musicGain: music, effectsGain: effects, track: null, effects: {},
        playMusic: function(path, loop) {
            if (this.track) halt(this.track, false);
            this.track = sound(path, loop);
            start(this.track, music);
        },
        stopMusic: function() { if (this.track) halt(this.track, false); this.track = null; },
        pauseMusic: function() { if (this.track) { halt(this.track, true); this.track.paused = true; } },
        resumeMusic: function() {
            if (this.track && this.track.paused) { this.track.paused = false; start(this.track, music); }
        },
        playEffect: function(id, path, loop) {
            var s = sound(path, loop);
            this.effects[id] = s;
            var all = this.effects;
            start(s, effects);
            s.decoding.then(function(buffer) {
                // Forgets a one-shot shortly after its end: a 2 second sound goes after 2100 ms.
                // The comparison with s spares a newer sound under the same id, and a paused one
                // stays so that resumeEffects can find it.
                if (buffer && !loop) setTimeout(function() { if (all[id] === s && !s.paused) delete all[id]; },
                                                buffer.duration * 1000 + 100);
            });
        },
        stopEffect: function(id) { var s = this.effects[id]; if (s) { halt(s, false); delete this.effects[id]; } },
        pauseEffects: function() {
            for (var id in this.effects) { halt(this.effects[id], true); this.effects[id].paused = true; }
        },
        resumeEffects: function() {
            for (var id in this.effects) {
                var s = this.effects[id];
                if (s.paused) { s.paused = false; start(s, effects); }
            }
        },
        stopEffects: function() { for (var id in this.effects) halt(this.effects[id], false); this.effects = {}; },
    };
    return 1;
});
EM_JS(void, audioPlayMusic, (const char* path, int loop), { Module.brideAudio.playMusic(UTF8ToString(path), loop); });
EM_JS(void, audioPlayEffect, (int id, const char* path, int loop), {
    Module.brideAudio.playEffect(id, UTF8ToString(path), loop);
});
EM_JS(void, audioStopEffect, (int id), { Module.brideAudio.stopEffect(id); });
// Calls without arguments, by name: stopMusic, pauseMusic, resumeMusic, pauseEffects, resumeEffects, stopEffects.
EM_JS(void, audioCall, (const char* name), { Module.brideAudio[UTF8ToString(name)](); });
EM_JS(void, audioVolume, (int music, float volume), {
    (music ? Module.brideAudio.musicGain : Module.brideAudio.effectsGain).gain.value = volume;
});
// clang-format on

namespace eng {

namespace {

// The sound's full path in the page's files, or "" (the recording player reports it missing).
std::string pathOf(const std::string& file) { return FileLookup::instance().fullPathFor(file).value_or(""); }

}  // namespace

std::unique_ptr<WebAudio> WebAudio::open() {
    // Zero means the browser offers no audio context; the caller then gets nullptr.
    if (!webAudioStart()) return nullptr;
    return std::unique_ptr<WebAudio>(new WebAudio());
}

void WebAudio::playBackgroundMusic(const std::string& file, bool loop) {
    state_.playBackgroundMusic(file, loop);
    const std::string path = pathOf(file);
    if (path.empty()) return;
    // The page reads the string during the call, so the local path lives long enough.
    audioPlayMusic(path.c_str(), loop);
}

void WebAudio::stopBackgroundMusic() {
    state_.stopBackgroundMusic();
    audioCall("stopMusic");
}

void WebAudio::pauseBackgroundMusic() {
    state_.pauseBackgroundMusic();
    audioCall("pauseMusic");
}

void WebAudio::resumeBackgroundMusic() {
    state_.resumeBackgroundMusic();
    audioCall("resumeMusic");
}

void WebAudio::setBackgroundMusicVolume(float volume) {
    state_.setBackgroundMusicVolume(volume);
    // The page gets the volume as state_ reports it after the change, not the raw argument.
    audioVolume(1, state_.getBackgroundMusicVolume());
}

int WebAudio::playEffect(const std::string& file, bool loop, EffectIds ids) {
    const int id = state_.playEffect(file, loop, ids);
    // Read after state_.playEffect, since the file looked up is the one state_ names, not the
    // argument.
    const std::string path = pathOf(state_.lastEffectFile());
    if (!path.empty()) audioPlayEffect(id, path.c_str(), loop);
    return id;
}

void WebAudio::stopEffect(int id) {
    state_.stopEffect(id);
    // The page ignores an id it does not hold, such as that of an effect that has finished or
    // whose file was not found.
    audioStopEffect(id);
}

void WebAudio::pauseAllEffects() {
    state_.pauseAllEffects();
    audioCall("pauseEffects");
}

void WebAudio::resumeAllEffects() {
    state_.resumeAllEffects();
    audioCall("resumeEffects");
}

void WebAudio::stopAllEffects() {
    state_.stopAllEffects();
    audioCall("stopEffects");
}

void WebAudio::setEffectsVolume(float volume) {
    state_.setEffectsVolume(volume);
    audioVolume(0, state_.getEffectsVolume());
}

}  // namespace eng
