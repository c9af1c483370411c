// User-interface widgets: the labelled button (the alert box's buttons are ones too).
#pragma once

#include <functional>
#include <string>

#include "engine/display.h"

namespace eng {

struct ButtonLook {
    Color fill;
    Color label;
};

// A rectangle with rounded corners and a centred label. It shows its pressed look while a finger
// holds it and is over it, and passes the phases of its touches to its listener: Began, Moved,
// then Ended for a release on the button, or Cancelled for a release off it or a cancelled touch.
// It consumes every touch it gets.
class LabelButton : public Fluent<LabelButton, Group> {
public:
    // The look of a system button, for callers that ask for no colours of their own.
    static constexpr ButtonLook kDefaultRest{{0.88f, 0.88f, 0.88f, 1}, {0.1f, 0.1f, 0.1f, 1}};
    static constexpr ButtonLook kDefaultPressed{{0.68f, 0.68f, 0.68f, 1}, {0.1f, 0.1f, 0.1f, 1}};

    using Listener = std::function<void(LabelButton&, const Touch&)>;

    // The label's lines are centred whatever the style says.
    LabelButton(float width, float height, float cornerRadius, std::string label, TextStyle style);

    void setLook(ButtonLook rest, ButtonLook pressed);
    void setListener(Listener l) { listener_ = std::move(l); }
    void clearListener() { listener_ = nullptr; }
    void clearListeners() override;
    bool pressed() const { return pressed_; }

    Rect& shape() { return *shape_; }
    Text& label() { return *label_; }
    float width() const override { return shape_->width(); }
    float height() const override { return shape_->height(); }

    std::string tip;  // the caller's own mark, to tell its buttons apart

private:
    bool onTouchEvent(const Touch& t);
    void show(bool pressedLook);

    Rect* shape_;
    Text* label_;
    ButtonLook rest_ = kDefaultRest, pressedLook_ = kDefaultPressed;
    Listener listener_;
    bool pressed_ = false;
    int finger_ = -1;
};

}  // namespace eng
