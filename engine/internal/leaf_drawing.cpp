// How the display tree's leaves draw: pictures, rectangles, sprite frames and texts become quads and
// triangles in the frame's draw list, their pictures and texts taken from the app's caches.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/display.h"
#include "engine/internal/assets.h"
#include "engine/internal/canvas_pixels.h"
#include "engine/internal/render.h"
#include "engine/internal/text.h"
#include "engine/internal/textures.h"

namespace eng {

// ---------------------------------------------------------------- Image

void Image::draw(RenderContext& rc, const Affine& parentT, float parentAlpha, const Color& parentTint) const {
    if (!isVisible || alpha <= 0 || !rc.assets) return;
    const Texture& t = rc.assets->picture(file_);
    if (hitByAlpha) rc.assets->maskAhead(file_);  // read while it is only looked at, not on its first touch
    Affine m = parentT * localTransform();
    float l = left(), tp = top();
    rc.quad(t.sdl, m, l, tp, l + w_, tp + h_, 0, 0, 1, 1, combine(parentTint, parentAlpha * alpha, tint));
}

// ---------------------------------------------------------------- Rect

namespace {
// The outline of a rounded rectangle, clockwise from the top-left corner's arc.
std::vector<Point> roundedOutline(float l, float t, float w, float h, float r) {
    std::vector<Point> pts;
    r = std::max(0.0f, std::min(r, std::min(w, h) / 2));
    if (r <= 0.5f) return {{l, t}, {l + w, t}, {l + w, t + h}, {l, t + h}};
    const int seg = 8;
    const float pi = 3.14159265358979f;
    struct C {
        float cx, cy, a0;
    } corners[4] = {{l + r, t + r, pi},
                    {l + w - r, t + r, 1.5f * pi},
                    {l + w - r, t + h - r, 0},
                    {l + r, t + h - r, 0.5f * pi}};
    for (auto& c : corners)
        for (int i = 0; i <= seg; ++i) {
            float a = c.a0 + (pi / 2) * i / seg;
            pts.push_back({c.cx + r * std::cos(a), c.cy + r * std::sin(a)});
        }
    return pts;
}
}  // namespace

bool Rect::drawGradient(RenderContext& rc, const Affine& m, float a, const Color& parentTint, float t,
                        float h, const Color& top, const Color& bottom) const {
    float l = left();
    Point p0 = m.apply({l, t}), p1 = m.apply({l, t + h});
    int height = static_cast<int>(std::lround(std::hypot(p1.x - p0.x, p1.y - p0.y)));
    auto u8 = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    auto argb = [&](const Color& c, uint32_t alpha) {
        return alpha << 24 | u8(c.r) << 16 | u8(c.g) << 8 | u8(c.b);
    };
    const bool translucent = u8(a) < 255;
    SDL_Texture* tex = rc.assets->gradient(argb(top, u8(top.a)), argb(bottom, u8(bottom.a)),
                                           std::max(1, height), translucent);
    if (!tex) return false;
    rc.quad(tex, m, l, t, l + w_, t + h, 0, 0, 1, 1,
            {tint.r * parentTint.r, tint.g * parentTint.g, tint.b * parentTint.b, a});
    return true;
}

void Rect::draw(RenderContext& rc, const Affine& parentT, float parentAlpha, const Color& parentTint) const {
    if (!isVisible || alpha <= 0) return;
    Affine m = parentT * localTransform();
    float a = parentAlpha * alpha;
    float l = left(), t = top();
    std::vector<Point> outline = roundedOutline(l, t, w_, h_, radius_);
    auto straight = [&](float py) {  // the fill's own colour at py, before tint and alpha
        if (!fillBottom || h_ <= 0) return fill;
        float f = std::clamp((py - t) / h_, 0.0f, 1.0f);
        return Color{fill.r + (fillBottom->r - fill.r) * f, fill.g + (fillBottom->g - fill.g) * f,
                     fill.b + (fillBottom->b - fill.b) * f, fill.a + (fillBottom->a - fill.a) * f};
    };
    auto colorAt = [&](float py) {
        const Color c = straight(py);
        return Color{c.r * tint.r * parentTint.r, c.g * tint.g * parentTint.g, c.b * tint.b * parentTint.b,
                     c.a * a};
    };
    // A plain fill is a gradient of one colour: the rasteriser copies a texture several times faster
    // than it fills triangles. Not under a clip: the rasteriser's clipped copy of a stretched texture
    // can round its source rectangle to nothing and draw nothing.
    const bool textured = rc.assets && !rc.clip();
    if (hasFill && radius_ <= 0 && textured &&
        drawGradient(rc, m, a, parentTint, t, h_, fill, straight(t + h_))) {
        // drawn as a texture
    } else if (hasFill) {
        // Rows of trapezoids from top to bottom, each between a point of the outline's left half and
        // its mirror on the right: a fan from the centre would hand the rasteriser slivers whose
        // bounding boxes are each a quarter of the rectangle.
        const int n = static_cast<int>(outline.size());
        const int k = n / 4;  // points per corner (1 for square corners)
        auto leftAt = [&](int j) { return j < k ? outline[k - 1 - j] : outline[3 * k + (2 * k - 1 - j)]; };
        auto rightAt = [&](int j) { return j < k ? outline[k + j] : outline[2 * k + (j - k)]; };
        // Upright, the band between the corners is a gradient texture, copied where the rows would
        // be filled per pixel. Its edges sit on whole pixel rows, shared with the rows next to it,
        // so the two ways of drawing meet without a gap or an overlap.
        const bool band = textured && k > 1 && m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
        float bandTop = 0, bandBottom = 0;
        if (band) {
            auto snap = [&](float y) { return (std::round(m.d * y + m.ty) - m.ty) / m.d; };
            bandTop = snap(leftAt(k - 1).y);
            bandBottom = snap(leftAt(k).y);
        }
        std::vector<Point> pts;
        std::vector<Color> cols;
        std::vector<int> idx;
        for (int j = 0; j < 2 * k; ++j)
            for (Point p : {leftAt(j), rightAt(j)}) {
                if (band && j == k - 1) p.y = bandTop;
                if (band && j == k) p.y = bandBottom;
                pts.push_back(p);
                cols.push_back(colorAt(p.y));
            }
        for (int j = 0; j + 1 < 2 * k; ++j) {
            if (band && j == k - 1) continue;
            const int a = 2 * j, b = a + 1, c = a + 3,
                      d = a + 2;  // top-left, top-right, bottom-right, bottom-left
            idx.insert(idx.end(), {a, b, c, a, c, d});
        }
        rc.triangles(m, pts, cols, idx);
        if (band && bandBottom > bandTop)
            drawGradient(rc, m, a, parentTint, bandTop, bandBottom - bandTop, straight(bandTop),
                         straight(bandBottom));
    }
    if (strokeWidth > 0) {
        // The stroke is centred on the edge, as a ring between an outer and an inner outline.
        float sw = strokeWidth / 2;
        auto outer = roundedOutline(l - sw, t - sw, w_ + 2 * sw, h_ + 2 * sw, radius_ > 0 ? radius_ + sw : 0);
        auto inner = roundedOutline(l + sw, t + sw, std::max(0.f, w_ - 2 * sw), std::max(0.f, h_ - 2 * sw),
                                    std::max(0.f, radius_ - sw));
        if (outer.size() != inner.size()) {
            // One of them collapsed to a plain rectangle: rebuild both as plain rectangles.
            outer = roundedOutline(l - sw, t - sw, w_ + 2 * sw, h_ + 2 * sw, 0);
            inner = roundedOutline(l + sw, t + sw, std::max(0.f, w_ - 2 * sw), std::max(0.f, h_ - 2 * sw), 0);
        }
        Color sc{strokeColor.r * tint.r * parentTint.r, strokeColor.g * tint.g * parentTint.g,
                 strokeColor.b * tint.b * parentTint.b, strokeColor.a * a};
        std::vector<Point> pts;
        std::vector<Color> cols;
        std::vector<int> idx;
        int n = static_cast<int>(outer.size());
        for (int i = 0; i < n; ++i) {
            pts.push_back(outer[i]);
            pts.push_back(inner[i]);
            cols.push_back(sc);
            cols.push_back(sc);
        }
        for (int i = 0; i < n; ++i) {
            int j = (i + 1) % n;
            idx.insert(idx.end(), {2 * i, 2 * j, 2 * i + 1, 2 * i + 1, 2 * j, 2 * j + 1});
        }
        rc.triangles(m, pts, cols, idx);
    }
}

// ---------------------------------------------------------------- Sprite

struct Sprite::InvertedLook {
    SDL_Texture* source = nullptr;
    SDL_Texture* copy = nullptr;
    ~InvertedLook() {
        if (copy) destroyTexture(copy);
    }
};

void Sprite::draw(RenderContext& rc, const Affine& parentT, float parentAlpha,
                  const Color& parentTint) const {
    if (!isVisible || alpha <= 0 || !rc.assets) return;
    const ImageSheet& s = kind_->sheet;
    int cols = s.columns > 0 ? s.columns : s.frameCount;
    const Texture& t = rc.assets->sheet(s.file, s.frameWidth, s.frameHeight, s.frameCount, cols);
    if (t.w <= 0 || t.h <= 0 || s.frameWidth <= 0 || s.frameHeight <= 0) return;
    int perRow = std::max(1, t.w / s.frameWidth);
    int f = sheetFrame() - 1;
    float u0 = static_cast<float>((f % perRow) * s.frameWidth) / t.w;
    float v0 = static_cast<float>((f / perRow) * s.frameHeight) / t.h;
    float u1 = u0 + static_cast<float>(s.frameWidth) / t.w;
    float v1 = v0 + static_cast<float>(s.frameHeight) / t.h;
    Affine m = parentT * localTransform();
    float l = left(), tp = top();
    SDL_Texture* tex = t.sdl;
    if (inverted && tex) {
        // The inverted copy follows its picture: made again if the picture was loaded anew.
        if (!invertedLook_ || invertedLook_->source != tex) {
            invertedLook_ = std::make_shared<InvertedLook>();
            invertedLook_->source = tex;
            invertedLook_->copy = invertedCopy(rc.renderer, tex);
        }
        if (invertedLook_->copy) tex = invertedLook_->copy;
    }
    rc.quad(tex, m, l, tp, l + width(), tp + height(), u0, v0, u1, v1,
            combine(parentTint, parentAlpha * alpha, tint));
}

// ---------------------------------------------------------------- Text

void Text::draw(RenderContext& rc, const Affine& parentT, float parentAlpha, const Color& parentTint) const {
    if (!isVisible || alpha <= 0) return;
    measure();
    const TextImage* img = image_.get();
    if (!img || !img->sdl) return;
    Affine m = parentT * localTransform();
    float l = left(), tp = top();
    float a = parentAlpha * alpha;
    auto col = [&](const Color& c) {
        return Color{c.r * tint.r * parentTint.r, c.g * tint.g * parentTint.g, c.b * tint.b * parentTint.b,
                     c.a * a};
    };
    float off = std::max(1.0f, style_.size / 16);
    if (embossHighlight)
        rc.quad(img->sdl, m, l, tp + off, l + w_, tp + h_ + off, 0, 0, 1, 1, col(*embossHighlight));
    if (embossShadow)
        rc.quad(img->sdl, m, l, tp - off, l + w_, tp + h_ - off, 0, 0, 1, 1, col(*embossShadow));
    rc.quad(img->sdl, m, l, tp, l + w_, tp + h_, 0, 0, 1, 1, col(fill));
}

}  // namespace eng
