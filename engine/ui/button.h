#pragma once
// A picture button: shows its normal picture, the pressed one while a finger holds it, and the
// disabled one while disabled (a missing pressed or disabled picture falls back to the normal one).
//
// Touches: its own one-by-one listener, swallowing by default, claims a touch that begins inside
// the button's bounding box while the button and all its ancestors are visible and it is enabled.
// The touch callback then hears every phase of that touch: Began, Moved, and at the end Ended if
// the finger is released over the button, Cancelled if released off it or if the touch is cancelled.
#include <functional>
#include <string>

#include "engine/core/sprite.h"
#include "engine/events/listeners.h"

namespace eng {

class Button : public Sprite {
public:
    using TouchCallback = std::function<void(Node* sender, TouchPhase phase)>;

    // Pictures by bare file name; an empty name means none.
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "") {
        return makeAutoreleased<Button>(normal, pressed, disabled);
    }
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);

    void loadTextures(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "");
    const std::string& getNormalFile() const { return normalFile_; }

    // One callback; a new one replaces the old.
    void addTouchEventListener(TouchCallback callback) { callback_ = std::move(callback); }
    // A disabled button claims no touches and shows its disabled picture.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Whether a claimed touch is kept from listeners below (default true).
    void setSwallowTouches(bool swallow) { listener_->setSwallowTouches(swallow); }
    bool isSwallowTouches() const { return listener_->isSwallowTouches(); }
    // A claimed touch is over the button now.
    bool isHighlighted() const { return highlighted_; }

    void onEnter() override;
    void onExit() override;

private:
    bool hits(const Touch& touch) const;
    void setHighlighted(bool on);
    void showCurrentPicture();
    void report(TouchPhase phase);

    std::string normalFile_, pressedFile_, disabledFile_;
    Ptr<EventListenerTouchOneByOne> listener_;
    TouchCallback callback_;
    bool enabled_ = true;
    bool highlighted_ = false;
};

namespace ui {
using Button = eng::Button;
}  // namespace ui

}  // namespace eng
