// The pig counting game: counts drawn without repeats, right and wrong answers, the squeal of a pig.
#include <gtest/gtest.h>

#include <set>

#include "engine/display.h"
#include "tests/support/cases.h"
#include "tests/support/harness.h"

namespace {

// Each test builds its own Harness, opens the "pig" scene and takes the right answer from the
// screen by counting the objects named "pig". Answers go in as taps on the number buttons, and the
// sounds played and the pigs left show how the round took them. Handles taken before a tap tell
// whether a round was swept or kept, since a handle turns false once its pig is gone.
Harness::Options app() { return Harness::withLanguage(); }

// Returns handles, not raw pointers, so that a caller can still test the pigs of a round after a
// tap has removed them.
std::vector<eng::Ref<eng::DisplayObject>> pigs(Harness& h) {
    std::vector<eng::Ref<eng::DisplayObject>> out;
    for (auto* p : h.findAll("pig")) out.emplace_back(p);
    return out;
}

// Buttons are found by their number as text, so 7 looks up "7"; the result is dereferenced at
// once, so the scene must be open and have that button.
eng::DisplayObject& number(Harness& h, int n) { return *h.find(std::to_string(n)); }

}  // namespace

TEST(PigTest, RightNumbersGoThroughTenDifferentCounts) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("pig"));
    std::set<int> counts;
    for (int round = 0; round < 10; ++round) {
        auto before = pigs(h);
        int n = static_cast<int>(before.size());
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 10);
        counts.insert(n);
        h.audio().clear();
        h.tapObject(number(h, n));
        EXPECT_TRUE(h.played("sndCoin"));
        for (auto& p : before) EXPECT_FALSE(p) << "the old pigs are swept";
    }
    // With each count between 1 and 10, ten distinct values in ten rounds mean every count came
    // once; a single repeat would leave nine.
    EXPECT_EQ(counts.size(), 10u);
}

TEST(PigTest, PigsOfACountStandInTheirRows) {
    // Seven pigs: four above, three below, centred on the middle.
    Harness h(app());
    ASSERT_TRUE(h.goTo("pig"));
    // Right answers move on through the counts until seven pigs stand there. Ten counts come
    // without repeats, so nine answers at most are needed and the guard only stops an endless
    // loop.
    for (int guard = 0; guard < 10 && pigs(h).size() != 7; ++guard)
        h.tapObject(number(h, static_cast<int>(pigs(h).size())));
    auto seven = h.findAll("pig");
    ASSERT_EQ(seven.size(), 7u);
    std::vector<std::pair<float, float>> at;
    // Measured from the middle, x = 480, and in ninths of the screen's height: row 2 is y = 142.2
    // and row 4 is y = 284.4.
    for (auto* p : seven) at.push_back({p->x - 480, p->y / (640.0f / 9)});
    std::vector<std::pair<float, float>> want = {{-165, 2}, {-55, 2}, {55, 2}, {165, 2},
                                                 {-110, 4}, {0, 4},   {110, 4}};
    ASSERT_EQ(at.size(), want.size());
    for (size_t i = 0; i < at.size(); ++i) {
        EXPECT_NEAR(at[i].first, want[i].first, 1e-3);
        EXPECT_NEAR(at[i].second, want[i].second, 1e-3);
    }
}

TEST(PigTest, WrongNumberHootsAndKeepsTheRound) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("pig"));
    auto before = pigs(h);
    // One more than the count, so 4 pigs give 5; ten pigs give 1, as the counts end at 10.
    int wrong = before.size() == 10 ? 1 : static_cast<int>(before.size()) + 1;
    h.audio().clear();
    h.tapObject(number(h, wrong));
    EXPECT_TRUE(h.played("sndGudok"));
    EXPECT_FALSE(h.played("sndCoin"));
    for (auto& p : before) EXPECT_TRUE(p);
    EXPECT_EQ(pigs(h).size(), before.size());
}

TEST(PigTest, PressesThatSlideOffOrBeginUnderThePanelDoNothing) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("pig"));
    auto& right = number(h, static_cast<int>(pigs(h).size()));
    auto before = pigs(h);
    h.audio().clear();
    // Slid farther than half the button's resting width from its centre.
    h.finger(1).down(right.x, right.y).move(right.x, right.y - 150 * right.startScale / 2 - 1).up();
    EXPECT_FALSE(h.played("sndCoin"));
    EXPECT_FLOAT_EQ(right.xScale, right.startScale);
    // Opens the panel, so the next tap on the right number begins under it.
    h.back();
    h.tapObject(right);
    EXPECT_FALSE(h.played("sndCoin"));
    for (auto& p : before) EXPECT_TRUE(p);
}

TEST(PigTest, TappedPigSquealsInItsPressedPoseForFiveFrames) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("pig"));
    auto* pig = dynamic_cast<eng::Sprite*>(h.find("pig"));
    ASSERT_NE(pig, nullptr);
    h.audio().clear();
    h.finger(1).down(pig->x, pig->y).move(pig->x + 71, pig->y).up();
    EXPECT_FALSE(h.played("sndPig")) << "sliding 70 units off cancels the squeal";
    EXPECT_EQ(pig->sequence(), "play");

    h.tapObject(*pig);
    EXPECT_TRUE(h.played("sndPig"));
    EXPECT_EQ(pig->sequence(), "press");
    h.step(2);
    h.tapObject(*pig);  // tapped again while pressed: five frames anew
    // Six steps after the first tap but four after the second: the pose still holds only if the
    // second tap restarted its five frames.
    h.step(4);
    EXPECT_EQ(pig->sequence(), "press");
    h.step(1);
    EXPECT_EQ(pig->sequence(), "play");
    EXPECT_TRUE(pig->isPlaying());
}

// A pig squeals on release unless the finger slid 70 units (at any SCALE) or more from its centre.
TEST(GameNumbers, Pig) {
    struct Case {
        int w, h;
        float units;  // the slide, not scaled
        bool squeals;
    } cases[] = {
        {960, 640, 69, true}, {960, 640, 71, false}, {1920, 1080, 69, true}, {1920, 1080, 71, false}};
    // Slides of 69 and 71 units lie on either side of the limit, and both screens must give the
    // same answer, so a limit that grew with the screen would fail here.
    onEachScreen("pig", cases, [](Harness& h, const Case& c) {
        auto* pig = dynamic_cast<eng::Sprite*>(h.group("pigs").childList().front());
        ASSERT_NE(pig, nullptr);
        h.audio().clear();
        h.finger(1).down(pig->x, pig->y).move(pig->x + c.units, pig->y).up();
        EXPECT_EQ(h.played("sndPig"), c.squeals);
        EXPECT_EQ(pig->sequence() == "press", c.squeals);
    });
}
