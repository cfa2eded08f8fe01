#pragma once
// A PNG decoded a band of rows at a time, so that a large picture's decoding can be spread over
// several frames. Files of the kinds the asset build and the game write (8-bit RGB or RGBA, not
// interlaced), every chunk whole with its CRC right, are read here by libpng's row reader with the
// transforms decodePng's reader applies; any other file, or one libpng fails on the way, is handed
// to decodePng whole, so that the pixels, and the error of a file that cannot be decoded, are
// always decodePng's.
#include <cstdint>
#include <memory>
#include <string>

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
    struct Reader;
    // Checks the file and sets libpng up to read its rows here; false for a file decodePng must take.
    bool start();
    // Gives up on decoding here: decodePng decodes the file whole.
    void decodeWhole();

    std::string bytes_;
    std::unique_ptr<Reader> reader_;  // libpng's reader, kept between bands
    int width_ = 0, height_ = 0, row_ = 0;
    Ptr<Texture> texture_;
    std::string error_;
    bool done_ = false;
};

}  // namespace eng
