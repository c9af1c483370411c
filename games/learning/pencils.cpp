// "pencils": pick-up sticks. Twenty-five pencils are dropped in a heap, each across the one before;
// the child takes them off one at a time, always the top one. A cleared heap shows a "yes" mark, and
// a tap on it drops a new heap.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/gesture.h"
#include "games/common/game_scene.h"
#include "games/common/sweep.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

struct Pencil : eng::Sprite {
    using Sprite::Sprite;
    int num = 0;  // its place in the drop order
};

// Eight pencil pictures; a pencil shows one of them, still.
const eng::SpriteKindRef pencilKind = eng::loopingKind({"pencils_strip8.png", 919, 75, 8, 1});

constexpr int kHeap = 25;

class Pencils final : public GameScene {
public:
    Pencils() : GameScene({.music = "", .zoomBack = false, .multitouch = false}) {}

private:
    eng::Group* pencilGroup = nullptr;
    eng::Ref<eng::Image> icoYes;
    eng::TransitionId yesFade = 0;
    int pencilsLeft = 0;
    float lastRotation = 0;

    void build() override {
        shell::newBackground(view(), "fonLeafs.jpg");
        pencilGroup = &view().add<eng::Group>().named("pencilGroup");
        dropPencils();
        auto& yes = view().add<eng::Image>("yes.png");
        yes.at(WIDTH / 2, HEIGHT / 2).restingScale(0.6f * SCALE).named("icoYes");
        yes.alpha = 0;
        icoYes = &yes;
        addFrameButton(yes, [this] { onYesTap(); });
    }

    void onEnterFrame() override {
        if (pausePanelOpen != 0) return;
        sweepKilled(*pencilGroup, [this](eng::DisplayObject&) {
            --pencilsLeft;
            if (pencilsLeft > 0 || !icoYes) return;
            shell::playSound(sndComplete);
            yesFade = transitions().to(*icoYes, {.alpha = 1}, 1000);
        });
    }

    Pencil& dropPencil() {
        const float x = WIDTH / 2 + RANDOM(-150, 150) * SCALE;
        const float y = HEIGHT / 2 + RANDOM(-150, 150) * SCALE;
        Pencil& p = pencilGroup->add<Pencil>(pencilKind, "play");
        p.at(x, y).scale(0.8f * SCALE, 0.6f * SCALE);
        if (pencilsLeft == 0) {
            p.rotation = static_cast<float>(RANDOM(360));
        } else {
            float r = lastRotation + 40;
            if (r > 360) r -= 360;
            p.rotation = r + RANDOM(0, 100);
        }
        lastRotation = p.rotation;
        ++pencilsLeft;
        p.num = pencilsLeft;
        p.setFrame(RANDOM(8));
        p.name = "pencil";
        p.KILL = 0;
        p.onTouch([this](const eng::Touch& t) { return onPencilTouch(t); });
        return p;
    }

    void dropPencils() {
        for (int i = 0; i < kHeap; ++i) dropPencil();
    }

    void onYesTap() {
        // A tap during the fade-in stops it, so the mark cannot come back over the new heap.
        transitions().cancel(yesFade);
        if (icoYes) icoYes->alpha = 0;
        dropPencils();
    }

    bool onPencilTouch(const eng::Touch& t) {
        auto* p = dynamic_cast<Pencil*>(t.target);
        if (!p) return true;
        // Half the pencil's drawn length: a finger still on the pencil keeps its tap.
        return eng::pressAndHold(*p, t,
                                 {.dragOff = 919 / 2.0f * std::fabs(p->xScale), .onRelease = [this, p] {
                                      if (p->num == pencilsLeft) {
                                          p->KILL = 1;
                                          shell::playSound(sndCoin);
                                      } else {
                                          shell::playSound(sndGudok);
                                      }
                                  }});
    }
};

WOBBLE_SCENE("pencils", Pencils);

}  // namespace
}  // namespace games
