// "pig": a counting game. A round shows one to ten pigs; the child presses the number button that
// equals their count. Tapping a pig makes it squeal in a pressed pose for a moment.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/gesture.h"
#include "games/common/game_scene.h"
#include "games/common/rounds.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

// Deals a random number of pigs into rows and compares the number button pressed with that count.
// build makes the first round and the buttons, and start gives the buttons their touch handler,
// while a pig gets its own as it is created. newPigRound sets pigCount and answer reads it. A
// right answer marks the old pigs through KILL and deals the next round at once; the next
// onEnterFrame takes the marked ones out. The same handler ends the pressed pose that onPigTouch
// starts.
struct Pig : eng::Sprite {
    using Sprite::Sprite;
    int timePressPig = -6;  // frames left in the pressed pose; -6 while it plays
};

const eng::SpriteKindRef pigKind = eng::spriteKind({"pig_strip13.png", 140, 150, 13, 3},
                                                   {{"play", 1, 12, {}, 800, 0}, {"press", 13, 1, {}, 0, 0}});

// The x offsets of each row, left to right, for a count of pigs.
struct PigRows {
    std::vector<float> upper, single, lower;
};
const PigRows& pigRows(int count) {
    static const PigRows rows[10] = {
        {{}, {0}, {}},
        {{}, {-110, 110}, {}},
        {{}, {-220, 0, 220}, {}},
        {{}, {-220, -110, 110, 220}, {}},
        {{-220, 0, 220}, {}, {-110, 110}},
        {{-220, 0, 220}, {}, {-220, 0, 220}},
        {{-165, -55, 55, 165}, {}, {-110, 0, 110}},
        {{-220, -110, 110, 220}, {}, {-220, -110, 110, 220}},
        {{-165, -55, 55, 165}, {}, {-220, -110, 0, 110, 220}},
        {{-220, -110, 0, 110, 220}, {}, {-220, -110, 0, 110, 220}},
    };
    // Entry count - 1 holds exactly count offsets: 7 picks rows[6], four above and three below.
    // The clamp guards the index alone, not pigCount, so an 11 in countBag would show ten pigs and
    // still wait for 11. The bag, this table and the buttons must cover the same range.
    return rows[std::clamp(count, 1, 10) - 1];
}

class PigGame final : public GameScene {
public:
    PigGame() : GameScene(GameOptions{.music = "", .zoomBack = true, .multitouch = false}) {}

private:
    Bag<int> countBag{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    int pigCount = 0;
    eng::Group* pigs = nullptr;
    eng::Group* numbers = nullptr;

    void build() override {
        eng::Group& v = view();
        shell::newBackground(v, "fonPig.jpg");
        pigs = &v.add<eng::Group>().named("pigs");
        // Needs pigs to be set, since newPig adds to that group.
        newPigRound();
        numbers = &v.add<eng::Group>().named("numbers");
        for (int i = 1; i <= 10; ++i) {
            auto& b = numbers->add<eng::Sprite>(numberKind, std::to_string(i));
            // The name is the number as text; onNumberTouch turns it back with std::stoi, which
            // throws on a name that is not a number.
            b.named(std::to_string(i)).restingScale(0.5f * SCALE).at(realWIDTH / 11 * i, realHEIGHT / 9 * 7);
        }
    }

    void start() override {
        for (eng::DisplayObject* b : numbers->childList())
            b->onTouch([this](const eng::Touch& t) { return onNumberTouch(t); });
    }

    void onEnterFrame() override {
        for (eng::DisplayObject* c : pigs->childList()) {
            auto* pig = dynamic_cast<Pig*>(c);
            if (!pig || pig->removed()) continue;
            // A release sets 5, five frames count it down to 0, and the sixth puts back -6 and
            // restarts the animation. As -6 is below -5, a playing pig matches neither branch and
            // is not restarted each frame.
            if (pig->timePressPig > 0) {
                --pig->timePressPig;
            } else if (pig->timePressPig > -5) {
                pig->timePressPig = -6;
                playFrom(*pig, RANDOM(12));
            }
            if (pig->KILL && *pig->KILL == 1) {
                pig->clearTouch();
                pig->removeSelf();
            }
        }
    }

    static void playFrom(Pig& pig, int frame) {
        pig.setSequence("play");
        pig.setFrame(frame);
        pig.play();
    }

    void newPig(float x, float y) {
        auto& pig = pigs->add<Pig>(pigKind);
        pig.named("pig").restingScale(0.6f * SCALE).at(x, y);
        pig.KILL = 0;
        // A random starting frame keeps the pigs of a round from moving in step.
        playFrom(pig, RANDOM(12));
        pig.onTouch([this](const eng::Touch& t) { return onPigTouch(t); });
    }

    void newPigRound() {
        pigCount = drawFromBag(countBag);
        const PigRows& rows = pigRows(pigCount);
        auto row = [this](const std::vector<float>& dxs, float r) {
            for (float dx : dxs) newPig(WIDTH / 2 + dx * SCALE, realHEIGHT / 9 * r);
        };
        row(rows.upper, 2);
        row(rows.single, 3);
        row(rows.lower, 4);
    }

    bool onPigTouch(const eng::Touch& t) {
        auto* pig = dynamic_cast<Pig*>(t.target);
        if (!pig) return true;
        return eng::pressAndHold(*pig, t,
                                 {.enabled = pausePanelOpen == 0,
                                  .dragOff = 70,  // half the pig's frame width, in content units
                                  .onRelease = [pig] {
                                      pig->setSequence("press");
                                      // Another tap during the pose sets 5 again and so prolongs
                                      // it.
                                      pig->timePressPig = 5;
                                      shell::playSound(sndPig);
                                  }});
    }

    // The press feedback of a button, grown by 0.3 and silent on the press.
    bool onNumberTouch(const eng::Touch& t) {
        eng::DisplayObject* b = t.target;
        // While paused, just the start of a press is refused; later phases go through, so a press
        // begun before the pause can still end.
        if (!b || (t.phase == eng::Phase::Began && pausePanelOpen != 0)) return true;
        return shell::pressEffect(*b, t, {.growth = 0.3f, .scaledDistance = true, .sound = false},
                                  [this, b] { answer(std::stoi(b->name)); });
    }

    void answer(int number) {
        if (number != pigCount) {
            shell::playSound(sndGudok);
            return;
        }
        shell::playSound(sndCoin);
        // Mark before dealing: the new pigs join the same group with KILL at 0, and marking
        // afterwards would remove them too.
        for (eng::DisplayObject* p : pigs->childList()) p->KILL = 1;
        newPigRound();
    }
};

WOBBLE_SCENE("pig", PigGame);

}  // namespace
}  // namespace games
