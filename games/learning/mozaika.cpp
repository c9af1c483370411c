// "mozaika": two grids of cubes, nine by ten. The left one shows a picture; the child lights cubes of
// the dark right one until it shows the same picture, and a "yes" fades in before the next round.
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

struct Cube : eng::Sprite {
    using Sprite::Sprite;
    int number = 0;  // (column - 1) x 10 + row
};

// Both show still frames of their one two-frame sequence: a cube dark or lit, the sign solved or not.
const eng::SpriteKindRef cubeKind =
    eng::spriteKind({"mzkCube_strip2.png", 100, 100, 2, 2}, {{"play", 1, 2, {}, 500, 0}});

const eng::SpriteKindRef signKind =
    eng::spriteKind({"mzkRavno_strip2.png", 157, 196, 2, 2}, {{"play", 1, 2, {}, 500, 0}});

constexpr int kDark = 1, kLit = 2;
constexpr int kSignSolved = 1, kSignOpen = 2;

// The lit cells of each picture: face, house, fish, rocket, animal, clock face, aeroplane, fir tree,
// heart, then the digits 9 down to 1.
const std::vector<std::vector<int>>& mosaicPictures() {
    static const std::vector<std::vector<int>> pictures = {
        {3,  4,  5,  6,  7,  8,  12, 19, 21, 24, 27, 30, 31, 33, 34, 38, 40, 41, 46,
         48, 50, 51, 53, 54, 58, 60, 61, 64, 67, 70, 72, 79, 83, 84, 85, 86, 87, 88},
        {14, 15, 16, 17, 18, 19, 23, 29, 32, 35, 36, 37, 39, 41, 45,
         47, 49, 52, 55, 56, 57, 59, 63, 69, 74, 75, 76, 77, 78, 79},
        {4, 6, 8, 15, 17, 24, 28, 33, 39, 43, 49, 53, 55, 59, 64, 68, 75, 77, 86},
        {10, 18, 19, 20, 23, 24, 25, 26, 27, 28, 29, 32, 39, 41, 45, 48,
         49, 50, 52, 59, 63, 64, 65, 66, 67, 68, 69, 78, 79, 80, 90},
        {3,  4,  14, 15, 16, 17, 18, 20, 25, 28, 29, 30, 35, 38, 45, 48, 49,
         50, 52, 53, 54, 55, 58, 60, 62, 64, 65, 66, 67, 68, 72, 73, 74, 83},
        {3,  4,  5,  6,  7,  8,  12, 19, 21, 30, 31, 40, 41, 43, 44, 45,
         46, 50, 51, 56, 60, 61, 66, 70, 72, 79, 83, 84, 85, 86, 87, 88},
        {4,  5,  6,  15, 16, 17, 26, 27, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45,
         46, 47, 48, 49, 50, 52, 53, 54, 55, 56, 57, 58, 59, 60, 66, 67, 75, 76, 77, 84, 85, 86},
        {8,  9,  16, 17, 18, 19, 24, 25, 26, 29, 32, 33, 34, 39, 40, 41,
         42, 52, 53, 54, 59, 60, 64, 65, 66, 69, 76, 77, 78, 79, 88, 89},
        {3, 4, 5, 6, 12, 17, 22, 28, 33, 39, 44, 50, 53, 59, 62, 68, 72, 77, 83, 84, 85, 86},
        {22, 23, 24, 25, 26, 30, 32, 36, 40, 42, 46, 50, 52, 56, 60, 62, 63, 64, 65, 66, 67, 68, 69, 70},
        {22, 23, 24, 25, 26, 27, 28, 29, 30, 32, 36, 40, 42, 46,
         50, 52, 56, 60, 62, 63, 64, 65, 66, 67, 68, 69, 70},
        {22, 32, 42, 47, 48, 49, 50, 52, 56, 62, 63, 64, 65},
        {22, 23, 24, 25, 26, 27, 28, 29, 30, 32, 36, 40, 42, 46, 50, 52, 56, 60, 62, 66, 67, 68, 69, 70},
        {22, 23, 24, 25, 26, 30, 32, 36, 40, 42, 46, 50, 52, 56, 60, 62, 66, 67, 68, 69, 70},
        {22, 23, 24, 25, 26, 36, 46, 56, 62, 63, 64, 65, 66, 67, 68, 69, 70},
        {22, 26, 30, 32, 36, 40, 42, 46, 50, 52, 56, 60, 62, 63, 64, 65, 66, 67, 68, 69, 70},
        {22, 29, 30, 32, 38, 40, 42, 47, 50, 52, 56, 60, 62, 63, 64, 65, 70},
        {24, 30, 33, 40, 42, 43, 44, 45, 46, 47, 48, 49, 50, 60, 70},
    };
    return pictures;
}

std::vector<int> allPictures() {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(mosaicPictures().size()); ++i) out.push_back(i);
    return out;
}

class Mozaika final : public GameScene {
public:
    Mozaika() : GameScene({.music = "", .zoomBack = true, .multitouch = true}) {}

private:
    eng::Group* sampleGrid = nullptr;
    eng::Group* copyGrid = nullptr;
    std::vector<eng::Ref<Cube>> sampleCubes, copyCubes;  // by cell number, 1 to 90
    eng::Ref<eng::Sprite> sign;
    eng::Ref<eng::Image> yes;
    Bag<int> pictureDeck{allPictures(), Bag<int>::Refill::WhenEmpty};
    int puzzleSolved = 0;
    // From the toggle that solves the grid until the next round: the copy stays as it was solved,
    // so no second fade can replace the next round before it is seen.
    bool roundOver = false;
    eng::TransitionId yesFade = 0;

    void build() override {
        eng::Group& v = view();
        auto& bkg = shell::newBackgroundRect(v);
        bkg.setGradient({1, 0.8f, 0.6f, 1}, {1, 0.6f, 0.2f, 1});

        auto& s =
            v.add<eng::Sprite>(signKind, "play").at(WIDTH / 2, HEIGHT / 2).scale(0.3f * SCALE).named("ravno");
        sign = &s;

        sampleGrid = &v.add<eng::Group>().named("sampleGrid");
        copyGrid = &v.add<eng::Group>().named("copyGrid");

        auto& y = v.add<eng::Image>("yes.png")
                      .at(WIDTH / 2, HEIGHT / 2 - 100 * SCALE)
                      .scale(0.5f * SCALE)
                      .named("yes");
        yes = &y;

        startRound();
    }

    void onEnterFrame() override {
        if (puzzleSolved != 1 || !yes) return;
        puzzleSolved = 0;
        yesFade = transitions().to(*yes, {.alpha = 1}, 2000, {.onComplete = [this] { startRound(); }});
    }

    // A round: the sample with a picture drawn from the deck, and a dark copy.
    void startRound() {
        if (yes) yes->alpha = 0;
        if (sign) sign->setFrame(kSignOpen);
        for (auto& c : copyCubes)
            if (c) c->removeSelf();
        for (auto& c : sampleCubes)
            if (c) c->removeSelf();
        sampleCubes.assign(91, {});
        copyCubes.assign(91, {});
        for (int i = 1; i <= 9; ++i)
            for (int j = 1; j <= 10; ++j)
                sampleCubes[(i - 1) * 10 + j] =
                    &newCube(WIDTH / 2 - 400 * SCALE + 38 * SCALE * i,
                             HEIGHT / 2 - 205 * SCALE + 38 * SCALE * j, i, j, *sampleGrid);
        for (int cell : mosaicPictures()[drawFromBag(pictureDeck)])
            if (sampleCubes[cell]) sampleCubes[cell]->setFrame(kLit);
        for (int i = 1; i <= 9; ++i)
            for (int j = 1; j <= 10; ++j)
                copyCubes[(i - 1) * 10 + j] =
                    &newCube(WIDTH / 2 + 20 * SCALE + 38 * SCALE * i,
                             HEIGHT / 2 - 205 * SCALE + 38 * SCALE * j, i, j, *copyGrid);
        roundOver = false;
    }

    bool onCubeTouch(const eng::Touch& t) {
        auto* cube = dynamic_cast<Cube*>(t.target);
        if (!cube) return true;
        // A finger that slides off the cube still toggles it when lifted.
        return eng::pressAndHold(*cube, t,
                                 {.enabled = pausePanelOpen == 0,
                                  .onPress = [] { shell::playSound(sndButton); },
                                  .onRelease =
                                      [this, cube] {
                                          if (!roundOver) toggle(*cube);
                                      }});
    }

    void toggle(Cube& cube) {
        cube.setFrame(cube.frame() == kDark ? kLit : kDark);
        if (!sameCellsLit()) return;
        if (sign) sign->setFrame(kSignSolved);
        shell::playSound(sndCoin);
        puzzleSolved = 1;
        roundOver = true;
    }

    bool sameCellsLit() const {
        for (int n = 1; n <= 90; ++n) {
            bool a = sampleCubes[n] && sampleCubes[n]->frame() == kLit;
            bool b = copyCubes[n] && copyCubes[n]->frame() == kLit;
            if (a != b) return false;
        }
        return true;
    }

    Cube& newCube(float x, float y, int i, int j, eng::Group& gr) {
        Cube& c = gr.add<Cube>(cubeKind, "play");
        c.setFrame(kDark);
        c.at(x, y).named("i" + std::to_string(i) + "j" + std::to_string(j));
        c.number = (i - 1) * 10 + j;
        c.restingScale(0.36f * SCALE);
        if (&gr == copyGrid) c.onTouch([this](const eng::Touch& t) { return onCubeTouch(t); });
        return c;
    }
};

WOBBLE_SCENE("mozaika", Mozaika);

}  // namespace
}  // namespace games
