// A paint canvas: a picture layer that keeps what is stamped into it. A stamp is an ordinary display
// object handed to the canvas; before the next drawing (or photo, or colour read) it is drawn into the
// canvas's picture and let go, so a picture of any number of stamps costs one picture.
//
// The picture keeps straight (not premultiplied) colour and is composited "over" pixel by pixel, so
// soft stamp edges drawn over a clear canvas keep their own colour: no dark fringes on any page.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display.h"

namespace eng {

class Canvas : public Fluent<Canvas> {
public:
    Canvas(float width, float height);
    ~Canvas() override;

    float width() const override { return w_; }
    float height() const override { return h_; }

    // Draws the object into the picture at its position in canvas coordinates (origin at the centre).
    void stamp(std::shared_ptr<DisplayObject> obj);
    // Empties the picture; stamps not yet drawn go with it.
    void clear();
    int pendingStamps() const { return static_cast<int>(pending_.size()); }

    void draw(RenderContext& rc, const Affine& parentT, float parentAlpha,
              const Color& parentTint) const override;

private:
    friend struct CanvasStamps;  // the engine's side, which draws the stamps into the picture
    struct Picture;              // its textures

    float w_, h_;
    int pw_, ph_;                   // the picture's pixels
    std::vector<uint32_t> pixels_;  // ARGB, straight alpha
    std::vector<std::shared_ptr<DisplayObject>> pending_;
    std::unique_ptr<Picture> picture_;
    mutable bool dirty_ = true;
};

}  // namespace eng
