// "cars": a picture of a vehicle cut into six square tiles. The game turns the tiles out of true one
// quarter turn at a time, then the child taps them upright again; a solved picture rings a coin and
// the next picture follows about a second later.
#include <array>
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

struct Tile : eng::Sprite {
    using Sprite::Sprite;
    bool turning = false;  // a quarter turn is under way; set the moment it is asked for
};

// A picture's six tiles, "1" to "6": the top row left to right, then the bottom row.
eng::SpriteKindRef pictureKind(const std::string& name) {
    return eng::spriteKind({name + ".png", 180, 180, 6, 3}, eng::numberedFrames(6));
}

constexpr int kStepEvery = 15;  // a scramble step on every 16th frame
constexpr int kPauseAfterSolved = 30;

class Cars final : public GameScene {
public:
    Cars() : GameScene({.music = "", .zoomBack = true, .multitouch = true}) {}

private:
    enum class TilePhase { Idle, Scrambling, Play };

    eng::Group* tileGroup = nullptr;
    std::array<eng::Ref<Tile>, 6> tiles;
    Bag<std::string> carsBag{{"firecar", "helicopter", "medcar", "policecar", "ship", "tank", "ufo"}};
    TilePhase tilePhase = TilePhase::Idle;
    std::array<int, 6> turnsToDo{};
    int scrambleTile = 1, turnsDone = 0, stepFrames = 0;
    RoundCountdown roundCountdown{10};

    void build() override {
        shell::newBackground(view(), "fonCars.jpg");
        // Made below the frame, so tiles laid out later never cover the open pause panel.
        tileGroup = &view().add<eng::Group>().named("tileGroup");
    }

    void onEnterFrame() override {
        if (tilePhase == TilePhase::Scrambling) {
            if (stepFrames == kStepEvery) {
                scrambleStep();
                stepFrames = 0;
            } else {
                ++stepFrames;
            }
        }
        roundCountdown.step([this] { newCarsPicture(); });
        if (tilePhase == TilePhase::Play) checkSolved();
    }

    void scrambleStep() {
        if (scrambleTile > 6) {
            tilePhase = TilePhase::Play;
            return;
        }
        Tile* t = tiles[scrambleTile - 1].get();
        if (t && turnsDone < turnsToDo[scrambleTile - 1]) {
            turnTile(*t);
        } else {
            ++scrambleTile;
            turnsDone = 0;
        }
    }

    void checkSolved() {
        bool upright = true;
        for (auto& t : tiles) {
            if (!t) continue;
            if (t->rotation == 360) t->rotation = 0;
            if (t->rotation != 0) upright = false;
        }
        if (!upright) return;
        shell::playSound(sndCoin);
        tilePhase = TilePhase::Idle;
        roundCountdown.arm(kPauseAfterSolved);
    }

    void turnTile(Tile& tile) {
        tile.turning = true;
        const float to = tile.rotation + 90;
        eng::Ref<Tile> ref(tile);
        transitions().to(tile, {.rotation = to}, 200, {.onComplete = [ref, to] {
                             if (!ref) return;
                             ref->rotation = to;
                             ref->turning = false;
                         }});
        ++turnsDone;
    }

    Tile& newPictureTile(const eng::SpriteKindRef& kind, float x, float y, int k) {
        Tile& t = tileGroup->add<Tile>(kind, std::to_string(k));
        t.restingScale(0.8f * SCALE).at(x, y).named("tile" + std::to_string(k));
        t.onTouch([this](const eng::Touch& e) { return onTileTouch(e); });
        return t;
    }

    void newCarsPicture() {
        for (auto& t : tiles)
            if (t) {
                t->clearTouch();
                t->removeSelf();
            }
        auto kind = pictureKind(drawFromBag(carsBag));
        const float xs[3] = {WIDTH / 2 - 149 * SCALE, WIDTH / 2, WIDTH / 2 + 149 * SCALE};
        const float ys[2] = {HEIGHT / 2 - 77 * SCALE, HEIGHT / 2 + 72 * SCALE};
        for (int k = 1; k <= 6; ++k)
            tiles[k - 1] = &newPictureTile(kind, xs[(k - 1) % 3], ys[(k - 1) / 3], k);
        scrambleTile = 1;
        turnsDone = 0;
        for (int& n : turnsToDo) n = RANDOM(3);
        tilePhase = TilePhase::Scrambling;
    }

    // A turn from 270 rests at 360 until the next check sets it to 0; it is not tapped on from there.
    static bool restsSquare(const Tile& t) {
        return t.rotation == 0 || t.rotation == 90 || t.rotation == 180 || t.rotation == 270;
    }

    bool onTileTouch(const eng::Touch& e) {
        auto* tile = dynamic_cast<Tile*>(e.target);
        if (!tile) return true;
        auto playing = [this] { return pausePanelOpen == 0 && tilePhase == TilePhase::Play; };
        // Each finger answers only for the tile it pressed; the tile does not grow.
        return eng::pressAndHold(*tile, e,
                                 {.enabled = playing(),
                                  .onPress = [] { shell::playSound(sndButton); },
                                  .onRelease =
                                      [this, tile, playing] {
                                          if (playing() && !tile->turning && restsSquare(*tile))
                                              turnTile(*tile);
                                      }});
    }
};

WOBBLE_SCENE("cars", Cars);

}  // namespace
}  // namespace games
