#pragma once
// A picture being drawn: an ARGB cairo surface with its context. Picture
// coordinates are pixels, origin top-left, y down (cairo's convention); design
// units and pixels are the same size.
#include <cairo.h>

#include <string>

namespace kit {

class AssetWriter;

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
};

class Picture {
public:
    Picture(int w, int h);
    ~Picture();
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return w_; }
    int height() const { return h_; }

    // Smallest box holding every pixel with alpha above `threshold` (0..255).
    Box visibleBox(int threshold = 8) const;
    // A copy of `box` (may reach outside; the outside is transparent).
    Picture cropped(Box box) const;
    // Cropped to the visible content plus `margin` pixels each side.
    Picture trimmed(int margin = 4) const;
    // PNG bytes; cairo writes no time stamp, so equal pixels give equal bytes.
    std::string png() const;
    void save(AssetWriter& out, const std::string& name) const;

private:
    int w_ = 0, h_ = 0;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

// Blurs an ARGB32 surface in place (three box passes, close to a Gaussian).
void blurSurface(cairo_surface_t* s, int radius);

}  // namespace kit
