// "christmas": a room with a tree on which ten decorations show as grey silhouettes. The child drags
// the one on offer onto its silhouette, where it shows in colour, and the next is offered; with all
// ten on the tree the lights glitter and the music starts. Bells ring when touched, the reindeer in
// its armchair drinks and speaks when touched, and the placed tree top rings and changes its look.
#include <string>
#include <vector>

#include "engine/gesture.h"
#include "games/common/drag.h"
#include "games/common/game_scene.h"
#include "games/common/rounds.h"
#include "games/common/sweep.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

// The grey shape marking a decoration's place. It later stands in for the decoration itself: the
// drag's onHit rule gives it full colour and it stays in silhouetteGroup, while the dragged pieces
// live in decorationGroup.
struct Silhouette : eng::Sprite {
    using eng::Sprite::Sprite;
    // 0 until the matching hit, then 1 for good. onTreeTopTouch reads it, so a tree top that is
    // still grey neither rings nor changes.
    int success = 0;
    std::string num;  // the tree top's look
};

using Decoration = Piece<eng::Sprite>;

struct DecorationSpec {
    const char* name;
    bool treeTop;
    const char* look;
    // Unscaled units, with y growing downwards: build multiplies them by SCALE, so the tree top at
    // -161 sits 161 * SCALE above the tree's centre.
    float dx, dy;  // silhouette centre from the tree's centre
};

// Names must stay distinct, because spawnDecoration finds a row again by its name alone. The look
// must be a sequence of the sheet that treeTop selects: "1" to "3" for the top, "1" to "9" for the
// rest.
constexpr DecorationSpec kDecorations[] = {
    {"verh", true, "3", -6, -161},    {"konfeta", false, "1", -45, -30}, {"kolokol", false, "2", -5, 20},
    {"zvezda", false, "3", 70, 60},   {"gribok", false, "4", 20, 90},    {"domik", false, "5", -27, -90},
    {"sinshar", false, "6", -70, 50}, {"gelshar", false, "7", 20, -95},  {"krasshar", false, "8", 40, -30},
    {"nosok", false, "9", -35, 90},
};

constexpr eng::Point kLights[] = {{0, -105},  {-15, -120}, {0, -70},  {-35, -50}, {14, -30},
                                  {-18, -15}, {-60, 13},   {50, 13},  {40, 50},   {-45, 45},
                                  {0, 55},    {-7, 100},   {-70, 85}, {50, 80}};

// One row gives both a flag on the left rope and a bell on the right rope in the same tint. Each
// offset is measured from the centre of its own rope and scaled by SCALE in build.
struct GarlandColour {
    const char* name;
    eng::Color tint;
    const char* flag;
    float flagX, flagY, flagTurn, bellX, bellY;
};

const GarlandColour kGarland[] = {
    {"red", {1, 0, 0, 1}, "flag1.png", -87, 61, -6, 87, 61},
    {"blue", {0, 0, 1, 1}, "flag2.png", -55, 57, -10, 55, 57},
    {"yellow", {1, 1, 0, 1}, "flag1.png", -22, 51, -14, 22, 51},
    {"purple", {0.58f, 0.2f, 0.8f, 1}, "flag2.png", 12, 39, -22, -12, 39},
    {"orange", {0.86f, 0.39f, 0.02f, 1}, "flag1.png", 45, 22, -30, -43, 22},
    {"lblue", {0.2f, 0.8f, 1, 1}, "flag2.png", 76, -1, -41, -72, -1},
    {"green", {0.12f, 0.91f, 0.01f, 1}, "flag1.png", 100, -24, -50, -97, -26},
};

// The tree top's three looks and the other decorations' nine, "1" to "n".
const eng::SpriteKindRef topKind =
    eng::spriteKind({"verh_strip3.png", 105, 130, 3, 3}, eng::numberedFrames(3));
const eng::SpriteKindRef decorationKind =
    eng::spriteKind({"igrushki_streep9.png", 75, 75, 9, 3}, eng::numberedFrames(9));
const eng::SpriteKindRef& kindOf(const DecorationSpec& deco) {
    return deco.treeTop ? topKind : decorationKind;
}

// The two sequences split the 18 frames without overlap: 1 to 11 for drinking, 12 to 18 for
// speaking. The time is for one whole pass, and deerStep relies on the length of the drinking one.
const eng::SpriteKindRef deerKind = eng::spriteKind(
    {"deer_strip18.png", 140, 240, 18, 6}, {{.name = "drink", .start = 1, .count = 11, .time = 600},
                                            {.name = "speak", .start = 12, .count = 7, .time = 100}});
const eng::SpriteKindRef lightKind = eng::spriteKind(
    {"ogni_strip6.png", 25, 25, 6, 6}, {{.name = "play", .start = 1, .count = 6, .time = 1000}});

class Christmas final : public GameScene {
public:
    Christmas() : GameScene({.music = "", .zoomBack = true, .multitouch = false}) {
        shell::seedRandomFromClock();
    }

    // The names not offered yet. build fills the list from kDecorations and spawnDecoration takes
    // one out per offer, so an empty list at the next call means that the whole tree is done.
    std::vector<std::string> decorationNames;
    // Counted in deerStep calls, not milliseconds: the steps left of a speech or of a halt,
    // depending on deerStatus. It stands still while the pause panel is open, as onEnterFrame then
    // skips deerStep.
    int deerCounter = 0;
    std::string deerStatus = "play";  // "play" (drinking), "pause" (halted) or "speak"

private:
    PieceDrag drag{*this, pausePanelOpen};
    eng::Group* silhouetteGroup = nullptr;
    eng::Group* decorationGroup = nullptr;
    eng::Ref<eng::Image> tree;
    eng::Ref<Silhouette> treeTop;
    eng::Ref<eng::Sprite> deer;
    std::vector<eng::Ref<eng::Image>> bells;
    std::vector<eng::Ref<eng::Sprite>> lights;

    eng::Image& picture(const char* file, float w, float h, float x, float y, float scale) {
        auto& p = view().add<eng::Image>(file, w, h).at(x, y).scale(scale * SCALE);
        return p;
    }

    void build() override {
        eng::Group& v = view();
        shell::newBackground(v, "fonChristmas.jpg");
        auto& rightRope = picture("verevka.png", 390, 200, RIGHT - 130 * SCALE, TOP + 80 * SCALE, 0.6f);
        auto& leftRope = picture("verevka.png", 390, 200, LEFT + 130 * SCALE, TOP + 80 * SCALE, 0.6f);
        // Negating xScale after the scale is set mirrors the rope but keeps its size, so one
        // picture serves both sides.
        leftRope.xScale = -leftRope.xScale;
        picture("shariki.png", 90, 175, rightRope.x + 111 * SCALE, rightRope.y + 10 * SCALE, 0.5f);
        auto& leftBaubles =
            picture("shariki.png", 90, 175, leftRope.x - 111 * SCALE, leftRope.y + 10 * SCALE, 0.5f);
        leftBaubles.xScale = -leftBaubles.xScale;
        for (const auto& g : kGarland) {
            auto& f =
                picture(g.flag, 45, 75, leftRope.x + g.flagX * SCALE, leftRope.y + g.flagY * SCALE, 0.4f);
            f.name = g.name;
            f.rotation = g.flagTurn;
            f.tint = g.tint;
        }
        for (const auto& g : kGarland) {
            auto& b = picture("kolokol.png", 45, 50, rightRope.x + g.bellX * SCALE,
                              rightRope.y + g.bellY * SCALE, 0.6f);
            b.tint = g.tint;
            bells.push_back(&b);
        }
        auto& chair =
            picture("kreslo.png", 225, 270, WIDTH / 2 - 290 * SCALE, HEIGHT / 2 + 150 * SCALE, 0.6f);

        // The drinking sequence is only selected here, not started. With deerStatus "play" and
        // deerCounter 0, the first deerStep falls through to its last branch and calls play.
        auto& d = v.add<eng::Sprite>(deerKind, "drink");
        d.named("deer").at(chair.x + 5 * SCALE, chair.y - 40 * SCALE).scale(0.6f * SCALE);
        deer = &d;

        tree = &picture("elka.png", 275, 422, WIDTH / 2, HEIGHT / 2 + 50 * SCALE, 0.7f);
        picture("podarki.png", 195, 95, tree->x, tree->y + 145 * SCALE, 0.6f);

        for (const auto& at : kLights) {
            auto& l = v.add<eng::Sprite>(lightKind, "play");
            l.named("light").at(tree->x + at.x * SCALE, tree->y + at.y * SCALE).scale(0.6f * SCALE);
            l.rotation = static_cast<float>(RANDOM(360));
            l.play();
            // The lights already run their loop while hidden, so finale only has to make them
            // visible.
            l.isVisible = false;
            lights.push_back(&l);
        }

        silhouetteGroup = &v.add<eng::Group>();
        for (const auto& deco : kDecorations) {
            auto& s = silhouetteGroup->add<Silhouette>(kindOf(deco), deco.look);
            s.named(deco.name).at(tree->x + deco.dx * SCALE, tree->y + deco.dy * SCALE).scale(0.6f * SCALE);
            s.setTint(0.8f, 0.8f, 0.8f);
            s.alpha = 0.4f;
            if (deco.treeTop) {
                s.num = deco.look;
                treeTop = &s;
            }
            decorationNames.push_back(deco.name);
        }
        decorationGroup = &v.add<eng::Group>();

        // Taken after the loop, when the group holds all ten silhouettes.
        drag.rules.targets = targetsIn(*silhouetteGroup);
        drag.rules.dropRadius = 30 * SCALE;
        drag.rules.growth = 0.3f;
        drag.rules.onHit = [](eng::DisplayObject&, eng::DisplayObject& target) {
            // Undoes the 0.8 grey and the 0.4 alpha given in build. Only the target changes here;
            // the dragged piece is left alone and goes through the sweep in onEnterFrame.
            target.setTint(1, 1, 1);
            target.alpha = 1;
            if (auto* s = dynamic_cast<Silhouette*>(&target)) s->success = 1;
        };

        // Needs the tree, the filled name list and decorationGroup, so it comes last.
        spawnDecoration();
    }

    void start() override {
        if (treeTop) treeTop->onTouch([this](const eng::Touch& t) { return onTreeTopTouch(t); });
        if (deer) deer->onTouch([this](const eng::Touch& t) { return onDeerTouch(t); });
        for (auto& b : bells)
            if (b) b->onTouch([this](const eng::Touch& t) { return onBellTouch(t); });
    }

    void onEnterFrame() override {
        if (pausePanelOpen == 0) deerStep();
        drag.follow();
        // The follow-up offers the next decoration for each piece removed. Since spawnDecoration
        // adds one piece at a time, one removal leads to one new offer, or to the finale when no
        // name is left.
        sweepKilled(*decorationGroup, [this](eng::DisplayObject&) { spawnDecoration(); });
    }

    void spawnDecoration() {
        // With ten names, the call from build and the nine that follow each add a piece; the
        // eleventh call finds the list empty and ends the game.
        if (decorationNames.empty()) {
            finale();
            return;
        }
        // RANDOM(n) gives 1 to n, hence the -1: with ten names left, i runs from 0 to 9.
        const int i = RANDOM(static_cast<double>(decorationNames.size())) - 1;
        // A copy, not a reference, because the erase on the next line destroys or shifts the
        // element.
        const std::string name = decorationNames[i];
        decorationNames.erase(decorationNames.begin() + i);
        // Does not stay null: the names come from this same table, so one row matches.
        const DecorationSpec* deco = nullptr;
        for (const auto& s : kDecorations)
            if (name == s.name) deco = &s;
        auto& d = decorationGroup->add<Decoration>(kindOf(*deco), deco->look);
        // The waiting place is to the right of the tree, at scale 0.8 against the silhouettes'
        // 0.6, so the piece on offer is larger than its target.
        d.rest(name, tree->x + 200 * SCALE, tree->y + 33 * SCALE, 0.8f * SCALE);
        d.onTouch(drag.handler());
    }

    void finale() {
        shell::startMusic("christmas.ogg");
        for (auto& l : lights)
            if (l) l->isVisible = true;
    }

    void ringABell() {
        const eng::SoundId sounds[] = {sndBell, sndBell2, sndBell3};
        shell::playSound(sounds[RANDOM(3) - 1]);
    }

    // Each of these holds its touch from a press that the panel allows to the end of that touch.
    bool onBellTouch(const eng::Touch& t) {
        if (!t.target) return true;
        // The callbacks may run at a later event than this one, so they hold a Ref and test it
        // instead of keeping the raw target pointer.
        eng::Ref<eng::DisplayObject> bell(t.target);
        return eng::pressAndHold(*t.target, t,
                                 {.enabled = pausePanelOpen == 0,
                                  .onPress =
                                      [this, bell] {
                                          ringABell();
                                          if (bell) bell->rotation -= 8;
                                      },
                                  .onRelease =
                                      [bell] {
                                          // Zero is the bells' resting angle, since build gives
                                          // them none. Setting it outright, rather than adding 8,
                                          // keeps repeated presses from building up a tilt.
                                          if (bell) bell->rotation = 0;
                                      }});
    }

    bool onTreeTopTouch(const eng::Touch& t) {
        if (!t.target) return true;
        return eng::pressAndHold(*t.target, t,
                                 {.enabled = pausePanelOpen == 0, .onPress = [this] {
                                      Silhouette* top = treeTop.get();
                                      if (!top || top->success != 1) return;
                                      ringABell();
                                      // Cycles "1", "2", "3" and back to "1". build starts num at
                                      // "3", so the first press after placing shows "1". num has
                                      // to change together with the sequence, as the next look is
                                      // worked out from it.
                                      top->num = top->num == "1" ? "2" : top->num == "2" ? "3" : "1";
                                      top->setSequence(top->num);
                                  }});
    }

    bool onDeerTouch(const eng::Touch& t) {
        if (!t.target) return true;
        return eng::pressAndHold(*t.target, t, {.enabled = pausePanelOpen == 0, .onPress = [this] {
                                                    // A press during a speech is ignored, so it neither
                                                    // restarts the animation nor extends the count. A
                                                    // press during a halt is accepted and replaces the
                                                    // halt.
                                                    if (deerStatus == "speak" || !deer) return;
                                                    deer->setSequence("speak");
                                                    deer->play();
                                                    deerStatus = "speak";
                                                    deerCounter = 30;
                                                    shell::playSound(sndDeer);
                                                }});
    }

    void deerStep() {
        if (!deer) return;
        eng::Sprite& d = *deer;
        if (deerStatus == "speak") {
            // A speech begun with 30 ends on the thirtieth step. The deer then goes back to
            // drinking but halted, for 51 to 100 steps, and the halt's first step is counted
            // further down in this same call.
            if (--deerCounter <= 0) {
                d.setSequence("drink");
                deerCounter = RANDOM(50) + 50;
                d.pause();
                deerStatus = "pause";
            }
        }
        // The drinking loop lasts 18 frames exactly and the sprite keeps its time across a halt, so
        // the frame that resumes always leaves the frame halted on: it is never halted on twice.
        if (deerCounter <= 0 && deerStatus == "play" && d.sequence() == "drink") {
            // Two places to rest: frame 6, midway, for 21 to 40 steps, and frame 11, the last of
            // the loop, for 51 to 100.
            if (d.frame() == 6) {
                halt(d, RANDOM(20) + 20);
            } else if (d.frame() == 11) {
                halt(d, RANDOM(50) + 50);
            }
        }
        // During a speech neither branch applies: the status is not "pause" and the counter is
        // still above 0. A halt of n steps counts down to 0, and the step after that resumes the
        // loop.
        if (deerCounter > 0 && deerStatus == "pause") {
            --deerCounter;
        } else if (deerCounter <= 0) {
            deerCounter = 0;
            d.play();
            deerStatus = "play";
        }
    }

    void halt(eng::Sprite& d, int frames) {
        d.pause();
        deerCounter = frames;
        deerStatus = "pause";
    }
};

WOBBLE_SCENE("christmas", Christmas);

}  // namespace
}  // namespace games
