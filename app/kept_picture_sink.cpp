/*
 * Keeps one sink for the whole process and hands it each offered picture; with none installed an
 * offer does nothing.
 */
#include "app/kept_picture_sink.h"

namespace {
KeptPictureSink& installed() {
    static KeptPictureSink sink;
    return sink;
}
}  // namespace

void setKeptPictureSink(KeptPictureSink sink) { installed() = std::move(sink); }

void offerKeptPicture(const std::string& png) {
    if (installed()) installed()(png);
}
