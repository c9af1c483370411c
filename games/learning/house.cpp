// "house": memory pairs behind the twenty shutters of a house at night. Two shutters open per try; a
// pair stays open, two different pictures close again. Ten pairs deal a new board. The two street
// lamps switch their light on and off when touched.
#include <memory>
#include <string>
#include <vector>

#include "games/common/game_scene.h"
#include "games/common/rounds.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

// The scene runs on touches, short timers and a check in each frame. build() lays out the street
// and deals the board, then start() hooks up the lamps. onShutterTouch() keeps the current try in
// firstShutter and secondShutter, and a timer ends that try, after 200 ms for a pair or 500 ms for
// a miss. A pair raises pairsFound; onEnterFrame() sees it reach kPairs and a second later has
// clearBoard() and dealBoard() refill boardGroup. The lamps share none of this state.
struct Shutter : eng::Sprite {
    using Sprite::Sprite;
    // Set when an animation starts, not when it ends, so a shutter counts as "opened" from the
    // moment of the touch.
    std::string status = "closed";  // "closed", "opened" or "success"
    std::string mem;                // the picture behind it
};

struct Light : eng::Image {
    using Image::Image;
    std::string swich = "off";
    eng::TransitionId fade = 0;
};

// Frame 1 closed, frame 5 open; opening and closing take one sheet frame a display frame.
const eng::SpriteKindRef shutterKind =
    eng::spriteKind({"stavni_strip5.png", 105, 125, 5, 5}, {{"open", 1, 5, {}, 0, 1},
                                                            {"close", 1, 5, {5, 4, 3, 2, 1}, 0, 1},
                                                            {"opened", 5, 1, {}, 0, 0},
                                                            {"closed", 1, 1, {}, 0, 0}});

const std::vector<std::string> kPictures = {"arbuz.png", "bird.png",   "boy.png",  "cactus.png", "cat.png",
                                            "fish.png",  "flower.png", "girl.png", "tort.png",   "train.png"};
// Must equal the number of entries in kPictures: each is dealt twice, and the 20 cards fill the 5
// x 4 cells of dealBoard().
constexpr int kPairs = 10;

class House final : public GameScene {
public:
    House() : GameScene({.music = "", .zoomBack = true, .multitouch = false}) {}

private:
    eng::Group* boardGroup = nullptr;
    eng::Ref<eng::Image> lamps[2];
    eng::Ref<Light> lights[2];
    // Both empty between tries. A set secondShutter means the try is waiting for its timer.
    eng::Ref<Shutter> firstShutter, secondShutter;
    int pairsFound = 0;

    void build() override {
        eng::Group& v = view();
        shell::newBackground(v, "fonSalut.jpg");
        auto& ground = v.add<eng::Rect>(realWIDTH, 200 * SCALE).at(WIDTH / 2, BOTTOM - 100 * SCALE);
        ground.setGradient({0.83f, 0.67f, 0.4f, 1}, {0.62f, 0.24f, 0.93f, 1});
        for (int side = 0; side < 2; ++side) {
            const float x = WIDTH / 2 + (side == 0 ? -310 : 310) * SCALE;
            auto& light = v.add<Light>("svet.png", 200, 200);
            light.at(x, BOTTOM - 260 * SCALE).scale(0.6f * SCALE);
            // Starts dark, in step with the initial swich of "off".
            light.alpha = 0;
            light.name = side == 0 ? "svet1" : "svet2";
            lights[side] = &light;
            auto& lamp = v.add<eng::Image>("fonar.png", 100, 330);
            lamp.at(x, BOTTOM - 200 * SCALE);
            // The negative x scale mirrors the right lamp, so the two face opposite ways.
            lamp.scale(side == 0 ? 0.6f * SCALE : -0.6f * SCALE, 0.6f * SCALE)
                .named(side == 0 ? "fonar1" : "fonar2");
            lamps[side] = &lamp;
        }
        auto& house = v.add<eng::Image>("house.png", 660, 620);
        house.at(WIDTH / 2, HEIGHT / 2 + 10 * SCALE).scale(0.65f * SCALE);
        boardGroup = &v.add<eng::Group>().named("boardGroup");
        dealBoard();
    }

    void start() override {
        for (auto& lamp : lamps)
            if (lamp) lamp->onTouch([this](const eng::Touch& t) { return onLampTouch(t); });
    }

    void onEnterFrame() override {
        if (pairsFound != kPairs) return;
        shell::playSound(sndComplete);
        // Reset at once, not in the timer, or each frame of the wait would play the sound and
        // schedule another deal.
        pairsFound = 0;
        timers().after(1000, [this] {
            clearBoard();
            dealBoard();
        });
    }

    bool onShutterTouch(const eng::Touch& t) {
        auto* s = dynamic_cast<Shutter*>(t.target);
        if (!s || t.phase != eng::Phase::Began || pausePanelOpen != 0) return true;
        // An open shutter can't be touched again, so the first one can't pair with itself. The
        // second test keeps a third shutter shut until the timer has ended the try.
        if (s->status != "closed" || secondShutter) return true;
        s->setSequence("open");
        s->play();
        s->status = "opened";
        shell::playSound(sndTic);
        if (!firstShutter) {
            firstShutter = s;
            return true;
        }
        secondShutter = s;
        if (s->mem == firstShutter->mem) {
            ++pairsFound;
            shell::playSound(sndCoin);
            timers().after(200, [this] {
                // "success" takes the pair out of reach of the loop that closes a miss, which
                // shuts whatever is still "opened". Both references are needed here, so they are
                // reset only afterwards.
                for (auto* done : {firstShutter.get(), secondShutter.get()})
                    if (done) done->status = "success";
                firstShutter.reset();
                secondShutter.reset();
            });
        } else {
            timers().after(500, [this] {
                firstShutter.reset();
                secondShutter.reset();
                // boardGroup also holds the windows and pictures; the cast skips them. Pairs found
                // earlier are "success" and stay open.
                for (eng::DisplayObject* c : boardGroup->childList()) {
                    auto* open = dynamic_cast<Shutter*>(c);
                    if (!open || open->status != "opened") continue;
                    open->setSequence("close");
                    open->play();
                    open->status = "closed";
                    shell::playSound(sndTic);
                }
            });
        }
        return true;
    }

    bool onLampTouch(const eng::Touch& t) {
        if (t.phase != eng::Phase::Began || pausePanelOpen != 0 || !t.target) return true;
        shell::playSound(sndButton);
        // Relies on the name given in build(): "fonar1" picks the left light, any other name the
        // right one.
        Light* light = (t.target->name == "fonar1" ? lights[0] : lights[1]).get();
        if (!light) return true;
        // One fade at a time: a new touch takes over from a fade still running.
        transitions().cancel(light->fade);
        const bool on = light->swich == "on";
        // swich names the state the light is heading for, not its present alpha, so a touch
        // halfway through a fade turns it round.
        light->fade = transitions().to(*light, {.alpha = on ? 0.0f : 1.0f}, 1000);
        light->swich = on ? "off" : "on";
        return true;
    }

    void dealBoard() {
        std::vector<std::string> files;
        for (int twice = 0; twice < 2; ++twice) files.insert(files.end(), kPictures.begin(), kPictures.end());
        Deck<std::string> deck(files);
        for (int c = 1; c <= 5; ++c)
            for (int r = 1; r <= 4; ++r) {
                // Columns 1 to 5 lie at -120 to 120 and rows 1 to 4 at -50 to 160 from the centre,
                // before SCALE.
                const float x = WIDTH / 2 + (60 * c - 180) * SCALE, y = HEIGHT / 2 + (70 * r - 120) * SCALE;
                auto& window = boardGroup->add<eng::Image>("okno.png", 100, 120);
                window.at(x, y).scale(0.45f * SCALE).named("okno");
                const std::string file = deck.draw().value_or(kPictures[0]);
                auto& picture = boardGroup->add<eng::Image>(file);
                picture.at(x, y + 5 * SCALE).scale(0.35f * SCALE).named("mem");
                // Added after the window and the picture, so that it covers both.
                auto& s = boardGroup->add<Shutter>(shutterKind, "closed");
                s.at(x, y).scale(0.45f * SCALE).named("stavn");
                s.mem = file;
                s.onTouch([this](const eng::Touch& e) { return onShutterTouch(e); });
            }
    }

    // Empties the group but keeps it for the next deal. It has to run before dealBoard(), or the
    // new cards would go too.
    void clearBoard() {
        for (eng::DisplayObject* c : boardGroup->childList()) {
            c->clearTouch();
            c->removeSelf();
        }
    }
};

WOBBLE_SCENE("house", House);

}  // namespace
}  // namespace games
