/*
 * Lets fingers drag pieces by touch joints, tear them off their pivots and drop them, and removes
 * those that reach the strip. addPiece gives a piece its body, slot and listener; pin then files
 * its pivot under that slot, so it must come second. onPartTouch passes each phase to
 * FingerJoints, which keeps the holding finger in the piece's own fields. The lists hold handles
 * only: removing an object and emptying its slot are separate steps.
 */
#include "games/common/pull_apart.h"

#include <cmath>

#include "engine/audio.h"
#include "games/common/physics_world.h"
#include "shell/helpers.h"

namespace games {

using eng::DisplayObject;

PullApart::PullApart(GameScene& scene, eng::PhysicsWorld& world, std::string pieceName, int slotCount)
    : tearDistance(100 * SCALE),
      releaseDistance(250 * SCALE),
      scene_(scene),
      world_(world),
      pieceName_(std::move(pieceName)),
      slotCount_(slotCount) {
    resetLists();
}

// Drops the handles without removing any object or joint; clear() does that first.
void PullApart::resetLists() {
    pieces.assign(slotCount_, {});
    pivots.assign(slotCount_, {});
}

void PullApart::addPiece(DisplayObject& piece, int slot) {
    eng::BodyOptions o;
    o.material = partMaterial;
    o.angularDamping = 10;
    o.linearDamping = 5;
    world_.addBody(piece, o);
    if (auto* f = dynamic_cast<PieceFields*>(&piece)) f->myIndex = slot;
    // The listener keeps a plain pointer to this object, which must therefore outlive the
    // listeners it gives out.
    piece.onTouch([this](const eng::Touch& t) { return onPartTouch(t); });
    if (slot >= 0 && slot < slotCount_) pieces[slot] = eng::Ref<DisplayObject>(piece);
}

eng::Joint PullApart::pin(DisplayObject& host, DisplayObject& piece, float x, float y, float lowerDegrees,
                          float upperDegrees) {
    eng::Joint j = world_.newPivotJoint(host, piece, x, y, {true, lowerDegrees, upperDegrees});
    // myIndex is still -1 if addPiece has not run, and the joint is then returned but not listed.
    auto* f = dynamic_cast<PieceFields*>(&piece);
    if (f && f->myIndex >= 0 && f->myIndex < slotCount_) pivots[f->myIndex] = j;
    return j;
}

// No collision listener is set here; the caller has to route the strip's contacts to
// onKillerCollision.
eng::Rect& PullApart::newKiller(eng::Group& into, float x, float y, float width, float height) {
    auto& strip = into.add<eng::Rect>(width, height).at(x, y).named("KILLER");
    addBoundaryBody(world_, strip);
    return strip;
}

// The result points into the list, so it must not be kept across resetLists(), which reassigns the
// elements.
eng::Joint* PullApart::pivotOf(DisplayObject& piece, PieceFields& f) {
    if (f.myIndex >= 0 && f.myIndex < slotCount_) return &pivots[f.myIndex];
    return unlistedPivot ? unlistedPivot(piece) : nullptr;
}

bool FingerJoints::grab(DisplayObject& piece, const eng::Touch& t) {
    auto* f = dynamic_cast<PieceFields*>(&piece);
    if (!f || f->tempJoint) return false;
    f->tempJoint = world_.newTouchJoint(piece, t.x, t.y);
    // Focus is taken only once the joint exists, so a failed grab leaves neither focus nor finger
    // id behind.
    if (!f->tempJoint) return false;
    f->tempTouchId = t.id;
    eng::stage().setFocus(&piece, t.id);
    piece.isFocus = true;
    return true;
}

bool FingerJoints::holds(DisplayObject& piece, const eng::Touch& t) {
    auto* f = dynamic_cast<PieceFields*>(&piece);
    return f && f->tempJoint && f->tempTouchId == t.id;
}

void FingerJoints::follow(DisplayObject& piece, const eng::Touch& t) {
    if (auto* f = dynamic_cast<PieceFields*>(&piece)) f->tempJoint.setTarget(t.x, t.y);
}

void FingerJoints::letGo(DisplayObject& piece) {
    auto* f = dynamic_cast<PieceFields*>(&piece);
    if (!f) return;
    eng::Stage& st = eng::stage();
    // Focus is given up only if this finger's focus is still on this piece; otherwise another
    // object's focus would be lost.
    if (f->tempTouchId >= 0 && st.focus(f->tempTouchId) == &piece) st.setFocus(nullptr, f->tempTouchId);
    piece.isFocus = false;
    f->tempJoint.remove();
    f->tempTouchId = -1;
}

bool PullApart::onPartTouch(const eng::Touch& t) {
    DisplayObject* piece = t.target;
    auto* f = dynamic_cast<PieceFields*>(piece);
    // A null target ends here too, since the cast of a null pointer gives null.
    if (!f) return true;
    switch (t.phase) {
        case eng::Phase::Began:
            // An open panel blocks new grabs only; a piece already held still follows its finger
            // and can be let go.
            if (scene_.pausePanelOpen == 0) joints_.grab(*piece, t);
            return true;
        case eng::Phase::Moved: {
            if (!FingerJoints::holds(*piece, t)) return true;
            FingerJoints::follow(*piece, t);
            eng::Point c = piece->contentPosition();
            // The gap between finger and piece decides both steps. At 120 x SCALE, with the
            // default limits, the pivot tears and the drag goes on; a jump to 300 x SCALE tears
            // and lets go in the same event, because tearing is tested first.
            float d = std::hypot(t.x - c.x, t.y - c.y);
            eng::Joint* pivot = pivotOf(*piece, *f);
            // The pivot's handle is empty once torn, so later moves do not tear it or play the
            // sound again.
            if (pivot && *pivot && d > tearDistance) {
                pivot->remove();
                piece->toFront();
                // The tear is heard whatever SOUND says.
                shell::audio().play(RANDOM(2) == 1 ? sndOtriv1 : sndOtriv2);
            }
            if (d > releaseDistance) FingerJoints::letGo(*piece);
            return true;
        }
        case eng::Phase::Ended:
        case eng::Phase::Cancelled:
            if (FingerJoints::holds(*piece, t)) FingerJoints::letGo(*piece);
            return true;
    }
    return true;
}

void PullApart::onKillerCollision(const eng::Collision& c) {
    if (c.phase != eng::ContactPhase::Began || !c.other) return;
    DisplayObject& other = *c.other;
    // Listed pieces are known by name and go through removePiece, so that their slot is emptied as
    // well. Objects with neither that name nor a negative myIndex are left alone.
    if (other.name == pieceName_) {
        removePiece(other);
        return;
    }
    // A piece outside the lists (the glasses): its scene's handle reads empty once it has gone.
    auto* f = dynamic_cast<PieceFields*>(&other);
    if (f && f->myIndex < 0) other.removeSelf();
}

void PullApart::removePiece(DisplayObject& piece) {
    // The slot is emptied before the piece goes, so clear() and detachTouches() pass over it.
    for (auto& p : pieces)
        if (p.get() == &piece) p.reset();
    piece.removeSelf();
}

void PullApart::clear() {
    // A piece takes its pivot and touch joint with it, and a handle that has gone empty removes
    // nothing, so no joint is destroyed twice.
    for (auto& p : pieces)
        if (DisplayObject* o = p.get()) o->removeSelf();
    for (auto& j : pivots) j.remove();
    resetLists();
}

// Pieces outside the lists keep their listener, as only the slots are walked.
void PullApart::detachTouches() {
    for (auto& p : pieces)
        if (DisplayObject* o = p.get()) o->clearTouch();
}

}  // namespace games
