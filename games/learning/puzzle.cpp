// "puzzle": ten food pictures stand as dark silhouettes round the middle; one picture lies at the
// centre. As soon as the child carries it onto its own silhouette, the silhouette lights up and the
// next picture is at the centre. After the tenth a new round lays the silhouettes out afresh.
#include <string>
#include <vector>

#include "games/common/drag.h"
#include "games/common/game_scene.h"
#include "games/common/rounds.h"
#include "games/common/sweep.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

using Picture = Piece<eng::Image>;

const std::vector<std::string> kPictures = {"ananas",   "apple", "baklajan", "banana",   "grusha",
                                            "klubnika", "lemon", "morkov",   "mushroom", "pepper"};

class Puzzle final : public GameScene {
public:
    Puzzle() : GameScene(GameOptions{.music = "", .zoomBack = true, .multitouch = false}) {}

private:
    Deck<std::string> puzzleBag;  // its emptiness marks the last piece of a round
    RoundCountdown roundCountdown{5};
    PieceDrag drag{*this, pausePanelOpen};
    eng::Group* silhouettes = nullptr;
    eng::Group* pieceLayer = nullptr;

    void build() override {
        eng::Group& v = view();
        shell::newBackground(v, "fonPuzzle.jpg");
        silhouettes = &v.add<eng::Group>().named("silhouettes");
        pieceLayer = &v.add<eng::Group>().named("pieceLayer");

        // The piece is taken while it is held, by the hit test of the per-frame handler; a release
        // only sends it back to the centre.
        drag.rules.targets = targetsIn(*silhouettes);
        drag.rules.dropRadius = 20 * SCALE;
        drag.rules.growth = 0.3f;
        drag.rules.judgeAtRelease = false;
    }

    void onEnterFrame() override {
        roundCountdown.step([this] { newPuzzleRound(); });
        sweepKilled(*silhouettes);
        drag.follow();
        drag.takeHeldHits([this](eng::DisplayObject& piece, eng::DisplayObject& silhouette) {
            silhouette.setTint(1, 1, 1);
            piece.removeSelf();
            if (!puzzleBag.empty()) {
                shell::playSound(sndCoin);
                newPiece();
            } else {
                shell::playSound(sndComplete);
                roundCountdown.arm(50);
            }
        });
    }

    void newPuzzlePicture(const std::string& name, eng::Point at, eng::Group& group) {
        auto& p = group.add<Picture>(name + ".png");
        p.rest(name, at.x, at.y, 0.6f * SCALE);
        if (&group == pieceLayer)
            p.onTouch(drag.handler());
        else
            p.setTint(0.15f, 0, 0);
    }

    void newPiece() {
        if (std::optional<std::string> name = puzzleBag.draw())
            newPuzzlePicture(*name, {WIDTH / 2, HEIGHT / 2}, *pieceLayer);
    }

    void newPuzzleRound() {
        for (eng::DisplayObject* s : silhouettes->childList()) s->KILL = 1;
        const float r = realHEIGHT / 10, mid = WIDTH / 2;
        const std::vector<eng::Point> places = {{mid - 300 * SCALE, 3.8f * r},
                                                {mid - 150 * SCALE, 2.8f * r},
                                                {mid, 1.8f * r},
                                                {mid + 150 * SCALE, 2.8f * r},
                                                {mid + 300 * SCALE, 3.8f * r},
                                                {mid - 300 * SCALE, 6.2f * r},
                                                {mid - 150 * SCALE, 7.2f * r},
                                                {mid, 8.2f * r},
                                                {mid + 150 * SCALE, 7.2f * r},
                                                {mid + 300 * SCALE, 6.2f * r}};
        puzzleBag.fill(kPictures);
        dealFromDeck<std::string>(puzzleBag, places, [this](const std::string& name, eng::Point p) {
            newPuzzlePicture(name, p, *silhouettes);
        });
        puzzleBag.fill(kPictures);
        newPiece();
    }
};

WOBBLE_SCENE("puzzle", Puzzle);

}  // namespace
}  // namespace games
