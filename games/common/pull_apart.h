// The pull-apart toy of "flowers" and "sheep": pieces that hang on a host by pivots, a finger that
// drags a piece by a touch joint, tears its pivot past tearDistance and lets it go past
// releaseDistance, and the strip "KILLER" below the screen that removes the pieces falling onto it.
//
// Every finger keeps to the piece it holds: only the finger that made a piece's touch joint moves,
// tears and lets go that piece, and a piece holds one touch joint at a time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/physics.h"
#include "games/common/game_scene.h"

namespace games {

struct PieceFields {
    int myIndex = -1;      // slot in the lists; -1: outside them (the sheep's glasses)
    eng::Joint tempJoint;  // the touch joint of the finger that holds the piece
    int tempTouchId = -1;  // that finger
};

// A picture or sprite that is a piece: `scene.add<PieceOf<eng::Sprite>>(kind, sequence)`.
template <class Base>
struct PieceOf : Base, PieceFields {
    using Base::Base;
};

// Pieces dragged by touch joints, one finger to a piece: the finger that made a piece's joint is the
// only one that moves it and lets it go; other fingers' phases on a held piece do nothing. Also the
// drag of the leaves and numbers of "leafs", which have no pivots to tear.
class FingerJoints {
public:
    explicit FingerJoints(eng::PhysicsWorld& world) : world_(world) {}
    // Began: the piece takes this finger's focus and a joint at the finger's point. False when another
    // finger already holds it or the piece has no body.
    bool grab(eng::DisplayObject& piece, const eng::Touch& t);
    // Whether this finger holds the piece.
    static bool holds(eng::DisplayObject& piece, const eng::Touch& t);
    // Moved: the joint's target follows the finger.
    static void follow(eng::DisplayObject& piece, const eng::Touch& t);
    // The holding finger's focus released and the joint removed; nothing when no finger holds it.
    static void letGo(eng::DisplayObject& piece);

private:
    eng::PhysicsWorld& world_;
};

class PullApart {
public:
    // Slots 0 to slotCount - 1; pieceName is the name of the listed pieces ("LEPESTOK", "UNIT").
    PullApart(GameScene& scene, eng::PhysicsWorld& world, std::string pieceName, int slotCount);

    float tearDistance;     // 100 x SCALE
    float releaseDistance;  // 250 x SCALE

    std::vector<eng::Ref<eng::DisplayObject>> pieces;  // slot -> piece
    std::vector<eng::Joint> pivots;                    // slot -> the pivot of its piece
    // Where the pivot of a piece outside the lists is kept (the sheep's JointOchki); unset: none.
    std::function<eng::Joint*(eng::DisplayObject&)> unlistedPivot;

    // New empty lists, for a growth.
    void resetLists();
    // Gives a piece its body (partMaterial, angular damping 10, linear damping 5) and onPartTouch, and
    // keeps it in `pieces` at its slot when it has one.
    void addPiece(eng::DisplayObject& piece, int slot);
    // A pivot from the host to the piece at a content point, its rotation held within the limits; kept
    // in `pivots` at the piece's slot when it has one.
    eng::Joint pin(eng::DisplayObject& host, eng::DisplayObject& piece, float x, float y, float lowerDegrees,
                   float upperDegrees);
    // The strip below the screen: a rectangle named "KILLER" with a static body of boundaryMaterial.
    eng::Rect& newKiller(eng::Group& into, float x, float y, float width, float height);

    bool onPartTouch(const eng::Touch& t);
    void onKillerCollision(const eng::Collision& c);
    void removePiece(eng::DisplayObject& piece);
    // Every listed piece (hanging, held or falling) and every pivot removed, the lists emptied.
    void clear();
    // Takes onPartTouch off every listed piece (leaving the scene does this for every object already).
    void detachTouches();

private:
    eng::Joint* pivotOf(eng::DisplayObject& piece, PieceFields& f);

    GameScene& scene_;
    eng::PhysicsWorld& world_;
    FingerJoints joints_{world_};
    std::string pieceName_;
    int slotCount_;
};

}  // namespace games
