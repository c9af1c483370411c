// Dragging a piece onto a matching target: the grab, the follow step, hit and miss, the glide home,
// the pause panel, pieces removed while held, several fingers, and hits found while held.
#include <gtest/gtest.h>

#include <cmath>

#include "games/common/drag.h"
#include "games/common/game_scene.h"
#include "games/common/sweep.h"
#include "tests/support/harness.h"

using games::PieceDrag;
using Block = games::Piece<eng::Rect>;

namespace {

// A game scene with pieces and targets made by the test.
struct DragProbe : games::GameScene {
    // The registered factory takes no arguments, so a test passes its choice through this static.
    // It must be set before open(), because the constructor reads it once for each scene it
    // builds.
    static inline bool multitouch = false;
    static inline std::function<void(DragProbe&)> perFrame;

    DragProbe() : GameScene(games::GameOptions{.music = "", .zoomBack = false, .multitouch = multitouch}) {}

    // The drag has to see later changes of pausePanelOpen, not just its value at construction: a
    // panel opened in mid-drag stops the held piece from following.
    PieceDrag drag{*this, pausePanelOpen};
    eng::Group* targets = nullptr;
    eng::Group* pieces = nullptr;
    std::vector<std::string> hits;  // the targets that took a piece, as "key@place in the target group"

    // The target group is added first, so the pieces lie above it. targetsIn() is given a group
    // that is still empty here; the tests fill it afterwards, and the drag finds those later
    // targets too.
    void build() override {
        targets = &view().add<eng::Group>();
        pieces = &view().add<eng::Group>();
        drag.rules.targets = games::targetsIn(*targets);
        drag.rules.dropRadius = 60;
        drag.rules.growth = 0.1f;
        // Only records the hit and leaves the piece alone. The place in the group tells two
        // targets with the same key apart, such as "a@0" and "a@1".
        drag.rules.onHit = [this](eng::DisplayObject&, eng::DisplayObject& t) { hits.push_back(label(t)); };
    }
    // The order matters. follow() first puts held pieces at their finger's point, perFrame then
    // judges them at that new place, and the sweep comes last so that a piece marked in this frame
    // also goes in this frame.
    void onEnterFrame() override {
        drag.follow();
        if (perFrame) perFrame(*this);
        games::sweepKilled(*pieces);
    }

    std::string label(eng::DisplayObject& t) const {
        return t.name + "@" + std::to_string(targets->indexOf(t));
    }

    // A missed piece returns to startX, startY and startScale, so they must equal the place and
    // size it is made with. KILL starts at 0 because the sweep removes marked pieces. With a
    // growth of 0.1 a held piece stands at scale 1.1.
    Block& piece(const std::string& key, float x, float y) {
        auto& p = pieces->add<Block>(80, 80);
        p.name = key;
        p.at(x, y);
        p.startX = x;
        p.startY = y;
        p.startScale = 1;
        p.KILL = 0;
        p.onTouch(drag.handler());
        return p;
    }
    // A target has no touch listener of its own. It is matched to a piece by name, and the drop is
    // measured from its centre.
    eng::Rect& target(const std::string& key, float x, float y) {
        auto& t = targets->add<eng::Rect>(100, 100);
        t.name = key;
        t.at(x, y);
        return t;
    }
};

const bool registered = eng::SceneRegistry::add("t_drag", [] { return std::make_unique<DragProbe>(); });

// The statics outlive each scene and Harness, so without this reset one test's settings would leak
// into the next.
struct DragTest : ::testing::Test {
    void TearDown() override {
        DragProbe::multitouch = false;
        DragProbe::perFrame = nullptr;
    }
    DragProbe& open(Harness& h) {
        EXPECT_TRUE(h.goTo("t_drag"));
        return *dynamic_cast<DragProbe*>(h.current());
    }
};

Harness::Options app() { return Harness::withLanguage(); }

}  // namespace

TEST_F(DragTest, HeldPieceFollowsTheFingerAndHitsTheTargetItStandsOn) {
    Harness h(app());
    DragProbe& s = open(h);
    auto& p = s.piece("a", 200, 400);
    // The target with the wrong key comes first at the same spot, so a search that ignored keys
    // would report "b@0" instead of "a@1".
    s.target("b", 600, 200);
    s.target("a", 600, 200);
    // The Ref turns false once the piece is destroyed. After that p must not be used, so tests ask
    // the Ref first.
    eng::Ref<Block> ref(p);
    h.audio().clear();

    auto f = h.finger(1);
    f.down(225, 420);  // off the centre: the piece jumps under the finger
    EXPECT_FLOAT_EQ(p.x, 225);
    EXPECT_FLOAT_EQ(p.y, 420);
    EXPECT_FLOAT_EQ(p.xScale, 1.1f);
    EXPECT_TRUE(h.played("sndButton"));
    EXPECT_EQ(s.drag.draggedPiece(), &p);

    // From (600, 200) this is 40 across and 30 down, a distance of 50 and so within the drop
    // radius of 60.
    f.move(640, 230);
    EXPECT_FLOAT_EQ(p.x, 640);
    EXPECT_FLOAT_EQ(p.y, 230);
    f.up(900, 600);  // the release point is not applied: the drop is judged at (640, 230)
    EXPECT_TRUE(h.played("sndCoin"));
    EXPECT_EQ(s.hits, std::vector<std::string>{"a@1"}) << "only the matching target, and only once";
    EXPECT_FALSE(ref) << "a hit piece goes with the sweep of the same frame";
    EXPECT_EQ(s.drag.draggedPiece(), nullptr);
}

TEST_F(DragTest, DropsAreJudgedByDistanceKeyAndTargetOrder) {
    // The radius itself is outside: at dx -60 the distance is exactly 60 and the drop misses,
    // while 59.5 hits. At dx 15 the piece stands at 515, which is 15 from both 500 and 530, so
    // group order decides and not nearness.
    struct Case {
        const char* what;
        float dx;          // from the first target's centre
        const char* key1;  // first target
        const char* key2;  // second target, 30 to the right
        std::vector<std::string> hits;
    } cases[] = {
        {"just inside the radius", 59.5f, "a", "x", {"a@0"}},
        {"exactly at the radius", -60, "a", "x", {}},
        {"in range of another key only", 0, "x", "y", {}},
        {"two matching in range: the first", 15, "a", "a", {"a@0"}},
        {"only the second matches", 15, "x", "a", {"a@1"}},
    };
    for (const Case& c : cases) {
        Harness h(app());
        DragProbe& s = open(h);
        auto& p = s.piece("a", 200, 500);
        s.target(c.key1, 500, 200);
        s.target(c.key2, 530, 200);
        eng::Ref<Block> ref(p);
        h.audio().clear();
        h.finger(1).down(200, 500).move(500 + c.dx, 200).up();
        EXPECT_EQ(s.hits, c.hits) << c.what;
        EXPECT_EQ(h.played("sndCoin"), !c.hits.empty()) << c.what;
        if (c.hits.empty()) {
            // A piece that was wrongly taken would be gone, so the test stops here before p is
            // read again.
            ASSERT_TRUE(ref) << c.what;
            // The glide takes time: straight after the release the piece is still under way, so
            // the home position and scale are checked only after this wait.
            h.runFor(150);
            EXPECT_FLOAT_EQ(p.x, 200) << c.what << ": a miss glides home";
            EXPECT_FLOAT_EQ(p.y, 500) << c.what;
            EXPECT_FLOAT_EQ(p.xScale, 1) << c.what;
        }
    }
}

TEST_F(DragTest, CancelledTouchEndsTheDragLikeARelease) {
    Harness h(app());
    DragProbe& s = open(h);
    auto& p = s.piece("a", 200, 500);
    s.target("a", 500, 200);
    eng::Ref<Block> ref(p);
    h.finger(1).down(200, 500).move(505, 205).cancel();
    EXPECT_EQ(s.hits, std::vector<std::string>{"a@0"});
    EXPECT_FALSE(ref);
}

TEST_F(DragTest, PieceCaughtDuringItsGlideHomeIsJudgedWhereTheFingerPutsIt) {
    Harness h(app());
    DragProbe& s = open(h);
    auto& p = s.piece("a", 200, 500);
    s.target("a", 700, 150);
    eng::Ref<Block> ref(p);
    auto f = h.finger(1);
    // The drop at (450, 300) is about 292 from the target, far outside the radius.
    f.down(200, 500).move(450, 300).up();  // a miss: the glide home begins
    ASSERT_TRUE(ref);
    ASSERT_GT(p.x, 200);  // still on its way
    // The glide has already moved the piece off the release point, so the finger goes down where
    // the piece is now.
    f.down(p.x, p.y);
    f.move(700, 150);
    EXPECT_FLOAT_EQ(p.x, 700) << "the glide no longer carries a held piece";
    EXPECT_FLOAT_EQ(p.y, 150);
    f.up();
    EXPECT_EQ(s.hits, std::vector<std::string>{"a@0"});
}

TEST_F(DragTest, PausePanelBlocksTheGrabButNotTheReleaseOfAHeldPiece) {
    Harness h(app());
    DragProbe& s = open(h);
    auto& p = s.piece("a", 200, 500);
    s.target("a", 600, 200);
    eng::Ref<Block> ref(p);

    h.back();
    ASSERT_EQ(s.pausePanelOpen, 1);
    // A whole gesture that would be a perfect hit if the grab were allowed; the unchanged scale
    // shows that it never began.
    h.finger(1).down(200, 500).move(600, 200).up();
    EXPECT_EQ(s.drag.draggedPiece(), nullptr);
    EXPECT_FLOAT_EQ(p.x, 200);
    EXPECT_FLOAT_EQ(p.xScale, 1);
    EXPECT_TRUE(s.hits.empty());

    s.closePausePanel();
    auto f = h.finger(1);
    f.down(200, 500).move(610, 210);
    h.back();  // the panel opens during the drag
    // This point is far from the target. The hit below can therefore only come from the stored
    // place (610, 210), about 14 from the target's centre.
    f.move(100, 100);
    EXPECT_FLOAT_EQ(p.x, 610) << "no point is stored while the panel is open";
    EXPECT_FLOAT_EQ(p.y, 210);
    f.up();
    EXPECT_EQ(s.hits, std::vector<std::string>{"a@0"})
        << "the release still judges the drop where the piece stands";
}

TEST_F(DragTest, PieceRemovedWhileHeldLeavesNothingHeldAndTheNextPieceCanBeTaken) {
    Harness h(app());
    DragProbe& s = open(h);
    auto& old = s.piece("a", 200, 500);
    s.target("a", 600, 200);
    auto f = h.finger(1);
    f.down(200, 500).move(300, 400);
    ASSERT_EQ(s.drag.draggedPiece(), &old);

    // The mark takes effect in the sweep at the end of the next frame, so old is not used after
    // h.step().
    old.KILL = 1;  // a new round clears the board
    auto& next = s.piece("a", 400, 500);
    h.step();
    EXPECT_EQ(s.drag.draggedPiece(), nullptr);
    // At (410, 500) the finger is inside the new 80 x 80 piece around (400, 500). Passing over a
    // piece with a finger already down must not grab it.
    f.move(410, 500).move(600, 200).up();  // over the new piece, then over the target
    EXPECT_TRUE(s.hits.empty()) << "the finger that held the removed piece holds nothing";
    EXPECT_FLOAT_EQ(next.x, 400);

    f.down(400, 500).move(600, 200).up();
    EXPECT_EQ(s.hits, std::vector<std::string>{"a@0"});
}

TEST_F(DragTest, EachFingerDragsAndReleasesItsOwnPiece) {
    // Has to come before open(), as the scene takes its options when it is built.
    DragProbe::multitouch = true;
    Harness h(app());
    DragProbe& s = open(h);
    auto& p1 = s.piece("a", 200, 500);
    auto& p2 = s.piece("b", 500, 500);
    s.target("b", 800, 150);
    eng::Ref<Block> r1(p1), r2(p2);
    auto one = h.finger(1);
    auto two = h.finger(2);
    one.down(200, 500);
    two.down(500, 500);
    one.move(100, 120);
    two.move(800, 160);
    EXPECT_FLOAT_EQ(p1.x, 100);
    EXPECT_FLOAT_EQ(p2.x, 800);
    two.up();
    EXPECT_EQ(s.hits, std::vector<std::string>{"b@0"});
    EXPECT_FALSE(r2);
    ASSERT_TRUE(r1);
    EXPECT_EQ(s.drag.draggedPiece(1), &p1);
    one.move(150, 160);
    EXPECT_FLOAT_EQ(p1.x, 150) << "the other finger's piece still follows it";

    // A second finger on a held piece takes it over; the first finger's lift then does nothing.
    two.down(150, 160).move(300, 300);
    EXPECT_EQ(s.drag.draggedPiece(2), &p1);
    // If this lift still counted, the piece would shrink to 1 and glide home instead of staying at
    // (300, 300) with scale 1.1.
    one.up();
    EXPECT_FLOAT_EQ(p1.x, 300);
    EXPECT_FLOAT_EQ(p1.xScale, 1.1f);
    // The piece's key is "a" and the only target is "b", so this drop is a miss wherever it lands.
    two.up();
    h.runFor(150);
    EXPECT_FLOAT_EQ(p1.x, 200);
    EXPECT_FLOAT_EQ(p1.xScale, 1);
}

TEST_F(DragTest, HitFoundWhileHeldTakesThePieceAndTheFingerHoldsNothingAfter) {
    DragProbe::perFrame = [](DragProbe& s) {
        s.drag.takeHeldHits([&s](eng::DisplayObject& p, eng::DisplayObject& t) {
            s.hits.push_back(s.label(t));
            // The hold ends before the callback runs, so the callback may remove the piece at once
            // without leaving the drag pointing at it.
            EXPECT_EQ(s.drag.draggedPiece(), nullptr) << "let go before the game removes it";
            p.removeSelf();
        });
    };
    Harness h(app());
    DragProbe& s = open(h);
    // Set after open(), because build() fills in the rules. From here a release no longer looks
    // for a target; only takeHeldHits() in perFrame does.
    s.drag.rules.judgeAtRelease = false;
    s.drag.rules.dropRadius = 20;
    auto& wrong = s.target("x", 400, 200);
    s.target("a", 700, 200);  // place 1
    auto& p = s.piece("a", 200, 500);
    eng::Ref<Block> ref(p);
    auto f = h.finger(1);
    f.down(200, 500).move(wrong.x, wrong.y).up();
    EXPECT_TRUE(s.hits.empty());
    h.runFor(150);
    EXPECT_FLOAT_EQ(p.x, 200) << "a release without a hit glides home";

    // The point is 5 from the matching target, inside the radius of 20. No up() follows, so the
    // hit has to come from the per-frame search.
    f.down(200, 500).move(705, 200);
    EXPECT_EQ(s.hits, std::vector<std::string>{"a@1"}) << "taken without letting go";
    EXPECT_FALSE(ref);
    // Placed on the finger's coming path: the finger is still down from the earlier grab and must
    // not pick it up.
    auto& next = s.piece("a", 200, 500);
    f.move(200, 500).move(300, 300).up();
    EXPECT_FLOAT_EQ(next.x, 200) << "the finger that was holding the taken piece holds nothing";
}

TEST_F(DragTest, WithoutTakeOverASecondFingerOnAHeldPieceGetsNothing) {
    DragProbe::multitouch = true;
    Harness h(app());
    DragProbe& s = open(h);
    s.drag.rules.takeOver = false;
    auto& p = s.piece("a", 200, 500);
    s.target("a", 800, 150);
    auto one = h.finger(1);
    auto two = h.finger(2);
    one.down(200, 500).move(250, 450);
    // The second finger goes down right on the held piece, the gesture that takes it over under
    // the default rules.
    two.down(250, 450).move(100, 100);
    EXPECT_EQ(s.drag.draggedPiece(2), nullptr);
    EXPECT_FLOAT_EQ(p.x, 250) << "the second finger does not move it";
    two.up();
    EXPECT_TRUE(s.hits.empty()) << "nor drop it";
    EXPECT_FLOAT_EQ(p.xScale, 1.1f) << "the first finger still holds it";
    one.move(800, 150).up();
    EXPECT_EQ(s.hits, std::vector<std::string>{"a@0"});
}
