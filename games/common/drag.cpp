/*
 * Lets fingers pick up pieces, carry them and drop them on targets, as the rules decide. A Began
 * touch adds a hold to holds_, later touches refresh its last point, follow() turns that point
 * into a position, and Ended or Cancelled removes the hold and judges the drop. Game callbacks may
 * remove objects, so the grab and the release keep handles and test them again after a callback.
 */
#include "games/common/drag.h"

#include <algorithm>
#include <cmath>

#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {

using eng::DisplayObject;

Home* homeOf(DisplayObject& obj) { return dynamic_cast<Home*>(&obj); }

bool sameName(DisplayObject& piece, DisplayObject& target) { return piece.name == target.name; }

// The group is read at each call, so children added later count as targets; once the group has
// gone the list is empty.
std::function<std::vector<DisplayObject*>()> targetsIn(eng::Group& group) {
    eng::Ref<eng::Group> g(group);
    return [g] { return g ? g->childList() : std::vector<DisplayObject*>{}; };
}

namespace {
void glideHomeIn(eng::TransitionSet& transitions, DisplayObject& piece, double ms) {
    Home* h = homeOf(piece);
    if (!h) return;
    transitions.to(piece, {.x = h->startX, .y = h->startY}, ms);
}
}  // namespace

void glideHome(eng::TransitionSet& transitions, DisplayObject& piece) {
    glideHomeIn(transitions, piece, 100);
}

void flyHome(eng::TransitionSet& transitions, DisplayObject& piece, eng::Point from, double ms) {
    // Placed before the transition is stepped, since that is when its starting point is read.
    piece.at(from.x, from.y);
    glideHomeIn(transitions, piece, ms);
}

namespace {
void setScale(DisplayObject& o, float s) {
    o.xScale = s;
    o.yScale = s;
}
}  // namespace

bool PieceDrag::live(const Hold& h) const {
    DisplayObject* owner = h.owner.get();
    // The engine drops a touch whose focused object has gone; a hold it no longer backs is over.
    return owner && h.piece && eng::stage().focus(h.touchId) == owner;
}

void PieceDrag::prune() {
    holds_.erase(std::remove_if(holds_.begin(), holds_.end(), [this](const Hold& h) { return !live(h); }),
                 holds_.end());
}

bool PieceDrag::onPieceDrag(const eng::Touch& t) {
    DisplayObject* touched = t.target;
    if (!touched) return true;
    // Must come before the search below, as erasing would invalidate the iterator it returns.
    prune();
    // Finger and touched object must both match, so a hold is not carried on by a touch that
    // reaches another object.
    auto mine = std::find_if(holds_.begin(), holds_.end(),
                             [&](const Hold& h) { return h.touchId == t.id && h.owner.get() == touched; });

    // An open panel freezes the stored point, but a lift still ends the hold below.
    if (pausePanelOpen_ == 0 && mine != holds_.end()) {
        mine->lastX = t.x;
        mine->lastY = t.y;
    }

    switch (t.phase) {
        case eng::Phase::Began: {
            if (pausePanelOpen_ != 0) break;
            // Asked before pieceFor, which may make a new piece, so a refused grab makes none.
            if (rules.canGrab && !rules.canGrab(*touched)) break;
            DisplayObject* piece = rules.pieceFor ? rules.pieceFor(*touched, t) : touched;
            if (!piece) break;
            if (!rules.takeOver && std::any_of(holds_.begin(), holds_.end(), [&](const Hold& h) {
                    return h.piece.get() == piece && h.touchId != t.id;
                }))
                break;  // held by another finger, which keeps it
            // onGrab may remove either object; the handles show afterwards whether there is still
            // something to hold.
            eng::Ref<DisplayObject> pieceRef(piece), ownerRef(touched);
            // One finger per piece: a new grab takes it over (an earlier finger's lift may never
            // have reached us), and one piece per finger.
            holds_.erase(
                std::remove_if(holds_.begin(), holds_.end(),
                               [&](const Hold& h) { return h.piece.get() == piece || h.touchId == t.id; }),
                holds_.end());
            // A piece caught during its fly-in or its glide home stops there: from now on only the
            // finger moves it, so the drop is judged where the child sees it.
            scene_.transitions().cancel(*piece);
            // The hold depends on this focus: without it live() is false and the next prune()
            // drops the hold.
            eng::stage().setFocus(touched, t.id);
            touched->isFocus = true;
            if (rules.grabSound) shell::playSound(sndButton);
            // Computed from startScale, not the current scale, so repeated grabs do not add up:
            // 0.5 with growth 0.1 gives 0.6 each time.
            if (rules.growth) setScale(*piece, piece->startScale + *rules.growth);
            if (rules.onGrab) rules.onGrab(*piece);
            if (ownerRef && pieceRef) holds_.push_back({t.id, ownerRef, pieceRef, t.x, t.y});
            break;
        }
        case eng::Phase::Moved:
            break;  // the follow step moves the piece
        case eng::Phase::Ended:
        case eng::Phase::Cancelled:
            if (mine != holds_.end() && touched->isFocus) {
                // Copied and erased before the callbacks run, so they no longer see the piece as
                // dragged and cannot invalidate the entry in use.
                Hold h = *mine;
                holds_.erase(mine);
                release(h, t.id);
            }
            break;
    }
    return true;
}

void PieceDrag::release(Hold h, int touchId) {
    eng::Ref<DisplayObject> pieceRef = h.piece;
    if (DisplayObject* piece = pieceRef.get()) {
        if (rules.growth) setScale(*piece, piece->startScale);
        if (rules.onRelease) rules.onRelease(*piece);
    }
    // The drop is judged where the follow step last put the piece; the release point is not applied.
    if (DisplayObject* piece = pieceRef.get()) {
        DisplayObject* target = rules.judgeAtRelease ? findTarget(*piece) : nullptr;
        if (target) {
            if (rules.hitSound) shell::playSound(sndCoin);
            if (rules.killOnHit) piece->KILL = 1;
            if (rules.onHit) rules.onHit(*piece, *target);
        } else if (rules.onMiss) {
            rules.onMiss(*piece);
        } else {
            glideHome(*piece);
        }
    }
    endHold(h, touchId);
}

void PieceDrag::endHold(const Hold& h, int touchId) {
    if (DisplayObject* owner = h.owner.get()) {
        owner->isFocus = false;
        // Clears the focus only if the owner still has it, so a focus that has since passed to
        // another object stays.
        if (eng::stage().focus(touchId) == owner) eng::stage().setFocus(nullptr, touchId);
    }
}

// Runs neither onRelease nor the drop. The finger's later lift finds no hold and does nothing
// here.
void PieceDrag::letGo(DisplayObject& piece) {
    auto it =
        std::find_if(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.piece.get() == &piece; });
    if (it == holds_.end()) return;
    Hold h = *it;
    holds_.erase(it);
    if (rules.growth) setScale(piece, piece.startScale);
    endHold(h, h.touchId);
}

void PieceDrag::takeHeldHits(const std::function<void(DisplayObject& piece, DisplayObject& target)>& taken) {
    // Loops over a separate list, because letGo() erases from holds_.
    for (DisplayObject* piece : draggedPieces()) {
        DisplayObject* target = findTarget(*piece);
        if (!target) continue;
        letGo(*piece);
        if (taken) taken(*piece, *target);
    }
}

void PieceDrag::follow() {
    // After this each remaining hold has a piece, so the loop needs no null test.
    prune();
    for (const Hold& h : holds_) {
        DisplayObject* piece = h.piece.get();
        eng::Point p{h.lastX, h.lastY};
        // Touch points are in content coordinates, while x and y are relative to the parent. The
        // piece's position goes right to the finger, without keeping the offset of the grab.
        if (eng::Group* parent = piece->parent()) p = parent->contentToLocal(p);
        piece->x = p.x;
        piece->y = p.y;
    }
}

// Being const it cannot prune, so it skips dead holds instead.
DisplayObject* PieceDrag::draggedPiece() const {
    for (const Hold& h : holds_)
        if (live(h)) return h.piece.get();
    return nullptr;
}

DisplayObject* PieceDrag::draggedPiece(int touchId) const {
    for (const Hold& h : holds_)
        if (h.touchId == touchId && live(h)) return h.piece.get();
    return nullptr;
}

std::vector<DisplayObject*> PieceDrag::draggedPieces() const {
    std::vector<DisplayObject*> out;
    for (const Hold& h : holds_)
        if (live(h)) out.push_back(h.piece.get());
    return out;
}

// Takes the first match in list order, not the nearest. Content positions make pieces and targets
// in different groups comparable.
DisplayObject* PieceDrag::findTarget(DisplayObject& piece) const {
    if (!rules.targets) return nullptr;
    eng::Point at = piece.contentPosition();
    for (DisplayObject* target : rules.targets()) {
        if (!target || target == &piece || target->removed()) continue;
        eng::Point c = target->contentPosition();
        // The edge is outside: with radius 50, an offset of (30, 40) is exactly 50 away and
        // misses. A radius of 0 therefore hits nothing.
        if (std::hypot(c.x - at.x, c.y - at.y) >= rules.dropRadius) continue;
        if (rules.matches && !rules.matches(piece, *target)) continue;
        return target;
    }
    return nullptr;
}

}  // namespace games
