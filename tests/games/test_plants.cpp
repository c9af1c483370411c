// The plant sorting game: each item onto the place where it grows and the next at once, wrong
// places, the picture bags, and two fingers on one item.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/display.h"
#include "tests/support/harness.h"

namespace {

Harness::Options app(uint32_t seed = 1) { return Harness::withLanguage(seed); }

eng::Sprite& item(Harness& h) {
    auto items = h.group("items").childList();
    EXPECT_EQ(items.size(), 1u) << "one item at a time";
    return dynamic_cast<eng::Sprite&>(*items.at(0));
}

// The place where an item grows, and one where it does not, by the picture of its sheet.
eng::DisplayObject& placeFor(Harness& h, const eng::Sprite& s, bool right = true) {
    static const std::map<std::string, std::string> grows = {{"vegetables_strip6.png", "onGriadka.png"},
                                                             {"berries_strip6.png", "onBush.png"},
                                                             {"fruits_strip6.png", "onTree.png"}};
    for (eng::DisplayObject* p : h.group("places").childList())
        if ((dynamic_cast<eng::Image*>(p)->file() == grows.at(s.sheet().file)) == right) return *p;
    throw std::logic_error("no place");
}

}  // namespace

TEST(PlantsTest, EachItemGoesWhereItGrowsAndTheNextIsThereInTheSameFrame) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("plants"));
    ASSERT_EQ(h.group("places").numChildren(), 3);
    std::map<std::string, std::vector<std::string>> shown;  // pictures per sheet, in the order they came
    for (int i = 0; i < 40; ++i) {
        eng::Sprite& it = item(h);
        EXPECT_FLOAT_EQ(it.x, 480);
        EXPECT_FLOAT_EQ(it.y, 640.0f / 9 * 6.5f);
        shown[it.sheet().file].push_back(it.sequence());
        eng::Ref<eng::DisplayObject> ref(it);
        h.audio().clear();
        if (i % 5 == 0) {  // a wrong place first: back to the bottom middle
            eng::DisplayObject& wrong = placeFor(h, it, false);
            h.finger(1).down(it.x, it.y).move(wrong.x, wrong.y).up();
            EXPECT_FALSE(h.played("sndCoin"));
            h.runFor(150);
            ASSERT_TRUE(ref);
            EXPECT_FLOAT_EQ(it.y, 640.0f / 9 * 6.5f);
        }
        eng::DisplayObject& place = placeFor(h, it);
        h.finger(1).down(it.x, it.y).move(place.x + 50, place.y + 50).up();
        EXPECT_TRUE(h.played("sndCoin"));
        EXPECT_FALSE(ref);
        ASSERT_EQ(h.group("items").numChildren(), 1) << "the next item comes in the frame of the drop";
    }
    EXPECT_EQ(shown.size(), 3u) << "every kind comes";
    for (auto& [sheet, pictures] : shown)
        for (size_t start = 0; start + 6 <= pictures.size(); start += 6) {
            std::set<std::string> pass(pictures.begin() + start, pictures.begin() + start + 6);
            EXPECT_EQ(pass.size(), 6u) << sheet << ": all six pictures before any comes again";
        }
}

TEST(PlantsTest, EachFingerKeepsTheItemItGrabbed) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("plants"));
    eng::Sprite& it = item(h);
    eng::Ref<eng::DisplayObject> ref(it);
    eng::DisplayObject& place = placeFor(h, it);
    auto one = h.finger(1);
    auto two = h.finger(2);
    one.down(it.x, it.y).move(400, 300);
    two.down(400, 300).move(place.x, place.y);
    EXPECT_FLOAT_EQ(it.x, 400) << "the second finger does not move it";
    two.up();
    EXPECT_TRUE(ref) << "nor drop it";
    one.move(place.x, place.y).up();
    EXPECT_FALSE(ref) << "the finger that grabbed it drops it";
}
