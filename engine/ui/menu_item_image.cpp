/*
 * Keeps up to three sprites as children of the item and leaves at most one of them visible. A new
 * picture goes through replaceImage, which swaps the child and its slot together; a state change
 * goes to the base class first, because the choice of picture reads the base's flags. Both paths
 * end in showCurrentImage.
 */
#include "engine/ui/menu_item_image.h"

namespace eng {

namespace {
Sprite* spriteOrNone(const std::string& fileName) { return fileName.empty() ? nullptr : Sprite::create(fileName); }
}  // namespace

bool MenuItemImage::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                         Callback callback) {
    if (!MenuItem::init(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemImage::replaceImage(Sprite*& slot, Sprite* image) {
    // Without this return, setting the same sprite again would remove it first, which could free
    // it before it was added back.
    if (slot == image) return;
    if (slot) removeChild(slot);
    // Slots are plain pointers kept valid by the child list, so the slot must change along with
    // removeChild and addChild.
    slot = image;
    if (image) {
        // Pictures sit on the item's content box, lower-left corner at its origin.
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    showCurrentImage();
}

void MenuItemImage::setNormalImage(Sprite* image) {
    replaceImage(normal_, image);
    // Only the normal picture sets the size; with none, the item gets a default Size even if other
    // pictures exist.
    setContentSize(normal_ ? normal_->getContentSize() : Size());
}
void MenuItemImage::setSelectedImage(Sprite* image) { replaceImage(selectedImage_, image); }
void MenuItemImage::setDisabledImage(Sprite* image) { replaceImage(disabled_, image); }
void MenuItemImage::setNormalImage(const std::string& fileName) { setNormalImage(spriteOrNone(fileName)); }
void MenuItemImage::setSelectedImage(const std::string& fileName) { setSelectedImage(spriteOrNone(fileName)); }
void MenuItemImage::setDisabledImage(const std::string& fileName) { setDisabledImage(spriteOrNone(fileName)); }

// An item disabled while pressed shows its disabled picture, or the normal one if it has none, but
// not the selected one.
Sprite* MenuItemImage::getShownImage() const {
    if (!isEnabled() && disabled_) return disabled_;
    if (isEnabled() && isSelected() && selectedImage_) return selectedImage_;
    return normal_;
}

void MenuItemImage::showCurrentImage() {
    Sprite* shown = getShownImage();
    for (Sprite* s : {normal_, selectedImage_, disabled_})
        if (s) s->setVisible(s == shown);
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void MenuItemImage::selected() {
    MenuItem::selected();
    showCurrentImage();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    showCurrentImage();
}

}  // namespace eng
