// "halloween": a garden by day where the child grows a pumpkin with six tools, in one fixed chain of
// stages: dig, sow, cover, then water and sun in turn while the plant grows, catch four bugs with
// the net, cut two leaves, water once more and cut the ripe pumpkin. Then night falls.
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/gesture.h"
#include "games/common/drag.h"
#include "games/common/game_scene.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

using Tool = Piece<eng::Image>;

const eng::SpriteKindRef bugKind = eng::spriteKind({"hlwBug_strip2.png", 55, 95, 2, 2},
                                                   {{.name = "play", .start = 1, .count = 2, .time = 500}});

constexpr double kFadeMs = 1000;
constexpr double kSpinMs = 500;

// One rain drop, made outside every scene's view: it falls in front of the whole scene, is in no
// photo, and removes itself when its fall ends, whether or not its scene is still there.
void newKap(float x, float y) {
    eng::Stage& st = eng::stage();
    auto& drop = st.overlay().add<eng::Image>("rain.png");
    drop.named("kap").at(x, y).scale((0.3f + RANDOM(20) / 100.0f) * SCALE);
    // The end point is 50 to 69 * SCALE below the bottom edge, so the drop has left the visible
    // area before it is removed.
    st.appTransitions().to(drop, {.y = BOTTOM + 70 * SCALE - RANDOM(20) * SCALE}, 1200,
                           {.removeOnEnd = true});
}

// Measured between object positions in plain coordinates, without SCALE; the limits of 50 and 100
// that callers compare it with are in the same units.
float distance(const eng::DisplayObject& a, float x, float y) { return std::hypot(a.x - x, a.y - y); }
float distance(const eng::DisplayObject& a, const eng::DisplayObject& b) { return distance(a, b.x, b.y); }

class Halloween final : public GameScene {
public:
    Halloween() : GameScene({.music = "", .zoomBack = true, .multitouch = true}) {}

    // Runs from 1 to 13 and only upwards. Stages 1 to 3 advance when a tool is let go, in
    // onToolDropped; 4 to 12 advance from stageTest, frame by frame; 13 is the night, where
    // nothing more is tested.
    int growStage = 1;
    int rainOn = 0;
    // This and leavesCut rise when a spin ends, not at the catch, because catchWith hands its
    // transitions a reference to them.
    int bugsCaught = 0;
    int leavesCut = 0;
    // One position for all fingers, written by the touches of every tool but the sun and applied
    // to draggedPiece in onEnterFrame.
    float lastTouchX = 0, lastTouchY = 0;

private:
    eng::Ref<eng::DisplayObject> draggedPiece;  // one for all fingers
    eng::Ref<eng::Rect> daySky, nightSky, grass, nightGround;
    eng::Ref<eng::Image> moon, spot, hole, sownHole, mound, leaf1, leaf2, sunBubble, waterBubble, ray, banner;
    // Slot 0 stays empty, so that the index equals the number in the picture's file name.
    eng::Ref<eng::Image> plant[8];              // 1 to 7
    std::vector<eng::Ref<eng::Image>> scenery;  // trees and bushes, blackened at night
    eng::Ref<eng::Image> bush2, lantern1, lantern2;
    eng::Ref<Tool> sun, cloud, spade, scissors, net, seed;
    std::vector<eng::Ref<eng::DisplayObject>> bugsInPlay, leavesInPlay;

    eng::Rect& sky(float w, float h, float x, float y, eng::Color top, eng::Color bottom) {
        auto& r = view().add<eng::Rect>(w, h).at(x, y);
        r.setGradient(top, bottom);
        return r;
    }

    // Pictures that a fade brings in later are made now with alpha 0. Tools and bubbles are hidden
    // through isVisible instead, which show switches on; the two settings are independent.
    template <class T = eng::Image>
    T& picture(const char* file, float x, float y, float alpha = 1, float scale = 0.6f) {
        auto& p = view().add<T>(file);
        p.at(x, y).scale(scale * SCALE);
        p.alpha = alpha;
        return p;
    }

    Tool& tool(const char* file, const char* name, float x, float y, bool shown) {
        auto& t = picture<Tool>(file, x, y);
        t.name = name;
        // The home position, which has to be recorded because dragging overwrites x and y.
        t.startX = x;
        t.startY = y;
        t.isVisible = shown;
        return t;
    }

    void build() override {
        // Decoded side by side on the worker threads: the wide tree alone takes longer than the rest.
        shell::preloadPictures({"tree.png",         "hlwFonar.png",  "hlwPlant6.png",  "hlwHappyHlw.png",
                                "hlwPlant5.png",    "hlwPlant7.png", "hlwPlant4.png",  "hlwPlant3.png",
                                "moon.png",         "hlwSun.png",    "bush.png",       "hlwMesto.png",
                                "hlwYama.png",      "hlwYama2.png",  "hlwKuchka.png",  "hlwPlant1.png",
                                "hlwPlant2.png",    "hlwList1.png",  "hlwList2.png",   "hlwNeedSun.png",
                                "hlwNeedWater.png", "hlwLuch.png",   "hlwCloud.png",   "hlwLopata.png",
                                "hlwNognici.png",   "hlwSachek.png", "hlwSemechka.png"});
        const float S = SCALE, W = WIDTH, B = BOTTOM;
        daySky = &sky(960 * S, 640 * S, W / 2, HEIGHT / 2, {0.25f, 0.73f, 0.98f, 1}, {0.89f, 0.98f, 0.6f, 1});
        nightSky = &sky(960 * S, 640 * S, W / 2, HEIGHT / 2, {0.94f, 0.42f, 0, 1}, {0.61f, 0.06f, 0, 1});
        nightSky->alpha = 0;
        moon = &picture("moon.png", W / 2 + 150 * S, TOP + 70 * S, 0, 0.8f);
        sun = &tool("hlwSun.png", "sun", RIGHT - 100 * S, TOP + 70 * S, true);
        grass =
            &sky(realWIDTH, 200 * S, W / 2, B - 80 * S, {0.42f, 0.98f, 0.25f, 1}, {0.21f, 0.75f, 0.05f, 1});
        // A black twin of the grass, in the same place and of the same size, waiting at alpha 0.
        // night fades the grass out and this one in.
        auto& ground = view().add<eng::Rect>(realWIDTH, 200 * S).at(W / 2, B - 80 * S);
        ground.setFill(0, 0, 0);
        ground.alpha = 0;
        nightGround = &ground;
        scenery.push_back(&picture("tree.png", LEFT + 20 * S, B - 220 * S));
        scenery.push_back(&picture("tree.png", RIGHT - 20 * S, B - 220 * S));
        scenery.push_back(&picture("bush.png", LEFT + 60 * S, B - 180 * S));
        // Kept under its own name and also put into scenery, so night blackens it with the rest.
        bush2 = &picture("bush.png", RIGHT - 60 * S, B - 170 * S);
        scenery.push_back(bush2);

        // The spot, the hole and the sown hole share one centre, so each fade between two of them
        // looks like the ground changing in place. onToolDropped measures from this same point.
        spot = &picture("hlwMesto.png", W / 2, B - 100 * S);
        hole = &picture("hlwYama.png", W / 2, B - 100 * S, 0);
        sownHole = &picture("hlwYama2.png", W / 2, B - 100 * S, 0);
        mound = &picture("hlwKuchka.png", W / 2, B - 110 * S, 0);
        plant[1] = &picture("hlwPlant1.png", W / 2, B - 130 * S, 0);
        plant[2] = &picture("hlwPlant2.png", W / 2, B - 146 * S, 0);
        plant[3] = &picture("hlwPlant3.png", W / 2 - 3 * S, B - 170 * S, 0);
        plant[4] = &picture("hlwPlant4.png", W / 2 - 3 * S, B - 175 * S, 0);
        plant[5] = &picture("hlwPlant5.png", W / 2 + 26 * S, B - 169 * S, 0);
        // The leaves are placed from plant[5], so that picture has to exist first.
        leaf1 = &picture("hlwList1.png", plant[5]->x + 4 * S, plant[5]->y - 45 * S, 0);
        leaf2 = &picture("hlwList2.png", plant[5]->x - 100 * S, plant[5]->y + 16 * S, 0);
        plant[6] = &picture("hlwPlant6.png", W / 2 + 9 * S, B - 151 * S, 0);
        plant[7] = &picture("hlwPlant7.png", W / 2, B - 160 * S, 0, 0.7f);
        sunBubble = &picture("hlwNeedSun.png", W / 2, B - 200 * S);
        sunBubble->isVisible = false;
        waterBubble = &picture("hlwNeedWater.png", W / 2, B - 200 * S);
        waterBubble->isVisible = false;

        // The ray hangs from the sun's centre and points at the plant.
        auto& r = view().add<eng::Image>("hlwLuch.png", 170 * S, realHEIGHT);
        // Moves the pivot to the middle of the ray's top edge. The rotation below then swings the
        // ray about the sun's centre rather than about its own middle.
        r.anchorX = 0.5f;
        r.anchorY = 0;
        r.at(sun->x, sun->y);
        r.rotation = static_cast<float>(angleBetween(sun->x, sun->y, plant[1]->x, plant[1]->y) + 180);
        r.isVisible = false;
        ray = &r;
        // The ray was added after the sun and starts at its centre, so the sun is brought forward
        // to cover the ray's upper end.
        sun->toFront();

        cloud = &tool("hlwCloud.png", "cloud", LEFT + 135 * S, TOP + 70 * S, true);
        cloud->rotation = -3;
        // Four tools share this one resting place. They do not get in each other's way because the
        // stages show them one at a time, hiding the old tool before the next appears.
        const float toolY = HEIGHT / 2 - 80 * S;
        spade = &tool("hlwLopata.png", "lopata", W / 2, toolY, true);
        scissors = &tool("hlwNognici.png", "nognici", W / 2, toolY, false);
        net = &tool("hlwSachek.png", "sachek", W / 2, toolY, false);
        seed = &tool("hlwSemechka.png", "semechka", W / 2, toolY, false);
        lantern1 = &picture("hlwFonar.png", W / 2 - 280 * S, B - 230 * S, 0);
        lantern1->name = "Fonar1";
        lantern2 = &picture("hlwFonar.png", W / 2 + 280 * S, B - 230 * S, 0);
        lantern2->name = "Fonar2";
        lantern2->xScale = -lantern2->xScale;
        banner = &picture("hlwHappyHlw.png", W / 2, realHEIGHT / 3, 0, 0.9f);
        banner->name = "HappyHlw";
    }

    void start() override {
        for (auto* t : {&sun, &cloud, &spade, &scissors, &net, &seed})
            if (*t) (*t)->onTouch([this](const eng::Touch& e) { return onPieceDrag(e); });
    }

    bool onPieceDrag(const eng::Touch& t) {
        // A null target or one that is not a Tool gives null here, and the touch is simply taken.
        auto* piece = dynamic_cast<Tool*>(t.target);
        if (!piece) return true;
        const bool isSun = piece == sun.get();
        // Recorded for every phase of the touch, before the press is handled, so a newly grabbed
        // tool already has a valid position on the next frame. The sun is left out because with
        // several fingers its touch would otherwise pull the tool that another finger is dragging.
        if (pausePanelOpen == 0 && !isSun) {
            lastTouchX = t.x;
            lastTouchY = t.y;
        }
        eng::Ref<Tool> tool(piece);
        return eng::pressAndHold(*piece, t,
                                 {.enabled = pausePanelOpen == 0,
                                  .onPress =
                                      [this, tool] {
                                          shell::playSound(sndButton);
                                          if (tool) onToolGrab(*tool);
                                      },
                                  .onRelease =
                                      [this, tool] {
                                          if (tool) onToolRelease(*tool);
                                      }});
    }

    void onToolGrab(Tool& piece) {
        // The sun never becomes draggedPiece: it stays where it is, and holding it only shows the
        // ray, which sunning reads.
        if (&piece == sun.get()) {
            if (ray) ray->isVisible = true;
            return;
        }
        if (&piece == cloud.get()) rainOn = 1;
        // A second tool grabbed meanwhile takes the place of the first, which then stops following
        // until it is let go.
        draggedPiece = eng::Ref<eng::DisplayObject>(piece);
    }

    void onToolRelease(Tool& piece) {
        if (&piece == sun.get()) {
            if (ray) ray->isVisible = false;
            return;
        }
        // Must come before the glide, or onEnterFrame would put the piece back at the last touch
        // on every frame.
        draggedPiece.reset();
        glideHome(transitions(), piece);
        if (&piece == cloud.get()) rainOn = 0;
        // The spade works twice, to dig in stage 1 and to cover the seed in stage 3. In other
        // stages, and for the other tools, letting go does no more than send the piece home.
        const bool digs = &piece == spade.get() && (growStage == 1 || growStage == 3);
        const bool sows = &piece == seed.get() && growStage == 2;
        if (digs || sows) onToolDropped(piece);
    }

    // Stages 1 to 3, judged where the tool was let go.
    void onToolDropped(Tool& piece) {
        if (!spot || distance(piece, WIDTH / 2, BOTTOM - 100 * SCALE) >= 100) return;
        shell::playSound(sndCoin);
        piece.isVisible = false;
        if (growStage == 1) {
            // The next tool appears only when the fade is over, one second later, though the stage
            // changes at once.
            fade({{hole.get(), 1}, {spot.get(), 0}}, [this] { show(seed.get()); });
            growStage = 2;
        } else if (growStage == 2) {
            fade({{sownHole.get(), 1}, {hole.get(), 0}}, [this] { show(spade.get()); });
            growStage = 3;
        } else {
            fade({{mound.get(), 1}, {sownHole.get(), 0}}, [this] { show(waterBubble.get()); });
            growStage = 4;
        }
    }

    void onEnterFrame() override {
        // Runs before the dragged piece is placed, so when a stage puts a tool away and resets
        // draggedPiece, the tool is no longer moved in this frame. The distances tested are those
        // of the previous frame's positions.
        stageTest();
        // One drop per frame while the cloud is held, from a strip 120 * SCALE wide that begins 21
        // to 50 * SCALE below the cloud's centre.
        if (rainOn == 1 && cloud)
            newKap(RANDOM(cloud->x - 60 * SCALE, cloud->x + 60 * SCALE),
                   cloud->y + 20 * SCALE + RANDOM(30) * SCALE);
        if (eng::DisplayObject* p = draggedPiece.get()) p->at(lastTouchX, lastTouchY);
    }

    // Looks at the cloud's x alone: its height does not matter, nor does rainOn.
    bool watering(float band) const { return cloud && std::fabs(cloud->x - WIDTH / 2) < band; }
    bool sunning() const { return ray && ray->isVisible; }

    // Shrinks the bubble while its condition holds; true on the frame it gets small enough.
    bool bubbleDone(eng::Image* bubble, bool condition) {
        if (!bubble) return false;
        // The bubble shrinks from 0.6 to 0.2 in steps of 0.01, so the condition has to hold for
        // about 40 frames in total. They need not be consecutive, since nothing grows the bubble
        // back when the condition lapses.
        if (condition) {
            bubble->xScale -= 0.01f * SCALE;
            bubble->yScale -= 0.01f * SCALE;
        }
        if (bubble->xScale >= 0.2f * SCALE) return false;
        shell::playSound(sndCoin);
        bubble->isVisible = false;
        // Both bubbles serve several stages. Without this reset the next use would find the bubble
        // already small and finish on its first frame.
        bubble->scale(0.6f * SCALE);
        return true;
    }

    void stageTest() {
        // Stages 1 to 3 and 13 fall to the default and do nothing here.
        switch (growStage) {
            case 4:
                if (bubbleDone(waterBubble.get(), watering(100))) {
                    fade({{plant[1].get(), 1}, {mound.get(), 0}}, [this] { show(sunBubble.get()); });
                    growStage = 5;
                }
                break;
            case 5:
                if (bubbleDone(sunBubble.get(), sunning())) {
                    fade({{plant[2].get(), 1}, {plant[1].get(), 0}}, [this] { show(waterBubble.get()); });
                    growStage = 6;
                }
                break;
            case 6:
                if (bubbleDone(waterBubble.get(), watering(100 * SCALE))) {
                    fade({{plant[3].get(), 1}, {plant[2].get(), 0}}, [this] { show(sunBubble.get()); });
                    growStage = 7;
                }
                break;
            case 7:
                if (bubbleDone(sunBubble.get(), sunning())) {
                    fade({{plant[4].get(), 1}, {plant[3].get(), 0}}, [this] {
                        show(net.get());
                        newBugs();
                    });
                    // Set before the bugs exist. Until the fade ends bugsInPlay is empty and
                    // bugsCaught is 0, so caughtAll just returns false.
                    growStage = 8;
                }
                break;
            case 8:
                // The 4 must match the number of offsets in newBugs: with fewer bugs the stage
                // could not end.
                if (caughtAll(net.get(), bugsInPlay, bugsCaught, 4, sunBubble.get())) growStage = 9;
                break;
            case 9:
                if (bubbleDone(sunBubble.get(), sunning()))
                    fade({{plant[5].get(), 1}, {plant[4].get(), 0}, {leaf1.get(), 1}, {leaf2.get(), 1}},
                         [this] {
                             show(scissors.get());
                             // The leaves were built with the scene, but they can be cut only once
                             // they are in this list.
                             leavesInPlay = {eng::Ref<eng::DisplayObject>(leaf1.get()),
                                             eng::Ref<eng::DisplayObject>(leaf2.get())};
                             growStage = 10;
                         });
                break;
            case 10:
                if (caughtAll(scissors.get(), leavesInPlay, leavesCut, 2, waterBubble.get())) growStage = 11;
                break;
            case 11:
                if (bubbleDone(waterBubble.get(), watering(100)))
                    fade({{plant[6].get(), 1}, {plant[5].get(), 0}}, [this] {
                        show(scissors.get());
                        growStage = 12;
                    });
                break;
            case 12:
                if (scissors && plant[6] && distance(*scissors, *plant[6]) < 50) {
                    shell::playSound(sndCoin);
                    fade({{plant[7].get(), 1}, {plant[6].get(), 0}}, {});
                    scissors->isVisible = false;
                    // The finger is probably still down at this moment; without the reset the
                    // hidden scissors would go on following it.
                    draggedPiece.reset();
                    night();
                    growStage = 13;
                }
                break;
            default:
                break;
        }
    }

    // The net's and the scissors' stages: once `all` have counted, the tool is put away and `next`
    // asks for what the plant needs now.
    bool caughtAll(Tool* tool, std::vector<eng::Ref<eng::DisplayObject>>& inPlay, int& count, int all,
                   eng::Image* next) {
        catchWith(tool, inPlay, count);
        // The count lags behind the catches, so the stage ends about half a second after the last
        // bug or leaf is caught, when its spin is over.
        if (count < all) return false;
        show(next);
        if (tool) tool->isVisible = false;
        draggedPiece.reset();
        return true;
    }

    // Each bug or leaf near the tool leaves play at once, spins away and counts when its spin ends.
    void catchWith(Tool* tool, std::vector<eng::Ref<eng::DisplayObject>>& inPlay, int& count) {
        if (!tool) return;
        for (auto it = inPlay.begin(); it != inPlay.end();) {
            eng::DisplayObject* o = it->get();
            if (!o || distance(*o, *tool) >= 50) {
                ++it;
                continue;
            }
            // Taken out before the spin starts, so the next frame cannot catch and count the same
            // object twice. The object itself lives on in the view, and erase returns the
            // following entry, which is why the loop does not advance here.
            it = inPlay.erase(it);
            shell::playSound(sndCoin);
            // The callback keeps a reference to count, so callers must pass something that
            // outlives the spin; both pass a member of the scene.
            transitions().to(*o, {.xScale = 0.1f, .yScale = 0.1f, .rotation = o->rotation + 180}, kSpinMs,
                             {.removeOnEnd = true, .onComplete = [&count] { ++count; }});
        }
    }

    void newBugs() {
        // The bugs are placed around plant[4], so without it none are made.
        if (!plant[4]) return;
        const eng::Point offsets[] = {{-45, -60}, {100, 40}, {-100, 20}, {55, -70}};
        for (const auto& d : offsets) {
            auto& b = view().add<eng::Sprite>(bugKind, "play").named("bug");
            b.play();
            b.scale(0.6f * SCALE);
            b.rotation = static_cast<float>(RANDOM(360));
            b.at(plant[4]->x + d.x * SCALE, plant[4]->y + d.y * SCALE);
            bugsInPlay.push_back(eng::Ref<eng::DisplayObject>(b));
        }
    }

    void night() {
        // The trees and bushes turn black at once, while everything in the row below takes the one
        // second of the fade.
        for (auto& s : scenery)
            if (s) s->setTint(0, 0, 0);
        fade({{cloud.get(), 0},
              {sun.get(), 0},
              {moon.get(), 0.3f},
              {grass.get(), 0},
              {nightGround.get(), 1},
              {daySky.get(), 0},
              {nightSky.get(), 1},
              {banner.get(), 1},
              {lantern1.get(), 1},
              {lantern2.get(), 1}},
             {});
    }

    static void show(eng::DisplayObject* o) {
        if (o) o->isVisible = true;
    }

    // The fades of one row start together and end together; atEnd runs once at their end.
    void fade(std::vector<std::pair<eng::DisplayObject*, float>> row, std::function<void()> atEnd) {
        // Marks the first object that is not null. Its transition alone carries atEnd, which is
        // moved and so can be handed over only once; as all last kFadeMs, its end is the end of
        // the row. If every object is null, atEnd does not run.
        bool first = true;
        for (auto& [o, alpha] : row) {
            if (!o) continue;
            eng::TransitionOptions opt;
            if (first) opt.onComplete = std::move(atEnd);
            first = false;
            transitions().to(*o, {.alpha = alpha}, kFadeMs, std::move(opt));
        }
    }
};

WOBBLE_SCENE("halloween", Halloween);

}  // namespace
}  // namespace games
