// The snowman game: the part buttons step their parts, arms and feet go in pairs, the right arm's
// rule, presses that slide off, the photo without the buttons or the pause panel, and the snow.
#include <gtest/gtest.h>

#include <string>

#include "engine/display.h"
#include "tests/support/harness.h"
#include "tests/support/pictures.h"

namespace {

using eng::DisplayObject;

// Both a missing name and an object that isn't a sprite leave the cast null, so either one ends
// the test with the name in the message rather than with a null dereference later on.
eng::Sprite& sprite(Harness& h, const std::string& name) {
    auto* s = dynamic_cast<eng::Sprite*>(h.find(name));
    if (!s) throw std::runtime_error("no sprite " + name);
    return *s;
}

// The sequence name doubles as the variant number, "1" to "6"; a name that doesn't start with a
// number would make stoi throw and fail the test.
int variant(Harness& h, const std::string& part) { return std::stoi(sprite(h, part).sequence()); }

const char* const kButtons[] = {"icoGlaza", "icoNos", "icoSharf", "icoNogi",
                                "icoHat",   "icoRot", "icoRuka",  "icoFotka"};

}  // namespace

TEST(SnowmanTest, EachPartButtonStepsItsPartThroughTheSixVariantsAndBack) {
    const std::pair<const char*, const char*> cases[] = {
        {"icoGlaza", "glaza"},    {"icoHat", "hat"},       {"icoNos", "nos"},
        {"icoRot", "rot"},        {"icoSharf", "sharf"},   {"icoRuka", "leftHand"},
        {"icoRuka", "rightHand"}, {"icoNogi", "leftFoot"}, {"icoNogi", "rightFoot"}};
    Harness h(Harness::withLanguage(3));
    ASSERT_TRUE(h.goTo("snowman"));
    // icoRuka and icoNogi come up twice, once for each side they drive, so both halves of a pair
    // are followed through a full cycle.
    for (auto [button, part] : cases) {
        h.tapObject(*h.find(button));  // arms and feet agree from the first press on
        const int start = variant(h, part);
        for (int i = 1; i <= 6; ++i) {
            h.tapObject(*h.find(button));
            // Variants count from 1, hence the shift down before the modulo and up after it: from
            // start 5, the second press gives (4 + 2) % 6 + 1 = 1, and the sixth gives 5 again.
            EXPECT_EQ(variant(h, part), (start - 1 + i) % 6 + 1) << button << " " << part;
        }
    }
}

TEST(SnowmanTest, PairsTakeTheVariantAfterTheLeftOneAndTheRightArmHangsUpsideDownAtFour) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        Harness h(Harness::withLanguage(seed));
        ASSERT_TRUE(h.goTo("snowman"));
        const float manY = h.find("snowman")->y;
        // Variant 4 is flipped vertically and sits 10 above the snowman's y instead of 40; the
        // mirroring in x holds for every variant. The sequence is read afresh on each call, so the
        // check fits whatever variant is showing.
        auto checkArm = [&](const char* when) {
            eng::Sprite& r = sprite(h, "rightHand");
            const bool four = r.sequence() == "4";
            EXPECT_FLOAT_EQ(r.xScale, -0.6f) << when;
            EXPECT_FLOAT_EQ(r.yScale, four ? -0.6f : 0.6f) << when;
            EXPECT_FLOAT_EQ(r.y, manY - (four ? 10 : 40)) << when;
        };
        checkArm("at creation");
        // Read before the first press, since the right side is expected to follow the left one's
        // old value and not its own: with the left arm at 6, both arms go to 1.
        const int leftArm = variant(h, "leftHand"), leftFoot = variant(h, "leftFoot");
        h.tapObject(*h.find("icoRuka"));
        h.tapObject(*h.find("icoNogi"));
        EXPECT_EQ(variant(h, "leftHand"), leftArm % 6 + 1);
        EXPECT_EQ(variant(h, "rightHand"), leftArm % 6 + 1);
        EXPECT_EQ(variant(h, "leftFoot"), leftFoot % 6 + 1);
        EXPECT_EQ(variant(h, "rightFoot"), leftFoot % 6 + 1);
        // Checking comes before pressing, so the six checks see six successive variants, and 4 is
        // among them whatever the seed began with.
        for (int i = 0; i < 6; ++i) {
            checkArm("after a press");
            h.tapObject(*h.find("icoRuka"));
        }
    }
}

TEST(SnowmanTest, APressActsWhereverItIsReleasedAndNoneBeginsWhileThePanelIsOpen) {
    Harness h(Harness::withLanguage(2));
    ASSERT_TRUE(h.goTo("snowman"));
    DisplayObject& b = *h.find("icoHat");
    const int start = variant(h, "hat");
    h.finger(1).down(b.x, b.y).move(480, 320).move(900, 600).up();
    EXPECT_EQ(variant(h, "hat"), start % 6 + 1);
    EXPECT_EQ(h.timesPlayed("sndButton"), 1);

    // Pressed before the panel opens, it still acts when released; a press begun under it does not.
    h.finger(1).down(b.x, b.y);
    h.back();
    h.finger(1).up();
    // Second step since start was read: from 5 the first press gave 6, and this one wraps to (5 +
    // 1) % 6 + 1 = 1.
    EXPECT_EQ(variant(h, "hat"), (start + 1) % 6 + 1);
    h.tapObject(b);
    EXPECT_EQ(variant(h, "hat"), (start + 1) % 6 + 1);
}

TEST(SnowmanTest, APhotoShowsNeitherThePartButtonsNorThePanelAndTheButtonsAreBackAtOnce) {
    struct Case {
        const char* how;
        bool panelOpenWhenReleased;
    } cases[] = {{"icoFotka", false}, {"icoFotka released after the back key", true}, {"btnFoto", false}};
    for (const auto& c : cases) {
        Harness h(Harness::withLanguage(1));
        ASSERT_TRUE(h.goTo("snowman"));
        // The file name is built from the clock, so the time has to be fixed before the shutter is
        // released.
        h.platform().now = {2027, 1, 2, 3, 4, 5};
        const std::string file = h.documents() + "/ss_20270102030405.jpg";
        DisplayObject& foto = *h.find("icoFotka");
        if (std::string(c.how) == "btnFoto") {
            // btnFoto belongs to the pause panel, which has to be opened first; the case expects
            // it closed again after the photo.
            h.back();
            h.tapObject(*h.find("btnFoto"));
        } else {
            h.finger(1).down(foto.x, foto.y);
            if (c.panelOpenWhenReleased) h.back();
            h.finger(1).up();
        }
        ASSERT_EQ(photos(h.documents()), std::vector<std::string>{"ss_20270102030405.jpg"}) << c.how;
        // No frame is stepped between the release and this check, so buttons that came back a
        // frame later would fail it.
        for (const char* name : kButtons) EXPECT_TRUE(h.find(name)->isVisible) << c.how << " " << name;
        EXPECT_EQ(h.find("pausePanel")->isVisible, c.panelOpenWhenReleased) << c.how;

        // The picture is the scene as drawn with the part buttons and the panel hidden, and differs
        // from it drawn with them shown.
        std::vector<DisplayObject*> hidden;
        for (const char* name : kButtons) hidden.push_back(h.find(name));
        for (const char* name : {"pausePanel", "btnFoto", "btnMenu", "btnResume"})
            hidden.push_back(h.find(name));
        auto shown = [&](DisplayObject& at) { return h.pixel(int(at.x), int(at.y)) & 0xFFFFFF; };
        auto inPhoto = [&](DisplayObject& at) { return filePixel(file, int(at.x), int(at.y)); };
        std::vector<bool> was;
        for (auto* o : hidden) was.push_back(o->isVisible);
        // Everything is forced visible, even a closed panel, so that the live scene surely differs
        // from the photo at these points.
        for (auto* o : hidden) o->isVisible = true;
        EXPECT_GT(channelDistance(inPhoto(foto), shown(foto)), 30) << c.how;
        EXPECT_GT(channelDistance(inPhoto(*h.find("btnResume")), shown(*h.find("btnResume"))), 30) << c.how;
        // Now the live scene should match the photo. The limit of 40 leaves room for the small
        // colour changes of a lossy .jpg.
        for (auto* o : hidden) o->isVisible = false;
        for (auto* o : hidden)
            EXPECT_LT(channelDistance(inPhoto(*o), shown(*o)), 40) << c.how << " " << o->name;
        DisplayObject& menu = *h.find("btnMenuGame");
        EXPECT_LT(channelDistance(inPhoto(menu), shown(menu)), 40) << c.how << ": the menu button is in it";
        for (size_t i = 0; i < hidden.size(); ++i) hidden[i]->isVisible = was[i];
    }
}

TEST(SnowmanTest, AFlakeFallsEveryFifthFrameUntilThePanelOpensAndStopsWhenTheSceneLeaves) {
    Harness h(Harness::withLanguage(1));
    ASSERT_TRUE(h.goTo("snowman"));
    auto flakes = [&] { return static_cast<int>(h.findAll("snow").size()); };
    EXPECT_EQ(flakes(), 0);
    h.step();  // the first frame on screen makes the first flake
    const int first = flakes();
    EXPECT_EQ(first, 1);
    h.step(20);
    // With the first flake on frame 1, the next 20 frames add those of frames 6, 11, 16 and 21.
    EXPECT_EQ(flakes(), first + 4);
    ASSERT_FALSE(h.findAll("snow").empty());
    // The reference turns false once the flake is removed, which a plain pointer couldn't show.
    eng::Ref<DisplayObject> one(h.findAll("snow")[0]);
    const float y0 = one->y;
    h.back();
    const int atPause = flakes();
    h.step(30);
    // At one flake per five frames, 30 frames would have added six had the snowfall gone on.
    EXPECT_EQ(flakes(), atPause);
    EXPECT_GT(one->y, y0);  // already falling, it goes on

    h.tapObject(*h.find("btnResume"));
    h.runFor(6000);
    EXPECT_FALSE(one);  // gone when its fall ended
    for (auto* f : h.findAll("snow")) {
        EXPECT_GE(f->alpha, 0.4f - 1e-4f);
        EXPECT_LE(f->alpha, 0.9f + 1e-4f);
    }

    // Leaving: the flakes freeze where they are.
    ASSERT_FALSE(h.findAll("snow").empty()) << "snow falls on";
    // The newest flake has the most of its fall left, so it is the likeliest to outlast the two
    // taps that leave the scene.
    DisplayObject* f = h.findAll("snow").back();
    eng::Ref<DisplayObject> last(f);
    for (const char* button : {"btnMenuGame", "btnMenu"}) {
        DisplayObject* b = h.find(button);
        ASSERT_NE(b, nullptr) << button;
        h.tapObject(*b);
    }
    ASSERT_TRUE(last) << "the newest flake is still falling when the way back starts";
    const float y1 = last->y;
    h.step(5);
    // The scene may be gone within these five frames and the flake with it; only a flake that
    // still exists can be checked for standing still.
    if (last) {
        EXPECT_EQ(last->y, y1);
    }
}
