// "plants": a garden bed, a bush and a tree stand at the top; one vegetable, berry or fruit lies at
// the bottom. The child drags it to where it grows, and the next one is there at once.
#include <memory>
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

struct Place : eng::Image {
    using Image::Image;
    std::string type;
};

struct Item : Piece<eng::Sprite> {
    using Piece::Piece;
    std::string type;
};

struct Kind {
    const char* type;
    const char* sheet;
    const char* place;
    float dx;  // the place's offset from the middle, times SCALE
};
const Kind kKinds[3] = {
    {"vegetable", "vegetables_strip6.png", "onGriadka.png", -240},
    {"berry", "berries_strip6.png", "onBush.png", 0},
    {"fruit", "fruits_strip6.png", "onTree.png", 240},
};

const eng::SpriteKindRef& itemKind(int kind) {
    static const eng::SpriteKindRef kinds[3] = {
        eng::spriteKind({kKinds[0].sheet, 250, 250, 6, 3}, eng::numberedFrames(6)),
        eng::spriteKind({kKinds[1].sheet, 250, 250, 6, 3}, eng::numberedFrames(6)),
        eng::spriteKind({kKinds[2].sheet, 250, 250, 6, 3}, eng::numberedFrames(6)),
    };
    return kinds[kind - 1];
}

const std::vector<std::string> kPictures = {"1", "2", "3", "4", "5", "6"};

class Plants final : public GameScene {
public:
    Plants() : GameScene(GameOptions{.music = "", .zoomBack = true, .multitouch = true}) {}

private:
    Bag<std::string> bags[3] = {Bag<std::string>(kPictures), Bag<std::string>(kPictures),
                                Bag<std::string>(kPictures)};
    PieceDrag drag{*this, pausePanelOpen};
    eng::Group* places = nullptr;
    eng::Group* items = nullptr;

    void build() override {
        eng::Group& v = view();
        auto& bg = shell::newBackgroundRect(v);
        bg.setFill(0.7f, 0.9f, 0.7f);

        places = &v.add<eng::Group>().named("places");
        for (const Kind& k : kKinds) {
            auto& p = places->add<Place>(k.place);
            p.at(WIDTH / 2 + k.dx * SCALE, realHEIGHT / 9 * 2.2f).scale(0.5f * SCALE);
            p.type = k.type;
        }
        items = &v.add<eng::Group>().named("items");

        drag.rules.targets = targetsIn(*places);
        drag.rules.matches = sameField(&Item::type, &Place::type);
        drag.rules.dropRadius = 100 * SCALE;
        drag.rules.growth = 0.3f;
        // Each finger keeps what it grabbed: a second finger on the held item does not take it over.
        drag.rules.takeOver = false;

        newPlantItem();
    }

    void onEnterFrame() override {
        drag.follow();
        sweepKilled(*items, [this](eng::DisplayObject&) { newPlantItem(); });
    }

    void newPlantItem() {
        int kind = RANDOM(3);
        std::string picture = drawFromBag(bags[kind - 1]);
        auto& item = items->add<Item>(itemKind(kind), picture);
        item.rest(picture, WIDTH / 2, realHEIGHT / 9 * 6.5f, 0.45f * SCALE);
        item.type = kKinds[kind - 1].type;
        item.onTouch(drag.handler());
    }
};

WOBBLE_SCENE("plants", Plants);

}  // namespace
}  // namespace games
