// The memory cards game: rounds of two, three and four cards with their memorising times, matching
// from the hand of seven, the drop radius that grows with the cards, the pause panel, and a card held across
// a new round.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/display.h"
#include "games/common/game_scene.h"
#include "tests/support/harness.h"

namespace {

std::vector<eng::Sprite*> cards(Harness& h, const std::string& row) {
    std::vector<eng::Sprite*> out;
    for (eng::DisplayObject* c : h.group(row).childList()) out.push_back(dynamic_cast<eng::Sprite*>(c));
    return out;
}

eng::Sprite* handCard(Harness& h, const std::string& picture) {
    for (eng::Sprite* c : cards(h, "hand"))
        if (c->name == picture) return c;
    return nullptr;
}

// A hand card whose picture is not in the top row.
eng::Sprite* spareCard(Harness& h) {
    std::set<std::string> top;
    for (eng::Sprite* c : cards(h, "topRow")) top.insert(c->name);
    for (eng::Sprite* c : cards(h, "hand"))
        if (!top.count(c->name)) return c;
    return nullptr;
}

void drop(Harness& h, eng::DisplayObject& card, float x, float y) {
    h.finger(1).down(card.x, card.y).move(x, y).up();
}

// Steps to the frame on which the first round is dealt, then to the frame on which it turns face down.
void toFirstHand(Harness& h) {
    h.step(11);
    h.step(130);
    h.runFor(1100);  // the hand has flown in
}

}  // namespace

TEST(CardsTest, RoundsGrowAndTurnFaceDownOnTheirFrameAndAreMatchedFromTheHand) {
    Harness h(Harness::withLanguage());
    ASSERT_TRUE(h.goTo("cards"));
    h.step(10);
    EXPECT_EQ(h.group("topRow").numChildren(), 0);
    h.step(1);  // round 1 is dealt on frame 11
    struct Round {
        int cards, memorise;
    };
    const Round rounds[] = {{2, 130}, {2, 130}, {2, 130}, {3, 180}, {3, 180}, {3, 180}, {4, 200}, {4, 200}};
    for (size_t n = 0; n < std::size(rounds); ++n) {
        SCOPED_TRACE("round " + std::to_string(n + 1));
        auto top = cards(h, "topRow");
        ASSERT_EQ(static_cast<int>(top.size()), rounds[n].cards);
        std::set<std::string> pictures;
        for (auto* c : top) {
            pictures.insert(c->name);
            EXPECT_EQ(c->sequence(), c->name) << "dealt face up";
        }
        EXPECT_EQ(pictures.size(), top.size()) << "no picture twice in a row";
        EXPECT_EQ(h.group("hand").numChildren(), 0);

        h.step(rounds[n].memorise - 1);
        EXPECT_EQ(top[0]->sequence(), top[0]->name);
        h.audio().clear();
        h.step(1);
        for (auto* c : top) EXPECT_EQ(c->sequence(), "8") << "face down";
        EXPECT_TRUE(h.played("sndTic"));
        std::set<std::string> hand;
        for (auto* c : cards(h, "hand")) hand.insert(c->name);
        EXPECT_EQ(hand, (std::set<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
        h.runFor(1100);

        eng::Ref<eng::DisplayObject> row(top[0]);
        for (auto* c : top) {
            if (c == top.back()) {
                h.step(25);
                EXPECT_TRUE(row) << "one card short, the round stays";
            }
            eng::Sprite* mine = handCard(h, c->name);
            ASSERT_NE(mine, nullptr);
            eng::Ref<eng::DisplayObject> ref(mine);
            h.audio().clear();
            drop(h, *mine, c->x + 30, c->y + 30);
            EXPECT_TRUE(h.played("sndCoin"));
            EXPECT_FALSE(ref);
            EXPECT_EQ(c->sequence(), c->name) << "found: the picture shows again";
        }
        eng::Ref<eng::DisplayObject> old(top[0]);
        h.step(19);
        EXPECT_TRUE(old) << "the solved row stays twenty frames";
        EXPECT_EQ(h.group("hand").numChildren(), 7 - rounds[n].cards) << "the spare cards stay in the hand";
        h.step(1);
        EXPECT_FALSE(old);
    }
}

// The radius grows with the cards: 60 x SCALE, so that a drop the child sees on its card is taken.
TEST(CardsTest, ACardOntoAnotherPictureGoesHomeAndTheRadiusIsSixtyTimesScale) {
    struct Case {
        int width, height;
        float units;  // off the card's centre, in units of SCALE
        bool hit;
    } cases[] = {
        {960, 640, 59, true},    {960, 640, 61, false},  {1920, 1280, 59, true},
        {1920, 1280, 61, false}, {1920, 1280, 35, true},  // 70 px at SCALE 2, well on the card
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                     std::to_string(c.units));
        Harness h(Harness::withLanguage(1, c.width, c.height));
        ASSERT_TRUE(h.goTo("cards"));
        toFirstHand(h);
        eng::Sprite* target = cards(h, "topRow")[0];
        eng::Sprite* mine = handCard(h, target->name);
        eng::Sprite* other = spareCard(h);
        EXPECT_FLOAT_EQ(mine->xScale, 0.5f * SCALE) << "the cards grow with the screen";

        float hx = other->x, hy = other->y;
        drop(h, *other, target->x, target->y);
        h.runFor(150);
        EXPECT_FLOAT_EQ(other->x, hx) << "another picture goes home";
        EXPECT_FLOAT_EQ(other->y, hy);
        EXPECT_EQ(target->sequence(), "8");

        ASSERT_FLOAT_EQ(SCALE, c.width / 960.0f);
        drop(h, *mine, target->x + c.units * SCALE, target->y);
        EXPECT_EQ(target->sequence() == target->name, c.hit);
    }
}

TEST(CardsTest, ThePausePanelHoldsBackOnlyThePickingUp) {
    Harness h(Harness::withLanguage());
    ASSERT_TRUE(h.goTo("cards"));
    h.step(20);
    h.back();
    toFirstHand(h);  // 20 frames in already: well past the turn
    auto top = cards(h, "topRow");
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0]->sequence(), "8");
    ASSERT_EQ(h.group("hand").numChildren(), 7);
    eng::Sprite* mine = handCard(h, top[0]->name);
    drop(h, *mine, top[0]->x, top[0]->y);
    EXPECT_EQ(top[0]->sequence(), "8") << "nothing is picked up while the panel is open";
}

TEST(CardsTest, ACardHeldWhenTheNextRoundBeginsGoesAndTheFingerHoldsNothing) {
    Harness h(Harness::withLanguage());
    ASSERT_TRUE(h.goTo("cards"));
    toFirstHand(h);
    for (eng::Sprite* c : cards(h, "topRow")) drop(h, *handCard(h, c->name), c->x, c->y);
    eng::Sprite* spare = spareCard(h);
    eng::Ref<eng::DisplayObject> held(spare);
    auto f = h.finger(1);
    f.down(spare->x, spare->y).move(400, 300);
    h.step(20);
    EXPECT_FALSE(held);
    ASSERT_EQ(h.group("topRow").numChildren(), 2) << "round 2 is dealt";
    h.step(130);
    h.runFor(1100);
    auto hand = cards(h, "hand");
    ASSERT_EQ(hand.size(), 7u);
    float x0 = hand[0]->x;
    f.move(hand[0]->x, hand[0]->y).move(400, 300).up();
    EXPECT_FLOAT_EQ(hand[0]->x, x0) << "the old finger moves nothing";

    eng::Sprite* target = cards(h, "topRow")[0];
    drop(h, *handCard(h, target->name), target->x, target->y);
    EXPECT_EQ(target->sequence(), target->name) << "the next card can be taken";
}
