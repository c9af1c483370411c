// The piano: a key plays its note, grows and lights, and sends up effects until 600 ms after its
// release; a finger slid along the row plays each key it enters and silences all when it leaves a
// key; melodies play their steps in time; an earlier release never unlights a key pressed again;
// the muted volume never mutes the frame's buttons, and nothing of the piano reaches the chooser.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/common/game_scene.h"
#include "shell/globals.h"
#include "tests/support/harness.h"

namespace {

const char* const kKeyNames[7] = {"DO", "RE", "MI", "FA", "SOL", "LA", "SI"};
const char* const kNotes[7] = {"sndDo.ogg",  "sndRe.ogg", "sndMi.ogg", "sndFa.ogg",
                               "sndSol.ogg", "sndLa.ogg", "sndSi.ogg"};

struct PianoTest : ::testing::Test {
    void SetUp() override {
        h = std::make_unique<Harness>(Harness::withLanguage(2));
        ASSERT_TRUE(h->goTo("piano"));
        h->audio().clear();
    }
    eng::DisplayObject& key(int i) { return *h->find(kKeyNames[i - 1]); }
    // The middle of a key, low enough to be within its circle.
    eng::Point middle(int i) { return {key(i).x, key(i).y}; }
    games::GameScene& game() { return dynamic_cast<games::GameScene&>(*h->current()); }
    int effects() { return static_cast<int>(h->findAll("Effect").size()); }
    // The notes played since the last clear, in order.
    std::vector<std::string> notes() {
        std::vector<std::string> out;
        for (auto& p : h->audio().plays)
            for (const char* n : kNotes)
                if (p.file == n) out.push_back(p.file);
        return out;
    }
    float volume() { return h->audio().masterVolume(); }
    float keyWidth() { return realWIDTH / 7; }
    std::unique_ptr<Harness> h;
};

TEST_F(PianoTest, AKeyPlaysGrowsAndSendsUpEffectsUntil600MsAfterItsRelease) {
    auto f = h->finger(1);
    f.down(middle(3).x, middle(3).y);
    EXPECT_EQ(notes(), std::vector<std::string>{"sndMi.ogg"});
    EXPECT_EQ(key(3).xScale, 1.5f);
    EXPECT_EQ(&h->current()->view().child(h->current()->view().numChildren() - 2), &key(3))
        << "brought to the front; this frame's effect lies above it";
    EXPECT_EQ(effects(), 1);
    // Effects rise from the key's top, within its width, tinted, and go when their rise ends.
    auto* e = h->findAll("Effect").front();
    EXPECT_NEAR(e->y, key(3).y - (realHEIGHT / 2.5f) / 2, 1e-3);
    EXPECT_LE(std::fabs(e->x - key(3).x), realWIDTH / 14 + 1);
    EXPECT_FALSE(e->tint.r == 1 && e->tint.g == 1 && e->tint.b == 1);
    h->step(9);
    f.up();
    EXPECT_EQ(key(3).xScale, 1);
    const int stopsBefore = h->audio().stopAllCount;
    h->step(17);  // 600 ms after the release is the 18th frame
    EXPECT_EQ(effects(), 28);
    h->step();
    EXPECT_GT(h->audio().stopAllCount, stopsBefore);
    const int lastCount = effects();
    h->step();
    EXPECT_LE(effects(), lastCount);  // no new one
    h->runFor(2100);
    EXPECT_EQ(effects(), 0);
}

TEST_F(PianoTest, AFingerSlidAlongTheRowPlaysEachKeyItEntersAndLeavingAKeySilencesAll) {
    auto f = h->finger(1);
    const float y = middle(1).y;
    f.down(middle(1).x, y);
    // Within the key's circle nothing changes; beyond it, the key lets go and everything is muted.
    for (int i = 1; i <= 6; ++i) {
        f.move(key(i).x + keyWidth() * 0.4f, y);
        EXPECT_EQ(key(i).xScale, 1.5f) << i;
        f.move(key(i).x + keyWidth() * 0.55f, y);
        EXPECT_EQ(key(i).xScale, 1) << i;
        EXPECT_EQ(volume(), 0) << i;
        f.move(key(i + 1).x - keyWidth() * 0.4f, y);  // on the next key: it plays at full volume
        EXPECT_EQ(volume(), 1) << i;
        EXPECT_EQ(key(i + 1).xScale, 1.5f) << i;
    }
    EXPECT_EQ(notes(), (std::vector<std::string>(kNotes, kNotes + 7)));
    f.up();

    // A finger pressed high on a tall key is beyond its circle: it lets go at its first move.
    f.down(key(4).x, key(4).y - realHEIGHT / 2.5f * 0.45f);
    EXPECT_EQ(key(4).xScale, 1.5f);
    f.move(key(4).x + 1, key(4).y - realHEIGHT / 2.5f * 0.45f);
    EXPECT_EQ(key(4).xScale, 1);
    EXPECT_EQ(volume(), 0);
}

TEST_F(PianoTest, WithThePanelOpenATapDoesNothingButASlideOntoAKeyPlaysIt) {
    h->back();
    ASSERT_EQ(game().pausePanelOpen, 1);
    auto f = h->finger(1);
    f.down(middle(7).x, middle(7).y);
    EXPECT_TRUE(notes().empty());
    EXPECT_EQ(key(7).xScale, 1);
    f.move(middle(7).x + 2, middle(7).y);
    EXPECT_EQ(notes(), std::vector<std::string>{"sndSi.ogg"});
    EXPECT_EQ(key(7).xScale, 1.5f);
    EXPECT_EQ(effects(), 0);  // the per-frame step waits for the panel to close
    f.up();
}

TEST_F(PianoTest, AnEarlierReleaseNeitherUnlightsNorSilencesAKeyPressedAgain) {
    auto f = h->finger(1);
    f.down(middle(2).x, middle(2).y);
    f.up();
    h->step(9);
    f.down(middle(2).x, middle(2).y);  // again, 300 ms later, and held
    const int stops = h->audio().stopAllCount;
    h->step(20);  // past the first release's 600 ms
    EXPECT_EQ(h->audio().stopAllCount, stops);
    const int before = effects();
    h->step();
    EXPECT_GT(effects(), before);  // still lit
    f.up();
    h->runFor(620);
    EXPECT_GT(h->audio().stopAllCount, stops);  // its own release still unlights it
    const int after = effects();
    h->step();
    EXPECT_LE(effects(), after);
}

TEST_F(PianoTest, MelodiesPlayEveryStepAsWrittenTwelveFramesApart) {
    struct Case {
        int button;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {5, {1, 1, 1, 1, 0, 2, 2, 2, 2, 0, 3, 4, 5, 1, 2, 3, 4, 2, 0,
             1, 1, 1, 1, 0, 2, 2, 2, 0, 3, 4, 5, 0, 1, 0, 2, 3, 0, 1}},
        {7, {6, 6, 5, 5, 4, 4, 4, 5, 0, 6, 6, 5, 5, 4, 4, 0, 3, 3, 2, 2, 1, 1, 1, 2, 0, 3, 3, 2, 2, 1, 1, 0}},
    };
    bool first = true;
    for (const Case& c : cases) {
        auto* b = h->find("btnMusic" + std::to_string(c.button));
        ASSERT_TRUE(b);
        h->audio().clear();
        h->touchOnly(eng::Phase::Began, 1, b->x, b->y);
        h->step();
        EXPECT_FALSE(h->played("sndButton"));  // no press sound
        // Frame 0 is the release's. The first melody of a visit takes its first step on the 12th
        // frame from there; one started after another has ended, at once.
        std::vector<int> heard;
        std::vector<int> at;
        for (int frame = 0; frame < 12 * static_cast<int>(c.steps.size()) + 24; ++frame) {
            const size_t before = h->audio().plays.size();
            const int stops = h->audio().stopAllCount;
            if (frame == 0) h->touchOnly(eng::Phase::Ended, 1, b->x, b->y);
            h->step();
            if (h->audio().stopAllCount > stops) {
                at.push_back(frame);
                int note = 0;
                for (size_t p = before; p < h->audio().plays.size(); ++p)
                    for (int n = 0; n < 7; ++n)
                        if (h->audio().plays[p].file == kNotes[n]) note = n + 1;
                heard.push_back(note);
                if (note) {
                    EXPECT_EQ(key(note).xScale, 1.5f);
                    EXPECT_EQ(volume(), 1);
                }
            }
            // The last five frames of each step are muted, unlit and shrunk.
            if (!at.empty() && frame - at.back() >= 7 && frame - at.back() < 12) {
                EXPECT_EQ(volume(), 0) << frame;
                for (int k = 1; k <= 7; ++k) EXPECT_EQ(key(k).xScale, 1) << frame;
            }
        }
        EXPECT_EQ(heard, c.steps) << c.button;
        ASSERT_FALSE(at.empty());
        EXPECT_EQ(at.front(), first ? 11 : 0);
        for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 12);
        first = false;
    }

    // Dragged off before its release, a melody button starts nothing.
    h->audio().clear();
    auto* b = h->find("btnMusic1");
    auto f = h->finger(1);
    f.down(b->x, b->y);
    f.move(b->x + 150 * b->startScale / 2 + 5, b->y);
    f.up(b->x, b->y);
    h->step(30);
    EXPECT_TRUE(notes().empty());
}

TEST_F(PianoTest, MutedKeysLeaveTheFrameButtonsHeardAndNothingReachesTheChooser) {
    auto f = h->finger(1);
    f.down(middle(1).x, middle(1).y);
    f.move(middle(1).x + keyWidth() * 0.6f, middle(1).y);
    f.up();
    ASSERT_EQ(volume(), 0);
    h->audio().clear();
    h->tapObject(*h->find("btnMenuGame"));
    ASSERT_EQ(h->timesPlayed("sndButton"), 1);
    EXPECT_EQ(h->audio().plays.front().volume, 1.0f);

    // A release just before leaving: its delay and the rising effects die with the scene.
    f.down(middle(4).x, middle(4).y);
    f.up();
    h->tapObject(*h->find("btnMenu"));
    ASSERT_TRUE(h->waitFor("choose", 3000));
    EXPECT_EQ(h->audio().streamPlaying, "music.ogg");
    EXPECT_EQ(volume(), 1);
    const int stops = h->audio().stopAllCount;
    h->runFor(1500);
    EXPECT_EQ(h->audio().stopAllCount, stops);
    EXPECT_EQ(h->audio().streamPlaying, "music.ogg");
}

// A release 200 ms before the way back: its 600 ms run out while the screens change, after the
// piano has started to leave. The delay is the scene's and goes with it: it silences nothing then,
// nor later.
TEST_F(PianoTest, ADelayThatWouldEndWhileThePianoLeavesNeverRuns) {
    auto f = h->finger(1);
    f.down(middle(4).x, middle(4).y);
    f.up();
    h->runFor(200);
    h->tapObject(*h->find("btnMenuGame"));
    eng::DisplayObject* menu = h->find("btnMenu");
    ASSERT_NE(menu, nullptr);
    h->tapObject(*menu);
    ASSERT_TRUE(h->stage().transitionRunning()) << "the zoom back to the chooser";
    const int stops = h->audio().stopAllCount;
    ASSERT_TRUE(h->waitFor("choose", 3000));
    h->runFor(1500);
    EXPECT_EQ(h->audio().stopAllCount, stops);
    EXPECT_EQ(h->audio().streamPlaying, "music.ogg");
}

}  // namespace
