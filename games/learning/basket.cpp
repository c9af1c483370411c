// "basket": two baskets, each marked with a colour and a digit, and five mushrooms of the two
// colours showing numbers. The child drops mushrooms into the baskets; each basket takes one, right
// (a tick and a coin) or wrong (a cross and a horn), and after two drops a new round follows.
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

struct Basket : eng::Image {
    using Image::Image;
    int Color = 1, Number = 1;
    std::string result = "nil";  // "success" or "fail" once it has taken a mushroom
};

struct Mushroom : Piece<eng::Sprite> {
    using Piece::Piece;
    int Color = 1, Number = 1;
    int otvet = 0;  // 1 once it lies in a basket
};

const eng::SpriteKindRef chipKind =
    eng::spriteKind({"gribi_strip2.png", 100, 100, 2, 2}, eng::numberedFrames(2));

const eng::SpriteKindRef purpleMushroomKind =
    eng::spriteKind({"gribP_strip5.png", 150, 145, 5, 5}, eng::numberedFrames(5));
const eng::SpriteKindRef yellowMushroomKind =
    eng::spriteKind({"gribY_strip5.png", 150, 145, 5, 5}, eng::numberedFrames(5));

// The digits 1 to 5 are the sheet's frames 2 to 6.
const eng::SpriteKindRef digitKind = [] {
    std::vector<eng::SequenceData> v;
    for (int n = 1; n <= 5; ++n) v.push_back({std::to_string(n), n + 1, 1, {}, 0, 0});
    return eng::spriteKind({"numbers_strip11.png", 100, 65, 11, 4}, std::move(v));
}();

const std::vector<int> kNumbers = {1, 2, 3, 4, 5};

class BasketGame final : public GameScene {
public:
    BasketGame() : GameScene(GameOptions{.music = "", .zoomBack = false, .multitouch = false}) {}

private:
    Deck<int> decks[2];  // the numbers left for each mushroom colour this round
    int dropCount = 0;
    RoundCountdown roundCountdown{5};
    PieceDrag drag{*this, pausePanelOpen};
    eng::Group* baskets = nullptr;
    eng::Group* mushrooms = nullptr;

    void build() override {
        eng::Group& v = view();
        shell::newBackground(v, "fonBasket.jpg");
        baskets = &v.add<eng::Group>().named("baskets");
        mushrooms = &v.add<eng::Group>().named("mushrooms");

        // Any open basket in range takes the mushroom, right or wrong; the basket answers the drop.
        drag.rules.targets = targetsIn(*baskets);
        drag.rules.matches = [](eng::DisplayObject&, eng::DisplayObject& target) {
            auto* b = dynamic_cast<Basket*>(&target);
            return b && b->name == "basket" && b->result == "nil";
        };
        drag.rules.dropRadius = 100 * SCALE;
        drag.rules.growth = 0.1f;
        drag.rules.hitSound = false;
        drag.rules.killOnHit = false;
        drag.rules.canGrab = [](eng::DisplayObject& piece) {
            auto* m = dynamic_cast<Mushroom*>(&piece);
            return m && m->otvet == 0;
        };
        drag.rules.onHit = [this](eng::DisplayObject& piece, eng::DisplayObject& target) {
            intoBasket(static_cast<Mushroom&>(piece), static_cast<Basket&>(target));
        };
    }

    void onEnterFrame() override {
        if (dropCount >= 2) {
            dropCount = 0;
            roundCountdown.arm(50);
        }
        roundCountdown.step([this] { newBasketRound(); });
        sweepKilled(*baskets);
        sweepKilled(*mushrooms);
        drag.follow();
    }

    void newBasket(float x, float y, int color, int number) {
        auto& b = baskets->add<Basket>("basket.png");
        b.at(x, y).scale(0.65f * SCALE).named("basket");
        b.KILL = 0;
        b.Color = color;
        b.Number = number;

        auto& chip = baskets->add<eng::Sprite>(chipKind, std::to_string(color));
        chip.at(x - 20 * SCALE, y + 35 * SCALE).scale(0.4f * SCALE).named("grib");
        chip.KILL = 0;

        auto& digit = baskets->add<eng::Sprite>(digitKind, std::to_string(number));
        digit.at(x + 20 * SCALE, y + 35 * SCALE).scale(0.4f * SCALE).named("number");
        digit.KILL = 0;
    }

    Mushroom& newMushroom(float x, float y, int color) {
        auto& m = mushrooms->add<Mushroom>(color == 1 ? purpleMushroomKind : yellowMushroomKind);
        m.Color = color;
        m.Number = decks[color - 1].draw().value_or(1);
        m.setSequence(std::to_string(m.Number));
        m.rest("gribi", x, y, 0.65f * SCALE);
        m.onTouch(drag.handler());
        return m;
    }

    void newBasketRound() {
        for (eng::DisplayObject* m : mushrooms->childList()) m->clearTouch();
        for (eng::DisplayObject* m : mushrooms->childList()) m->KILL = 1;
        for (eng::DisplayObject* b : baskets->childList()) b->KILL = 1;
        for (auto& d : decks) d.fill(kNumbers);

        int a = RANDOM(5), b = RANDOM(5);
        int c = RANDOM(2), other = 3 - c;
        decks[c - 1].take(a);
        decks[other - 1].take(b);
        const float y = realHEIGHT / 9 * 7;
        newBasket(WIDTH / 2 - 110 * SCALE, y, c, a);
        newBasket(WIDTH / 2 + 110 * SCALE, y, other, b);

        int k = RANDOM(2);
        int outer = k, inner = 3 - k;  // the colour of places 1, 3, 5 and of places 2, 4
        const float dx[5] = {-250, -125, 0, 125, 250};
        Mushroom* row[5];
        for (int i = 0; i < 5; ++i)
            row[i] = &newMushroom(WIDTH / 2 + dx[i] * SCALE, realHEIGHT / 9 * 3, i % 2 == 0 ? outer : inner);

        // One mushroom of each basket's colour takes its number, so each basket has one match.
        auto match = [&](int color, int number) {
            Mushroom& m = color == outer ? *row[(RANDOM(3) - 1) * 2] : *row[RANDOM(2) * 2 - 1];
            m.Number = number;
            m.setSequence(std::to_string(number));
        };
        match(c, a);
        match(other, b);
    }

    void intoBasket(Mushroom& m, Basket& b) {
        bool right = b.Color == m.Color && b.Number == m.Number;
        b.result = right ? "success" : "fail";
        ++dropCount;
        m.otvet = 1;
        m.at(b.x, b.y);
        baskets->insert(m.shared_from_this(), 0);  // behind every basket, chip, digit and mark
        auto& mark = baskets->add<eng::Image>(right ? "yes.png" : "no.png").at(b.x, b.y).scale(0.65f * SCALE);
        mark.alpha = 1;
        mark.KILL = 0;
        shell::playSound(right ? sndCoin : sndGudok);
    }
};

WOBBLE_SCENE("basket", BasketGame);

}  // namespace
}  // namespace games
