// The doodle creature on its own: its parts, pairs, tints and drawing order, proportions that do
// not change with the screen, its reference point at the feet, the running swing and the breathing.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "games/toys/doodle_creature.h"
#include "shell/globals.h"

using games::Doodle;

namespace {

// Sets SCALE for one test and puts it back.
struct ScaleFor {
    float saved = SCALE;
    explicit ScaleFor(float s) { SCALE = s; }
    ~ScaleFor() { SCALE = saved; }
};

std::vector<std::string> drawingOrder(const Doodle& d) {
    std::vector<std::string> out;
    for (auto* c : d.childList()) out.push_back(c->name);
    return out;
}

bool sameColor(const eng::Color& a, const eng::Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST(DoodleCreature, PartsPairsTintsAndOrderOfEveryCreature) {
    ScaleFor s(1);
    eng::rng().seed(7);
    const std::vector<std::string> withHat = {"heroBackHand", "heroBackLeg", "heroFrontLeg", "heroUhoLeft",
                                              "heroUhoRight", "heroBody",    "heroGlazLeft", "heroGlazRight",
                                              "heroNos",      "heroRot",     "heroHat",      "heroFrontHand"};
    std::vector<std::string> withoutHat = withHat;
    withoutHat.erase(withoutHat.begin() + 10);
    std::set<float> sizes;
    int hats = 0;
    for (int i = 0; i < 300; ++i) {
        auto d = games::newDoodle(30, -50, 5);
        ASSERT_EQ(d->name, "HeroGroup");
        EXPECT_EQ(d->status, "run");
        EXPECT_GE(d->AnimationStep, 1);
        EXPECT_LE(d->AnimationStep, 11);
        EXPECT_EQ(d->startROTATION, 5);
        EXPECT_FLOAT_EQ(d->xReady, WIDTH / 2 + 30);
        EXPECT_FLOAT_EQ(d->yReady, HEIGHT / 2 - 50);
        EXPECT_EQ(d->xScale, d->startSCALE);
        EXPECT_EQ(d->yScale, d->startSCALE);
        EXPECT_EQ(d->x, 0);
        EXPECT_EQ(d->y, 0);
        EXPECT_EQ(d->rotation, 0);
        sizes.insert(d->startSCALE);

        const bool hat = static_cast<bool>(d->heroHat);
        hats += hat;
        EXPECT_EQ(drawingOrder(*d), hat ? withHat : withoutHat);

        // The pairs show one frame each, the right eye and ear mirrored at the left one's size.
        EXPECT_EQ(d->heroGlazLeft->sheetFrame(), d->heroGlazRight->sheetFrame());
        EXPECT_EQ(d->heroUhoLeft->sheetFrame(), d->heroUhoRight->sheetFrame());
        EXPECT_EQ(d->heroFrontHand->sheetFrame(), d->heroBackHand->sheetFrame());
        EXPECT_EQ(d->heroFrontLeg->sheetFrame(), d->heroBackLeg->sheetFrame());
        EXPECT_FLOAT_EQ(d->heroGlazRight->xScale, -d->heroGlazLeft->xScale);
        EXPECT_FLOAT_EQ(d->heroUhoRight->xScale, -d->heroUhoLeft->xScale);
        EXPECT_EQ(d->heroUhoLeft->rotation, -20);
        EXPECT_EQ(d->heroUhoRight->rotation, 20);
        EXPECT_EQ(d->heroBody->xScale, 1);
        EXPECT_EQ(d->heroBackLeg->anchorY, 0.1f);

        // Body, nose, ears, arms and legs carry the creature's colour; eyes, mouth and hat their own.
        bool inTable = false;
        for (int c = 1; c <= 32; ++c) inTable = inTable || sameColor(games::doodleColor(c), d->color);
        EXPECT_TRUE(inTable);
        for (auto* part : d->childList()) {
            const std::string& n = part->name;
            const bool own = n == "heroGlazLeft" || n == "heroGlazRight" || n == "heroRot" || n == "heroHat";
            EXPECT_TRUE(sameColor(part->tint, own ? eng::Color{1, 1, 1, 1} : d->color)) << n;
        }
    }
    EXPECT_GT(hats, 100);
    EXPECT_LT(hats, 200);
    ASSERT_EQ(sizes.size(), 10u);
    EXPECT_FLOAT_EQ(*sizes.begin(), 0.3f + 1 / 150.0f);
    EXPECT_FLOAT_EQ(*sizes.rbegin(), 0.3f + 10 / 150.0f);
    EXPECT_TRUE(sameColor(games::doodleColor(13), games::doodleColor(14)));
}

// The creature carries SCALE, its parts do not: at any screen the eyes stand apart and the hat is
// narrower than the body.
TEST(DoodleCreature, ProportionsDoNotChangeWithTheScreen) {
    std::vector<float> ratios;
    for (float scale : {1.0f, 2.5f}) {
        ScaleFor s(scale);
        eng::rng().seed(3);
        std::shared_ptr<Doodle> d;
        do d = games::newDoodle(0, 0, 0);
        while (!d->heroHat);
        const eng::Bounds left = d->heroGlazLeft->contentBounds(), right = d->heroGlazRight->contentBounds();
        EXPECT_LT(left.xMax, right.xMin) << scale;
        const float body = d->heroBody->contentBounds().width();
        EXPECT_LT(d->heroHat->contentBounds().width(), body) << scale;
        ratios.push_back((right.xMin - left.xMax) / body);
        EXPECT_NEAR(d->heroBody->contentBounds().width(), 140 * d->startSCALE, 1e-3);
    }
    EXPECT_NEAR(ratios[0], ratios[1], 1e-4);
}

TEST(DoodleCreature, ReferencePointAtTheFeetFromBoundsTakenOnce) {
    ScaleFor s(1.5f);
    eng::rng().seed(11);
    auto still = games::newDoodle(0, 0, 0);
    eng::rng().seed(11);
    auto running = games::newDoodle(0, 0, 0);

    // Its position is the horizontal centre of its parts, 0.98 of their height from the top.
    const eng::Bounds b = still->contentBounds();
    EXPECT_NEAR((b.xMin + b.xMax) / 2, 0, 1e-3);
    EXPECT_NEAR(b.yMin + 0.98f * b.height(), 0, 1e-3);
    EXPECT_NEAR(still->unscaledHeight() * still->startSCALE, b.height(), 1e-3);

    // Swinging limbs change its outline, not the bounds its reference point is measured on.
    const float height = running->unscaledHeight();
    for (int i = 0; i < 3; ++i) games::runStep(*running);
    ASSERT_NE(running->localBounds().height(), height);
    EXPECT_EQ(running->unscaledHeight(), height);
    still->setReferenceAt(0.5f, 0.9f);
    running->setReferenceAt(0.5f, 0.9f);
    EXPECT_NEAR(running->heroBody->x, still->heroBody->x, 1e-4);
    EXPECT_NEAR(running->heroBody->y, still->heroBody->y, 1e-4);
}

TEST(DoodleCreature, RunningSwingsLegsAgainstArmsInACycleOfTwelve) {
    ScaleFor s(1);
    eng::rng().seed(5);
    auto d = games::newDoodle(0, 0, 0);
    d->AnimationStep = 0;
    const int swing[12] = {1, 2, 3, 2, 1, 0, -1, -2, -3, -2, -1, 0};
    for (int i = 0; i < 24; ++i) {
        games::runStep(*d);
        const float a = 15.0f * swing[i % 12];
        EXPECT_EQ(d->heroBackLeg->rotation, a) << i;
        EXPECT_EQ(d->heroFrontLeg->rotation, -a) << i;
        EXPECT_EQ(d->heroBackHand->rotation, -a) << i;
        EXPECT_EQ(d->heroFrontHand->rotation, a) << i;
        EXPECT_EQ(d->AnimationStep, (i + 1) % 12);
    }
}

TEST(DoodleCreature, BreathingSwellsForFiveFramesAndComesBackToRest) {
    ScaleFor s(2);
    eng::rng().seed(9);
    for (bool mirrored : {false, true}) {
        auto d = games::newDoodle(0, 0, 0);
        const float rest = d->startSCALE, restX = mirrored ? -rest : rest;
        d->setBase(restX, rest);
        d->AnimationStep = 0;
        for (int cycle = 0; cycle < 3; ++cycle) {
            for (int i = 0; i < 5; ++i) games::breathStep(*d);
            EXPECT_NEAR(d->yScale, rest + 0.03f * SCALE, 1e-5);
            // Added to the signed horizontal scale: a mirrored creature grows narrower as it grows taller.
            EXPECT_NEAR(d->xScale, restX + 0.03f * SCALE, 1e-5);
            EXPECT_EQ(d->xScale < 0, mirrored);
            for (int i = 0; i < 5; ++i) games::breathStep(*d);
            EXPECT_NEAR(d->xScale, restX, 1e-6);
            EXPECT_NEAR(d->yScale, rest, 1e-6);
            EXPECT_EQ(d->AnimationStep, 0);
        }
    }
}

}  // namespace
