#pragma once
// A menu item showing a picture: the normal one, the selected one while pressed, and the disabled
// one while disabled. A missing selected or disabled picture falls back to the normal one. The
// item's content size is the normal picture's size.
#include <string>

#include "engine/core/sprite.h"
#include "engine/ui/menu_item.h"

namespace eng {

class MenuItemImage : public MenuItem {
public:
    // Pictures by bare file name; an empty name means none.
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback) {
        return makeAutoreleased<MenuItemImage>(normal, selected, std::string(), std::move(callback));
    }
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 Callback callback) {
        return makeAutoreleased<MenuItemImage>(normal, selected, disabled, std::move(callback));
    }
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled,
              Callback callback);

    // Replace a picture (nullptr removes it); the item owns the sprite as its child.
    void setNormalImage(Sprite* image);
    void setSelectedImage(Sprite* image);
    void setDisabledImage(Sprite* image);
    // Same, by file name (empty: none).
    void setNormalImage(const std::string& fileName);
    void setSelectedImage(const std::string& fileName);
    void setDisabledImage(const std::string& fileName);
    Sprite* getNormalImage() const { return normal_; }
    Sprite* getSelectedImage() const { return selectedImage_; }
    Sprite* getDisabledImage() const { return disabled_; }
    // The picture on show now.
    Sprite* getShownImage() const;

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    void replaceImage(Sprite*& slot, Sprite* image);
    void showCurrentImage();

    Sprite* normal_ = nullptr;  // children of the item
    Sprite* selectedImage_ = nullptr;
    Sprite* disabled_ = nullptr;
};

}  // namespace eng
