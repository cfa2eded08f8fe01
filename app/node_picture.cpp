/*
 * Makes pictures off screen: one function draws nodes onto a canvas of its own, the other copies a
 * box of pixels out of an existing picture. Both return null when the result would have no pixels.
 */
#include "app/node_picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/node.h"
#include "engine/render/render_texture.h"

eng::Ptr<eng::Texture> drawNodes(std::initializer_list<eng::Node*> nodes, eng::Size content, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    eng::Ptr<eng::RenderTexture> canvas = eng::RenderTexture::create(width, height);
    canvas->setContentSize(content);
    canvas->begin();
    for (eng::Node* node : nodes)
        if (node && node->isVisible()) canvas->visitNode(node);
    canvas->end();
    return canvas->getTexture();
}

eng::Ptr<eng::Texture> croppedPicture(const eng::Texture& picture, eng::Rect box) {
    // The box is widened to whole pixels, then cut to the picture: 2.3 to 5.1 becomes columns 2 to
    // 6, four of them.
    const int x0 = std::max(0, int(std::floor(box.minX()))), x1 = std::min(picture.width(), int(std::ceil(box.maxX())));
    const int y0 = std::max(0, int(std::floor(box.minY()))), y1 = std::min(picture.height(), int(std::ceil(box.maxY())));
    if (x1 <= x0 || y1 <= y0) return nullptr;
    auto part = eng::Ptr<eng::Texture>::adopt(new eng::Texture(x1 - x0, y1 - y0));
    // For a picture 100 high and a box from y 10 to 30, the rows copied are 70 to 89.
    uint8_t* to = part->pixels();
    // Rows are kept from the top: box row y1 - 1 is the picture's row height - y1.
    for (int row = 0; row < y1 - y0; ++row)
        std::memcpy(to + part->offset(0, row), picture.pixels() + picture.offset(x0, picture.height() - y1 + row),
                    size_t(x1 - x0) * 4);
    return part;
}
