// The food puzzle game: pieces taken as soon as they reach their silhouette, the tenth piece and the
// next round, releases that send the piece home, and the finger that held a taken piece.
#include <gtest/gtest.h>

#include <set>

#include "engine/display.h"
#include "tests/support/harness.h"

namespace {

// The tests drag the one piece on show to a silhouette of the same or another name and check
// whether it is taken or goes home. The silhouettes appear on the sixth frame, so a test steps
// that far before it asks for a piece. Handles made before a drag show whether the piece, or the
// whole board, has gone. Null comes back unless exactly one piece is on show, which also covers
// the finished board.
eng::DisplayObject* piece(Harness& h) {
    auto p = h.group("pieceLayer").childList();
    return p.size() == 1 ? p[0] : nullptr;
}

// With own false it gives the first silhouette of any other picture, a wrong target for the piece;
// null if none fits.
eng::DisplayObject* silhouetteOf(Harness& h, const std::string& name, bool own = true) {
    for (eng::DisplayObject* s : h.group("silhouettes").childList())
        if ((s->name == name) == own) return s;
    return nullptr;
}

}  // namespace

TEST(PuzzleTest, TenPiecesAreTakenOnTheirSilhouettesAndANewRoundFollowsFiftyOneFramesLater) {
    Harness h(Harness::withLanguage());
    ASSERT_TRUE(h.goTo("puzzle"));
    h.step(5);
    EXPECT_EQ(h.group("silhouettes").numChildren(), 0);
    h.step(1);
    ASSERT_EQ(h.group("silhouettes").numChildren(), 10);
    std::set<std::string> names;
    for (eng::DisplayObject* s : h.group("silhouettes").childList()) {
        names.insert(s->name);
        // Silhouettes start dark; the same tint reads 1 once their piece has been taken.
        EXPECT_FLOAT_EQ(s->tint.r, 0.15f);
        EXPECT_FLOAT_EQ(s->tint.g, 0);
    }
    EXPECT_EQ(names.size(), 10u) << "every picture has one silhouette";

    std::set<std::string> came;
    // Stands for the whole first board: it turns false when the next round replaces the
    // silhouettes.
    eng::Ref<eng::DisplayObject> oldSilhouette(h.group("silhouettes").childList()[0]);
    for (int i = 1; i <= 10; ++i) {
        eng::DisplayObject* p = piece(h);
        ASSERT_NE(p, nullptr) << "piece " << i;
        EXPECT_FLOAT_EQ(p->x, 480);
        EXPECT_FLOAT_EQ(p->y, 320);
        came.insert(p->name);
        eng::DisplayObject* s = silhouetteOf(h, p->name);
        // The piece is gone after the drag, so its name and position are read beforehand and only
        // this handle is tested afterwards.
        eng::Ref<eng::DisplayObject> ref(p);
        h.audio().clear();
        auto f = h.finger(1);
        // 12 units on each axis is about 17 in a straight line, inside the reach of 20.
        f.down(p->x, p->y).move(s->x + 12, s->y + 12);  // within reach, still held
        EXPECT_FALSE(ref) << "taken without letting go";
        EXPECT_FLOAT_EQ(s->tint.r, 1);
        EXPECT_FLOAT_EQ(s->tint.g, 1);
        EXPECT_TRUE(h.played(i < 10 ? "sndCoin" : "sndComplete")) << "piece " << i;
        EXPECT_FALSE(h.played(i < 10 ? "sndComplete" : "sndCoin")) << "piece " << i;
        f.up();
        if (i == 9) {
            // Longer than the 51 frames between a finished board and the next round, so a change
            // set off by the ninth piece would show here.
            h.step(55);
            EXPECT_TRUE(oldSilhouette) << "nine pieces of ten: the board stays";
        }
    }
    EXPECT_EQ(came.size(), 10u);
    EXPECT_EQ(piece(h), nullptr) << "the finished board shows no piece";
    // One frame has passed since the piece was taken, so these 49 make 50 and the board still
    // stands; the next step is the 51st and replaces it.
    h.step(49);  // the tenth piece was taken one frame before
    EXPECT_TRUE(oldSilhouette);
    h.step(1);
    EXPECT_FALSE(oldSilhouette);
    EXPECT_EQ(h.group("silhouettes").numChildren(), 10);
    ASSERT_NE(piece(h), nullptr);
}

TEST(PuzzleTest, AReleaseAwayFromItsOwnSilhouetteSendsThePieceBackToTheCentre) {
    // The reach itself is outside: at 20 units from its own silhouette the piece is not taken, so
    // the limit is a strict "less than". With dx 0 the piece lies right on a wrong picture, where
    // only the name can refuse it.
    struct Case {
        const char* what;
        bool own;
        float dx;
    } cases[] = {{"right over another picture", false, 0},
                 {"exactly at the reach", true, 20},
                 {"just out of reach", true, 20.5f}};
    for (const Case& c : cases) {
        Harness h(Harness::withLanguage());
        ASSERT_TRUE(h.goTo("puzzle"));
        h.step(6);
        eng::DisplayObject* p = piece(h);
        eng::DisplayObject* s = silhouetteOf(h, p->name, c.own);
        eng::Ref<eng::DisplayObject> ref(p);
        h.finger(1).down(p->x, p->y).move(s->x + c.dx, s->y).up();
        ASSERT_TRUE(ref) << c.what;
        // Gives the piece time to travel back before its place and resting scale are checked.
        h.runFor(150);
        EXPECT_FLOAT_EQ(p->x, 480) << c.what;
        EXPECT_FLOAT_EQ(p->y, 320) << c.what;
        EXPECT_FLOAT_EQ(p->xScale, 0.6f) << c.what;
    }
}

TEST(PuzzleTest, TheFingerThatHeldATakenPieceDoesNotPickUpTheNext) {
    Harness h(Harness::withLanguage());
    ASSERT_TRUE(h.goTo("puzzle"));
    h.step(6);
    eng::DisplayObject* p = piece(h);
    eng::DisplayObject* s = silhouetteOf(h, p->name);
    auto f = h.finger(1);
    f.down(p->x, p->y).move(s->x, s->y);
    // Looked up while the finger is still down: the next piece is already waiting at the centre,
    // where the finger is about to pass.
    eng::DisplayObject* next = piece(h);
    ASSERT_NE(next, nullptr);
    // No new press happens here, so a piece that followed the finger would have been picked up by
    // the move alone and would not be at the centre afterwards.
    f.move(480, 320).move(200, 200).up();  // over the new piece and away
    EXPECT_FLOAT_EQ(next->x, 480);
    EXPECT_FLOAT_EQ(next->y, 320);
}
