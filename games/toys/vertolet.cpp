// "vertolet": a helicopter hovers near the left of a sky while coins, bombs and clouds drift in from
// the right, ever faster; a finger moved anywhere steers it up and down. A coin adds a point, a
// bomb explodes and takes one away.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/physics.h"
#include "games/common/game_scene.h"
#include "games/common/physics_world.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

const eng::SpriteKindRef coinKind = eng::loopingKind({"coin_strip8.png", 100, 100, 8, 8});
const eng::SpriteKindRef explosionKind = eng::loopingKind({"Explode_strip6.png", 260, 260, 6, 2});
const eng::SpriteKindRef rotorKind = eng::loopingKind({"lopasti_strip2.png", 230, 50, 2, 2});

constexpr float kFastestScroll = 30;  // pixels a frame
constexpr float kMostBias = 60;       // frames taken off the item interval at most
constexpr float kGrowth = 0.001f;     // of both, a frame
constexpr int kLastExplosionFrame = 6;

class Vertolet final : public GameScene {
public:
    Vertolet() : GameScene({.music = "", .zoomBack = true, .multitouch = false}) {
        shell::seedRandomFromClock();
    }

private:
    // No gravity, and the engine's own scale: the bodies are sensors that only find contacts.
    eng::PhysicsWorld& world = physicsWorld(*this, 0, 0, std::nullopt);

    float scrollSpeed = 8;
    float spawnBias = 0;
    float itemCountdown = 50;
    float cloudCountdown = 50;
    int score = 0;

    eng::Ref<eng::Rect> sky;
    eng::Ref<eng::Group> helicopterGroup;
    eng::Group* itemGroup = nullptr;
    eng::Ref<eng::Text> scoreText;

    void build() override {
        eng::Group& v = view();
        auto& s = shell::newBackgroundRect(v);
        s.setGradient({0.9f, 0.7f, 0, 1}, {0.15f, 0.47f, 0.7f, 1});
        s.name = "sky";
        sky = &s;

        auto& heli = v.add<eng::Group>().named("helicopterGroup").at(180 * SCALE, HEIGHT * 0.5f);
        heli.rotation = 8;
        heli.add<eng::Image>("vertolet.png", 250, 180).restingScale(0.6f * SCALE);
        auto& rotor = heli.add<eng::Sprite>(rotorKind, "play");
        rotor.at(10 * SCALE, -50 * SCALE).restingScale(0.6f * SCALE).named("rotor");
        rotor.play();
        world
            .addBody(heli, {.material = {.density = 1, .friction = 0, .bounce = 0, .filter = boundaryFilter},
                            .radius = 48 * SCALE,
                            .isSensor = true})
            .onCollision([this](const eng::Collision& c) { onHelicopterCollision(c); });
        helicopterGroup = &heli;

        itemGroup = &v.add<eng::Group>().named("itemGroup");
    }

    // The score lies over the frame, faint, and takes no touches.
    void buildAboveFrame() override {
        auto& t = view().add<eng::Text>("0", eng::TextStyle{.size = 222 * SCALE, .bold = true});
        t.at(WIDTH * 0.5f, HEIGHT * 0.5f);
        t.setFill(0.2f, 0.2f, 0);
        t.alpha = 0.15f;
        t.name = "scoreText";
        scoreText = &t;
    }

    // The world runs before the scene it replaces is removed.
    void beforeShow() override { world.start(); }

    void start() override {
        // The rotor's sound stands in for music: a shared effect, looped for ever.
        if (MUSIC == 1) shell::audio().play(sndVertolet, -1);
        sky->onTouch([this](const eng::Touch& t) { return onSkyTouch(t); });
    }

    void onEnterFrame() override {
        if (pausePanelOpen != 0) return;
        if (scrollSpeed < kFastestScroll) scrollSpeed += kGrowth;
        if (spawnBias < kMostBias) spawnBias += kGrowth;
        --cloudCountdown;
        --itemCountdown;
        if (itemCountdown <= 0) {
            itemCountdown = 90 + RANDOM(30) - spawnBias;
            const float x = realWIDTH + 200 * SCALE, y = TOP + RANDOM(realHEIGHT);
            if (RANDOM(5) <= 3)
                newCoin(x, y);
            else
                newBomb(x, y);
        }
        if (cloudCountdown <= 0) {
            cloudCountdown = RANDOM(50);
            newCloud(realWIDTH + 200 * SCALE, TOP + RANDOM(realHEIGHT));
        }
        // Gone once well past the left edge; scaled, so that the largest cloud is off the screen first.
        const float gone = LEFT - 200 * SCALE;
        for (eng::DisplayObject* item : itemGroup->childList()) {
            if (item->name == "cloud") {
                item->x -= 2 * scrollSpeed;
            } else if (item->name == "explode") {
                auto* e = dynamic_cast<eng::Sprite*>(item);
                if (e && e->frame() >= kLastExplosionFrame) item->KILL = 1;
            } else {
                item->x -= scrollSpeed;
            }
            if (item->x < gone) item->KILL = 1;
            if (item->KILL == 1) item->removeSelf();
        }
    }

    bool onSkyTouch(const eng::Touch& t) {
        if (t.phase == eng::Phase::Moved && pausePanelOpen == 0 && helicopterGroup) helicopterGroup->y = t.y;
        return true;
    }

    void onHelicopterCollision(const eng::Collision& c) {
        if (c.phase != eng::ContactPhase::Began || !c.other) return;
        eng::DisplayObject& item = *c.other;
        // Counted once: a met item stays until the next step, which the open panel may hold off.
        if (item.KILL != 0) return;
        if (item.name == "bomb") {
            newExplosion(item.x, item.y);
            item.KILL = 1;
            shell::playSound(sndExplode);
            setScore(score - 1);
        } else if (item.name == "coin") {
            setScore(score + 1);
            item.KILL = 1;
            shell::playSound(sndCoin);
        }
    }

    void setScore(int s) {
        score = s;
        if (scoreText) scoreText->setText(std::to_string(score));
    }

    // A coin or bomb: a sensor with no filter, moved by hand.
    void addItemBody(eng::DisplayObject& item, float radius) {
        world.addBody(
            item,
            {.material = {.density = 1, .friction = 0, .bounce = 0}, .radius = radius, .isSensor = true});
    }

    void newCoin(float x, float y) {
        eng::Sprite& c = newSheetItem(coinKind, x, y, "coin");
        c.setFrame(RANDOM(8));
        c.play();
        addItemBody(c, 30 * SCALE);
    }

    void newBomb(float x, float y) {
        auto& b = newItem<eng::Image>("bomb", x, y, "bomb.png", 150, 150);
        b.rotation = static_cast<float>(RANDOM(360));
        b.scale((0.3f + RANDOM(20) / 100.0f) * SCALE);
        addItemBody(b, 28 * SCALE);
    }

    void newCloud(float x, float y) {
        auto& c = newItem<eng::Image>("cloud", x, y, "cloud.png", 250, 135);
        const bool mirrored = RANDOM(2) != 2;
        c.alpha = 0.3f + RANDOM(5) / 10.0f;
        const float s = (0.5f + RANDOM(40) / 100.0f) * SCALE;
        c.scale(mirrored ? -s : s, s);
    }

    void newExplosion(float x, float y) { newSheetItem(explosionKind, x, y, "explode").play(); }

    // A coin or an explosion, shown at 0.6 x SCALE on "play", not yet started.
    eng::Sprite& newSheetItem(const eng::SpriteKindRef& kind, float x, float y, const char* name) {
        auto& s = newItem<eng::Sprite>(name, x, y, kind, "play");
        s.restingScale(0.6f * SCALE);
        return s;
    }

    // Anything that scrolls by: named, at (x, y), alive for the sweep.
    template <class T, class... Args>
    T& newItem(const char* name, float x, float y, Args&&... args) {
        auto& o = itemGroup->add<T>(std::forward<Args>(args)...);
        o.at(x, y).named(name);
        o.KILL = 0;
        return o;
    }
};

WOBBLE_SCENE("vertolet", Vertolet);

}  // namespace
}  // namespace games
