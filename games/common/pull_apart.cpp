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
    piece.onTouch([this](const eng::Touch& t) { return onPartTouch(t); });
    if (slot >= 0 && slot < slotCount_) pieces[slot] = eng::Ref<DisplayObject>(piece);
}

eng::Joint PullApart::pin(DisplayObject& host, DisplayObject& piece, float x, float y, float lowerDegrees,
                          float upperDegrees) {
    eng::Joint j = world_.newPivotJoint(host, piece, x, y, {true, lowerDegrees, upperDegrees});
    auto* f = dynamic_cast<PieceFields*>(&piece);
    if (f && f->myIndex >= 0 && f->myIndex < slotCount_) pivots[f->myIndex] = j;
    return j;
}

eng::Rect& PullApart::newKiller(eng::Group& into, float x, float y, float width, float height) {
    auto& strip = into.add<eng::Rect>(width, height);
    strip.at(x, y);
    strip.name = "KILLER";
    eng::BodyOptions o;
    o.type = eng::BodyType::Static;
    o.material = boundaryMaterial;
    world_.addBody(strip, o);
    return strip;
}

eng::Joint* PullApart::pivotOf(DisplayObject& piece, PieceFields& f) {
    if (f.myIndex >= 0 && f.myIndex < slotCount_) return &pivots[f.myIndex];
    return unlistedPivot ? unlistedPivot(piece) : nullptr;
}

void PullApart::letGo(DisplayObject& piece, PieceFields& f, int touchId) {
    eng::Stage& st = eng::stage();
    if (st.focus(touchId) == &piece) st.setFocus(nullptr, touchId);
    piece.isFocus = false;
    f.tempJoint.remove();
    f.tempTouchId = -1;
}

bool PullApart::onPartTouch(const eng::Touch& t) {
    DisplayObject* piece = t.target;
    auto* f = dynamic_cast<PieceFields*>(piece);
    if (!f) return true;
    // Only the finger that holds a piece may move it; a second finger on it does nothing.
    const bool mine = f->tempJoint && f->tempTouchId == t.id;
    switch (t.phase) {
        case eng::Phase::Began:
            if (scene_.pausePanelOpen != 0 || f->tempJoint) return true;
            f->tempJoint = world_.newTouchJoint(*piece, t.x, t.y);
            if (!f->tempJoint) return true;
            f->tempTouchId = t.id;
            eng::stage().setFocus(piece, t.id);
            piece->isFocus = true;
            return true;
        case eng::Phase::Moved: {
            if (!mine) return true;
            f->tempJoint.setTarget(t.x, t.y);
            eng::Point c = piece->contentPosition();
            float d = std::hypot(t.x - c.x, t.y - c.y);
            eng::Joint* pivot = pivotOf(*piece, *f);
            if (pivot && *pivot && d > tearDistance) {
                pivot->remove();
                piece->toFront();
                // The tear is heard whatever SOUND says.
                shell::audio().play(RANDOM(2) == 1 ? sndOtriv1 : sndOtriv2);
            }
            if (d > releaseDistance) letGo(*piece, *f, t.id);
            return true;
        }
        case eng::Phase::Ended:
        case eng::Phase::Cancelled:
            if (mine) letGo(*piece, *f, t.id);
            return true;
    }
    return true;
}

void PullApart::onKillerCollision(const eng::Collision& c) {
    if (c.phase != eng::ContactPhase::Began || !c.other) return;
    DisplayObject& other = *c.other;
    if (other.name == pieceName_) {
        removePiece(other);
        return;
    }
    // A piece outside the lists (the glasses): its scene's handle reads empty once it has gone.
    auto* f = dynamic_cast<PieceFields*>(&other);
    if (f && f->myIndex < 0) other.removeSelf();
}

void PullApart::removePiece(DisplayObject& piece) {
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

void PullApart::detachTouches() {
    for (auto& p : pieces)
        if (DisplayObject* o = p.get()) o->clearTouch();
}

}  // namespace games
