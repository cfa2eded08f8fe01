#pragma once
// A PNG decoded a band of rows at a time, so that a large picture's decoding can be spread over
// several frames. Files of the kinds the asset build and the game write (8-bit RGB or RGBA, not
// interlaced, no chunks but IHDR, bKGD or sRGB, IDAT and IEND, every CRC right) are inflated and unfiltered here row by
// row; any other file, or one found damaged on the way, is handed to decodePng whole, so that the
// pixels, and the error of a file that cannot be decoded, are always decodePng's.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/texture.h"

namespace eng {

class PngRows {
public:
    explicit PngRows(std::string bytes);
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    // Decodes up to `rows` more rows (a file decoded whole takes one call); true once the picture
    // is complete or has failed.
    bool decode(int rows);
    // The picture, the rest of it decoded first; null with `error` set when it cannot be decoded.
    Ptr<Texture> finish(std::string& error);
    // The picture's width, 0 until known (for a file decoded whole).
    int width() const { return width_; }

private:
    struct Inflater;
    // Checks the file's chunks and sets up decoding it here; false for a file decodePng must take.
    bool readChunks();
    // Gives up on decoding here: decodePng decodes the file whole.
    void decodeWhole();
    bool readRow();

    std::string bytes_;
    std::vector<std::pair<size_t, size_t>> idat_;  // offset and length of each IDAT chunk's data
    size_t nextIdat_ = 0;
    int width_ = 0, height_ = 0, channels_ = 0, row_ = 0;
    std::vector<uint8_t> previous_, current_;  // filtered rows with their filter byte, the last unfiltered
    std::unique_ptr<Inflater> inflater_;
    Ptr<Texture> texture_;
    std::string error_;
    bool done_ = false;
};

}  // namespace eng
