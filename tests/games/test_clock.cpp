// The clock game: the device's time and its sky from the first picture on, the hands dragged round
// with the hour hand following the minute hand, the phases of the day round the dial, and the small
// turns back at midnight and in the evening that must not swap morning and evening.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/display.h"
#include "games/common/game_scene.h"
#include "tests/support/harness.h"

namespace {

struct SkyAlphas {
    float morning, day, evening, night;
};

Harness::Options app() { return Harness::withLanguage(); }

void setTime(Harness& h, int hour, int minute) {
    h.platform().now.hour = hour;
    h.platform().now.minute = minute;
}

SkyAlphas skies(Harness& h) {
    return {h.find("morningSky")->alpha, h.find("daySky")->alpha, h.find("eveningSky")->alpha,
            h.find("nightSky")->alpha};
}

void expectSky(const SkyAlphas& got, const SkyAlphas& want) {
    EXPECT_NEAR(got.morning, want.morning, 0.01);
    EXPECT_NEAR(got.day, want.day, 0.01);
    EXPECT_NEAR(got.evening, want.evening, 0.01);
    EXPECT_NEAR(got.night, want.night, 0.01);
}

float rotationOf(Harness& h, const char* hand) { return h.find(hand)->rotation; }

// A point at a distance from the face's centre in a hand's direction (degrees, clockwise from 3 o'clock).
eng::Point onDial(Harness& h, float degrees, float radius) {
    auto* face = h.find("clock");
    double a = degrees * M_PI / 180;
    return {static_cast<float>(face->x + radius * std::cos(a)),
            static_cast<float>(face->y + radius * std::sin(a))};
}

// Grabs a hand at a radius along it and drags it by a number of degrees, in steps of at most 10.
void turnHand(Harness& h, const char* hand, float radius, float by) {
    float at = rotationOf(h, hand);
    eng::Point p = onDial(h, at, radius);
    h.finger(1).down(p.x, p.y);
    int steps = static_cast<int>(std::ceil(std::fabs(by) / 10));
    for (int i = 1; i <= steps; ++i) {
        eng::Point q = onDial(h, at + by * i / steps, radius);
        h.finger(1).move(q.x, q.y);
    }
    h.finger(1).up();
}

constexpr float kMinuteGrip = 90, kHourGrip = 45;  // past the hour hand's tip, and on the hour hand

}  // namespace

TEST(ClockTest, DeviceTimeSetsHandsAndSkyAlreadyInTheSlideIn) {
    struct Case {
        int hour, minute;
        SkyAlphas sky;
    } cases[] = {
        {0, 10, {0, 0, 0, 1}},         {4, 59, {0, 0, 0, 1}},  {5, 0, {0.25f, 0, 0, 0.75f}},
        {6, 30, {0.5f, 0, 0, 0.5f}},   {9, 0, {1, 0, 0, 0}},   {10, 0, {0.75f, 0.25f, 0, 0}},
        {12, 0, {0.25f, 0.75f, 0, 0}}, {15, 45, {0, 1, 0, 0}}, {18, 0, {0, 0, 1, 0}},
        {23, 59, {0, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        Harness h(app());
        setTime(h, c.hour, c.minute);
        ASSERT_TRUE(h.goTo("choose"));
        eng::Scene* clock = h.stage().loadScene("clock");  // built, not yet shown
        ASSERT_NE(clock, nullptr);
        auto alpha = [clock](const char* n) { return clock->view().find(n)->alpha; };
        expectSky({alpha("morningSky"), alpha("daySky"), alpha("eveningSky"), alpha("nightSky")}, c.sky);
        EXPECT_FLOAT_EQ(clock->view().find("hourArrow")->rotation, 30.0f * c.hour - 90);
        EXPECT_FLOAT_EQ(clock->view().find("minutesArrow")->rotation, 6.0f * c.minute - 90);
        ASSERT_TRUE(h.goTo("clock"));
        h.step(3);
        expectSky(skies(h), c.sky);
        EXPECT_FLOAT_EQ(h.find("dayGroup")->alpha, c.sky.day);
        EXPECT_FLOAT_EQ(h.find("nightGroup")->alpha, c.sky.night);
    }
}

TEST(ClockTest, SmallTurnBackAtMidnightOrInTheEveningGoesToTheHourBefore) {
    {
        // 00:30 a little back: late evening, never morning.
        Harness h(app());
        setTime(h, 0, 30);
        ASSERT_TRUE(h.goTo("clock"));
        turnHand(h, "minutesArrow", kMinuteGrip, -5);
        h.step(2);
        SkyAlphas s = skies(h);
        EXPECT_FLOAT_EQ(s.morning, 0);
        EXPECT_FLOAT_EQ(s.day, 0);
        EXPECT_GT(s.night, 0.7f);
    }
    {
        // 18:30 a little back: the day-to-evening fade, never morning or night.
        Harness h(app());
        setTime(h, 18, 30);
        ASSERT_TRUE(h.goTo("clock"));
        turnHand(h, "minutesArrow", kMinuteGrip, -5);
        h.step(2);
        SkyAlphas s = skies(h);
        EXPECT_FLOAT_EQ(s.morning, 0);
        EXPECT_FLOAT_EQ(s.night, 0);
        EXPECT_NEAR(s.evening, 0.5f, 0.02);
    }
    {
        // 18:30 grabbed and let go without a move, then a little on: early evening stays evening.
        Harness h(app());
        setTime(h, 18, 30);
        ASSERT_TRUE(h.goTo("clock"));
        eng::Point p = onDial(h, rotationOf(h, "minutesArrow"), kMinuteGrip);
        h.tap(p.x, p.y);
        h.step(5);
        turnHand(h, "minutesArrow", kMinuteGrip, 5);
        h.step(2);
        SkyAlphas s = skies(h);
        EXPECT_FLOAT_EQ(s.morning, 0);
        EXPECT_NEAR(s.evening, 0.5f, 0.02);
    }
}

TEST(ClockTest, MinuteHandCarriesTheHourHandTheShortWayRound) {
    Harness h(app());
    setTime(h, 14, 19);  // the minute hand at 24 degrees
    ASSERT_TRUE(h.goTo("clock"));
    float hour = rotationOf(h, "hourArrow");
    turnHand(h, "minutesArrow", kMinuteGrip, -34);  // to 350
    turnHand(h, "minutesArrow", kMinuteGrip, 20);   // on past 3 o'clock to 10
    EXPECT_NEAR(rotationOf(h, "minutesArrow"), 10, 0.5);
    EXPECT_NEAR(rotationOf(h, "hourArrow"), hour - 14.0f / 12, 0.1);

    // A full turn of the minute hand is one hour; of the hour hand, nothing for the minute hand.
    hour = rotationOf(h, "hourArrow");
    turnHand(h, "minutesArrow", kMinuteGrip, 360);
    EXPECT_NEAR(rotationOf(h, "hourArrow"), hour + 30, 0.1);
    turnHand(h, "minutesArrow", kMinuteGrip, 180);  // away from the hour hand, which it would cover
    hour = rotationOf(h, "hourArrow");
    float minute = rotationOf(h, "minutesArrow");
    turnHand(h, "hourArrow", kHourGrip, 360);
    EXPECT_NEAR(std::fmod(rotationOf(h, "hourArrow"), 360.0f), std::fmod(hour, 360.0f), 0.5);
    EXPECT_FLOAT_EQ(rotationOf(h, "minutesArrow"), minute);
}

TEST(ClockTest, TwentyFourTurnsTakeTheSkyRoundTheDayAndBack) {
    Harness h(app());
    setTime(h, 12, 0);  // both hands at 12 o'clock
    ASSERT_TRUE(h.goTo("clock"));
    turnHand(h, "minutesArrow", kMinuteGrip, 1);
    turnHand(h, "minutesArrow", kMinuteGrip, -1);
    h.step();
    const SkyAlphas noon{0.25f, 0.75f, 0, 0};
    expectSky(skies(h), noon);
    for (int turn = 0; turn < 12; ++turn) turnHand(h, "minutesArrow", kMinuteGrip, 360);
    h.step();
    expectSky(skies(h), {0, 0, 0.25f, 0.75f});  // midnight
    for (int turn = 0; turn < 12; ++turn) turnHand(h, "minutesArrow", kMinuteGrip, 360);
    h.step();
    expectSky(skies(h), noon);
    // And backwards, through the morning into the night.
    for (int turn = 0; turn < 7; ++turn) turnHand(h, "minutesArrow", kMinuteGrip, -360);
    h.step();
    expectSky(skies(h), {0.25f, 0, 0, 0.75f});  // five in the morning
}

TEST(ClockTest, TickSoundsAtMostEveryFiveFramesWhileAHandMoves) {
    Harness h(app());
    setTime(h, 3, 30);
    ASSERT_TRUE(h.goTo("clock"));
    h.audio().clear();
    turnHand(h, "minutesArrow", kMinuteGrip, 200);  // twenty moves, one a frame
    EXPECT_GE(h.timesPlayed("sndTic"), 3);
    EXPECT_LE(h.timesPlayed("sndTic"), 5);
}

TEST(ClockTest, PanelKeepsTheDeviceClockAndACancelEndsTheDrag) {
    Harness h(app());
    setTime(h, 3, 30);
    ASSERT_TRUE(h.goTo("clock"));
    h.back();
    turnHand(h, "minutesArrow", kMinuteGrip, 60);
    setTime(h, 4, 40);
    h.step();
    EXPECT_FLOAT_EQ(rotationOf(h, "minutesArrow"), 6.0f * 40 - 90) << "still on the device clock";
    EXPECT_FLOAT_EQ(rotationOf(h, "hourArrow"), 30.0f * 4 - 90);
    h.tapObject(*h.find("btnResume"));

    eng::Point p = onDial(h, rotationOf(h, "minutesArrow"), kMinuteGrip);
    h.finger(1).down(p.x, p.y).cancel();
    float minute = rotationOf(h, "minutesArrow");
    eng::Point q = onDial(h, minute + 40, kMinuteGrip);
    h.finger(1).move(q.x, q.y);
    setTime(h, 5, 0);
    h.step();
    EXPECT_FLOAT_EQ(rotationOf(h, "minutesArrow"), minute)
        << "the grab ended the device clock; the cancel the drag";
}
