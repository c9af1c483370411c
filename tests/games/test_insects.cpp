// The insects game: a held finger streams one insect a frame from under it, wherever it moves;
// lifting it anywhere (also over the frame's buttons) or a cancelled touch ends the stream; the
// open panel stops the stream but not the flights; each insect flies beyond an edge and goes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "games/common/game_scene.h"
#include "games/common/sweep.h"
#include "shell/globals.h"
#include "tests/support/harness.h"

using eng::DisplayObject;

namespace {

// The size comes first here but the seed comes first in withLanguage, so app(1280, 800, 7) is seed
// 7 on a 1280 by 800 screen.
Harness::Options app(int w = 960, int h = 640, uint32_t seed = 1) {
    return Harness::withLanguage(seed, w, h);
}

// The cast to a reference throws if the current scene is not a GameScene, so call it only after
// goTo has succeeded.
games::GameScene& game(Harness& h) { return dynamic_cast<games::GameScene&>(*h.current()); }

std::vector<DisplayObject*> insects(Harness& h) { return h.findAll("Insect"); }

// The insects that were not there before, noting them as seen.
std::vector<DisplayObject*> fresh(Harness& h, std::set<uint64_t>& seen) {
    // Insects are told apart by serial, since the address of one that has gone can be reused.
    // Calling this and dropping the result sets a baseline: what is out now no longer counts as
    // new.
    std::vector<DisplayObject*> out;
    for (DisplayObject* i : insects(h))
        if (seen.insert(i->serial()).second) out.push_back(i);
    return out;
}

}  // namespace

TEST(Insects, AHeldFingerSendsOneInsectAFrameFromWhereItIs) {
    Harness h(app(1920, 1080));
    ASSERT_TRUE(h.goTo("insects"));
    EXPECT_EQ(h.audio().streamPlaying, "fon_ogg.ogg");
    std::set<uint64_t> seen;
    auto f = h.finger(1);
    f.down(400, 300);
    // The press itself already runs a frame, so one insect is out before any step. The 29 steps
    // below bring the total to 30, and the move further down runs a frame of its own too.
    EXPECT_EQ(fresh(h, seen).size(), 1u);
    for (int i = 0; i < 29; ++i) {
        h.step();
        auto made = fresh(h, seen);
        ASSERT_EQ(made.size(), 1u) << "frame " << i;
        // Made at the finger this frame: it has not moved far yet.
        EXPECT_NEAR(made[0]->x, 400, 20);
        EXPECT_NEAR(made[0]->y, 300, 20);
        EXPECT_EQ(made[0]->parent(), &h.current()->view()) << "straight into the view, above the menu button";
    }
    f.move(1200, 700);
    auto made = fresh(h, seen);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_NEAR(made[0]->x, 1200, 20);
    EXPECT_NEAR(made[0]->y, 700, 20);
    eng::Group& v = h.current()->view();
    EXPECT_GT(v.indexOf(*made[0]), v.indexOf(*h.find("btnMenuGame")));
}

TEST(Insects, LiftingTheFingerAnywhereOrACancelEndsTheStreamAtOnce) {
    enum class End { LiftOnPicture, Cancel, LiftOnMenuButton, LiftOnResumeButton };
    for (End end : {End::LiftOnPicture, End::Cancel, End::LiftOnMenuButton, End::LiftOnResumeButton}) {
        SCOPED_TRACE(static_cast<int>(end));
        Harness h(app());
        ASSERT_TRUE(h.goTo("insects"));
        // The panel has to be open before the press, or there would be no resume button to find
        // and lift over.
        if (end == End::LiftOnResumeButton) h.back();
        auto f = h.finger(1);
        f.down(300, 400);
        h.step(3);
        DisplayObject* over = end == End::LiftOnMenuButton     ? h.find("btnMenuGame")
                              : end == End::LiftOnResumeButton ? h.find("btnResume")
                                                               : nullptr;
        // For LiftOnPicture and Cancel there is no target, and the finger ends where it was
        // pressed.
        if (over) f.move(over->x, over->y);
        if (end == End::Cancel)
            f.cancel();
        else
            f.up();
        // An open panel stops the stream by itself, so it is closed before counting. Otherwise the
        // empty result below would prove nothing about the lift.
        if (end == End::LiftOnResumeButton) {
            EXPECT_EQ(game(h).pausePanelOpen, 1) << "the button was not pressed, so it does not act";
            game(h).closePausePanel();
        }
        std::set<uint64_t> seen;
        fresh(h, seen);
        h.step(10);
        EXPECT_TRUE(fresh(h, seen).empty());
    }
}

TEST(Insects, WithThePanelOpenNoneAreMadeButTheFingerIsFollowed) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("insects"));
    auto f = h.finger(1);
    f.down(200, 200);
    h.step(5);
    std::set<uint64_t> seen;
    fresh(h, seen);
    const size_t out = seen.size();
    ASSERT_GT(out, 0u);
    h.back();
    // Noted again after back(), so that an insect made while the panel was being opened is not
    // taken for one made behind it.
    fresh(h, seen);
    f.move(700, 500);
    h.step(10);
    EXPECT_TRUE(fresh(h, seen).empty());
    EXPECT_FALSE(insects(h).empty()) << "those already out fly on";
    game(h).closePausePanel();
    h.step();
    auto made = fresh(h, seen);
    // The one new insect must be at (700, 500), the point reached while the panel was open, and
    // not at the (200, 200) of the press.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_NEAR(made[0]->x, 700, 20);
    EXPECT_NEAR(made[0]->y, 500, 20);
}

TEST(Insects, EachFliesBeyondAnEdgeFacingItsWayAndGoesThere) {
    Harness h(app(1280, 800, 7));
    ASSERT_TRUE(h.goTo("insects"));
    const float fx = WIDTH / 2, fy = HEIGHT / 2;
    auto f = h.finger(1);
    f.down(fx, fy);
    // One insect from the press and 59 from the steps make the 60 flights expected below; the lift
    // must add none.
    h.step(59);
    f.up();
    struct Flight {
        eng::Ref<DisplayObject> insect;
        eng::Point last;
    };
    // Each Ref turns false when its insect goes, while the entry stays behind with the last place
    // seen.
    std::map<uint64_t, Flight> flights;
    for (DisplayObject* i : insects(h)) flights[i->serial()] = {eng::Ref<DisplayObject>(i), {i->x, i->y}};
    ASSERT_EQ(flights.size(), 60u);
    int frames = 0;
    // The frame limit ends the loop even if some insect never leaves, and the check after it then
    // fails.
    while (!insects(h).empty() && frames < 4000 / eng::kFrameMs) {
        h.step();
        ++frames;
        for (auto& [id, fl] : flights)
            if (fl.insect) {
                DisplayObject& i = *fl.insect;
                // An insect still exactly on the starting x has no side yet, so its mirroring
                // cannot be judged.
                if (i.x != fx) {
                    // These are two comparisons, split by the comma: xScale below 0, and x right
                    // of the start. They must agree, so flying left unmirrored passes and flying
                    // right unmirrored fails.
                    EXPECT_EQ(i.xScale<0, i.x> fx) << "mirrored exactly when it flies right";
                }
                // Written only while the insect exists, so it ends as the place in its last frame,
                // which must already lie past an edge.
                fl.last = {i.x, i.y};
            }
    }
    EXPECT_TRUE(insects(h).empty()) << "every flight ends within 3.5 s";
    for (auto& [id, fl] : flights) {
        const bool beyond = fl.last.x < LEFT || fl.last.x > RIGHT || fl.last.y < TOP || fl.last.y > BOTTOM;
        EXPECT_TRUE(beyond) << "went at " << fl.last.x << "," << fl.last.y;
    }
}

TEST(Insects, BeesBuzzAndKeepTheirColoursTheOthersAreTintedAndSilent) {
    Harness h(app(960, 640, 3));
    ASSERT_TRUE(h.goTo("insects"));
    std::set<uint64_t> seen;
    int bees = 0, others = 0;
    auto buzzes = [&h] { return h.timesPlayed("sndBee1") + h.timesPlayed("sndBee2"); };
    // Read before the press, because the first insect may be a bee and its buzz has to count.
    int before = buzzes();
    auto f = h.finger(1);
    f.down(480, 320);
    for (int i = 0; i < 90; ++i) {
        // The press made the insect for i = 0, so 90 insects take only 89 steps.
        if (i > 0) h.step();
        auto made = fresh(h, seen);
        ASSERT_EQ(made.size(), 1u);
        auto& s = dynamic_cast<eng::Sprite&>(*made[0]);
        const eng::Color c = s.tint;
        const bool white = c.r == 1 && c.g == 1 && c.b == 1;
        const bool isBee = s.sheet().file == "bee_strip2.png";
        EXPECT_TRUE(s.isPlaying());
        EXPECT_EQ(white, isBee) << "only bees keep their own colours";
        EXPECT_EQ(buzzes(), before + (isBee ? 1 : 0)) << "one buzz for each bee, none for the others";
        (isBee ? bees : others)++;
        before = buzzes();
        // Size is read from yScale because xScale turns negative when an insect is mirrored. The
        // small allowance on the upper bound absorbs float rounding.
        EXPECT_GT(s.yScale, 0.5f * SCALE);
        EXPECT_LE(s.yScale, 0.8f * SCALE + 1e-5f);
    }
    EXPECT_GT(bees, 0);
    EXPECT_GT(others, bees);
}

TEST(Insects, ATouchOnAnInsectReachesThePictureAndFeedsTheStream) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("insects"));
    h.finger(1).down(480, 320);
    h.step(20);
    h.finger(1).up();
    DisplayObject* i = insects(h).back();
    // The place is copied because the insect flies on during the frame that the press runs.
    const eng::Point at{i->x, i->y};
    std::set<uint64_t> seen;
    fresh(h, seen);
    h.finger(1).down(at.x, at.y);
    auto made = fresh(h, seen);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_NEAR(made[0]->x, at.x, 20);
    h.finger(1).up();
}
