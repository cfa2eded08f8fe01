#pragma once
// Pictures by bare file name, decoded once and shared for the whole run. A missing or undecodable
// file is reported once (a `missing` line in the event log) when it is first asked for, and replaced
// by a visible placeholder of kPlaceholderSize.
//
// Pictures can be decoded ahead of need (see PicturePreloader): the next screen's in slices a frame
// (preloadNext, decodeSlice), everything on a background thread (preload). Neither reports anything,
// so what is logged, and when, stays as without them.
//
// Pictures read from files are let go again (dropUnused) once the scene shown has changed and
// neither it nor the next screens need them, so that only about two screens' pictures stay decoded.
// Placeholders stay, so that a missing picture is still reported only once, and so do the pictures
// made in memory (put), which are not the cache's to drop.
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/picture_preloader.h"
#include "engine/render/texture.h"

namespace eng {

class TextureCache {
public:
    static constexpr int kPlaceholderSize = 64;
    // The slice of a frame spent decoding ahead. Natively a loading screen's frame runs and draws in
    // under 2 ms and the largest picture decodes in under 9, so a frame with its slice stays near a
    // 60 Hz frame; a slow page needs this much to have a stage's pictures ready before it opens.
    static constexpr double kFrameSliceMs = 8;
    // The slice a frame whose other work (updating and drawing) took `frameWorkMs` can spend and
    // stay within a 60 Hz frame, with room for what the browser does in it: kFrameSliceMs where that
    // leaves room, down to kLeastSliceMs, which still brings the next screen's pictures along.
    static constexpr double kLeastSliceMs = 2;
    static double frameSliceFor(double frameWorkMs);

    static TextureCache& instance();
    // Never null: the picture, or the placeholder.
    Texture* get(const std::string& fileName);
    // Registers a picture made in memory (labels, canvases) under a name.
    void put(const std::string& name, Texture* texture);
    // Forgets every picture, and every one preloaded or waiting to be.
    void clear();

    // Once a frame, after the frame's scene change, if any, and once what it replaced has been let
    // go. When `sceneChanged`, every picture read from a file that the last preloadNext did not ask
    // for and that nothing asked for since the last call is set to go (asking for it again keeps
    // it); each one set to go leaves the cache as soon as nothing else holds it, a node or a copy
    // made from it, and its pixels go with it.
    void dropUnused(bool sceneChanged);
    // Bytes of pixels of the pictures held here, read from files (for tools and tests).
    size_t cachedBytes() const;

    // The pictures the next screen needs, for decodeSlice to decode in this order ahead of anything
    // else; what the last call asked for and this one does not is dropped. Names already cached,
    // and files not found now, are skipped.
    void preloadNext(const std::vector<std::string>& fileNames);
    // Decodes queued pictures on this thread for at most about `budgetMs` (see
    // PicturePreloader::decodeSlice); returns how many.
    int decodeSlice(double budgetMs);
    // The budget each frame's slice gets: kFrameSliceMs unless a host whose frames leave less time
    // spare (a slow page) sets what its last frame left.
    void setFrameSliceMs(double budgetMs) { frameSliceMs_ = budgetMs; }
    double frameSliceMs() const { return frameSliceMs_; }
    // Queues these pictures for decoding on a background thread, behind the next screen's. Names
    // already cached or queued, and files not found now, are skipped.
    void preload(const std::vector<std::string>& fileNames);
    // Every picture (.png) in the bundled asset folder, by name.
    static std::vector<std::string> bundledPictures();
    // True once every queued picture has been decoded (for tools and tests).
    bool preloadDone();
    // Bytes of pixels decoded ahead and not yet asked for.
    size_t preloadedBytes();
    // How many pictures get() has found decoded ahead so far.
    long takenPreloaded() const { return takenPreloaded_; }

    // Told every name get() is asked for, before it answers (for tests of what screens ask for).
    void setRequestListener(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }

private:
    // Names not cached here yet, with the files they are found in now.
    std::vector<PicturePreloader::Job> jobsFor(const std::vector<std::string>& fileNames) const;
    // The preloaded picture under this name; null when there is none, or it could not be decoded,
    // or the name now finds another file.
    Ptr<Texture> takePreloaded(const std::string& name);

    std::unordered_map<std::string, Ptr<Texture>> textures_;
    std::unordered_set<std::string> fromFiles_;  // of textures_, the ones read from files here
    std::unordered_set<std::string> wantedNext_;  // what the last preloadNext asked for
    std::unordered_set<std::string> askedLately_;  // since the last dropUnused
    std::unordered_set<std::string> leaving_;      // set to go, once nothing else holds them
    PicturePreloader preloader_;
    double frameSliceMs_ = kFrameSliceMs;
    long takenPreloaded_ = 0;
    std::function<void(const std::string&)> listener_;
};

}  // namespace eng
