// Dragging a loose piece onto the one target that matches it.
//
// Each draggable piece carries the touch handler of a PieceDrag (onPieceDrag): the grab takes the
// touch focus and enlarges the piece, the scene's per-frame handler calls follow() to keep the held
// piece under the finger, and the release judges the drop: within dropRadius of a matching target it
// is a hit (sndCoin, the piece flagged with KILL for the scene's sweep, the game's hit action), any
// other release sends the piece home with glideHome.
//
// The held piece is kept per finger as a weak handle, so a piece that a new round removes while it is
// held leaves nothing behind: no stale draggedPiece, no follow step on a removed object, and the next
// touch of that finger picks up whatever it lands on.
//
// The games differ only in their DragRules:
//   key and further condition   matches (sameName for the common key `name`)
//   "any open target in range"  matches ignores the piece's key and tests the target's own state
//   radius, growth              dropRadius, growth (nullopt: the scale is never touched)
//   matched look, hit action    onHit; hitSound/killOnHit off where the game answers a drop itself
//   grab condition and action   canGrab, onGrab
//   a piece made at the grab    pieceFor (the touched object holds the focus, the made piece follows)
//   hits found while held       judgeAtRelease = false; the game calls takeHeldHits() once a frame
//   a miss that is not a glide  onMiss
//   one finger per piece        takeOver = false: a second finger on a held piece gets nothing
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/stage.h"

namespace games {

// Where a draggable piece rests; a missed drop sends it back here.
struct Home {
    float startX = 0, startY = 0;
};

// A draggable display object: Piece<eng::Sprite>, Piece<eng::Image>, or a game's own type derived
// from one of them.
template <class Base>
struct Piece : Base, Home {
    using Base::Base;
    // A new piece resting at its home: its key, its resting scale, alive for the sweep.
    Piece& rest(std::string key, float x, float y, float scale) {
        this->at(x, y).restingScale(scale).named(std::move(key));
        startX = x;
        startY = y;
        this->KILL = 0;
        return *this;
    }
};

// The home of a piece, or null for an object that has none.
Home* homeOf(eng::DisplayObject& obj);

// The key that most games match on.
bool sameName(eng::DisplayObject& piece, eng::DisplayObject& target);

// The key held in a field of a game's own piece and target types: sameField(&Fish::color, &Bucket::color).
template <class P, class T, class K>
auto sameField(K P::*pieceKey, K T::*targetKey) {
    return [pieceKey, targetKey](eng::DisplayObject& piece, eng::DisplayObject& target) {
        auto* p = dynamic_cast<P*>(&piece);
        auto* t = dynamic_cast<T*>(&target);
        return p && t && p->*pieceKey == t->*targetKey;
    };
}

struct DragRules {
    // The targets, in the order in which a drop is tested.
    std::function<std::vector<eng::DisplayObject*>()> targets;
    // Whether a target in range takes the piece (its key and any further condition).
    std::function<bool(eng::DisplayObject& piece, eng::DisplayObject& target)> matches = sameName;
    float dropRadius = 0;         // centre to centre; the distance must be less
    std::optional<float> growth;  // added to startScale while held (not times SCALE)
    bool grabSound = true;        // sndButton on the grab
    bool hitSound = true;         // sndCoin on a hit
    bool killOnHit = true;        // KILL = 1 on a hit
    bool judgeAtRelease = true;   // false: every release is a miss; the game finds hits while held
    bool takeOver = true;         // a new finger on a held piece takes it from the finger holding it

    std::function<bool(eng::DisplayObject& touched)> canGrab;
    // The piece that a touch on `touched` picks up; null picks up nothing. Default: `touched` itself.
    std::function<eng::DisplayObject*(eng::DisplayObject& touched, const eng::Touch& t)> pieceFor;
    std::function<void(eng::DisplayObject& piece)> onGrab;
    // At every release, once the scale is back at rest and before the drop is judged.
    std::function<void(eng::DisplayObject& piece)> onRelease;
    // The matched look and the hit action, after the sound and the KILL flag.
    std::function<void(eng::DisplayObject& piece, eng::DisplayObject& target)> onHit;
    // Default: glideHome.
    std::function<void(eng::DisplayObject& piece)> onMiss;
};

// Targets that are the children of a group, in its order.
std::function<std::vector<eng::DisplayObject*>()> targetsIn(eng::Group& group);

// Moves the piece in a straight line at even speed to its home in 100 ms.
void glideHome(eng::TransitionSet& transitions, eng::DisplayObject& piece);

// Puts a piece at `from` and moves it to its home in `ms` (a piece dealt or sliding into its place).
void flyHome(eng::TransitionSet& transitions, eng::DisplayObject& piece, eng::Point from, double ms);

// A palette that offers one piece of each kind: the kind of a piece just used is made anew at its
// place in the next frame, while the used piece goes with the sweep.
class PaletteRefill {
public:
    void used(std::string kind) { placed_ = std::move(kind); }
    void refill(const std::function<void(const std::string& kind)>& make) {
        if (!placed_) return;
        std::string kind = std::move(*placed_);
        placed_.reset();
        make(kind);
    }

private:
    std::optional<std::string> placed_;
};

class PieceDrag {
public:
    // Reads pausePanelOpen: while it is 1 nothing is grabbed and no touch point is stored.
    PieceDrag(eng::Scene& scene, const int& pausePanelOpen)
        : scene_(scene), pausePanelOpen_(pausePanelOpen) {}
    PieceDrag(const PieceDrag&) = delete;
    PieceDrag& operator=(const PieceDrag&) = delete;

    DragRules rules;

    // The touch handler of every draggable piece; reports every touch as handled.
    bool onPieceDrag(const eng::Touch& t);
    eng::TouchListener handler() {
        return [this](const eng::Touch& t) { return onPieceDrag(t); };
    }

    // The follow step: each held piece to the last point its finger reported.
    void follow();

    // The held piece (of the first finger that holds one), or null.
    eng::DisplayObject* draggedPiece() const;
    eng::DisplayObject* draggedPiece(int touchId) const;
    std::vector<eng::DisplayObject*> draggedPieces() const;

    // The first target that takes the piece where it stands now, or null.
    eng::DisplayObject* findTarget(eng::DisplayObject& piece) const;

    void glideHome(eng::DisplayObject& piece) { games::glideHome(scene_.transitions(), piece); }

    // Ends the hold of a piece without a drop: the finger holds nothing for the rest of its touch.
    void letGo(eng::DisplayObject& piece);

    // For a game that takes a piece as soon as it reaches its target, once a frame after follow():
    // each held piece that stands on a target is let go, then `taken` runs for it (with the piece
    // still in its group, for the game to remove it).
    void takeHeldHits(
        const std::function<void(eng::DisplayObject& piece, eng::DisplayObject& target)>& taken);

private:
    struct Hold {
        int touchId;
        eng::Ref<eng::DisplayObject> owner;  // the touched object, which holds the focus
        eng::Ref<eng::DisplayObject> piece;  // what follows the finger
        float lastX, lastY;
    };
    void prune();
    bool live(const Hold& h) const;
    void release(Hold h, int touchId);
    void endHold(const Hold& h, int touchId);

    eng::Scene& scene_;
    const int& pausePanelOpen_;
    std::vector<Hold> holds_;
};

}  // namespace games
