// "fishing": a wolf fishes from the bank. When the float bites the child touches it and a fish of a
// random colour comes out; the child drags it into the bucket of its colour, baits the empty hook with
// a worm from the can and touches the float again to cast. A duck on the pond quacks when touched.
#include <memory>
#include <string>
#include <vector>

#include "engine/gesture.h"
#include "games/common/drag.h"
#include "games/common/game_scene.h"
#include "games/common/rounds.h"
#include "games/common/sweep.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

struct Bucket : eng::Image {
    using Image::Image;
    std::string color;
};

struct Fish : Piece<eng::Image> {
    using Piece::Piece;
    std::string color;
};

// "kluet" steps one frame per app frame, for ever.
const eng::SpriteKindRef floatKind =
    eng::spriteKind({"paplavok_strip8.png", 110, 80, 8, 8},
                    {{"visit", 1, 1, {}, 0, 0}, {"inwater", 2, 1, {}, 0, 0}, {"kluet", 2, 7, {}, 0, 0}});

const eng::SpriteKindRef hookKind = eng::spriteKind({"kruchok_strip2.png", 65, 70, 2, 2},
                                                    {{"pusto", 1, 1, {}, 0, 0}, {"worm", 2, 1, {}, 0, 0}});

enum class FishingState { Pokoi, Klev, Visit, Fishout, Success };

class Fishing final : public GameScene {
public:
    Fishing() : GameScene(GameOptions{.music = "fon_ogg.ogg", .zoomBack = true, .multitouch = false}) {
        // Seeded before the first wait is drawn, so a cold start does not always bite on the same frame.
        shell::seedRandomFromClock();
        biteCountdown = RANDOM(100) + 100;
    }

private:
    float wx = 0, wy = 0;
    FishingState fishingState = FishingState::Pokoi;
    int biteCountdown = 0;  // drawn once the generator is seeded
    Deck<std::string> colours{namedTintNames()};
    PieceDrag fishDrag{*this, pausePanelOpen};
    PieceDrag wormDrag{*this, pausePanelOpen};
    eng::Group* buckets = nullptr;
    eng::Group* catchGroup = nullptr;
    eng::Ref<eng::Image> duck, wolf0, wolf1, can;
    eng::Ref<eng::Sprite> paplavok, kruchok;

    void build() override {
        wx = WIDTH / 2 + 230 * SCALE;
        wy = HEIGHT / 2 - 70 * SCALE;
        eng::Group& v = view();
        shell::newBackground(v, "fonFishing.jpg");

        buckets = &v.add<eng::Group>().named("buckets");
        const float spots[5][2] = {{-280, -50}, {-150, -100}, {-280, 150}, {-350, 50}, {-150, 180}};
        for (auto& s : spots) {
            auto& b = buckets->add<Bucket>("vedro.png", 115.0f, 135.0f);
            b.at(WIDTH / 2 + s[0] * SCALE, HEIGHT / 2 + s[1] * SCALE).scale(0.6f * SCALE);
            paintBucket(b);
        }
        for (eng::DisplayObject* b : buckets->childList())
            v.add<eng::Image>("voda.png", 95, 35).at(b->x, b->y - 25 * SCALE).scale(0.6f * SCALE);

        auto& d = v.add<eng::Image>("duck.png", 100, 105);
        d.at(WIDTH / 2 + 150 * SCALE, HEIGHT / 2 + 100 * SCALE).scale(0.6f * SCALE).named("duck");
        duck = &d;

        auto& w0 = v.add<eng::Image>("wolf0.png", 470, 390).at(wx, wy).scale(0.8f * SCALE).named("wolf0");
        wolf0 = &w0;
        auto& w1 = v.add<eng::Image>("wolf1.png", 470, 390).at(wx, wy).scale(0.8f * SCALE).named("wolf1");
        w1.isVisible = false;
        wolf1 = &w1;

        auto& f = v.add<eng::Sprite>(floatKind, "inwater");
        f.named("paplavok").at(wx - 180 * SCALE, wy + 90 * SCALE).scale(0.6f * SCALE);
        paplavok = &f;

        auto& h = v.add<eng::Sprite>(hookKind, "pusto");
        h.named("kruchok").at(wx - 141 * SCALE, wy - 6 * SCALE).scale(0.6f * SCALE);
        h.isVisible = false;
        kruchok = &h;

        auto& c = v.add<eng::Image>("worms.png", 110, 100);
        c.at(WIDTH / 2 + 340 * SCALE, HEIGHT / 2 + 150 * SCALE).scale(0.7f * SCALE).named("worms");
        can = &c;

        catchGroup = &v.add<eng::Group>().named("catch");

        fishDrag.rules.targets = targetsIn(*buckets);
        fishDrag.rules.matches = sameField(&Fish::color, &Bucket::color);
        fishDrag.rules.dropRadius = 50 * SCALE;
        fishDrag.rules.growth = 0.1f;
        fishDrag.rules.onHit = [this](eng::DisplayObject&, eng::DisplayObject&) {
            fishingState = FishingState::Fishout;
        };

        // The can hands out a worm under the finger; it baits the empty hook, and goes at every release.
        wormDrag.rules.targets = [this] {
            std::vector<eng::DisplayObject*> t;
            if (kruchok) t.push_back(kruchok.get());
            return t;
        };
        wormDrag.rules.matches = [this](eng::DisplayObject&, eng::DisplayObject&) {
            return fishingState == FishingState::Fishout;
        };
        wormDrag.rules.dropRadius = 100 * SCALE;
        wormDrag.rules.grabSound = false;
        wormDrag.rules.pieceFor = [this](eng::DisplayObject&, const eng::Touch& t) -> eng::DisplayObject* {
            return &newWorm(t.x, t.y);
        };
        wormDrag.rules.onHit = [this](eng::DisplayObject&, eng::DisplayObject&) {
            if (kruchok) kruchok->setSequence("worm");
            fishingState = FishingState::Success;
        };
        wormDrag.rules.onMiss = [](eng::DisplayObject& worm) { worm.KILL = 1; };
    }

    void start() override {
        if (duck) duck->onTouch([this](const eng::Touch& t) { return onDuckTouch(t); });
        if (can) can->onTouch(wormDrag.handler());
        if (paplavok) paplavok->onTouch([this](const eng::Touch& t) { return onFloatTouch(t); });
    }

    void onEnterFrame() override {
        fishDrag.follow();
        wormDrag.follow();
        sweepKilled(*catchGroup);
        if (fishingState == FishingState::Pokoi && --biteCountdown <= 0) {
            if (paplavok) {
                paplavok->setSequence("kluet");
                paplavok->play();
            }
            shell::playSound(sndKlev);
            fishingState = FishingState::Klev;
        }
    }

    void paintBucket(Bucket& b) {
        std::string name = colours.draw().value_or(namedTintName(1));
        b.tint = namedTint(name).value_or(eng::Color{});
        b.color = name;
    }

    void newFish(float x, float y) {
        auto& fish = catchGroup->add<Fish>("colorfish.png");
        fish.rest("fish", x, y, 0.6f * SCALE);
        int i = RANDOM(5);
        fish.tint = namedTint(i);
        fish.color = namedTintName(i);
        fish.onTouch(fishDrag.handler());
    }

    eng::Image& newWorm(float x, float y) {
        auto& worm =
            catchGroup->add<eng::Image>("worm.png").named("worm").restingScale(0.8f * SCALE).at(x, y);
        worm.KILL = 0;
        return worm;
    }

    bool onFloatTouch(const eng::Touch& t) {
        if (!t.target) return true;
        return eng::pressAndHold(*t.target, t, {.enabled = pausePanelOpen == 0, .onRelease = [this] {
                                                    if (fishingState == FishingState::Klev)
                                                        pullOut();
                                                    else if (fishingState == FishingState::Success)
                                                        cast();
                                                }});
    }

    void pullOut() {
        shell::playSound(sndFishing);
        if (paplavok) {
            paplavok->at(wx - 141 * SCALE, wy - 40 * SCALE);
            paplavok->setSequence("visit");
        }
        if (kruchok) {
            kruchok->setSequence("pusto");
            kruchok->isVisible = true;
        }
        if (wolf0) wolf0->isVisible = false;
        if (wolf1) wolf1->isVisible = true;
        newFish(wx - 140 * SCALE, wy + 50 * SCALE);
        fishingState = FishingState::Visit;
    }

    void cast() {
        shell::playSound(sndFishing);
        if (paplavok) {
            paplavok->at(wx - 180 * SCALE, wy + 90 * SCALE);
            paplavok->setSequence("inwater");
        }
        if (kruchok) kruchok->isVisible = false;
        if (wolf0) wolf0->isVisible = true;
        if (wolf1) wolf1->isVisible = false;
        biteCountdown = RANDOM(200) + 100;
        fishingState = FishingState::Pokoi;
    }

    bool onDuckTouch(const eng::Touch& t) {
        eng::DisplayObject* d = t.target;
        if (!d) return true;
        return eng::pressAndHold(*d, t,
                                 {.enabled = pausePanelOpen == 0,
                                  .onPress =
                                      [d] {
                                          shell::playSound(sndDuck);
                                          d->rotation -= 8;
                                      },
                                  .onRelease = [d] { d->rotation = 0; }});
    }
};

WOBBLE_SCENE("fishing", Fishing);

}  // namespace
}  // namespace games
