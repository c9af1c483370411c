// The memory house: a pair found and a pair missed, locked shutters during the wait, the tenth pair
// and the next board, the pause panel, the lamps, and leaving with waits and fades under way.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/display.h"
#include "tests/support/harness.h"

namespace {

Harness::Options app(uint32_t seed = 1) { return Harness::withLanguage(seed); }

struct Cell {
    eng::Ref<eng::Image> picture;
    eng::Ref<eng::Sprite> shutter;
};

// The board in deal order: a window, its picture and its shutter for every cell.
std::vector<Cell> board(Harness& h) {
    std::vector<Cell> out;
    auto kids = h.group("boardGroup").childList();
    for (size_t i = 0; i + 2 < kids.size(); i += 3)
        out.push_back({dynamic_cast<eng::Image*>(kids[i + 1]), dynamic_cast<eng::Sprite*>(kids[i + 2])});
    return out;
}

// The ten pairs of the board, as places in it.
std::vector<std::pair<int, int>> pairs(const std::vector<Cell>& cells) {
    std::map<std::string, int> first;
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        auto [it, fresh] = first.emplace(cells[i].picture->file(), i);
        if (!fresh) out.push_back({it->second, i});
    }
    return out;
}

void touch(Harness& h, const Cell& c) { h.tapObject(*c.shutter); }

bool isOpen(const Cell& c) { return c.shutter->sequence() == "open"; }

}  // namespace

TEST(HouseTest, BoardHoldsTenPairsBehindClosedShutters) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("house"));
    auto cells = board(h);
    ASSERT_EQ(cells.size(), 20u);
    EXPECT_EQ(pairs(cells).size(), 10u);
    for (auto& c : cells) EXPECT_EQ(c.shutter->sequence(), "closed");
}

TEST(HouseTest, MissedPairClosesTogetherAfterHalfASecondAndLocksTheOthersMeanwhile) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("house"));
    auto cells = board(h);
    auto ps = pairs(cells);
    const Cell& a = cells[ps[0].first];
    const Cell& b = cells[ps[1].first];
    const Cell& other = cells[ps[2].first];
    h.audio().clear();
    touch(h, a);
    touch(h, a);  // already open: nothing
    EXPECT_EQ(h.timesPlayed("sndTic"), 1);
    touch(h, b);
    touch(h, other);  // during the wait: nothing
    EXPECT_EQ(h.timesPlayed("sndTic"), 2);
    EXPECT_EQ(other.shutter->sequence(), "closed");
    h.runFor(300);
    EXPECT_TRUE(isOpen(a) && isOpen(b));
    h.runFor(200);
    EXPECT_EQ(a.shutter->sequence(), "close");
    EXPECT_EQ(b.shutter->sequence(), "close");
    EXPECT_EQ(h.timesPlayed("sndTic"), 4) << "one tick for each shutter closed";
    EXPECT_FALSE(h.played("sndCoin"));

    // The try is over: the next shutter opens.
    touch(h, other);
    EXPECT_TRUE(isOpen(other));
}

TEST(HouseTest, FoundPairStaysOpenAndTheTenthDealsANewBoardASecondLater) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("house"));
    auto cells = board(h);
    auto ps = pairs(cells);
    h.audio().clear();
    for (int i = 0; i < 10; ++i) {
        touch(h, cells[ps[i].first]);
        touch(h, cells[ps[i].second]);
        EXPECT_EQ(h.timesPlayed("sndCoin"), i + 1);
        if (i == 0) {
            h.runFor(1000);
            touch(h, cells[ps[0].first]);  // a found pair takes no touch and never closes
            EXPECT_TRUE(isOpen(cells[ps[0].first]) && isOpen(cells[ps[0].second]));
            EXPECT_EQ(h.timesPlayed("sndTic"), 2);
        } else {
            h.runFor(200);
        }
    }
    EXPECT_TRUE(h.played("sndComplete"));
    EXPECT_EQ(h.timesPlayed("sndComplete"), 1);
    h.runFor(1000);
    for (auto& c : cells) EXPECT_FALSE(c.shutter) << "nothing of the old board stays";
    auto next = board(h);
    ASSERT_EQ(next.size(), 20u);
    for (auto& c : next) EXPECT_EQ(c.shutter->sequence(), "closed");
}

// The board is done after exactly its ten pairs: nine found, with misses between, leave it standing.
TEST(HouseTest, NinePairsAndTheMissesBetweenLeaveTheBoardAndOnlyTheTenthEndsIt) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("house"));
    auto cells = board(h);
    auto ps = pairs(cells);
    ASSERT_EQ(ps.size(), 10u);
    h.audio().clear();
    for (int i = 0; i < 9; ++i) {
        // A miss first: the next pair's first picture with this pair's first.
        touch(h, cells[ps[i].first]);
        touch(h, cells[ps[i + 1].first]);
        h.runFor(1000);
        touch(h, cells[ps[i].first]);
        touch(h, cells[ps[i].second]);
        h.runFor(200);
    }
    EXPECT_EQ(h.timesPlayed("sndCoin"), 9);
    h.runFor(1500);
    EXPECT_FALSE(h.played("sndComplete")) << "nine pairs of ten";
    for (auto& c : cells) EXPECT_TRUE(c.shutter) << "the board stays";
    touch(h, cells[ps[9].first]);
    touch(h, cells[ps[9].second]);
    EXPECT_EQ(h.timesPlayed("sndComplete"), 1);
    h.runFor(1000);
    for (auto& c : cells) EXPECT_FALSE(c.shutter) << "a new board";
}

TEST(HouseTest, PanelBlocksTouchesButNotAPendingClose) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("house"));
    auto cells = board(h);
    auto ps = pairs(cells);
    touch(h, cells[ps[0].first]);
    touch(h, cells[ps[1].first]);
    h.back();
    h.runFor(600);
    EXPECT_EQ(cells[ps[0].first].shutter->sequence(), "close");
    h.audio().clear();
    touch(h, cells[ps[2].first]);
    h.tapObject(*h.find("fonar1"));
    EXPECT_EQ(cells[ps[2].first].shutter->sequence(), "closed");
    EXPECT_FALSE(h.played("sndButton"));
}

TEST(HouseTest, LampTouchedTwiceEndsAtTheAlphaOfItsLastSwitch) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("house"));
    auto* lamp = h.find("fonar2");
    auto* light = h.find("svet2");
    ASSERT_TRUE(lamp && light);
    h.tapObject(*lamp);
    h.step(5);
    h.tapObject(*lamp);
    EXPECT_EQ(h.current()->transitions().count(), 1) << "the first fade was cancelled";
    h.runFor(1100);
    EXPECT_FLOAT_EQ(light->alpha, 0);
    h.tapObject(*lamp);
    h.runFor(1100);
    EXPECT_FLOAT_EQ(light->alpha, 1);
    EXPECT_FLOAT_EQ(h.find("svet1")->alpha, 0);
}

TEST(HouseTest, LeavingWithWaitsAndFadesUnderWayStillReachesTheChooser) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("house"));
    auto cells = board(h);
    auto ps = pairs(cells);
    h.tapObject(*h.find("fonar1"));
    touch(h, cells[ps[0].first]);
    touch(h, cells[ps[1].first]);
    h.back();
    h.audio().clear();
    h.tapObject(*h.find("btnMenu"));
    EXPECT_TRUE(h.waitFor("choose"));
    EXPECT_FALSE(h.played("sndTic")) << "the pending close was cancelled with the scene";
}
