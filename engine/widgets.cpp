/*
 * Builds a button from a rectangle and a text, and turns raw touches into a look and a stream of
 * phases for one listener. The finger that began last owns the press; moves and lifts of other
 * fingers are consumed without effect. Each accepted touch updates the state, then the look, then
 * calls the listener.
 */
#include "engine/widgets.h"

namespace eng {

LabelButton::LabelButton(float width, float height, float cornerRadius, std::string label, TextStyle style) {
    shape_ = &add<Rect>(width, height, cornerRadius);
    style.align = TextAlign::Center;
    label_ = &add<Text>(std::move(label), std::move(style));
    show(false);
    onOwnTouch([this](const Touch& t) { return onTouchEvent(t); });
}

void LabelButton::clearListeners() {
    listener_ = nullptr;
    Group::clearListeners();
}

void LabelButton::setLook(ButtonLook rest, ButtonLook pressed) {
    // Applied at once, so a change during a press shows immediately.
    rest_ = rest;
    pressedLook_ = pressed;
    show(pressed_);
}

void LabelButton::show(bool pressedLook) {
    const ButtonLook& l = pressedLook ? pressedLook_ : rest_;
    shape_->fill = l.fill;
    // Cleared so that a value set through shape() does not outlast a change of look.
    shape_->fillBottom.reset();
    label_->fill = l.label;
}

bool LabelButton::onTouchEvent(const Touch& t) {
    DisplayContext& st = *DisplayContext::current();
    Touch out = t;
    out.target = this;
    bool over = shape_->hitTest({t.x, t.y});
    switch (t.phase) {
        case Phase::Began:
            finger_ = t.id;
            pressed_ = true;
            st.setFocus(this, t.id);
            break;
        case Phase::Moved:
            if (t.id != finger_) return true;
            // Sliding off shows the rest look but keeps the finger, so sliding back presses again.
            pressed_ = over;
            break;
        case Phase::Ended:
        case Phase::Cancelled:
            if (t.id != finger_) return true;
            finger_ = -1;
            pressed_ = false;
            st.setFocus(nullptr, t.id);
            // Lifting the finger off the button takes the press back.
            if (t.phase == Phase::Ended && !over) out.phase = Phase::Cancelled;
            break;
    }
    show(pressed_);
    if (listener_) {
        Listener l = listener_;  // the listener may clear itself
        l(*this, out);
    }
    return true;
}

}  // namespace eng
