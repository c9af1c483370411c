// "icecream": a row of five pictures of an ice cream with the middle three missing; the child drags
// each missing picture onto its shadow, and once all three are in place a new row flies in.
#include <memory>
#include <string>
#include <vector>

#include "shell/helpers.h"
#include "games/common/drag.h"
#include "games/common/game_scene.h"
#include "games/common/rounds.h"
#include "games/common/sweep.h"
#include "shell/globals.h"

namespace games {
namespace {

using Part = Piece<eng::Sprite>;

// build() makes only the empty groups and the drag rules; rows come from newRound(), which is
// reached solely through the countdown in onEnterFrame(), the first one included. A hit lowers
// slotsToFill, which that countdown is given in each frame.
class IceCream final : public GameScene {
public:
    IceCream() : GameScene(GameOptions{.music = "", .zoomBack = true, .multitouch = false}) {
        shell::seedRandomFromClock();
    }

private:
    int slotsToFill = 3;
    RoundCountdown roundCountdown{10};
    PieceDrag drag{*this, pausePanelOpen};
    eng::SpriteKindRef kind;  // this round's ice cream
    eng::Group* slots = nullptr;
    eng::Group* pieces = nullptr;

    void build() override {
        eng::Group& v = view();
        shell::newBackground(v, "fonIcecream.jpg");
        slots = &v.add<eng::Group>().named("slots");
        pieces = &v.add<eng::Group>().named("pieces");

        drag.rules.targets = targetsIn(*slots);
        drag.rules.dropRadius = 60 * SCALE;
        drag.rules.growth = 0.1f;
        // Undoes the dark tint and half alpha that newPiece() gave the slot, so the shadow becomes
        // the full picture.
        drag.rules.onHit = [this](eng::DisplayObject&, eng::DisplayObject& slot) {
            slot.tint = {1, 1, 1, 1};
            slot.alpha = 1;
            --slotsToFill;
        };
    }

    void onEnterFrame() override {
        countdownStep(slotsToFill, roundCountdown, 25, [this] { newRound(); });
        drag.follow();
        // The sweeps come after the countdown step, so a row that newRound() has just marked goes
        // in the same frame.
        sweepKilled(*pieces);
        sweepKilled(*slots);
    }

    void newPiece(float x, float y, int frame, eng::Group& group) {
        // The group decides the role: slots fly in from above and take no touch, pieces come from
        // below and can be dragged.
        bool slot = &group == slots;
        auto& p = group.add<Part>(kind);
        p.setSequence(std::to_string(frame));
        p.rest(std::to_string(frame), x, y, 0.5f * SCALE);
        // Frames 1 and 5 stay in full colour as the given ends of the row; 2 to 4 become the three
        // shadows that slotsToFill counts.
        if (slot && frame >= 2 && frame <= 4) {
            p.setTint(0.1f, 0.1f, 0.1f);
            p.alpha = 0.5f;
        }
        if (!slot) p.onTouch(drag.handler());
        flyHome(transitions(), p, {WIDTH / 2, slot ? TOP - 300 : BOTTOM + 300}, 1000);
    }

    void newRound() {
        slotsToFill = 3;
        int n = RANDOM(10);
        // Set before any newPiece() call, since both rows are built from it. With n = 7 the sheet
        // is "icecream7_strip5.png".
        kind = eng::spriteKind({"icecream" + std::to_string(n) + "_strip5.png", 87, 244, 5, 5},
                               eng::numberedFrames(5));
        // The old row is marked before the new one is added to the same groups, so the marks can't
        // fall on new pieces.
        for (eng::DisplayObject* c : pieces->childList()) c->KILL = 1;
        for (eng::DisplayObject* c : slots->childList()) c->KILL = 1;

        const float slotDx[] = {-250, -125, 0, 125, 250};
        for (int i = 0; i < 5; ++i)
            newPiece(WIDTH / 2 + slotDx[i] * SCALE, realHEIGHT / 9 * 2.5f, i + 1, *slots);

        // Five shuffles of the three pieces; the solved order 2, 3, 4 is never dealt.
        static const int orders[5][3] = {{3, 2, 4}, {3, 4, 2}, {4, 2, 3}, {4, 3, 2}, {2, 4, 3}};
        // RANDOM(5) counts from 1, hence the minus 1. A 3 picks {4, 2, 3}, which puts frame 4 on
        // the left, 2 in the middle and 3 on the right.
        const int* order = orders[RANDOM(5) - 1];
        const float pieceDx[] = {-140, 0, 140};
        for (int i = 0; i < 3; ++i)
            newPiece(WIDTH / 2 + pieceDx[i] * SCALE, realHEIGHT / 9 * 6.5f, order[i], *pieces);
    }
};

WOBBLE_SCENE("icecream", IceCream);

}  // namespace
}  // namespace games
