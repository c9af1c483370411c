/*
 * Holds the tree's mechanics: transforms, ownership, hit tests, removal, and the frame state of
 * sprites and texts. A group owns its children through shared pointers while a child keeps a raw
 * parent_, so a change of the tree must update both sides. Transform, alpha and tint are
 * multiplied down the tree in draw; hit tests take points back through the inverse. Removal marks
 * a whole subtree, then hands it to DisplayContext to be freed later.
 */
#include "engine/display.h"

#include <algorithm>

namespace eng {

namespace {
DisplayContext* gContext = nullptr;
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

DisplayContext* DisplayContext::current() { return gContext; }
void DisplayContext::setCurrent(DisplayContext* c) { gContext = c; }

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

// The result applies o first, then this: a shift by 10 times a scale of 2 sends x = 3 to 16, while
// the other order gives 26.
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
    // A zero scale cannot be undone; every point then maps to the origin instead of being divided
    // by zero.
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

// Reaches the whole subtree, so a Ref to a child empties together with its group. A listener now
// running survives, because dispatchTouch and dispatchTap call a copy.
void DisplayObject::markRemoved() {
    removed_ = true;
    touch_ = nullptr;
    tap_ = nullptr;
    body.reset();
    if (auto* g = dynamic_cast<Group*>(this))
        for (auto& c : g->children_) c->markRemoved();
}

// Needs a parent. The caller must hold on to the result: it may be the last owner, and dropping it
// would free the object inside its own method.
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
            // Cleared before the hold goes to bury, since the group may be gone before the object
            // is. Without a context the hold simply ends here.
            parent_ = nullptr;
            markRemoved();
            if (DisplayContext* app = DisplayContext::current()) app->bury(std::move(keep));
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

// Scale first, then turn, then move: with rotation 90 and xScale 2, the local point (1, 0) lands
// at (x, y + 2).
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
    // Each parent goes on the left, so it applies after what lies below it; the root's own
    // transform counts too.
    for (const Group* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
    return m;
}

Point DisplayObject::contentPosition() const {
    if (!parent_) return {x, y};
    return parent_->contentTransform().apply({x, y});
}

Bounds DisplayObject::contentBounds() const { return boundsUnder(contentTransform()); }

// All four corners count, because a turn can make any of them the outermost: a 10 x 10 square
// turned by 45 degrees gets a box about 14.1 wide.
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
    // Walks down from the shared root to where the paths part. For root-A-x and root-B-y that is i
    // = 1, and the order of A and B decides, however deep x and y lie.
    size_t i = 1;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (i == a.size()) return false;                      // this is other or one of its groups
    if (i == b.size()) return true;                       // this lies inside other
    const auto* g = static_cast<const Group*>(a[i - 1]);  // the common group
    return g->indexOf(*a[i]) > g->indexOf(*b[i]);
}

bool DisplayObject::dispatchTouch(const Touch& t) {
    if (!touch_ || removed_) return false;
    // Keep the listener alive while it runs, even if it replaces or clears itself.
    TouchListener l = touch_;
    // Stops the object from being freed under its running listener if that removes it and no
    // context buries it.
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
    // A child that other code still holds outlives the group and must not point back to it.
    for (auto& c : children_) c->parent_ = nullptr;
}

void Group::insert(DisplayObject& obj) { insert(obj.shared_from_this()); }

// obj keeps the object alive between the two groups. The index is checked after the removal, so
// within one group it counts the places left: moving A in A, B, C to 1 gives B, A, C. Out of range
// means on top.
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
    // The list is emptied first, so code that runs while the children are marked and buried sees
    // an empty group.
    auto kids = std::move(children_);
    children_.clear();
    for (auto& c : kids) {
        c->parent_ = nullptr;
        c->markRemoved();
        if (DisplayContext* app = DisplayContext::current()) app->bury(std::move(c));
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

// m must already contain the group's own transform. Hidden children and empty groups add nothing,
// but a child with zero alpha still counts.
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

// Example: a group at x = 10 with scale 2 and p.x = 5 moves to x = 20. A child at 5 showed at 10 +
// 2 * 5 = 20; now it stands at 0 and still shows at 20.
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
    // The tint's alpha is left at 1 because opacity travels apart from it, in a: 0.5 within 0.5
    // gives 0.25.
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
    if (DisplayContext* app = DisplayContext::current()) {
        const Size size = app->loadPicture(file_);
        if (size.w > 0 && size.h > 0) {
            w_ = size.w;
            h_ = size.h;
        }
    }
}

Image::Image(std::string file, float width, float height) : file_(std::move(file)), w_(width), h_(height) {
    if (DisplayContext* app = DisplayContext::current())
        app->loadPicture(file_);  // load now, report a miss now
}

// The box test comes first. The point then becomes fractions of the picture: local x = -25 on a
// centred picture 100 wide gives (-25 + 50) / 100 = 0.25.
bool Image::hitTest(Point content) const {
    if (!DisplayObject::hitTest(content)) return false;
    DisplayContext* app = DisplayContext::current();
    if (!hitByAlpha || w_ <= 0 || h_ <= 0 || !app) return true;
    Point p = contentToLocal(content);
    return app->pictureOpaqueAt(file_, (p.x - left()) / w_, (p.y - top()) / h_);
}

// ---------------------------------------------------------------- Rect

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

// A null kind becomes an empty one, so the other methods can use kind_ unchecked. seq_ points into
// the kind's list, which the shared kind_ keeps alive.
Sprite::Sprite(SpriteKindRef kind, const std::string& sequence) : kind_(std::move(kind)) {
    if (!kind_) kind_ = spriteKind({}, {});
    if (!kind_->sequences.empty()) seq_ = &kind_->sequences.front();
    if (!sequence.empty()) setSequence(sequence);
    if (DisplayContext* app = DisplayContext::current()) app->loadSheet(kind_->sheet);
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

// Leaves the sprite at rest on the first frame until play(). An unknown name changes nothing, not
// even whether it is playing.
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

// After a pause it goes on from the same frame; only a sequence whose loops are used up starts
// over.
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
    // Leftover time is carried over, so the speed does not depend on the frame rate: 400 ms over 4
    // frames is 100 each, and a dt of 250 makes 2 steps and keeps 50.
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
                // Called through a copy, as the callback may replace onSequenceEnd. playing_ is
                // already false, so a play() made by the callback stays in force.
                auto cb = onSequenceEnd;
                cb();
            }
        } else {
            index_ = 0;
        }
    }
}

// ---------------------------------------------------------------- Text

std::string& textLanguage() {
    static std::string lang;
    return lang;
}

Text::Text(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {}

Text::~Text() = default;

void Text::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    image_.reset();
    w_ = -1;
}

// Only a rasterised result is kept. The rough size is worked out again on each call, so real
// measuring takes over once a context can draw the text.
void Text::measure() const {
    if (w_ >= 0 && image_) return;
    if (DisplayContext* app = DisplayContext::current()) {
        Size size;
        if (auto img = app->renderText(text_, style_, size)) {
            w_ = size.w;
            h_ = size.h;
            image_ = std::move(img);
            return;
        }
    }
    // No text renderer (a test without fonts): a rough size so that layout still works.
    size_t lines = 1 + static_cast<size_t>(std::count(text_.begin(), text_.end(), '\n'));
    // Takes 0.55 of the size per byte, averaged over the lines: at size 20, two lines of two Latin
    // letters and their break are 5 bytes, so 27.5 wide and 52 high.
    w_ = style_.size * 0.55f * static_cast<float>(text_.size()) / lines;
    if (style_.wrapWidth > 0) w_ = std::min(w_, style_.wrapWidth);
    h_ = style_.size * 1.3f * lines;
}

float Text::width() const {
    measure();
    return w_;
}

float Text::height() const {
    measure();
    return h_;
}

}  // namespace eng
