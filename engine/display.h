// The display tree: groups, pictures, rectangles, sprites, text; transforms, hit tests and weak handles.
// Everything a scene draws is a DisplayObject owned by its parent group; other code refers to objects
// through Ref<T>, which reads as empty once the object has been removed. The tree reaches the running
// app only through DisplayContext; how its leaves draw is the engine's own (internal/leaf_drawing.cpp).
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
};

struct Point {
    float x = 0, y = 0;
};

struct Bounds {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool empty = true;
    void include(Point p);
    float width() const { return empty ? 0 : xMax - xMin; }
    float height() const { return empty ? 0 : yMax - yMin; }
    bool contains(Point p) const {
        return !empty && p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax;
    }
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const;  // this after o
    Affine inverse() const;
};

enum class Phase { Began, Moved, Ended, Cancelled };

class DisplayObject;
class Group;

// Handed to a listener for the call only: `target` may be removed by the handler or later, so code
// that needs the object afterwards keeps a Ref<T>, never the pointer.
struct Touch {
    Phase phase = Phase::Began;
    int id = 0;
    float x = 0, y = 0;            // content coordinates
    float xStart = 0, yStart = 0;  // where the touch began
    DisplayObject* target = nullptr;
};

// Valid for the call only, as Touch.
struct Tap {
    float x = 0, y = 0;
    DisplayObject* target = nullptr;
};

using TouchListener = std::function<bool(const Touch&)>;
using TapListener = std::function<bool(const Tap&)>;

// Anything that must die with its display object (a physics body, for instance).
struct Attachment {
    virtual ~Attachment() = default;
    // Drops the listeners scene code gave it (a body's collision listener).
    virtual void clearListeners() {}
};

class RenderContext;
struct ImageSheet;
struct TextStyle;
struct TextImage;  // a rasterised text, the engine's own

struct Size {
    float w = 0, h = 0;
};

// What the display tree needs of the running app, and all it reaches of it: the stage provides one
// for its life. Without one (a bare tree in a test) a picture keeps the size asked for, a text takes
// a rough size, a removed object is freed at once and the clock stands at 0.
class DisplayContext {
public:
    // The running app's, or null.
    static DisplayContext* current();
    static void setCurrent(DisplayContext* c);

    // Loads a picture now, so that a missing one is reported now: its size in base units, 0 x 0 when
    // it is missing.
    virtual Size loadPicture(const std::string& file) = 0;
    virtual void loadSheet(const ImageSheet& sheet) = 0;
    // Whether the picture is opaque at a point given as fractions of its width and height (true when
    // its pixels cannot be read).
    virtual bool pictureOpaqueAt(const std::string& file, float fx, float fy) = 0;
    // The text rasterised in the app's language, and its size; null when no text can be drawn.
    virtual std::shared_ptr<TextImage> renderText(const std::string& text, const TextStyle& style,
                                                  Size& size) = 0;
    // Holds a removed object until the end of the frame step, so that code still running on it can
    // finish.
    virtual void bury(std::shared_ptr<DisplayObject> obj) = 0;
    virtual double nowMs() const = 0;
    // Touch focus: while an object holds a finger's focus, that finger's touches go to it alone.
    virtual void setFocus(DisplayObject* obj, int touchId) = 0;
    virtual DisplayObject* focus(int touchId) const = 0;
    // A touch that has been turned into a drag reports no tap.
    virtual void cancelTap(int touchId) = 0;
    // How far a finger may travel and still tap, in content units.
    virtual float tapSlop() const = 0;

protected:
    ~DisplayContext() = default;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    // Transform and look. Rotation is in degrees and kept exactly as set.
    float x = 0, y = 0, rotation = 0, xScale = 1, yScale = 1;
    float anchorX = 0.5f, anchorY = 0.5f;
    float alpha = 1;
    bool isVisible = true;
    Color tint{1, 1, 1, 1};

    // Fields the app's scenes share.
    std::string name;
    float startScale = 1;
    bool isFocus = false;
    std::optional<double> KILL;  // absent: never swept

    // Fluent set-up helpers; every kind of object below answers them with its own type (Fluent).
    DisplayObject& at(float px, float py) {
        x = px;
        y = py;
        return *this;
    }
    DisplayObject& scale(float s) {
        xScale = yScale = s;
        return *this;
    }
    DisplayObject& scale(float sx, float sy) {
        xScale = sx;
        yScale = sy;
        return *this;
    }
    // The scale it rests at (startScale, which a press grows from and comes back to), taken now.
    DisplayObject& restingScale(float s) {
        startScale = s;
        xScale = yScale = s;
        return *this;
    }
    DisplayObject& named(std::string n) {
        name = std::move(n);
        return *this;
    }
    DisplayObject& setTint(float r, float g, float b) {
        tint = {r, g, b, 1};
        return *this;
    }

    // The object's own size before scaling (its picture, frame, rectangle or text).
    virtual float width() const { return 0; }
    virtual float height() const { return 0; }

    Group* parent() const { return parent_; }
    bool removed() const { return removed_; }
    // Takes the object out of its group at once; listeners, transitions, touch focus, animation and
    // physics go with it. Its memory is freed at the end of the frame step.
    void removeSelf();
    void toFront();
    void toBack();

    Affine localTransform() const;
    Affine contentTransform() const;  // local -> content
    Point localToContent(Point p) const { return contentTransform().apply(p); }
    Point contentToLocal(Point p) const { return contentTransform().inverse().apply(p); }
    Point contentPosition() const;  // the anchor point in content coordinates
    virtual Bounds contentBounds() const;
    // The bounds of the object's shape under a transform that maps its local units somewhere.
    virtual Bounds boundsUnder(const Affine& m) const;
    // Whether a content point lies on the object's transformed shape.
    virtual bool hitTest(Point content) const;
    // Visible on screen through all its parents, with a non-zero alpha all the way up.
    bool shownInTree() const;
    // Whether this object is drawn over `other` in the same tree (a child counts as over its group);
    // false for objects of different trees.
    bool drawnAbove(const DisplayObject& other) const;

    void onTouch(TouchListener l) {
        touch_ = std::move(l);
        ownTouch_ = false;
    }
    void onTap(TapListener l) { tap_ = std::move(l); }
    // Drops the listeners scene code attached (touch, tap, the body's collisions). A widget's own
    // touch handling (a scroll view's drag, a button's press) stays, as it was made with the widget.
    virtual void clearListeners();
    void clearTouch() { touch_ = nullptr; }
    void clearTap() { tap_ = nullptr; }
    bool hasTouchListener() const { return static_cast<bool>(touch_); }
    bool hasTapListener() const { return static_cast<bool>(tap_); }
    bool dispatchTouch(const Touch& t);  // false when no listener or it did not handle it
    bool dispatchTap(const Tap& t);

    std::unique_ptr<Attachment> body;  // the physics body, destroyed with the object

    virtual bool isGroup() const { return false; }
    // Whether a touch reaches the object's children only on its own shape (a scroll view's strip).
    virtual bool clipsHits() const { return false; }
    virtual void draw(RenderContext& rc, const Affine& parentT, float parentAlpha,
                      const Color& parentTint) const {}
    virtual void advanceFrame(double dtMs) {}  // sprite animation

    uint64_t serial() const { return serial_; }

protected:
    // The widget's own touch handling, kept by clearListeners.
    void onOwnTouch(TouchListener l) {
        touch_ = std::move(l);
        ownTouch_ = true;
    }
    // Local rectangle of the shape, anchor at the origin.
    float left() const { return -anchorX * width(); }
    float top() const { return -anchorY * height(); }

private:
    friend class Group;
    void markRemoved();
    // Takes this object out of its parent's list and hands back the parent's hold on it (empty when
    // the list does not have it); parent_ is left as it was.
    std::shared_ptr<DisplayObject> takeFromParent();
    Group* parent_ = nullptr;
    bool removed_ = false;
    TouchListener touch_;
    bool ownTouch_ = false;
    TapListener tap_;
    uint64_t serial_ = nextSerial();
    static uint64_t nextSerial();
};

// A weak handle: empty once the object is removed (or freed).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* obj) {
        if (obj) ptr_ = std::static_pointer_cast<T>(obj->shared_from_this());
    }
    Ref(T& obj) : Ref(&obj) {}
    T* get() const {
        auto s = ptr_.lock();
        return (s && !s->removed()) ? s.get() : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { ptr_.reset(); }
    bool operator==(const T* o) const { return get() == o; }

private:
    std::weak_ptr<T> ptr_;
};

// The set-up helpers answering with the object's own kind, so that a chain keeps it:
// `auto& pieces = view.add<Group>().named("pieces");`. The engine's kinds of objects derive through
// it; a game's struct over one of them chains as that kind.
template <class Self, class Base = DisplayObject>
class Fluent : public Base {
public:
    using Base::Base;
    Self& at(float px, float py) {
        Base::at(px, py);
        return self();
    }
    Self& scale(float s) {
        Base::scale(s);
        return self();
    }
    Self& scale(float sx, float sy) {
        Base::scale(sx, sy);
        return self();
    }
    Self& restingScale(float s) {
        Base::restingScale(s);
        return self();
    }
    Self& named(std::string n) {
        Base::named(std::move(n));
        return self();
    }
    Self& setTint(float r, float g, float b) {
        Base::setTint(r, g, b);
        return self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Group : public Fluent<Group> {
public:
    Group() = default;
    ~Group() override;

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto obj = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *obj;
        insert(std::move(obj));
        return ref;
    }
    // Puts an existing object on top of this group, taking it out of its former group.
    void insert(DisplayObject& obj);
    void insert(std::shared_ptr<DisplayObject> obj, int index = -1);

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject& child(int i) const { return *children_[i]; }  // 0-based, bottom first
    // A snapshot of the children, safe to walk while removing.
    std::vector<DisplayObject*> childList() const;
    void removeAll();
    int indexOf(const DisplayObject& obj) const;

    // Depth-first search by name (this group included).
    DisplayObject* find(const std::string& name) const;
    void findAll(const std::string& name, std::vector<DisplayObject*>& out) const;

    // Its own listeners and those of everything inside it.
    void clearListeners() override;

    // Orders the children by a key, smallest first (drawn first); equal keys keep their order.
    void sortChildren(const std::function<float(const DisplayObject&)>& key);

    // The bounds of the shown children in the group's own units, before its own scale and turn.
    Bounds localBounds() const;
    // Makes the local point p the group's reference point, the one its position, scale and turn
    // refer to, without moving anything on the screen: the children shift by -p.
    void setReferencePoint(Point p);

    bool isGroup() const override { return true; }
    float width() const override { return contentBounds().width(); }
    float height() const override { return contentBounds().height(); }
    Bounds boundsUnder(const Affine& m) const override;
    bool hitTest(Point content) const override;
    void draw(RenderContext& rc, const Affine& parentT, float parentAlpha,
              const Color& parentTint) const override;
    void advanceFrame(double dtMs) override;

private:
    friend class DisplayObject;
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

// A picture from the asset folder, at a given size or at its own size.
class Image : public Fluent<Image> {
public:
    explicit Image(std::string file);                    // own size
    Image(std::string file, float width, float height);  // scaled to this size
    float width() const override { return w_; }
    float height() const override { return h_; }
    const std::string& file() const { return file_; }
    void draw(RenderContext& rc, const Affine& parentT, float parentAlpha,
              const Color& parentTint) const override;
    // Set: takes touches and taps only where its picture is not clear, so that the object beneath
    // the clear parts is touched (a leaf's corners). A missing picture is hit as its box.
    bool hitByAlpha = false;
    bool hitTest(Point content) const override;

private:
    std::string file_;
    float w_ = 0, h_ = 0;
};

// A rectangle with optional rounded corners, a fill (plain or a vertical two-colour gradient) and a stroke.
class Rect : public Fluent<Rect> {
public:
    Rect(float width, float height, float cornerRadius = 0) : w_(width), h_(height), radius_(cornerRadius) {}
    float width() const override { return w_; }
    float height() const override { return h_; }
    void setSize(float w, float h) {
        w_ = w;
        h_ = h;
    }
    Color fill{1, 1, 1, 1};
    std::optional<Color> fillBottom;  // set: a gradient from fill (top) to fillBottom (bottom)
    Color strokeColor{0, 0, 0, 1};
    float strokeWidth = 0;
    bool hasFill = true;
    Rect& setFill(float r, float g, float b, float a = 1) {
        fill = {r, g, b, a};
        fillBottom.reset();
        return *this;
    }
    Rect& setGradient(Color top, Color bottom) {
        fill = top;
        fillBottom = bottom;
        return *this;
    }
    Rect& setStroke(float width, Color c) {
        strokeWidth = width;
        strokeColor = c;
        return *this;
    }
    void draw(RenderContext& rc, const Affine& parentT, float parentAlpha,
              const Color& parentTint) const override;

private:
    // The fill's rows t..t+h as a gradient texture from `top` to `bottom` (false: no texture).
    bool drawGradient(RenderContext& rc, const Affine& m, float a, const Color& parentTint, float t, float h,
                      const Color& top, const Color& bottom) const;
    float w_, h_, radius_;
};

// Frames of one size on a picture, read row by row.
struct ImageSheet {
    std::string file;
    int frameWidth = 0, frameHeight = 0, frameCount = 0;
    int columns = 0;  // frames to a row when the picture is missing (0: all in one row)
};

struct SequenceData {
    std::string name;
    int start = 1, count = 1;  // a frame range...
    std::vector<int> frames;   // ...or a list of frames (1-based); wins when not empty
    double time = 0;           // ms for one pass; 0: one frame per display frame
    int loopCount = 0;         // 0: for ever
};

// One one-frame sequence per frame of a sheet, named "1" to "count" after its frame.
std::vector<SequenceData> numberedFrames(int count);

// A kind of sprite: its sheet and the sequences it can show, made once and shared by every sprite
// of the kind.
struct SpriteKind {
    ImageSheet sheet;
    std::vector<SequenceData> sequences;
};
using SpriteKindRef = std::shared_ptr<const SpriteKind>;
SpriteKindRef spriteKind(ImageSheet sheet, std::vector<SequenceData> sequences);
// A kind with one sequence over the whole sheet, a frame per display frame, for ever.
SpriteKindRef loopingKind(ImageSheet sheet, std::string sequence = "play");

class Sprite : public Fluent<Sprite> {
public:
    // Shows `sequence` of the kind, or its first sequence when none is named.
    explicit Sprite(SpriteKindRef kind, const std::string& sequence = "");
    float width() const override;
    float height() const override;
    void setSequence(const std::string& name);
    void play();
    void pause();
    void setFrame(int frameIndex);            // index within the sequence, 1-based
    int frame() const { return index_ + 1; }  // index within the sequence, 1-based
    int sheetFrame() const;                   // frame number on the sheet, 1-based
    const std::string& sequence() const { return seq_ ? seq_->name : noName_; }
    bool isPlaying() const { return playing_; }
    std::function<void()> onSequenceEnd;  // the loops have been played out
    void draw(RenderContext& rc, const Affine& parentT, float parentAlpha,
              const Color& parentTint) const override;
    void advanceFrame(double dtMs) override;
    const ImageSheet& sheet() const { return kind_->sheet; }
    const SpriteKindRef& kind() const { return kind_; }
    bool inverted = false;  // drawn with its colours inverted (its alpha kept)

private:
    int length() const;
    SpriteKindRef kind_;
    const SequenceData* seq_ = nullptr;
    int index_ = 0;
    int loopsDone_ = 0;
    double elapsed_ = 0;
    bool playing_ = false;
    static inline const std::string noName_;
    struct InvertedLook;
    mutable std::shared_ptr<InvertedLook> invertedLook_;  // made when first drawn inverted
};

// The app's language, whose fonts a Text is drawn with ("" lets the characters decide).
std::string& textLanguage();

enum class TextAlign { Left, Center, Right };

// How a text is drawn.
struct TextStyle {
    float size = 16;  // in output pixels
    bool bold = false;
    float wrapWidth = 0;  // in output pixels; 0: no wrapping (an explicit "\n" always breaks)
    // The lines within the text's box. Where the box itself sits is the object's anchor.
    TextAlign align = TextAlign::Center;
    // The language whose fonts draw it: "en", "ru", "ge", "sp", "fr", "hi", "ja", "ko", "it", "po",
    // "ch", "ta", "tu", "vi", or "" to let the characters decide. A Text left at "" is drawn in the
    // app's language, textLanguage().
    std::string lang;
};

// A line (or wrapped lines) of text in the system font. Its colour is its `fill`.
class Text : public Fluent<Text> {
public:
    Text(std::string text, TextStyle style);
    ~Text() override;
    void setText(std::string t);
    const std::string& text() const { return text_; }
    Color fill{1, 1, 1, 1};
    Text& setFill(float r, float g, float b, float a = 1) {
        fill = {r, g, b, a};
        return *this;
    }
    float width() const override;
    float height() const override;
    void draw(RenderContext& rc, const Affine& parentT, float parentAlpha,
              const Color& parentTint) const override;
    const TextStyle& style() const { return style_; }
    // Embossed text draws a light highlight below and a shadow above the text.
    std::optional<Color> embossHighlight, embossShadow;

private:
    void measure() const;
    std::string text_;
    TextStyle style_;
    mutable float w_ = -1, h_ = 0;
    mutable std::shared_ptr<TextImage> image_;
    mutable float imageScale_ = 0;
};

}  // namespace eng
