// The bugs game: bugs come in from beyond the edges ever faster, at most twenty at a time, walk
// across and are swept; a finger squashes a bug into a splat with its sound; the open panel stops
// new bugs and squashing; several fingers at once, and squashes as a walk ends, touch no freed memory.
#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "games/common/game_scene.h"
#include "games/common/sweep.h"
#include "shell/globals.h"
#include "tests/support/cases.h"
#include "tests/support/harness.h"

using eng::DisplayObject;

namespace {

Harness::Options app(uint32_t seed = 1) { return Harness::withLanguage(seed); }

eng::Group& bugGroup(Harness& h) { return dynamic_cast<eng::Group&>(*h.find("bugGroup")); }

std::vector<DisplayObject*> bugs(Harness& h) { return bugGroup(h).childList(); }

// A bug whose centre lies well inside the screen, apart from every other bug, or null.
DisplayObject* freeBugOnScreen(Harness& h, const std::vector<DisplayObject*>& avoid = {}) {
    auto all = bugs(h);
    for (DisplayObject* b : all) {
        if (b->KILL != 0.0 || b->x < 80 || b->x > WIDTH - 80 || b->y < 100 || b->y > HEIGHT - 80) continue;
        bool apart = true;
        for (auto* o : all) apart = apart && (o == b || !o->hitTest({b->x, b->y}));
        for (auto* a : avoid) apart = apart && std::hypot(a->x - b->x, a->y - b->y) > 150;
        if (apart) return b;
    }
    return nullptr;
}

// A point of the screen with no bug on it.
eng::Point emptySpot(Harness& h) {
    for (float y = HEIGHT - 30; y > 100; y -= 37)
        for (float x = 30; x < WIDTH - 100; x += 41) {
            bool free = true;
            for (auto* b : bugs(h))
                free = free && !b->hitTest({x, y}) && std::hypot(b->x - x, b->y - y) > 120;
            if (free) return {x, y};
        }
    return {-1000, -1000};
}

DisplayObject* waitForFreeBug(Harness& h, const std::vector<DisplayObject*>& avoid = {}) {
    for (int i = 0; i < 900; ++i) {
        if (DisplayObject* b = freeBugOnScreen(h, avoid)) return b;
        h.step();
    }
    return nullptr;
}

bool isPaletteTint(const eng::Color& c) {
    for (int i = 1; i <= 8; ++i) {
        eng::Color p = games::tintPalette(i);
        if (p.r == c.r && p.g == c.g && p.b == c.b) return true;
    }
    return false;
}

games::GameScene& game(Harness& h) { return dynamic_cast<games::GameScene&>(*h.current()); }

}  // namespace

TEST(Bugs, ComeEverFasterAndNeverMoreThanTwenty) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("bugs"));
    std::set<uint64_t> seen;
    std::map<int, int> newBySecond;  // second of play -> bugs that came in it
    bool full = false;
    for (int f = 0; f < 100 * 30; ++f) {
        const int before = bugGroup(h).numChildren();
        h.step();
        const int now = bugGroup(h).numChildren();
        ASSERT_LE(now, 20) << "frame " << f;
        full = full || now == 20;
        int arrived = 0;
        for (auto* b : bugs(h))
            if (seen.insert(b->serial()).second) ++arrived;
        ASSERT_LE(arrived, 1);
        if (before == 20) {
            EXPECT_EQ(arrived, 0) << "a bug came while twenty were out";
        }
        newBySecond[f / 30] += arrived;
    }
    auto inSeconds = [&](int from, int to) {
        int n = 0;
        for (int s = from; s < to; ++s) n += newBySecond[s];
        return n;
    };
    EXPECT_TRUE(full);
    // About one bug every two seconds at the start; once the waits stop shrinking, as many as the
    // twenty places allow.
    EXPECT_LE(inSeconds(0, 20), 16);
    EXPECT_GE(inSeconds(80, 100), 2 * inSeconds(0, 20));
    EXPECT_GE(inSeconds(80, 100), 40);
}

TEST(Bugs, StartBeyondASideAndWalkOutPastTheOppositeEdges) {
    Harness h(app(3));
    ASSERT_TRUE(h.goTo("bugs"));
    struct Walk {
        eng::Ref<DisplayObject> bug;
        float x0, y0;
        bool ended = false;
    };
    std::map<uint64_t, Walk> walks;
    int cornerWalks = 0, ended = 0;
    for (int f = 0; f < 60 * 30; ++f) {
        h.step();
        for (auto* b : bugs(h)) {
            auto [it, fresh] = walks.try_emplace(b->serial(), Walk{eng::Ref<DisplayObject>(b), b->x, b->y});
            Walk& w = it->second;
            if (fresh) {
                SCOPED_TRACE("bug at " + std::to_string(b->x) + "," + std::to_string(b->y));
                EXPECT_EQ(b->name, "Bug");
                EXPECT_EQ(b->KILL, 0.0);
                EXPECT_TRUE(isPaletteTint(b->tint));
                EXPECT_GE(b->xScale, 0.41f * SCALE - 1e-5f);
                EXPECT_LE(b->xScale, 0.75f * SCALE + 1e-5f);
                EXPECT_EQ(b->xScale, b->yScale);
                // 101 to 300 beyond one side, along it from 0 to its length plus 300.
                float beyond = std::max({LEFT - b->x, b->x - RIGHT, TOP - b->y, b->y - realHEIGHT});
                EXPECT_GE(beyond, 101 - 1e-3);
                EXPECT_LE(beyond, 300 + 1e-3);
                EXPECT_GE(std::min(b->x, b->y), -300 - 1e-3);
                EXPECT_LE(b->x, realWIDTH + 300 + 1e-3);
                EXPECT_LE(b->y, realHEIGHT + 300 + 1e-3);
                continue;
            }
            if (w.ended || b->KILL != 1.0) continue;
            // The walk has just ended: the bug stands at its target.
            w.ended = true;
            ++ended;
            auto axis = [&](float start, float end, float low, float high) {
                if (start > high) {
                    EXPECT_LE(end, -200);
                    EXPECT_GE(end, -300);
                } else if (start < low) {
                    EXPECT_GE(end, high + 201);
                    EXPECT_LE(end, high + 300);
                } else {
                    EXPECT_GE(end, 1);
                    EXPECT_LE(end, high);
                }
            };
            axis(w.x0, b->x, LEFT, realWIDTH);
            axis(w.y0, b->y, TOP, realHEIGHT);
            if ((w.x0 < LEFT || w.x0 > realWIDTH) && (w.y0 < TOP || w.y0 > realHEIGHT)) ++cornerWalks;
            // The head, up at rotation 0, points along the walk.
            double r = b->rotation * PI / 180;
            double hx = std::sin(r), hy = -std::cos(r);
            double wx = b->x - w.x0, wy = b->y - w.y0, len = std::hypot(wx, wy);
            EXPECT_NEAR(hx * wx / len + hy * wy / len, 1, 1e-4);
        }
    }
    EXPECT_GT(ended, 10);
    EXPECT_GT(cornerWalks, 0) << "no bug started beyond two edges at once";
    // Every walk that ended was swept.
    h.step();
    for (auto& [serial, w] : walks)
        if (w.ended) {
            EXPECT_FALSE(w.bug) << "an ended walk was not swept";
        }
}

TEST(Bugs, TouchedBugBurstsWithItsSound) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("bugs"));
    // A finger that comes onto a bug by moving does not squash it.
    DisplayObject* b = waitForFreeBug(h);
    ASSERT_NE(b, nullptr);
    eng::Ref<DisplayObject> slid(b);
    eng::Point spot = emptySpot(h);
    ASSERT_GT(spot.x, 0);
    h.finger(1).down(spot.x, spot.y).move(b->x, b->y).up();
    EXPECT_FALSE(h.played("sndfart"));
    EXPECT_TRUE(slid);

    b = waitForFreeBug(h);
    ASSERT_NE(b, nullptr);
    eng::Ref<DisplayObject> bug(b);
    const float x = b->x, y = b->y;
    const int before = bugGroup(h).numChildren();
    h.finger(2).down(x, y);
    EXPECT_FALSE(bug);
    EXPECT_EQ(bugGroup(h).numChildren(), before - 1);
    EXPECT_EQ(h.timesPlayed("sndfart"), 1);
    auto splat = h.findAll("Boom");
    ASSERT_GE(splat.size(), 10u);
    ASSERT_LE(splat.size(), 20u);
    for (auto* p : splat) {
        EXPECT_EQ(p->parent(), h.find("splatGroup"));
        EXPECT_NEAR(p->x, x, 1e-3);
        EXPECT_NEAR(p->y, y, 1e-3);
    }
    h.finger(2).up(x, y);
    h.runFor(700);
    EXPECT_TRUE(h.findAll("Boom").empty()) << "the splat fades and goes";
}

TEST(Bugs, OpenPanelStopsNewBugsAndSquashingButBugsWalkOn) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("bugs"));
    DisplayObject* b = waitForFreeBug(h);
    ASSERT_NE(b, nullptr);
    h.back();
    ASSERT_EQ(game(h).pausePanelOpen, 1);
    b = freeBugOnScreen(h);
    ASSERT_NE(b, nullptr);
    eng::Ref<DisplayObject> bug(b);
    h.tap(b->x, b->y);
    EXPECT_TRUE(bug);
    EXPECT_FALSE(h.played("sndfart"));
    EXPECT_TRUE(h.findAll("Boom").empty());
    std::set<uint64_t> out;
    for (auto* c : bugs(h)) out.insert(c->serial());
    ASSERT_FALSE(out.empty());
    h.runFor(8000);
    for (auto* c : bugs(h)) EXPECT_TRUE(out.count(c->serial())) << "a bug came while the panel was open";
    EXPECT_EQ(bugGroup(h).numChildren(), 0) << "the bugs out walked on and were swept";

    // Resumed: they come again.
    h.tapObject(*h.find("btnResume"));
    ASSERT_EQ(game(h).pausePanelOpen, 0);
    h.runFor(3000);
    EXPECT_GT(bugGroup(h).numChildren(), 0);
}

TEST(Bugs, SeveralFingersSquashSeveralBugsAtOnce) {
    Harness h(app(5));
    ASSERT_TRUE(h.goTo("bugs"));
    std::vector<DisplayObject*> picked;
    for (int tries = 0; tries < 3000; ++tries) {
        picked.clear();
        while (picked.size() < 3) {
            DisplayObject* b = freeBugOnScreen(h, picked);
            if (!b) break;
            picked.push_back(b);
        }
        if (picked.size() == 3) break;
        h.step();
    }
    ASSERT_EQ(picked.size(), 3u);
    std::vector<eng::Ref<DisplayObject>> refs(picked.begin(), picked.end());
    int id = 1;
    for (auto* b : picked) h.touchOnly(eng::Phase::Began, id++, b->x, b->y);
    // A fourth finger on the first bug in the same frame finds it already squashed.
    h.touchOnly(eng::Phase::Began, id, picked[0]->x, picked[0]->y);
    h.step();
    for (auto& r : refs) EXPECT_FALSE(r);
    EXPECT_EQ(h.timesPlayed("sndfart"), 3);
    const size_t pieces = h.findAll("Boom").size();
    EXPECT_GE(pieces, 30u);
    EXPECT_LE(pieces, 60u);
    for (int f = 1; f <= id; ++f) h.touchOnly(eng::Phase::Ended, f, 0, 0);
    h.runFor(700);
    EXPECT_TRUE(h.findAll("Boom").empty());
}

TEST(Bugs, BugSquashedAsItsWalkEndsGoesOnce) {
    Harness h(app(7));
    ASSERT_TRUE(h.goTo("bugs"));
    DisplayObject* ending = nullptr;
    for (int f = 0; f < 60 * 30 && !ending; ++f) {
        h.step();
        for (auto* b : bugs(h))
            if (b->KILL == 1.0) ending = b;
    }
    ASSERT_NE(ending, nullptr);
    // Marked by the end of its walk and touched before the sweep takes it, in the same frame.
    eng::Ref<DisplayObject> bug(ending);
    const int before = bugGroup(h).numChildren();
    h.finger(1).down(ending->x, ending->y);
    EXPECT_FALSE(bug);
    EXPECT_LE(bugGroup(h).numChildren(), before);
    EXPECT_EQ(h.timesPlayed("sndfart"), 1);
    EXPECT_FALSE(h.findAll("Boom").empty());
}

// Fingers on bugs in every frame, several on one bug, the panel opened and closed, and the game left
// while splats fly: nothing here may touch freed memory (run under AddressSanitizer).
TEST(Bugs, FingersEverywhereTouchNoFreedMemory) {
    Harness h(app(11));
    ASSERT_TRUE(h.goTo("bugs"));
    h.runFor(20000);
    int squashes = 0;
    for (int f = 0; f < 40 * 30; ++f) {
        auto all = bugs(h);
        int id = 1;
        for (size_t i = 0; i < all.size() && id <= 6; i += 2) {
            h.touchOnly(eng::Phase::Began, id, all[i]->x, all[i]->y);
            h.touchOnly(eng::Phase::Began, id + 1, all[i]->x, all[i]->y);
            id += 2;
        }
        h.step();
        for (int i = 1; i < id; ++i) h.touchOnly(f % 3 ? eng::Phase::Ended : eng::Phase::Cancelled, i, 0, 0);
        if (f % 97 == 0) h.back();
        if (f % 97 == 40) h.tapObject(*h.find("btnResume"));
        h.step();
    }
    squashes = h.timesPlayed("sndfart");
    EXPECT_GT(squashes, 50);
    h.back();
    h.tapObject(*h.find("btnMenu"));
    // Leaving: no new bug and no squash once the scene starts to go.
    ASSERT_EQ(h.scene(), "choose");
    eng::Scene* old = h.stage().scene("bugs");
    ASSERT_NE(old, nullptr);
    auto* group = dynamic_cast<eng::Group*>(old->view().find("bugGroup"));
    for (auto* b : group->childList()) EXPECT_FALSE(b->hasTouchListener());
    EXPECT_FALSE(h.stage().multitouch());
    std::set<uint64_t> out;
    for (auto* b : group->childList()) out.insert(b->serial());
    h.step(10);
    for (auto* b : group->childList()) EXPECT_TRUE(out.count(b->serial())) << "a bug came while leaving";
    ASSERT_TRUE(h.waitFor("choose"));
    h.step(30);
    EXPECT_EQ(h.stage().scene("bugs"), nullptr);
}

// Bugs: the first bug comes within a frame of the scene's appearing (a wait of 20 ms). Each later wait
// is drawn from 1 ms to the whole part of spawnBound, which starts at 4000 ms and falls by 1.7 a frame
// while it is above 500, so it is 501.4 when the 2059th frame draws and 499.7 from the next on. A walk
// lasts 6001 to 7000 ms at an even pace.
TEST(GameNumbers, Bugs) {
    {
        Harness h(Harness::withLanguage());
        ASSERT_TRUE(h.goTo("bugs"));
        EXPECT_EQ(h.group("bugGroup").numChildren(), 0);
        h.step();
        EXPECT_EQ(h.group("bugGroup").numChildren(), 1);
    }

    // A seed whose first draw from any bound the waits pass through is at most one frame's time, so
    // that the spawn timer comes round again in the next frame.
    uint32_t quick = 0;
    eng::Random r;
    for (uint32_t seed = 1; quick == 0 && seed < 1000000; ++seed) {
        bool within = true;
        for (int n = 499; n <= 4000 && within; ++n) {
            r.seed(seed);
            within = r(n) <= 33;
        }
        if (within) quick = seed;
    }
    ASSERT_NE(quick, 0u);
    struct Case {
        int frame;  // of the draw, counted from the scene's appearing
        int wait;   // the longest it may draw, in ms
    } cases[] = {{1, 4000}, {2059, 501}, {2060, 499}, {3000, 499}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        Harness h(Harness::withLanguage());
        ASSERT_TRUE(h.goTo("bugs"));
        // With the panel open no bug comes, so the wait is the only draw of the spawn timer; it is
        // made to come round every frame, and to draw the longest wait in the frame of the case.
        const uint32_t longest = seedDrawing(c.wait, c.wait);
        ASSERT_NE(longest, 0u);
        h.key("back", eng::KeyEvent::Phase::Down);
        for (int f = 1; f <= c.frame; ++f) {
            eng::rng().seed(f == c.frame ? longest : quick);
            h.step();
            if (f == 1) h.key("back", eng::KeyEvent::Phase::Up);
        }
        ASSERT_EQ(dynamic_cast<games::GameScene&>(*h.current()).pausePanelOpen, 1);
        ASSERT_EQ(h.group("bugGroup").numChildren(), 0);
        h.tapObject(*h.find("btnResume"));
        int frames = 2;
        while (h.group("bugGroup").numChildren() == 0 && frames < 200) {
            h.step();
            ++frames;
        }
        // A timer comes round on the first frame at or after its time.
        EXPECT_EQ(frames, static_cast<int>(std::ceil(c.wait / eng::kFrameMs - 1e-6)));
    }

    // Each walk's length in time, told from how far the bug had come one frame before it ended. Five
    // minutes' play with each of two seeds (seed 4 draws 6001 ms, seed 1 7000 ms).
    double shortest = 1e9, longest = 0;
    for (uint32_t seed : {1u, 4u}) {
        Harness h(Harness::withLanguage(seed));
        ASSERT_TRUE(h.goTo("bugs"));
        struct Walk {
            eng::Point from, last;
            int frames = 0;
            bool ended = false;
        };
        std::map<uint64_t, Walk> walks;
        int ended = 0;
        for (int f = 0; f < 300 * 30; ++f) {
            h.step();
            for (auto* b : h.group("bugGroup").childList()) {
                auto [it, fresh] = walks.try_emplace(b->serial(), Walk{{b->x, b->y}, {b->x, b->y}});
                Walk& w = it->second;
                if (fresh || w.ended) continue;
                if (b->KILL != 1) {
                    w.last = {b->x, b->y};
                    ++w.frames;
                    continue;
                }
                w.ended = true;
                ++ended;
                double whole = std::hypot(b->x - w.from.x, b->y - w.from.y);
                double part = std::hypot(w.last.x - w.from.x, w.last.y - w.from.y);
                double ms = w.frames * eng::kFrameMs * whole / part;
                shortest = std::min(shortest, ms), longest = std::max(longest, ms);
            }
        }
        EXPECT_GT(ended, 500);
    }
    EXPECT_GT(shortest, 6000.5);
    EXPECT_LT(longest, 7000.5);
    EXPECT_LT(shortest, 6030) << "the draws spread over the whole range";
    EXPECT_GT(longest, 6970);
}
