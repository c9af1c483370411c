// "sheep": a sheep whose fleece is 24 wool tufts and whose glasses hang on its nose; the child pulls
// them off and they fall away. Two buttons recolour the fleece or grow a mixed one, a tap on the
// body grows a new fleece and a tap on the head new glasses; head, ears, eyes and legs twitch now
// and then. Nothing regrows by itself.
#include <functional>
#include <string>
#include <vector>

#include "engine/physics.h"
#include "games/common/game_scene.h"
#include "games/common/physics_world.h"
#include "games/common/pull_apart.h"
#include "games/common/sweep.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

using Tuft = PieceOf<eng::Image>;
using Glasses = PieceOf<eng::Image>;

constexpr int kTufts = 24;

// Offsets of the tufts from the body's centre, slot by slot (times SCALE).
constexpr eng::Point kTuftSlots[kTufts] = {
    {-115, -55}, {65, -60}, {20, -70}, {-22, -70}, {-65, -50}, {-90, -15}, {-70, 25},  {-25, 45},
    {22, 50},    {65, 35},  {95, 2},   {75, -35},  {40, -45},  {-10, -45}, {-55, -30}, {-60, 5},
    {-26, 20},   {8, 25},   {45, 20},  {65, 2},    {80, -15},  {35, -15},  {8, -15},   {-25, -15},
};

const eng::SpriteKindRef headKind = eng::loopingKind({"headSheep_strip11.png", 240, 285, 11, 4});
const eng::SpriteKindRef earKind = eng::loopingKind({"uho_strip11.png", 110, 100, 11, 6});
const eng::SpriteKindRef eyesKind = eng::loopingKind({"eyesSheep_strip10.png", 120, 100, 10, 2});
const eng::SpriteKindRef legKind = eng::loopingKind({"pnoga_strip13.png", 100, 150, 13, 5});

// A part that plays its sequence now and then: it is stopped back on frame 1 once it shows a frame
// above stopAbove, and plays again when its wait has run out.
struct Twitch {
    std::vector<eng::Ref<eng::Sprite>> sprites;  // the legs share one wait
    int stopAbove = 0;
    int wait = 0;
    std::function<int()> nextWait;
};

class Sheep final : public GameScene {
public:
    Sheep() : GameScene({.music = "fon_ogg.ogg", .zoomBack = true, .multitouch = true}) {}

    int woolColour = 1;  // an entry of tintPalette
    int randomWool = 0;  // 1: every tuft of a growth draws its own colour

private:
    eng::PhysicsWorld& world = physicsWorld(*this, 0, 8);
    PullApart pull{*this, world, "UNIT", kTufts};
    eng::Joint JointOchki;

    eng::Ref<eng::Image> body, btnWool, btnRegrow;
    eng::Ref<eng::Sprite> head;
    eng::Ref<Glasses> glasses;
    eng::Ref<eng::Rect> killer;
    Twitch legs, headTwitch, eyes, farEar, nearEar;

    eng::Sprite& part(const eng::SpriteKindRef& kind, float x, float y) {
        auto& p = view().add<eng::Sprite>(kind).at(x, y).scale(0.6f * SCALE);
        return p;
    }

    void build() override {
        eng::Group& v = view();
        auto& bg = shell::newBackground(v, "fonSheep.jpg");

        auto& b = v.add<eng::Image>("bodySheep.png", 410, 235);
        b.at(WIDTH / 2, HEIGHT / 2 + 50 * SCALE).scale(0.6f * SCALE);
        world.addBody(b, {.type = eng::BodyType::Static, .material = partMaterial});
        body = &b;

        auto& h = part(headKind, b.x + 150 * SCALE, b.y - 80 * SCALE);
        head = &h;
        auto& far = part(earKind, h.x + 40 * SCALE, h.y - 80 * SCALE);
        far.xScale = -0.6f * SCALE;
        far.rotation = -20;
        far.toBack();
        auto& near = part(earKind, h.x - 53 * SCALE, h.y - 70 * SCALE);
        auto& e = part(eyesKind, h.x + 10 * SCALE, h.y - 40 * SCALE);

        newGlasses();

        auto& rear1 = part(legKind, b.x + 70 * SCALE, b.y + 60 * SCALE);
        auto& rear2 = part(legKind, b.x - 30 * SCALE, b.y + 60 * SCALE);
        for (auto* rear : {&rear1, &rear2}) {
            rear->setTint(180 / 255.0f, 180 / 255.0f, 180 / 255.0f);
            rear->toBack();
        }
        auto& front1 = part(legKind, b.x + 90 * SCALE, b.y + 70 * SCALE);
        auto& front2 = part(legKind, b.x - 50 * SCALE, b.y + 70 * SCALE);
        bg.toBack();

        legs = {{&rear1, &rear2, &front1, &front2}, 12, RANDOM(300), [] { return RANDOM(200) + 12; }};
        headTwitch = {{&h}, 9, RANDOM(50), [] { return RANDOM(50) + 12; }};
        eyes = {{&e}, 9, RANDOM(50), [] { return RANDOM(50) + 12; }};
        farEar = {{&far}, 10, RANDOM(50), [] { return RANDOM(100) + 12; }};
        nearEar = {{&near}, 10, RANDOM(50), [] { return RANDOM(200) + 12; }};

        killer = &pull.newKiller(v, WIDTH / 2, BOTTOM + 150 * SCALE, WIDTH + 400 * SCALE, 30 * SCALE);
        pull.unlistedPivot = [this](eng::DisplayObject&) { return &JointOchki; };

        growWool();

        btnWool = &button("wool.png", HEIGHT / 2 - 50 * SCALE);
        btnRegrow = &button("btnSheep.png", HEIGHT / 2 + 50 * SCALE);
    }

    eng::Image& button(const char* file, float y) {
        auto& b = view().add<eng::Image>(file, 70, 70).at(RIGHT - 50 * SCALE, y).scale(0.6f * SCALE);
        return b;
    }

    void start() override {
        if (killer)
            eng::bodyOf(*killer)->onCollision([this](const eng::Collision& c) { pull.onKillerCollision(c); });
        if (btnWool) btnWool->onTap([this](const eng::Tap&) { return onWoolButtonTap(); });
        if (btnRegrow) btnRegrow->onTap([this](const eng::Tap&) { return onRegrowButtonTap(); });
        if (body) body->onTap([this](const eng::Tap&) { return onBodyTap(); });
        if (head) head->onTap([this](const eng::Tap&) { return onHeadTap(); });
    }

    // The idle twitches run on whether or not the panel is open.
    void onEnterFrame() override {
        for (auto& l : legs.sprites) stopPast(l.get(), legs.stopAbove);
        if (legs.wait > 0) {
            --legs.wait;
        } else {
            if (auto* leg = legs.sprites[RANDOM(4) - 1].get()) playFromStart(*leg);
            legs.wait = legs.nextWait();
        }
        for (Twitch* t : {&headTwitch, &eyes, &farEar, &nearEar}) {
            eng::Sprite* s = t->sprites[0].get();
            stopPast(s, t->stopAbove);
            if (t->wait > 0) {
                --t->wait;
            } else {
                if (s) playFromStart(*s);
                t->wait = t->nextWait();
            }
        }
    }

    static void stopPast(eng::Sprite* s, int stopAbove) {
        if (s && s->frame() > stopAbove) {
            s->pause();
            s->setFrame(1);
        }
    }

    static void playFromStart(eng::Sprite& s) {
        s.setSequence("play");
        s.setFrame(1);
        s.play();
    }

    bool onWoolButtonTap() {
        if (pausePanelOpen != 0) return true;
        randomWool = 0;
        woolColour = woolColour % 8 + 1;
        for (auto& p : pull.pieces)
            if (auto* t = p.get()) t->tint = tintPalette(woolColour);
        return true;
    }

    bool onRegrowButtonTap() {
        if (pausePanelOpen != 0) return true;
        clearWool();
        randomWool = 1;
        growWool();
        return true;
    }

    bool onBodyTap() {
        if (pausePanelOpen != 0) return true;
        clearWool();
        growWool();
        return true;
    }

    bool onHeadTap() {
        if (pausePanelOpen != 0) return true;
        if (glasses) {
            // The pivot goes first, then the glasses with their body; a pivot already gone is not
            // removed again.
            JointOchki.remove();
            glasses->removeSelf();
        }
        newGlasses();
        return true;
    }

    void newGlasses() {
        if (!head || !body) return;
        auto& g = view().add<Glasses>("ochki.png", 165, 65);
        g.at(head->x + 10 * SCALE, head->y - 30 * SCALE).scale(0.6f * SCALE).named("OCHKI");
        pull.addPiece(g, -1);
        // A quick tap on the glasses where they lie over the head is a tap on the head: glasses torn
        // off and falling past the head would otherwise take it as a grab and fall on.
        g.onTap([this](const eng::Tap& t) { return head && head->hitTest({t.x, t.y}) && onHeadTap(); });
        JointOchki = world.newPivotJoint(*body, g, g.x, g.y, {true, 0, 0});
        glasses = &g;
    }

    void clearWool() { pull.clear(); }

    void growWool() {
        if (!body) return;
        pull.resetLists();
        for (int i = 0; i < kTufts; ++i) {
            auto& t = view().add<Tuft>("wool.png", 125, 125);
            t.at(body->x + kTuftSlots[i].x * SCALE, body->y + kTuftSlots[i].y * SCALE);
            const float s = (0.38f + RANDOM(10, 20) / 100.0f) * SCALE;
            if (randomWool == 1) woolColour = RANDOM(8);
            t.tint = tintPalette(woolColour);
            t.yScale = s;
            t.xScale = RANDOM(2) == 1 ? -s : s;
            t.name = "UNIT";
            t.rotation = static_cast<float>(RANDOM(360));
            pull.addPiece(t, i);
            pull.pin(*body, t, t.x, t.y, -5, 5);
        }
    }
};

WOBBLE_SCENE("sheep", Sheep);

}  // namespace
}  // namespace games
