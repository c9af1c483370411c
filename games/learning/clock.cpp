// "clock": a large clock in front of a sky. It shows the device's time, with the sky of its hour,
// until the child grabs a hand; then each hand points at the finger, the minute hand drags the hour
// hand along at a twelfth of its pace, and the sky follows the hour hand round the day.
#include <array>
#include <cmath>
#include <string>

#include "engine/platform.h"
#include "engine/gesture.h"
#include "games/common/game_scene.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

struct Hand : eng::Image {
    using Image::Image;
    float oldRotation = 0;  // the rotation before its last change
};

enum Sky { Morning, Day, Evening, Night };
using Alphas = std::array<float, 4>;

// Wrapped into [0, 360).
float wrapped(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    return r < 0 ? r + 360 : r;
}

// The change from one angle to another the short way round, -180 to 180.
float shortWay(float from, float to) {
    float d = wrapped(to) - wrapped(from);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

constexpr int kTickEvery = 5;

class Clock final : public GameScene {
public:
    Clock() : GameScene({.music = "", .zoomBack = true, .multitouch = false}) {}

private:
    Sky STATUS = Night;
    int handTouched = 0;
    int tickCountdown = kTickEvery;
    std::array<eng::Ref<eng::Rect>, 4> skies;
    eng::Ref<eng::Group> dayGroup, nightGroup;
    eng::Ref<eng::Image> face;
    eng::Ref<Hand> hourArrow, minutesArrow;

    void build() override {
        eng::Group& v = view();
        const eng::Color tops[4] = {
            {0.98f, 0.75f, 0.63f, 1}, {0, 0.23f, 0.7f, 1}, {0.4f, 0.17f, 0.3f, 1}, {0.01f, 0.05f, 0.02f, 1}};
        const eng::Color bottoms[4] = {{0.24f, 0.52f, 0.61f, 1},
                                       {0.25f, 0.54f, 0.89f, 1},
                                       {0.98f, 0.38f, 0.16f, 1},
                                       {0.03f, 0.01f, 0.44f, 1}};
        const char* names[4] = {"morningSky", "daySky", "eveningSky", "nightSky"};
        for (int i = 0; i < 4; ++i) {
            auto& sky = shell::newBackgroundRect(v);
            sky.setGradient(tops[i], bottoms[i]);
            sky.alpha = 0;
            sky.name = names[i];
            skies[i] = &sky;
        }
        buildDay(v);
        buildNight(v);

        auto& f = v.add<eng::Image>("clock.png", 500, 500);
        f.at(WIDTH / 2, HEIGHT / 2 + 20 * SCALE).scale(0.6f * SCALE).named("clock");
        face = &f;
        hourArrow = &newHand("hourArrow", 160, 65, 0.125f, 0.461538f);
        minutesArrow = &newHand("minutesArrow", 230, 65, 0.0956521f, 0.476923f);
        // The slide-in already shows the device's time and its sky.
        showDeviceTime();
        phaseStep();
    }

    void start() override {
        for (auto& hand : {minutesArrow, hourArrow})
            if (hand) hand->onTouch([this](const eng::Touch& t) { return onHandTouch(t); });
    }

    void onEnterFrame() override {
        --tickCountdown;
        if (handTouched == 0) showDeviceTime();
        phaseStep();
        // With the device clock the phase is the hour's, never moved by the hands.
        if (handTouched != 0) phaseCheck();
    }

    // The hour hand at whole hours, the minute hand at the minute, the phase and the sky of the hour.
    void showDeviceTime() {
        if (!hourArrow || !minutesArrow) return;
        eng::LocalTime t = shell::platform().localTime();
        hourArrow->rotation = 30.0f * t.hour - 90;
        minutesArrow->rotation = 6.0f * t.minute - 90;
        STATUS = t.hour >= 18 ? Evening : t.hour >= 12 ? Day : t.hour >= 6 ? Morning : Night;
        Alphas a{};
        a[STATUS] = 1;
        setSky(a);
    }

    // The cross-fades of the phase over the hour hand's arc; outside them the sky stays.
    void phaseStep() {
        if (!hourArrow) return;
        const float R = hourArrow->rotation;
        const float f = (R - 30) / 120, g = (R - 180) / 120;
        auto in = [R](float from, float to) { return R >= from && R < to; };
        switch (STATUS) {
            case Morning:
                if (in(90, 150))
                    setSky({f, 0, 0, 1 - f});
                else if (in(150, 180))
                    setSky({1, 0, 0, 0});
                else if (in(180, 270))
                    setSky({1 - g, g, 0, 0});
                break;
            case Day:
                if (in(270, 300))
                    setSky({1 - g, g, 0, 0});
                else if (in(300, 360) || in(0, 30))
                    setSky({0, 1, 0, 0});
                else if (in(30, 90))
                    setSky({0, 1 - f, f, 0});
                break;
            case Evening:
                if (in(90, 150))
                    setSky({0, 1 - f, f, 0});
                else if (in(150, 180))
                    setSky({0, 0, 1, 0});
                else if (in(180, 270))
                    setSky({0, 0, 1 - g, g});
                break;
            case Night:
                if (in(270, 300))
                    setSky({0, 0, 1 - g, g});
                else if (in(300, 360) || in(0, 30))
                    setSky({0, 0, 0, 1});
                else if (in(30, 90))
                    setSky({f, 0, 0, 1 - f});
                break;
        }
    }

    // Past 12 or 6 o'clock out of the phase's arc, the phase moves on, or back when the hand went back.
    // The hand's angle is taken on the dial: a device hour of 18 (450 degrees) lies at 6 o'clock.
    void phaseCheck() {
        if (!hourArrow) return;
        const float R = wrapped(hourArrow->rotation);
        const bool leftHalf = R >= 90 && R < 270;
        const bool out = (STATUS == Morning || STATUS == Evening) ? !leftHalf : leftHalf;
        if (!out) return;
        const bool forward = shortWay(hourArrow->oldRotation, R) > 0;
        STATUS = static_cast<Sky>((STATUS + (forward ? 1 : 3)) % 4);
    }

    void setSky(const Alphas& a) {
        for (int i = 0; i < 4; ++i)
            if (skies[i]) skies[i]->alpha = a[i];
        if (dayGroup) dayGroup->alpha = a[Day];
        if (nightGroup) nightGroup->alpha = a[Night];
    }

    bool onHandTouch(const eng::Touch& t) {
        auto* hand = dynamic_cast<Hand*>(t.target);
        if (!hand || !face) return true;
        // The hand is held from the grab to the lift, however far the finger goes.
        if (t.phase == eng::Phase::Moved && eng::stage().focus(t.id) == hand) turnTo(*hand, t.x, t.y);
        return eng::pressAndHold(*hand, t,
                                 {.enabled = pausePanelOpen == 0, .onPress = [this] { handTouched = 1; }});
    }

    void turnTo(Hand& hand, float x, float y) {
        if (tickCountdown <= 0) {
            // The tick is the hands' own sound and plays whatever SOUND holds.
            shell::audio().play(sndTic);
            tickCountdown = kTickEvery;
        }
        hand.oldRotation = hand.rotation;
        float a = static_cast<float>(std::atan2(y - face->y, x - face->x) * 180 / PI);
        hand.rotation = a <= 0 ? a + 360 : a;
        if (&hand != minutesArrow.get() || !hourArrow) return;
        float d = hand.rotation - hand.oldRotation;
        if (d > 300) d -= 360;
        if (d < -300) d += 360;
        Hand& hour = *hourArrow;
        hour.oldRotation = hour.rotation;
        hour.rotation += d / 12;
        if (hour.rotation > 360)
            hour.rotation -= 360;
        else if (hour.rotation < 0)
            hour.rotation += 360;
    }

    Hand& newHand(const char* name, float w, float h, float ax, float ay) {
        auto& hand = view().add<Hand>(std::string(name) + ".png", w, h);
        hand.anchorX = ax;
        hand.anchorY = ay;
        hand.at(face->x, face->y).restingScale(0.5f * SCALE).named(name);
        return hand;
    }

    void buildDay(eng::Group& v) {
        auto& g = v.add<eng::Group>().named("dayGroup");
        g.alpha = 0;
        const eng::Point clouds[6] = {{WIDTH / 2 - 150 * SCALE, TOP + 100 * SCALE},
                                      {WIDTH / 2 + 250 * SCALE, TOP + 100 * SCALE},
                                      {LEFT + 150 * SCALE, HEIGHT / 2},
                                      {RIGHT - 150 * SCALE, HEIGHT / 2},
                                      {WIDTH / 2 - 250 * SCALE, BOTTOM - 100 * SCALE},
                                      {WIDTH / 2 + 250 * SCALE, BOTTOM - 100 * SCALE}};
        for (const auto& p : clouds) {
            auto& c = g.add<eng::Image>("cloud.png", 250, 135)
                          .at(p.x, p.y)
                          .scale((RANDOM(3) / 10.0f + 0.5f) * SCALE);
            c.rotation = -3;
        }
        auto& sun = g.add<eng::Image>("sun.png", 170, 170);
        sun.at(LEFT + 100 * SCALE, TOP + 100 * SCALE).scale(0.8f * SCALE);
        dayGroup = &g;
    }

    void buildNight(eng::Group& v) {
        auto& g = v.add<eng::Group>().named("nightGroup");
        g.alpha = 0;
        for (int i = 0; i < 101; ++i) {
            auto& s = g.add<eng::Image>("star.png", 51, 54);
            // On the screen: between its edges, wherever the content's origin lies.
            const float x = static_cast<float>(RANDOM(LEFT, RIGHT));
            s.at(x, static_cast<float>(RANDOM(TOP, BOTTOM))).scale((RANDOM(30) / 100.0f + 0.1f) * SCALE);
            s.rotation = static_cast<float>(RANDOM(180));
            s.name = "star";
        }
        auto& moon = g.add<eng::Image>("moon.png", 120, 120);
        moon.at(RIGHT - 100 * SCALE, TOP + 100 * SCALE).scale(0.8f * SCALE);
        nightGroup = &g;
    }
};

WOBBLE_SCENE("clock", Clock);

}  // namespace
}  // namespace games
