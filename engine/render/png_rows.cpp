#include "engine/render/png_rows.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/render/pixel_math.h"
#include "engine/render/png_reader.h"

namespace eng {

namespace {

uint32_t bigEndian32(const std::string& b, size_t at) {
    auto byte = [&](size_t k) { return uint32_t(static_cast<unsigned char>(b[at + k])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The pictures decodePng takes, no larger (it refuses the others, with its own message).
constexpr uint32_t kMaxSide = 8192;
constexpr uint64_t kMaxPixels = uint64_t(4096) * 4096;

uint8_t paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

}  // namespace

struct PngRows::Inflater {
    z_stream z{};
    bool open = false;
    ~Inflater() {
        if (open) inflateEnd(&z);
    }
};

PngRows::PngRows(std::string bytes) : bytes_(std::move(bytes)) {
    if (!readChunks()) decodeWhole();
}

bool PngRows::readChunks() {
    const std::string& b = bytes_;
    if (b.size() < 8 || std::memcmp(b.data(), kSignature, 8) != 0) return false;
    bool header = false, ended = false;
    for (size_t at = 8; !ended;) {
        if (at + 12 > b.size()) return false;
        const uint64_t length = bigEndian32(b, at);
        if (length > b.size() - at - 12) return false;
        const std::string_view type(b.data() + at + 4, 4);
        const auto* chunk = reinterpret_cast<const Bytef*>(b.data() + at + 4);
        if (crc32(0, chunk, uInt(length + 4)) != bigEndian32(b, at + 8 + length)) return false;
        if (!header) {
            if (type != "IHDR" || length != 13) return false;
            const auto byte = [&](size_t k) { return static_cast<unsigned char>(b[at + 8 + k]); };
            const uint32_t w = bigEndian32(b, at + 8), h = bigEndian32(b, at + 12);
            if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || uint64_t(w) * h > kMaxPixels) return false;
            if (byte(8) != 8 || (byte(9) != 2 && byte(9) != 6) || byte(10) != 0 || byte(11) != 0 || byte(12) != 0)
                return false;
            width_ = int(w), height_ = int(h), channels_ = byte(9) == 6 ? 4 : 3;
            header = true;
        } else if (type == "IDAT") {
            // The picture's data comes in one run of IDAT chunks.
            if (!idat_.empty() && idat_.back().first + idat_.back().second + 12 != at + 8) return false;
            idat_.push_back({at + 8, size_t(length)});
        } else if (type == "IEND") {
            if (length != 0 || at + 12 != b.size() || idat_.empty()) return false;
            ended = true;
        } else if ((type != "bKGD" && type != "sRGB") || !idat_.empty()) {
            return false;
        }
        at += 12 + length;
    }
    inflater_ = std::make_unique<Inflater>();
    if (inflateInit(&inflater_->z) != Z_OK) return false;
    inflater_->open = true;
    const size_t stride = size_t(width_) * channels_;
    previous_.assign(stride + 1, 0);
    current_.assign(stride + 1, 0);
    texture_ = Ptr<Texture>::adopt(new Texture(width_, height_));
    return true;
}

PngRows::~PngRows() = default;

void PngRows::decodeWhole() {
    inflater_.reset();
    texture_ = decodePng(bytes_, error_);
    done_ = true;
}

// The next filtered row into current_, whole; false when the data runs out or is damaged.
bool PngRows::readRow() {
    z_stream& z = inflater_->z;
    z.next_out = current_.data();
    z.avail_out = uInt(current_.size());
    while (z.avail_out > 0) {
        if (z.avail_in == 0) {
            if (nextIdat_ == idat_.size()) return false;
            const auto [at, length] = idat_[nextIdat_++];
            z.next_in = reinterpret_cast<Bytef*>(bytes_.data() + at);
            z.avail_in = uInt(length);
            continue;
        }
        const int status = inflate(&z, Z_NO_FLUSH);
        if (status == Z_STREAM_END && z.avail_out > 0) return false;
        if (status != Z_OK && status != Z_STREAM_END) return false;
    }
    return true;
}

bool PngRows::decode(int rows) {
    if (done_) return true;
    const int bpp = channels_, stride = width_ * channels_;
    for (int n = 0; n < rows && row_ < height_; ++n, ++row_) {
        if (!readRow()) {
            decodeWhole();
            return true;
        }
        uint8_t* cur = current_.data() + 1;
        const uint8_t* up = previous_.data() + 1;
        switch (current_[0]) {
            case 0: break;
            case 1:
                for (int i = bpp; i < stride; ++i) cur[i] = uint8_t(cur[i] + cur[i - bpp]);
                break;
            case 2:
                for (int i = 0; i < stride; ++i) cur[i] = uint8_t(cur[i] + up[i]);
                break;
            case 3:
                for (int i = 0; i < stride; ++i) cur[i] = uint8_t(cur[i] + ((i >= bpp ? cur[i - bpp] : 0) + up[i]) / 2);
                break;
            case 4:
                for (int i = 0; i < stride; ++i)
                    cur[i] = uint8_t(cur[i] + paeth(i >= bpp ? cur[i - bpp] : 0, up[i], i >= bpp ? up[i - bpp] : 0));
                break;
            default:
                decodeWhole();
                return true;
        }
        // Premultiplied as decodePng does it; opaque and clear pixels, most of most pictures, come
        // out of it unchanged and zero.
        uint32_t* out = px::words(texture_->pixelsForRows(row_, row_ + 1)) + size_t(row_) * width_;
        if (bpp == 3) {
            for (int x = 0; x < width_; ++x) out[x] = px::pack(cur[3 * x], cur[3 * x + 1], cur[3 * x + 2], 255);
        } else {
            for (int x = 0; x < width_; ++x) {
                const uint8_t* p = cur + 4 * x;
                out[x] = p[3] == 255 ? px::pack(p[0], p[1], p[2], 255)
                         : p[3] == 0 ? 0u
                                     : px::premultiply(p[0], p[1], p[2], p[3]);
            }
        }
        std::swap(previous_, current_);
    }
    if (row_ < height_) return false;
    // The data must end with the last row, as its own stream, with nothing after it.
    z_stream& z = inflater_->z;
    uint8_t extra = 0;
    z.next_out = &extra;
    z.avail_out = 1;
    int status = inflate(&z, Z_NO_FLUSH);
    while (status == Z_BUF_ERROR && z.avail_out == 1 && z.avail_in == 0 && nextIdat_ < idat_.size()) {
        const auto [at, length] = idat_[nextIdat_++];
        z.next_in = reinterpret_cast<Bytef*>(bytes_.data() + at);
        z.avail_in = uInt(length);
        status = inflate(&z, Z_NO_FLUSH);
    }
    if (status != Z_STREAM_END || z.avail_out != 1 || z.avail_in != 0 || nextIdat_ != idat_.size()) {
        decodeWhole();
        return true;
    }
    inflater_.reset();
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
