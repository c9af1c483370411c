// "cards": a row of two to four picture cards is dealt face up; after a while they turn face down
// and a hand of all seven pictures is dealt along the bottom. The child drags each hand card onto the
// face-down card with the same picture, which then shows it again. The row grows with the rounds.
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

struct Card : Piece<eng::Sprite> {
    using Piece::Piece;
    int success = 0;  // a top-row card whose picture has been found
};

// "1" to "7" are the pictures, "8" the back of a card.
const eng::SpriteKindRef cardKind =
    eng::spriteKind({"cards_strip8.png", 180, 180, 8, 2}, eng::numberedFrames(8));

const std::vector<std::string> kPictures = {"1", "2", "3", "4", "5", "6", "7"};

class Cards final : public GameScene {
public:
    Cards() : GameScene(GameOptions{.music = "", .zoomBack = true, .multitouch = false}) {
        shell::seedRandomFromClock();
    }

private:
    Deck<std::string> tableNumbers;
    int slotsToFill = 2;
    int cardsRound = 0;
    RoundCountdown roundCountdown{10};
    RoundCountdown memoriseCountdown{countdownIdle};
    PieceDrag drag{*this, pausePanelOpen};
    eng::Group* topRow = nullptr;
    eng::Group* hand = nullptr;

    void build() override {
        eng::Group& v = view();
        shell::newBackground(v, "fonCards.jpg");
        topRow = &v.add<eng::Group>().named("topRow");
        hand = &v.add<eng::Group>().named("hand");

        drag.rules.targets = targetsIn(*topRow);
        drag.rules.dropRadius = 60 * SCALE;
        drag.rules.growth = 0.1f;
        drag.rules.onHit = [this](eng::DisplayObject&, eng::DisplayObject& target) {
            auto& card = static_cast<Card&>(target);
            card.setSequence(card.name);
            card.success = 1;
            --slotsToFill;
        };
    }

    // The board is empty during the effect back to the chooser.
    void stop() override {
        for (eng::Group* g : {hand, topRow})
            for (eng::DisplayObject* c : g->childList()) c->removeSelf();
    }

    void onEnterFrame() override {
        countdownStep(slotsToFill, roundCountdown, 20, [this] { newCardsRound(); });
        drag.follow();
        memoriseCountdown.step([this] { dealHand(); });
        sweepKilled(*hand);
        sweepKilled(*topRow);
    }

    float c() const { return realWIDTH / 8; }
    float r() const { return realHEIGHT / 9; }

    void newCard(const std::string& key, eng::Point place, eng::Group& group) {
        auto& card = group.add<Card>(cardKind, key);
        bool inHand = &group == hand;
        card.rest(key, place.x, place.y, (inHand ? 0.5f : 0.7f) * SCALE);
        if (inHand) card.onTouch(drag.handler());
        flyHome(transitions(), card, {WIDTH / 2, inHand ? realHEIGHT : realHEIGHT / 9}, 1000);
    }

    void deal(const std::vector<eng::Point>& places, eng::Group& group) {
        tableNumbers.fill(kPictures);
        dealFromDeck<std::string>(tableNumbers, places,
                                  [&](const std::string& key, eng::Point p) { newCard(key, p, group); });
    }

    void newCardsRound() {
        ++cardsRound;
        for (eng::Group* g : {hand, topRow})
            for (eng::DisplayObject* card : g->childList()) card->KILL = 1;
        const float y = 3 * r();
        std::vector<eng::Point> places;
        if (cardsRound <= 3) {
            places = {{3 * c(), y}, {5 * c(), y}};
            memoriseCountdown.arm(130);
        } else if (cardsRound <= 6) {
            places = {{2.5f * c(), y}, {4 * c(), y}, {5.5f * c(), y}};
            memoriseCountdown.arm(180);
        } else {
            places = {{1.8f * c(), y}, {3.25f * c(), y}, {4.75f * c(), y}, {6.2f * c(), y}};
            memoriseCountdown.arm(200);
        }
        deal(places, *topRow);
        slotsToFill = static_cast<int>(places.size());
    }

    // The top row turns face down and the hand holds every picture once, in random order.
    void dealHand() {
        for (eng::DisplayObject* card : topRow->childList()) static_cast<Card*>(card)->setSequence("8");
        shell::playSound(sndTic);
        std::vector<eng::Point> places;
        for (int i = 1; i <= 7; ++i) places.push_back({i * c(), 7 * r()});
        deal(places, *hand);
    }
};

WOBBLE_SCENE("cards", Cards);

}  // namespace
}  // namespace games
