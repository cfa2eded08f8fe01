#include "engine/render/png_rows.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/render/png_limits.h"
#include "engine/render/png_reader.h"

namespace eng {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t bigEndian32(const std::string& b, size_t at) {
    return png_get_uint_32(reinterpret_cast<png_const_bytep>(b.data() + at));
}

// Every chunk whole with its CRC right, up to an IEND that ends the file: a damaged file goes to
// decodePng before any row is read here, rather than part-way through its rows.
bool wellFramed(const std::string& b) {
    if (b.size() < 8 || std::memcmp(b.data(), kSignature, 8) != 0) return false;
    for (size_t at = 8;;) {
        if (at + 12 > b.size()) return false;
        const uint64_t length = bigEndian32(b, at);
        if (length > b.size() - at - 12) return false;
        const auto* chunk = reinterpret_cast<const Bytef*>(b.data() + at + 4);
        if (crc32(0, chunk, uInt(length + 4)) != bigEndian32(b, at + 8 + size_t(length))) return false;
        const bool end = std::string_view(b.data() + at + 4, 4) == "IEND";
        at += 12 + size_t(length);
        if (end) return at == b.size();
    }
}

// The file's bytes as libpng reads them.
struct Source {
    const std::string* bytes;
    size_t at = 0;
};

void readSource(png_structp png, png_bytep out, size_t count) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (count > source->bytes->size() - source->at) png_error(png, "read beyond end of data");
    std::memcpy(out, source->bytes->data() + source->at, count);
    source->at += count;
}

// An error gives the file to decodePng, whose message it reports: nothing to say here.
[[noreturn]] void failQuietly(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

// Each call into libpng that can fail comes back through its own setjmp, with nothing in its frame
// that a longjmp could skip.
bool readHeader(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_benign_errors(png, 1);  // as decodePng's reader: benign errors only warn
    png_read_info(png, info);
    return true;
}

// The transforms decodePng's reader sets for RGBA out of 8-bit RGB or RGBA, in its order, so that
// the rows come out as its rows do (a gAMA chunk corrected to sRGB, as there).
bool setUpRows(png_structp png, png_infop info, bool addAlpha) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_expand(png);
    png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    if (addAlpha) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    png_read_update_info(png, info);
    return true;
}

bool readRows(png_structp png, png_bytep first, size_t stride, int count) {
    if (setjmp(png_jmpbuf(png))) return false;
    for (int k = 0; k < count; ++k) png_read_row(png, first + size_t(k) * stride, nullptr);
    return true;
}

}  // namespace

struct PngRows::Reader {
    Source source;
    png_structp png = nullptr;
    png_infop info = nullptr;
    explicit Reader(const std::string& bytes) : source{&bytes} {}
    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
};

PngRows::PngRows(std::string bytes) : bytes_(std::move(bytes)) {
    if (!start()) decodeWhole();
}

PngRows::~PngRows() = default;

bool PngRows::start() {
    if (!wellFramed(bytes_)) return false;
    reader_ = std::make_unique<Reader>(bytes_);
    Reader& r = *reader_;
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, ignoreWarning);
    if (!r.png) return false;
    r.info = png_create_info_struct(r.png);
    if (!r.info) return false;
    png_set_read_fn(r.png, &r.source, readSource);
    if (!readHeader(r.png, r.info)) return false;
    png_uint_32 w = 0, h = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(r.png, r.info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
    // RGB with a transparent colour is left to decodePng, as are the other kinds.
    const bool rgb = colour == PNG_COLOR_TYPE_RGB && !png_get_valid(r.png, r.info, PNG_INFO_tRNS);
    if (depth != 8 || (!rgb && colour != PNG_COLOR_TYPE_RGB_ALPHA) || interlace != PNG_INTERLACE_NONE) return false;
    // decodePng's limits, before the texture is allocated; it gives the refusal's message.
    if (!pngRefusal(w, h, bytes_).empty()) return false;
    if (!setUpRows(r.png, r.info, rgb) || png_get_rowbytes(r.png, r.info) != size_t(w) * 4) return false;
    width_ = int(w), height_ = int(h);
    texture_ = Ptr<Texture>::adopt(new Texture(width_, height_));
    return true;
}

void PngRows::decodeWhole() {
    reader_.reset();
    texture_ = decodePng(bytes_, error_);
    done_ = true;
}

bool PngRows::decode(int rows) {
    if (done_) return true;
    const int count = std::clamp(rows, 0, height_ - row_);
    uint8_t* first = texture_->pixelsForRows(row_, row_ + count) + texture_->offset(0, row_);
    if (!readRows(reader_->png, first, size_t(width_) * 4, count)) {
        decodeWhole();
        return true;
    }
    // Premultiplied as decodePng does it.
    premultiplyPngPixels(first, size_t(count) * width_);
    row_ += count;
    if (row_ < height_) return false;
    // decodePng's reader stops after the last row too, reading nothing after it.
    reader_.reset();
    done_ = true;
    return true;
}

Ptr<Texture> PngRows::finish(std::string& error) {
    while (!decode(height_ > 0 ? height_ : 1)) {
    }
    error = error_;
    return std::move(texture_);
}

}  // namespace eng
