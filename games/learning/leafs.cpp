// "leafs": the numbers 1 to 10 hidden among twenty-five leaves. The child pushes leaves aside with
// the fingers and touches the numbers in order; the right one sounds and goes, and after 10 a new
// layout comes at once. Leaves and numbers float in a world without gravity, held in by four walls.
#include <memory>
#include <string>
#include <vector>

#include "engine/physics.h"
#include "games/common/game_scene.h"
#include "games/common/physics_world.h"
#include "games/common/pull_apart.h"
#include "games/common/rounds.h"
#include "games/common/sweep.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

using Leaf = PieceOf<eng::Image>;
struct NumberTile : PieceOf<eng::Sprite> {
    using PieceOf<eng::Sprite>::PieceOf;
    int number = 0;  // its digit
};

// Pieces pass through each other and meet only the walls; they glide to a stop when let go.
eng::BodyOptions pieceBody() {
    eng::BodyOptions o;
    o.material = {.friction = 1, .bounce = 0, .filter = partFilter};
    o.angularDamping = 5;
    o.linearDamping = 5;
    return o;
}

class Leafs final : public GameScene {
public:
    Leafs() : GameScene({.music = "", .zoomBack = true, .multitouch = true}) {}

private:
    eng::PhysicsWorld& world = physicsWorld(*this, 0, 0);
    FingerJoints joints{world};
    eng::Group* leafGroup = nullptr;
    int nextNumber = 1;
    RoundCountdown roundCountdown{5};

    void build() override {
        // The leaves decode side by side here, not one after another in the frame that lays out the
        // first round.
        std::vector<std::string> leaves;
        for (int k = 1; k <= 11; ++k) leaves.push_back("leaf" + std::to_string(k) + ".png");
        shell::preloadPictures(leaves);
        eng::Group& v = view();
        shell::newBackground(v, "fonLeafs.jpg");
        newWall("pol", LEFT - 200 * SCALE, realHEIGHT, realWIDTH + 200 * SCALE, 100).isVisible = false;
        newWall("potolok", LEFT - 200 * SCALE, TOP - 100 * SCALE, realWIDTH + 400 * SCALE, 100 * SCALE);
        newWall("leftWall", LEFT - 100 * SCALE, TOP - 200 * SCALE, 100 * SCALE, realHEIGHT + 400 * SCALE);
        newWall("rightWall", RIGHT, TOP - 200 * SCALE, 100 * SCALE, realHEIGHT + 400 * SCALE);
        leafGroup = &v.add<eng::Group>().named("leafGroup");
    }

    void onEnterFrame() override {
        roundCountdown.step([this] { newLeafRound(); });
        if (nextNumber >= 11) {
            nextNumber = 1;
            shell::playSound(sndComplete);
            newLeafRound();
        }
        // Numbers stand upright however they are dragged.
        for (eng::DisplayObject* c : leafGroup->childList())
            if (dynamic_cast<NumberTile*>(c)) c->rotation = 0;
        // A piece goes with its joint and the focus on it.
        sweepKilled(*leafGroup);
    }

    bool onLeafTouch(const eng::Touch& t) {
        eng::DisplayObject* piece = t.target;
        if (!piece) return true;
        switch (t.phase) {
            case eng::Phase::Began: {
                // A piece that another finger holds stays that finger's.
                auto* f = dynamic_cast<PieceFields*>(piece);
                if (pausePanelOpen != 0 || !f || f->tempJoint) break;
                auto* tile = dynamic_cast<NumberTile*>(piece);
                if (tile && tile->number == nextNumber) {
                    shell::playSound(sndCoin);
                    ++nextNumber;
                    tile->KILL = 1;
                }
                piece->toFront();
                joints.grab(*piece, t);
                break;
            }
            case eng::Phase::Moved:
                if (FingerJoints::holds(*piece, t)) FingerJoints::follow(*piece, t);
                break;
            case eng::Phase::Ended:
            case eng::Phase::Cancelled:
                if (FingerJoints::holds(*piece, t)) FingerJoints::letGo(*piece);
                break;
        }
        return true;
    }

    eng::Point randomSpot() const {
        return {100 * SCALE + RANDOM(realWIDTH - 200 * SCALE),
                100 * SCALE + RANDOM(realHEIGHT - 200 * SCALE)};
    }

    void newLeafRound() {
        for (eng::DisplayObject* c : leafGroup->childList()) c->KILL = 1;
        int digit = 1;
        for (int i = 1; i <= 25; ++i) {
            const int k = RANDOM(11);
            int m = RANDOM(-1, 1);
            if (m == 0) m = 1;
            const float s = (0.45f + RANDOM(30) / 100.0f) * SCALE;
            auto& leaf = leafGroup->add<Leaf>("leaf" + std::to_string(k) + ".png");
            leaf.scale(s * m, s);
            leaf.rotation = static_cast<float>(RANDOM(360));
            eng::Point p = randomSpot();
            leaf.at(p.x, p.y).named(std::to_string(k));
            leaf.KILL = 0;
            leaf.hitByAlpha = true;  // its clear corners leave the touch to the piece the child sees there
            world.addBody(leaf, pieceBody());
            leaf.onTouch([this](const eng::Touch& t) { return onLeafTouch(t); });
            if (i == 2 || i == 4 || i == 7 || i == 9 || i == 11 || i == 14 || i == 16 || i == 20 || i == 22 ||
                i == 25)
                newNumberTile(digit++);
        }
    }

    NumberTile& newNumberTile(int digit) {
        auto& tile = leafGroup->add<NumberTile>(numberKind, std::to_string(digit));
        tile.scale(0.4f * SCALE);
        eng::Point p = randomSpot();
        tile.at(p.x, p.y).named("number");
        tile.number = digit;
        tile.KILL = 0;
        eng::BodyOptions o = pieceBody();
        o.radius = 75;
        world.addBody(tile, o);
        tile.onTouch([this](const eng::Touch& t) { return onLeafTouch(t); });
        return tile;
    }

    // A wall placed by its top left corner.
    eng::Rect& newWall(const char* name, float left, float top, float width, float height) {
        auto& wall = view().add<eng::Rect>(width, height);
        wall.anchorX = 0;
        wall.anchorY = 0;
        wall.at(left, top).named(name);
        addBoundaryBody(world, wall);
        return wall;
    }
};

WOBBLE_SCENE("leafs", Leafs);

}  // namespace
}  // namespace games
