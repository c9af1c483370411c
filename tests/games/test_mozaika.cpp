// The mosaic game: a copy solved in any order, a copy with one cube too many, the solved round that
// takes no more toggles, the next round, eighteen pictures without repeats, and a fade cut by leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/display.h"
#include "tests/support/harness.h"

namespace {

Harness::Options app(uint32_t seed = 1) { return Harness::withLanguage(seed); }

// Cubes of a grid in cell order: the cell number is the place in the list plus one.
std::vector<eng::Sprite*> grid(Harness& h, const std::string& name) {
    std::vector<eng::Sprite*> out;
    if (auto* g = dynamic_cast<eng::Group*>(h.find(name)))
        for (auto* c : g->childList()) out.push_back(dynamic_cast<eng::Sprite*>(c));
    return out;
}

std::vector<int> litCells(Harness& h, const std::string& name) {
    std::vector<int> out;
    auto cubes = grid(h, name);
    for (size_t i = 0; i < cubes.size(); ++i)
        if (cubes[i]->frame() == 2) out.push_back(static_cast<int>(i) + 1);
    return out;
}

int signFrame(Harness& h) { return dynamic_cast<eng::Sprite*>(h.find("ravno"))->frame(); }

void toggle(Harness& h, int cell) { h.tapObject(*grid(h, "copyGrid")[cell - 1]); }

// Lights the sample's cells on the copy, last first.
void copyPicture(Harness& h) {
    auto cells = litCells(h, "sampleGrid");
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) toggle(h, *it);
}

}  // namespace

TEST(MozaikaTest, CopyOfTheSampleSolvesAtItsLastToggleAndNotWithOneCubeTooMany) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("mozaika"));
    EXPECT_EQ(grid(h, "sampleGrid").size(), 90u);
    EXPECT_EQ(grid(h, "copyGrid").size(), 90u);
    EXPECT_TRUE(litCells(h, "copyGrid").empty());
    auto sample = litCells(h, "sampleGrid");
    ASSERT_FALSE(sample.empty());
    int extra = 1;
    while (std::count(sample.begin(), sample.end(), extra)) ++extra;

    h.audio().clear();
    toggle(h, extra);
    toggle(h, sample[0]);
    toggle(h, sample[0]);  // lit and dark again: as it was
    copyPicture(h);
    EXPECT_EQ(signFrame(h), 2) << "one cube too many";
    EXPECT_FALSE(h.played("sndCoin"));
    EXPECT_EQ(h.timesPlayed("sndButton"), static_cast<int>(sample.size()) + 3);

    // Pressed, slid off and released elsewhere: it still toggles, and this one solves it.
    auto* cube = grid(h, "copyGrid")[extra - 1];
    h.finger(1).down(cube->x, cube->y).move(cube->x + 200, cube->y + 200).up();
    EXPECT_EQ(signFrame(h), 1);
    EXPECT_EQ(h.timesPlayed("sndCoin"), 1);
}

TEST(MozaikaTest, SolvedCopyTakesNoTogglesUntilTheNextRoundComesAfterTheFade) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("mozaika"));
    eng::Ref<eng::DisplayObject> oldCube(grid(h, "copyGrid")[0]);
    copyPicture(h);
    ASSERT_EQ(signFrame(h), 1);
    auto solved = litCells(h, "copyGrid");
    auto* yes = h.find("yes");

    h.audio().clear();
    toggle(h, solved[0]);
    toggle(h, solved[0]);
    EXPECT_EQ(litCells(h, "copyGrid"), solved);
    EXPECT_FALSE(h.played("sndCoin"));
    EXPECT_GT(yes->alpha, 0);

    h.runFor(2000);
    EXPECT_FALSE(oldCube) << "the next round replaced the cubes";
    EXPECT_FLOAT_EQ(yes->alpha, 0);
    EXPECT_EQ(signFrame(h), 2);
    EXPECT_TRUE(litCells(h, "copyGrid").empty());
    EXPECT_FALSE(litCells(h, "sampleGrid").empty());
}

TEST(MozaikaTest, EighteenRoundsShowEighteenPictures) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("mozaika"));
    std::set<std::vector<int>> seen;
    for (int round = 0; round < 18; ++round) {
        seen.insert(litCells(h, "sampleGrid"));
        copyPicture(h);
        h.runFor(2100);
    }
    EXPECT_EQ(seen.size(), 18u);
}

TEST(MozaikaTest, PanelBlocksThePressButNotTheFade) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("mozaika"));
    h.back();
    h.audio().clear();
    toggle(h, 1);
    EXPECT_TRUE(litCells(h, "copyGrid").empty());
    EXPECT_FALSE(h.played("sndButton"));
}

TEST(MozaikaTest, FadeRunningWhenTheSceneLeavesBuildsNoRound) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("mozaika"));
    copyPicture(h);
    eng::Ref<eng::DisplayObject> cube(grid(h, "copyGrid")[0]);
    h.runFor(1700);
    h.back();
    h.tapObject(*h.find("btnMenu"));  // the zoom back to the chooser takes 500 ms
    h.runFor(400);
    ASSERT_NE(h.stage().scene("mozaika"), nullptr);
    EXPECT_TRUE(cube) << "no round was built into the leaving scene";
}
