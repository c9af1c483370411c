#include "engine/display.h"

#include <algorithm>

#include "engine/canvas.h"
#include "engine/stage.h"
#include "engine/internal/assets.h"
#include "engine/internal/render.h"
#include "engine/internal/text.h"

namespace eng {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

void Bounds::include(Point p) {
    if (empty) {
        xMin = xMax = p.x;
        yMin = yMax = p.y;
        empty = false;
        return;
    }
    xMin = std::min(xMin, p.x);
    xMax = std::max(xMax, p.x);
    yMin = std::min(yMin, p.y);
    yMax = std::max(yMax, p.y);
}

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

Affine Affine::inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return Affine{0, 0, 0, 0, 0, 0};
    Affine r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

// ---------------------------------------------------------------- DisplayObject

uint64_t DisplayObject::nextSerial() {
    static uint64_t n = 0;
    return ++n;
}

DisplayObject::~DisplayObject() = default;

void DisplayObject::markRemoved() {
    removed_ = true;
    touch_ = nullptr;
    tap_ = nullptr;
    body.reset();
    if (auto* g = dynamic_cast<Group*>(this))
        for (auto& c : g->children_) c->markRemoved();
}

std::shared_ptr<DisplayObject> DisplayObject::takeFromParent() {
    auto& v = parent_->children_;
    auto it = std::find_if(v.begin(), v.end(), [this](const auto& c) { return c.get() == this; });
    if (it == v.end()) return nullptr;
    std::shared_ptr<DisplayObject> keep = std::move(*it);
    v.erase(it);
    return keep;
}

void DisplayObject::removeSelf() {
    if (removed_) return;
    if (parent_)
        if (std::shared_ptr<DisplayObject> keep = takeFromParent()) {
            parent_ = nullptr;
            markRemoved();
            if (Stage::exists()) Stage::get().bury(std::move(keep));
            return;
        }
    markRemoved();
}

void DisplayObject::toFront() {
    if (!parent_) return;
    if (auto keep = takeFromParent()) parent_->children_.push_back(std::move(keep));
}

void DisplayObject::toBack() {
    if (!parent_) return;
    if (auto keep = takeFromParent()) parent_->children_.insert(parent_->children_.begin(), std::move(keep));
}

Affine DisplayObject::localTransform() const {
    float rad = rotation * kDegToRad;
    float cs = std::cos(rad), sn = std::sin(rad);
    Affine m;
    m.a = cs * xScale;
    m.b = sn * xScale;
    m.c = -sn * yScale;
    m.d = cs * yScale;
    m.tx = x;
    m.ty = y;
    return m;
}

Affine DisplayObject::contentTransform() const {
    Affine m = localTransform();
    for (const Group* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
    return m;
}

Point DisplayObject::contentPosition() const {
    if (!parent_) return {x, y};
    return parent_->contentTransform().apply({x, y});
}

Bounds DisplayObject::contentBounds() const { return boundsUnder(contentTransform()); }

Bounds DisplayObject::boundsUnder(const Affine& m) const {
    Bounds b;
    float l = left(), t = top(), r = l + width(), btm = t + height();
    b.include(m.apply({l, t}));
    b.include(m.apply({r, t}));
    b.include(m.apply({l, btm}));
    b.include(m.apply({r, btm}));
    return b;
}

bool DisplayObject::hitTest(Point content) const {
    Point p = contentToLocal(content);
    float l = left(), t = top();
    return p.x >= l && p.x <= l + width() && p.y >= t && p.y <= t + height();
}

bool DisplayObject::shownInTree() const {
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->isVisible || o->alpha <= 0) return false;
    return !removed_;
}

bool DisplayObject::drawnAbove(const DisplayObject& other) const {
    auto chain = [](const DisplayObject* o) {
        std::vector<const DisplayObject*> c;
        for (; o; o = o->parent_) c.push_back(o);
        std::reverse(c.begin(), c.end());  // root first
        return c;
    };
    auto a = chain(this), b = chain(&other);
    if (a.empty() || b.empty() || a[0] != b[0]) return false;
    size_t i = 1;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (i == a.size()) return false;  // this is other or one of its groups
    if (i == b.size()) return true;   // this lies inside other
    const auto* g = static_cast<const Group*>(a[i - 1]);  // the common group
    return g->indexOf(*a[i]) > g->indexOf(*b[i]);
}

bool DisplayObject::dispatchTouch(const Touch& t) {
    if (!touch_ || removed_) return false;
    // Keep the listener alive while it runs, even if it replaces or clears itself.
    TouchListener l = touch_;
    auto keep = shared_from_this();
    return l(t);
}

bool DisplayObject::dispatchTap(const Tap& t) {
    if (!tap_ || removed_) return false;
    TapListener l = tap_;
    auto keep = shared_from_this();
    return l(t);
}

void DisplayObject::clearListeners() {
    if (!ownTouch_) touch_ = nullptr;
    tap_ = nullptr;
    if (body) body->clearListeners();
}

// ---------------------------------------------------------------- Group

Group::~Group() {
    for (auto& c : children_) c->parent_ = nullptr;
}

void Group::insert(DisplayObject& obj) {
    insert(obj.shared_from_this());
}

void Group::insert(std::shared_ptr<DisplayObject> obj, int index) {
    if (!obj) return;
    if (obj->parent_) {
        auto& v = obj->parent_->children_;
        auto it = std::find(v.begin(), v.end(), obj);
        if (it != v.end()) v.erase(it);
    }
    obj->parent_ = this;
    if (index < 0 || index >= static_cast<int>(children_.size()))
        children_.push_back(std::move(obj));
    else
        children_.insert(children_.begin() + index, std::move(obj));
}

std::vector<DisplayObject*> Group::childList() const {
    std::vector<DisplayObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

void Group::removeAll() {
    auto kids = std::move(children_);
    children_.clear();
    for (auto& c : kids) {
        c->parent_ = nullptr;
        c->markRemoved();
        if (Stage::exists()) Stage::get().bury(std::move(c));
    }
}

void Group::clearListeners() {
    DisplayObject::clearListeners();
    for (auto& c : children_) c->clearListeners();
}

int Group::indexOf(const DisplayObject& obj) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &obj) return static_cast<int>(i);
    return -1;
}

DisplayObject* Group::find(const std::string& n) const {
    if (name == n) return const_cast<Group*>(this);
    for (auto& c : children_) {
        if (c->name == n) return c.get();
        if (auto* g = dynamic_cast<Group*>(c.get()))
            if (auto* f = g->find(n)) return f;
    }
    return nullptr;
}

void Group::findAll(const std::string& n, std::vector<DisplayObject*>& out) const {
    for (auto& c : children_) {
        if (c->name == n) out.push_back(c.get());
        if (auto* g = dynamic_cast<Group*>(c.get())) g->findAll(n, out);
    }
}

Bounds Group::boundsUnder(const Affine& m) const {
    Bounds b;
    for (auto& c : children_) {
        if (!c->isVisible) continue;
        Bounds cb = c->boundsUnder(m * c->localTransform());
        if (cb.empty) continue;
        b.include({cb.xMin, cb.yMin});
        b.include({cb.xMax, cb.yMax});
    }
    return b;
}

Bounds Group::localBounds() const { return boundsUnder(Affine{}); }

void Group::setReferencePoint(Point p) {
    Point at = localTransform().apply(p);
    x = at.x;
    y = at.y;
    for (auto& c : children_) {
        c->x -= p.x;
        c->y -= p.y;
    }
}

void Group::sortChildren(const std::function<float(const DisplayObject&)>& key) {
    std::vector<std::pair<float, std::shared_ptr<DisplayObject>>> keyed;
    keyed.reserve(children_.size());
    for (auto& c : children_) keyed.emplace_back(key(*c), c);
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) children_[i] = std::move(keyed[i].second);
}

bool Group::hitTest(Point content) const {
    for (auto& c : children_)
        if (c->isVisible && c->alpha > 0 && c->hitTest(content)) return true;
    return false;
}

void Group::draw(RenderContext& rc, const Affine& parentT, float parentAlpha, const Color& parentTint) const {
    if (!isVisible || alpha <= 0) return;
    Affine m = parentT * localTransform();
    float a = parentAlpha * alpha;
    Color t{parentTint.r * tint.r, parentTint.g * tint.g, parentTint.b * tint.b, 1};
    for (auto& c : children_) c->draw(rc, m, a, t);
}

void Group::advanceFrame(double dtMs) {
    // A snapshot, since an animation-end callback may change the tree.
    auto kids = children_;
    for (auto& c : kids)
        if (!c->removed()) c->advanceFrame(dtMs);
}

// ---------------------------------------------------------------- Image

Image::Image(std::string file) : file_(std::move(file)) {
    // A missing picture has no size of its own: it stands in at the size of the app's buttons.
    w_ = h_ = 110;
    if (Stage::exists())
        if (Assets* a = Stage::get().services().assets) {
            const Texture& t = a->picture(file_);
            if (t.w > 0 && t.h > 0 && !t.placeholder) {
                w_ = static_cast<float>(t.w);
                h_ = static_cast<float>(t.h);
            }
        }
}

Image::Image(std::string file, float width, float height) : file_(std::move(file)), w_(width), h_(height) {
    if (Stage::exists())
        if (Assets* a = Stage::get().services().assets) a->picture(file_);  // load now, report a miss now
}

void Image::draw(RenderContext& rc, const Affine& parentT, float parentAlpha, const Color& parentTint) const {
    if (!isVisible || alpha <= 0 || !rc.assets) return;
    const Texture& t = rc.assets->picture(file_);
    Affine m = parentT * localTransform();
    float l = left(), tp = top();
    rc.quad(t.sdl, m, l, tp, l + w_, tp + h_, 0, 0, 1, 1, combine(parentTint, parentAlpha * alpha, tint));
}

bool Image::hitTest(Point content) const {
    if (!DisplayObject::hitTest(content)) return false;
    if (!hitByAlpha || w_ <= 0 || h_ <= 0 || !Stage::exists()) return true;
    Assets* a = Stage::get().services().assets;
    const AlphaMask* mask = a ? a->alphaMask(file_) : nullptr;
    if (!mask || mask->w <= 0 || mask->h <= 0) return true;
    Point p = contentToLocal(content);
    const int px = std::clamp(static_cast<int>((p.x - left()) / w_ * mask->w), 0, mask->w - 1);
    const int py = std::clamp(static_cast<int>((p.y - top()) / h_ * mask->h), 0, mask->h - 1);
    return mask->alpha[static_cast<size_t>(py) * mask->w + px] > 0;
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
    struct C { float cx, cy, a0; } corners[4] = {
        {l + r, t + r, pi}, {l + w - r, t + r, 1.5f * pi}, {l + w - r, t + h - r, 0}, {l + r, t + h - r, 0.5f * pi}};
    for (auto& c : corners)
        for (int i = 0; i <= seg; ++i) {
            float a = c.a0 + (pi / 2) * i / seg;
            pts.push_back({c.cx + r * std::cos(a), c.cy + r * std::sin(a)});
        }
    return pts;
}
}  // namespace

bool Rect::drawGradient(RenderContext& rc, const Affine& m, float a, const Color& parentTint, float t, float h,
                        const Color& top, const Color& bottom) const {
    float l = left();
    Point p0 = m.apply({l, t}), p1 = m.apply({l, t + h});
    int height = static_cast<int>(std::lround(std::hypot(p1.x - p0.x, p1.y - p0.y)));
    auto u8 = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    auto argb = [&](const Color& c, uint32_t alpha) { return alpha << 24 | u8(c.r) << 16 | u8(c.g) << 8 | u8(c.b); };
    const bool translucent = u8(a) < 255;
    SDL_Texture* tex = rc.assets->gradient(argb(top, u8(top.a)), argb(bottom, u8(bottom.a)), std::max(1, height), translucent);
    if (!tex) return false;
    rc.quad(tex, m, l, t, l + w_, t + h, 0, 0, 1, 1, {tint.r * parentTint.r, tint.g * parentTint.g, tint.b * parentTint.b, a});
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
        return Color{c.r * tint.r * parentTint.r, c.g * tint.g * parentTint.g, c.b * tint.b * parentTint.b, c.a * a};
    };
    // A plain fill is a gradient of one colour: the rasteriser copies a texture several times faster
    // than it fills triangles. Not under a clip: the rasteriser's clipped copy of a stretched texture
    // can round its source rectangle to nothing and draw nothing.
    const bool textured = rc.assets && !rc.clip();
    if (hasFill && radius_ <= 0 && textured && drawGradient(rc, m, a, parentTint, t, h_, fill, straight(t + h_))) {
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
            const int a = 2 * j, b = a + 1, c = a + 3, d = a + 2;  // top-left, top-right, bottom-right, bottom-left
            idx.insert(idx.end(), {a, b, c, a, c, d});
        }
        rc.triangles(m, pts, cols, idx);
        if (band && bandBottom > bandTop)
            drawGradient(rc, m, a, parentTint, bandTop, bandBottom - bandTop, straight(bandTop), straight(bandBottom));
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

std::vector<SequenceData> numberedFrames(int count) {
    std::vector<SequenceData> s;
    for (int i = 1; i <= count; ++i) s.push_back({std::to_string(i), i, 1, {}, 0, 0});
    return s;
}

SpriteKindRef spriteKind(ImageSheet sheet, std::vector<SequenceData> sequences) {
    return std::make_shared<const SpriteKind>(SpriteKind{std::move(sheet), std::move(sequences)});
}

SpriteKindRef loopingKind(ImageSheet sheet, std::string sequence) {
    const int frames = sheet.frameCount;
    return spriteKind(std::move(sheet), {{std::move(sequence), 1, frames, {}, 0, 0}});
}

Sprite::Sprite(SpriteKindRef kind, const std::string& sequence) : kind_(std::move(kind)) {
    if (!kind_) kind_ = spriteKind({}, {});
    if (!kind_->sequences.empty()) seq_ = &kind_->sequences.front();
    if (!sequence.empty()) setSequence(sequence);
    const ImageSheet& s = kind_->sheet;
    if (Stage::exists())
        if (Assets* a = Stage::get().services().assets)
            a->sheet(s.file, s.frameWidth, s.frameHeight, s.frameCount, s.columns > 0 ? s.columns : s.frameCount);
}

float Sprite::width() const { return static_cast<float>(kind_->sheet.frameWidth); }
float Sprite::height() const { return static_cast<float>(kind_->sheet.frameHeight); }

int Sprite::length() const {
    if (!seq_) return 1;
    return seq_->frames.empty() ? std::max(1, seq_->count) : static_cast<int>(seq_->frames.size());
}

int Sprite::sheetFrame() const {
    if (!seq_) return 1;
    if (!seq_->frames.empty()) return seq_->frames[std::clamp(index_, 0, length() - 1)];
    return seq_->start + std::clamp(index_, 0, length() - 1);
}

void Sprite::setSequence(const std::string& n) {
    for (auto& s : kind_->sequences)
        if (s.name == n) {
            seq_ = &s;
            index_ = 0;
            loopsDone_ = 0;
            elapsed_ = 0;
            playing_ = false;
            return;
        }
}

void Sprite::play() {
    if (seq_ && seq_->loopCount > 0 && loopsDone_ >= seq_->loopCount) {
        // Played out: start the sequence over.
        loopsDone_ = 0;
        index_ = 0;
        elapsed_ = 0;
    }
    playing_ = true;
}

void Sprite::pause() { playing_ = false; }

void Sprite::setFrame(int frameIndex) {
    index_ = std::clamp(frameIndex - 1, 0, length() - 1);
    elapsed_ = 0;
}

void Sprite::advanceFrame(double dtMs) {
    if (!playing_ || !seq_) return;
    int len = length();
    int steps = 1;
    if (seq_->time > 0) {
        double per = seq_->time / len;
        elapsed_ += dtMs;
        steps = static_cast<int>(elapsed_ / per);
        elapsed_ -= steps * per;
    }
    for (int i = 0; i < steps && playing_; ++i) {
        if (index_ + 1 < len) {
            ++index_;
            continue;
        }
        ++loopsDone_;
        if (seq_->loopCount > 0 && loopsDone_ >= seq_->loopCount) {
            playing_ = false;  // rests on the last frame
            if (onSequenceEnd) {
                auto cb = onSequenceEnd;
                cb();
            }
        } else {
            index_ = 0;
        }
    }
}

struct Sprite::InvertedLook {
    void* source = nullptr;
    void* copy = nullptr;
    ~InvertedLook() { freeTexture(copy); }
};

void Sprite::draw(RenderContext& rc, const Affine& parentT, float parentAlpha, const Color& parentTint) const {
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
        if (invertedLook_->copy) tex = static_cast<SDL_Texture*>(invertedLook_->copy);
    }
    rc.quad(tex, m, l, tp, l + width(), tp + height(), u0, v0, u1, v1,
            combine(parentTint, parentAlpha * alpha, tint));
}

// ---------------------------------------------------------------- Text

namespace {
TextStyle styleOf(const FontSpec& f, const std::string& lang) {
    TextStyle s;
    s.size = f.size;
    s.bold = f.bold;
    s.wrapWidth = static_cast<int>(f.wrapWidth);
    s.align = f.align == TextAnchor::Left ? TextAlign::Left : TextAlign::Center;
    s.lang = lang;
    return s;
}
}  // namespace

std::string& textLanguage() {
    static std::string lang;
    return lang;
}

Text::Text(std::string text, FontSpec font) : text_(std::move(text)), font_(font) {
    if (font_.align == TextAnchor::Left) anchorX = 0;
}

Text::~Text() = default;

void Text::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    image_.reset();
    w_ = -1;
}

void Text::measure() const {
    if (w_ >= 0 && image_) return;
    TextRenderer* tr = Stage::exists() ? Stage::get().services().text : nullptr;
    if (tr) {
        auto img = tr->render(text_, styleOf(font_, textLanguage()));
        if (img) {
            w_ = static_cast<float>(img->w);
            h_ = static_cast<float>(img->h);
            image_ = std::shared_ptr<TextImage>(std::move(img));
            return;
        }
    }
    // No text renderer (a test without fonts): a rough size so that layout still works.
    size_t lines = 1 + static_cast<size_t>(std::count(text_.begin(), text_.end(), '\n'));
    w_ = font_.size * 0.55f * static_cast<float>(text_.size()) / lines;
    if (font_.wrapWidth > 0) w_ = std::min(w_, font_.wrapWidth);
    h_ = font_.size * 1.3f * lines;
}

float Text::width() const {
    measure();
    return w_;
}

float Text::height() const {
    measure();
    return h_;
}

void Text::draw(RenderContext& rc, const Affine& parentT, float parentAlpha, const Color& parentTint) const {
    if (!isVisible || alpha <= 0) return;
    measure();
    auto* img = static_cast<TextImage*>(image_.get());
    if (!img || !img->sdl) return;
    Affine m = parentT * localTransform();
    float l = left(), tp = top();
    float a = parentAlpha * alpha;
    auto col = [&](const Color& c) {
        return Color{c.r * tint.r * parentTint.r, c.g * tint.g * parentTint.g, c.b * tint.b * parentTint.b, c.a * a};
    };
    float off = std::max(1.0f, font_.size / 16);
    if (embossHighlight) rc.quad(img->sdl, m, l, tp + off, l + w_, tp + h_ + off, 0, 0, 1, 1, col(*embossHighlight));
    if (embossShadow) rc.quad(img->sdl, m, l, tp - off, l + w_, tp + h_ - off, 0, 0, 1, 1, col(*embossShadow));
    rc.quad(img->sdl, m, l, tp, l + w_, tp + h_, 0, 0, 1, 1, col(fill));
}

}  // namespace eng
