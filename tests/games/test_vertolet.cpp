// The helicopter game: a moved finger steers the helicopter; coins, bombs and clouds drift in from
// the right and go once well past the left edge; a coin met counts one point once, a bomb takes one
// away once with an explosion, also below zero; the open panel holds everything but the world.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/physics.h"
#include "games/common/game_scene.h"
#include "shell/globals.h"
#include "tests/support/harness.h"

using eng::DisplayObject;

namespace {

Harness::Options app(int w = 960, int h = 640, uint32_t seed = 1) {
    return Harness::withLanguage(seed, w, h);
}

games::GameScene& game(Harness& h) { return dynamic_cast<games::GameScene&>(*h.current()); }

eng::Group& items(Harness& h) { return dynamic_cast<eng::Group&>(*h.find("itemGroup")); }

DisplayObject& heli(Harness& h) { return *h.find("helicopterGroup"); }

std::string score(Harness& h) { return dynamic_cast<eng::Text&>(*h.find("scoreText")).text(); }

std::vector<DisplayObject*> named(Harness& h, const std::string& name) {
    std::vector<DisplayObject*> out;
    for (DisplayObject* c : items(h).childList())
        if (c->name == name) out.push_back(c);
    return out;
}

// Keeps every coin and bomb but `keep` far from the helicopter's line.
void clearTheWay(Harness& h, const DisplayObject* keep) {
    for (DisplayObject* c : items(h).childList())
        if (c != keep && (c->name == "coin" || c->name == "bomb") && c->KILL == 0.0)
            c->y = heli(h).y > HEIGHT / 2 ? TOP + 10 : BOTTOM - 10;
}

// Steps, keeping the helicopter's way clear, until an item of that name (or a coin or bomb, for "")
// has come; null after maxFrames.
DisplayObject* waitForItem(Harness& h, const std::string& name, int maxFrames = 1200) {
    for (int i = 0; i < maxFrames; ++i) {
        for (DisplayObject* c : items(h).childList())
            if (c->KILL == 0.0 &&
                (c->name == name || (name.empty() && (c->name == "coin" || c->name == "bomb"))))
                return c;
        clearTheWay(h, nullptr);
        h.step();
    }
    return nullptr;
}

// Puts an item a little to the right of the helicopter and steps until it has been met and has
// gone; counts the explosions that came meanwhile.
bool meet(Harness& h, DisplayObject& item, int* explosions = nullptr) {
    eng::Ref<DisplayObject> it(&item);
    std::set<uint64_t> seen;
    for (DisplayObject* e : named(h, "explode")) seen.insert(e->serial());
    const size_t before = seen.size();
    item.x = heli(h).x + 150 * SCALE;
    item.y = heli(h).y;
    for (int i = 0; i < 120 && it; ++i) {
        clearTheWay(h, &item);
        h.step();
        for (DisplayObject* e : named(h, "explode")) seen.insert(e->serial());
    }
    if (explosions) *explosions = static_cast<int>(seen.size() - before);
    return !it;
}

}  // namespace

TEST(Vertolet, TheHelicopterHoversAtTheLeftWithItsRotorAndTheScoreAtNought) {
    Harness h(app(1920, 1080));
    ASSERT_TRUE(h.goTo("vertolet"));
    DisplayObject& hg = heli(h);
    EXPECT_FLOAT_EQ(hg.x, 180 * SCALE);
    EXPECT_FLOAT_EQ(hg.y, HEIGHT / 2);
    EXPECT_FLOAT_EQ(hg.rotation, 8);
    auto* rotor = dynamic_cast<eng::Sprite*>(h.find("rotor"));
    ASSERT_NE(rotor, nullptr);
    EXPECT_TRUE(rotor->isPlaying());
    EXPECT_EQ(score(h), "0");
    eng::Group& v = h.current()->view();
    EXPECT_GT(v.indexOf(*h.find("scoreText")), v.indexOf(*h.find("btnMenuGame")))
        << "the score lies over the frame";
    EXPECT_GT(v.indexOf(items(h)), v.indexOf(hg)) << "items are drawn over the helicopter";
}

TEST(Vertolet, TheRotorSoundLoopsOnlyWithMusicAndMetItemsCountSilentlyWithoutSound) {
    struct Case {
        int music, sound;
    } cases[] = {{1, 1}, {0, 1}, {1, 0}};
    for (auto& c : cases) {
        SCOPED_TRACE("MUSIC " + std::to_string(c.music) + " SOUND " + std::to_string(c.sound));
        Harness h(app());
        MUSIC = c.music;
        SOUND = c.sound;
        ASSERT_TRUE(h.goTo("vertolet"));
        int rotorLoops = 0;
        for (auto& p : h.audio().plays)
            if (p.file == "sndVertolet.ogg" && p.loops == -1) ++rotorLoops;
        EXPECT_EQ(rotorLoops, c.music);
        DisplayObject* item = waitForItem(h, "");
        ASSERT_NE(item, nullptr);
        const bool coin = item->name == "coin";
        ASSERT_TRUE(meet(h, *item));
        EXPECT_EQ(score(h), coin ? "1" : "-1");
        EXPECT_EQ(h.timesPlayed(coin ? "sndCoin" : "sndExplode"), c.sound);
        MUSIC = SOUND = 1;
    }
}

TEST(Vertolet, AMovedFingerSteersButATapOrTheOpenPanelDoesNot) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("vertolet"));
    DisplayObject& hg = heli(h);
    const float x = hg.x, y = hg.y;
    h.tap(600, 100);
    EXPECT_FLOAT_EQ(hg.y, y);
    // Starting on the score, in the middle, still reaches the sky beneath.
    auto f = h.finger(1);
    f.down(WIDTH / 2, HEIGHT / 2).move(WIDTH / 2, 150);
    EXPECT_FLOAT_EQ(hg.y, 150);
    f.move(700, 500);
    EXPECT_FLOAT_EQ(hg.y, 500);
    EXPECT_FLOAT_EQ(hg.x, x);
    f.up();
    h.back();
    f.down(600, 500).move(600, 200).up();
    EXPECT_FLOAT_EQ(hg.y, 500);
}

TEST(Vertolet, ItemsComeFromTheRightAndGoOnceWellPastTheLeftEdge) {
    // At SCALE 2 the largest cloud is 440 wide: an unscaled margin would lose it on the screen.
    Harness h(app(1920, 1080, 4));
    ASSERT_TRUE(h.goTo("vertolet"));
    heli(h).y = TOP + 5;  // out of the way of most items
    int firstItem = -1, firstCloud = -1;
    struct Seen {
        eng::Ref<DisplayObject> obj;
        std::string name;
        float lastX = 0, step = 0;
    };
    std::map<uint64_t, Seen> seen;
    int removedClouds = 0, removedOthers = 0;
    for (int f = 1; f <= 900; ++f) {
        h.step();
        for (DisplayObject* c : items(h).childList()) {
            auto [it, fresh] =
                seen.try_emplace(c->serial(), Seen{eng::Ref<DisplayObject>(c), c->name, c->x, 0});
            if (fresh) {
                if (c->name == "cloud" && firstCloud < 0) firstCloud = f;
                if (c->name != "cloud" && firstItem < 0) firstItem = f;
                EXPECT_GE(c->y, TOP);
                EXPECT_LE(c->y, TOP + realHEIGHT);
                EXPECT_GT(c->x, RIGHT + 150 * SCALE) << "made well beyond the right edge";
            } else {
                it->second.step = it->second.lastX - c->x;
                it->second.lastX = c->x;
            }
        }
        for (auto& [id, s] : seen)
            if (!s.obj && s.name != "gone" && s.name != "explode" && s.lastX < LEFT) {
                EXPECT_GE(s.lastX, LEFT - 200 * SCALE) << s.name << " was still there past the margin";
                EXPECT_LT(s.lastX - s.step * 1.01f, LEFT - 200 * SCALE)
                    << s.name << " went before the margin";
                (s.name == "cloud" ? removedClouds : removedOthers)++;
                s.name = "gone";
            }
    }
    EXPECT_EQ(firstItem, 50);
    EXPECT_EQ(firstCloud, 50);
    EXPECT_GT(removedClouds, 3);
    EXPECT_GT(removedOthers, 1);
    // Clouds drift twice as fast as coins and bombs.
    float cloudStep = 0, itemStep = 0;
    for (DisplayObject* c : items(h).childList()) {
        auto& s = seen[c->serial()];
        if (s.step == 0) continue;
        (c->name == "cloud" ? cloudStep : itemStep) = s.step;
    }
    ASSERT_GT(itemStep, 0);
    EXPECT_NEAR(cloudStep, 2 * itemStep, 1e-3);
}

TEST(Vertolet, ACoinCountsOneOnceAndBombsTakeTheScoreBelowNought) {
    Harness h(app(960, 640, 2));
    ASSERT_TRUE(h.goTo("vertolet"));
    DisplayObject* coin = waitForItem(h, "coin");
    ASSERT_NE(coin, nullptr);
    ASSERT_TRUE(meet(h, *coin));
    EXPECT_EQ(score(h), "1");
    EXPECT_EQ(h.timesPlayed("sndCoin"), 1);
    // The helicopter goes back over the place where the coin was: nothing more.
    auto f = h.finger(1);
    f.down(600, heli(h).y).move(600, heli(h).y + 100).move(600, heli(h).y - 100);
    f.up();
    EXPECT_EQ(score(h), "1");

    const char* expected[] = {"0", "-1", "-2"};
    for (const char* want : expected) {
        DisplayObject* bomb = waitForItem(h, "bomb");
        ASSERT_NE(bomb, nullptr);
        const int booms = h.timesPlayed("sndExplode");
        int explosions = 0;
        ASSERT_TRUE(meet(h, *bomb, &explosions));
        EXPECT_EQ(score(h), want);
        EXPECT_EQ(h.timesPlayed("sndExplode"), booms + 1);
        EXPECT_EQ(explosions, 1);
    }
    EXPECT_EQ(h.timesPlayed("sndCoin"), 1);
}

TEST(Vertolet, AnExplosionStaysWhereTheBombWasMetUntilItsSixthFrame) {
    Harness h(app(960, 640, 3));
    ASSERT_TRUE(h.goTo("vertolet"));
    DisplayObject* bomb = waitForItem(h, "bomb");
    ASSERT_NE(bomb, nullptr);
    eng::Ref<DisplayObject> b(bomb);
    bomb->x = heli(h).x + 60 * SCALE;
    bomb->y = heli(h).y;
    eng::Point met{};
    for (int i = 0; i < 30 && named(h, "explode").empty(); ++i) {
        if (b) met = {b->x, b->y};
        clearTheWay(h, bomb);
        h.step();
    }
    auto ex = named(h, "explode");
    ASSERT_EQ(ex.size(), 1u);
    auto* e = dynamic_cast<eng::Sprite*>(ex[0]);
    eng::Ref<eng::Sprite> er(e);
    EXPECT_NEAR(e->x, met.x, 30 + 1e-3) << "where the bomb was met, at most a step further";
    EXPECT_FLOAT_EQ(e->y, met.y);
    const float x = e->x;
    std::vector<int> frames{e->frame()};
    for (int i = 0; i < 30; ++i) {
        h.step();
        if (!er) break;
        EXPECT_FLOAT_EQ(er->x, x);
        frames.push_back(er->frame());
    }
    EXPECT_FALSE(er);
    EXPECT_EQ(frames.back(), 6);
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i], frames[i - 1] + 1);
}

TEST(Vertolet, WhileThePanelIsOpenNothingMovesOrComesAndAfterItContactsStillCount) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("vertolet"));
    DisplayObject* item = waitForItem(h, "");
    ASSERT_NE(item, nullptr);
    h.step(20);
    const int before = items(h).numChildren();
    std::map<uint64_t, float> xs;
    for (DisplayObject* c : items(h).childList()) xs[c->serial()] = c->x;
    h.back();
    // Long enough for any body left to itself to fall asleep.
    h.step(300);
    EXPECT_EQ(items(h).numChildren(), before);
    for (DisplayObject* c : items(h).childList()) EXPECT_FLOAT_EQ(c->x, xs[c->serial()]);
    auto* rotor = dynamic_cast<eng::Sprite*>(h.find("rotor"));
    EXPECT_TRUE(rotor->isPlaying());
    game(h).closePausePanel();
    item = waitForItem(h, "");
    ASSERT_NE(item, nullptr);
    const bool coin = item->name == "coin";
    ASSERT_TRUE(meet(h, *item));
    EXPECT_EQ(score(h), coin ? "1" : "-1");
}

TEST(Vertolet, AnItemMetWhileThePanelIsOpenCountsOnce) {
    Harness h(app(960, 640, 6));
    ASSERT_TRUE(h.goTo("vertolet"));
    DisplayObject* coin = waitForItem(h, "coin");
    ASSERT_NE(coin, nullptr);
    eng::Ref<DisplayObject> c(coin);
    h.back();
    // Put by hand onto the helicopter while everything stands still: the world still finds it.
    clearTheWay(h, coin);
    coin->x = heli(h).x;
    coin->y = heli(h).y;
    h.step(2);
    EXPECT_EQ(score(h), "1");
    // It stays until the panel closes; moving it off and on again counts nothing more.
    coin->y = heli(h).y + 300;
    h.step(2);
    coin->y = heli(h).y;
    h.step(2);
    EXPECT_EQ(score(h), "1");
    EXPECT_TRUE(c);
    game(h).closePausePanel();
    h.step();
    EXPECT_FALSE(c);
    EXPECT_EQ(h.timesPlayed("sndCoin"), 1);
}
