// The numbers under leaves: the first layout, numbers found in order while another finger drags a
// leaf, wrong numbers only dragged, one joint per piece whatever the fingers do, the pause panel, and
// the next layout after 10.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/physics.h"
#include "games/common/pull_apart.h"
#include "tests/support/harness.h"
#include "tests/support/pictures.h"

namespace {

Harness::Options app(uint32_t seed = 1) { return Harness::withLanguage(seed); }

eng::PhysicsWorld& world(Harness& h) { return *dynamic_cast<eng::PhysicsWorld*>(h.current()->system.get()); }

eng::Sprite* tile(Harness& h, int digit) {
    for (auto* c : h.group("leafGroup").childList())
        if (auto* s = dynamic_cast<eng::Sprite*>(c);
            s && s->name == "number" && s->sequence() == std::to_string(digit))
            return s;
    return nullptr;
}

int countNamed(Harness& h, bool numbers) {
    int n = 0;
    for (auto* c : h.group("leafGroup").childList()) n += (c->name == "number") == numbers;
    return n;
}

// Moves every piece that lies over the object off it, as a hand sweeping leaves aside; a piece held
// by a finger is left where the finger has it.
void uncover(Harness& h, eng::DisplayObject& obj, const eng::DisplayObject* held = nullptr) {
    auto kids = h.group("leafGroup").childList();
    bool above = false;
    for (auto* c : kids) {
        if (c == &obj) {
            above = true;
            continue;
        }
        if (!above || c == held || !c->hitTest(obj.contentPosition())) continue;
        c->x = obj.x < 480 ? 860 : 100;
    }
}

void firstLayout(Harness& h) {
    ASSERT_TRUE(h.goTo("leafs"));
    h.step(5);
    ASSERT_EQ(h.group("leafGroup").numChildren(), 0);
    h.step(1);
    ASSERT_EQ(countNamed(h, false), 25);
    ASSERT_EQ(countNamed(h, true), 10);
}

}  // namespace

TEST(LeafsTest, NumbersFoundInOrderWhileAnotherFingerDragsALeafThenANewLayout) {
    Harness h(app());
    firstLayout(h);
    std::vector<eng::Ref<eng::DisplayObject>> old;
    for (auto* c : h.group("leafGroup").childList()) old.emplace_back(c);

    // Finger 2 drags the topmost leaf back and forth the whole time.
    eng::DisplayObject* leaf = nullptr;
    for (auto* c : h.group("leafGroup").childList())
        if (c->name != "number") leaf = c;
    ASSERT_NE(leaf, nullptr);
    eng::Ref<eng::DisplayObject> held(leaf);
    h.finger(2).down(leaf->x, leaf->y);
    float sway = 0;

    h.audio().clear();
    for (int digit = 1; digit <= 10; ++digit) {
        SCOPED_TRACE(digit);
        eng::Sprite* t = tile(h, digit);
        ASSERT_NE(t, nullptr);
        eng::Ref<eng::DisplayObject> found(t);
        sway = sway > 0 ? -60 : 60;
        h.finger(2).move(480 + sway, 40);
        uncover(h, *t, held.get());
        h.step();
        eng::Point p = t->contentPosition();
        h.finger(1).down(p.x, p.y);
        EXPECT_EQ(h.timesPlayed("sndCoin"), digit);
        h.finger(1).up();
        EXPECT_FALSE(found) << "found numbers go on the next frame";
        if (digit < 10) {
            EXPECT_FALSE(h.played("sndComplete")) << "the layout waits for its tenth number";
            EXPECT_TRUE(held);
        }
    }
    EXPECT_TRUE(h.played("sndComplete"));
    for (auto& o : old) EXPECT_FALSE(o) << "nothing of the old layout stays";
    EXPECT_EQ(countNamed(h, false), 25);
    EXPECT_EQ(countNamed(h, true), 10);
    h.finger(2).up();
}

TEST(LeafsTest, WrongNumberIsOnlyDraggedAndStaysUpright) {
    Harness h(app());
    firstLayout(h);
    eng::Sprite* two = tile(h, 2);
    uncover(h, *two);
    h.step();
    h.audio().clear();
    eng::Point p = two->contentPosition();
    h.finger(1).down(p.x, p.y);
    EXPECT_EQ(world(h).jointCount(), 1);
    for (int i = 1; i <= 30; ++i)
        h.finger(1).move(p.x + 100 * std::cos(i / 5.0), p.y + 100 * std::sin(i / 5.0));
    h.finger(1).up();
    EXPECT_FALSE(h.played("sndCoin"));
    EXPECT_EQ(world(h).jointCount(), 0);
    ASSERT_EQ(tile(h, 2), two);
    EXPECT_GT(std::hypot(two->x - p.x, two->y - p.y), 20) << "it was dragged";
    h.step();
    EXPECT_NEAR(two->rotation, 0, 1);
}

TEST(LeafsTest, HeldPieceKeepsTheJointOfItsFirstFinger) {
    Harness h(app());
    firstLayout(h);
    eng::Sprite* one = tile(h, 1);
    uncover(h, *one);
    eng::Group& leaves = h.group("leafGroup");
    eng::DisplayObject& top = leaves.child(leaves.numChildren() - 1);
    eng::Point p = top.contentPosition();
    h.finger(1).down(p.x, p.y);
    h.finger(2).down(p.x + 2, p.y + 2);
    EXPECT_EQ(world(h).jointCount(), 1) << "a second finger makes no second joint";
    h.finger(2).move(p.x + 200, p.y).up();
    EXPECT_EQ(world(h).jointCount(), 1) << "nor lets the first finger's go";
    h.finger(1).move(p.x, p.y + 150);
    h.step(30);
    EXPECT_GT(top.y, p.y + 100) << "the piece follows its own finger";
    h.finger(1).cancel();
    EXPECT_EQ(world(h).jointCount(), 0) << "a cancel lets go as a lift does";
}

// Another finger on a held leaf, whatever its phases, neither moves it nor lets it go: only the
// finger that took it does.
TEST(LeafsTest, AnotherFingersPhasesOnAHeldLeafNeitherMoveNorReleaseIt) {
    struct Case {
        const char* what;
        eng::Phase last;  // the other finger's last phase after its moves
    } cases[] = {{"moves only", eng::Phase::Moved},
                 {"moves and lifts", eng::Phase::Ended},
                 {"moves and is cancelled", eng::Phase::Cancelled}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h(app());
        firstLayout(h);
        eng::Group& leaves = h.group("leafGroup");
        eng::DisplayObject& top = leaves.child(leaves.numChildren() - 1);
        const eng::Point p = top.contentPosition();
        h.finger(1).down(p.x, p.y);
        auto& held = dynamic_cast<games::PieceFields&>(top);
        ASSERT_TRUE(held.tempJoint);
        h.touchOnly(eng::Phase::Began, 2, p.x + 4, p.y + 4);
        for (int i = 1; i <= 4; ++i) h.touchOnly(eng::Phase::Moved, 2, p.x + 4 + 4 * i, p.y + 4 + 3 * i);
        if (c.last != eng::Phase::Moved) h.touchOnly(c.last, 2, p.x + 20, p.y + 16);
        h.step(15);
        EXPECT_TRUE(held.tempJoint) << "still held";
        EXPECT_EQ(world(h).jointCount(), 1);
        EXPECT_NEAR(top.x, p.x, 2) << "the leaf stays at its own finger";
        EXPECT_NEAR(top.y, p.y, 2);
        h.finger(1).move(p.x, p.y + 150);
        h.step(30);
        EXPECT_GT(top.y, p.y + 100) << "and follows it";
    }
}

TEST(LeafsTest, RightNumberSoundsAndGoesAtOnceEvenWithTheFingerOnIt) {
    Harness h(app());
    firstLayout(h);
    eng::Sprite* one = tile(h, 1);
    uncover(h, *one);
    h.step();
    eng::Ref<eng::DisplayObject> ref(one);
    eng::Point p = one->contentPosition();
    h.audio().clear();
    h.touchOnly(eng::Phase::Began, 1, p.x, p.y);
    h.step();
    EXPECT_TRUE(h.played("sndCoin"));
    EXPECT_FALSE(ref) << "swept in the frame of its touch";
    EXPECT_EQ(world(h).jointCount(), 0);
    h.finger(1).move(p.x + 50, p.y).up();
    EXPECT_EQ(h.timesPlayed("sndCoin"), 1);
}

TEST(LeafsTest, WithThePanelOpenATouchNeitherGrabsNorCounts) {
    Harness h(app());
    firstLayout(h);
    eng::Sprite* one = tile(h, 1);
    uncover(h, *one);
    h.back();
    h.audio().clear();
    eng::Point p = one->contentPosition();
    h.finger(1).down(p.x, p.y).move(p.x + 100, p.y).up();
    EXPECT_FALSE(h.played("sndCoin"));
    EXPECT_EQ(world(h).jointCount(), 0);
    EXPECT_EQ(tile(h, 1), one);
}

// A leaf takes a touch only where its picture shows: a finger on a leaf's visible part, where the
// clear corner of a leaf above it lies, moves the leaf the child sees. Such spots of the first layout
// are tried one after the other, each found afresh as the leaves touched before come to the front.
TEST(LeafsTest, ATouchOnTheVisiblePartOfALeafReachesThatLeafAndNotTheClearCornerAboveIt) {
    Harness h(app());
    firstLayout(h);
    std::map<std::string, FileAlpha> pictures;
    // How much of a piece's picture shows at a content point: -1 off its box, 255 for a number (hit
    // as its box).
    auto shows = [&pictures](eng::DisplayObject& piece, eng::Point p) -> int {
        eng::Point l = piece.contentToLocal(p);
        const float u = l.x / piece.width() + piece.anchorX, v = l.y / piece.height() + piece.anchorY;
        if (u < 0 || u > 1 || v < 0 || v > 1) return -1;
        auto* img = dynamic_cast<eng::Image*>(&piece);
        if (!img) return 255;
        auto it = pictures.find(img->file());
        if (it == pictures.end())
            it = pictures
                     .emplace(img->file(), fileAlpha(std::string(WOBBLE_SOURCE_ASSETS) + "/" + img->file()))
                     .first;
        return it->second.at(u, v);
    };
    // A fully drawn point of a leaf not tried yet under another leaf's clear box, with nothing shown
    // above it there.
    std::set<const eng::DisplayObject*> tried;
    auto nextSpot = [&](eng::DisplayObject*& leaf, eng::Point& at) {
        auto kids = h.group("leafGroup").childList();
        for (size_t i = 0; i < kids.size(); ++i) {
            if (kids[i]->name == "number" || tried.count(kids[i])) continue;
            eng::Bounds b = kids[i]->contentBounds();
            for (float y = b.yMin + 4; y < b.yMax; y += 8)
                for (float x = b.xMin + 4; x < b.xMax; x += 8) {
                    if (shows(*kids[i], {x, y}) < 250) continue;
                    bool clearBoxAbove = false, shownAbove = false;
                    for (size_t j = i + 1; j < kids.size(); ++j) {
                        const int a = shows(*kids[j], {x, y});
                        shownAbove = shownAbove || a > 0;
                        clearBoxAbove = clearBoxAbove || a == 0;
                    }
                    if (!clearBoxAbove || shownAbove) continue;
                    leaf = kids[i];
                    at = {x, y};
                    return true;
                }
        }
        return false;
    };
    for (int n = 0; n < 5; ++n) {
        eng::DisplayObject* leaf = nullptr;
        eng::Point at;
        if (!nextSpot(leaf, at)) {
            EXPECT_GT(n, 0) << "the layout has no leaf under another's clear corner";
            break;
        }
        tried.insert(leaf);
        SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
        eng::Ref<eng::DisplayObject> held(leaf);
        auto finger = h.finger(1);
        finger.down(at.x, at.y);
        ASSERT_TRUE(held);
        EXPECT_TRUE(dynamic_cast<games::PieceFields&>(*held).tempJoint)
            << "the leaf under the finger is held";
        EXPECT_EQ(h.group("leafGroup").childList().back(), held.get()) << "and brought to the front";
        finger.up();
    }
}
