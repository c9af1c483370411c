// The values that start-up sets and every scene reads: screen geometry, sound switches, the
// language, the hand-over target, the shared effects and the button sheet, and the math shorthands.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/display.h"
#include "engine/random.h"

// Screen geometry in content units (y grows downward).
inline float LEFT = 0, TOP = 0, WIDTH = 960, HEIGHT = 640;
inline float RIGHT = 960, BOTTOM = 640, realWIDTH = 960, realHEIGHT = 640;
inline float ScaleX = 1, ScaleY = 1, SCALE = 1;

inline int SOUND = 1, MUSIC = 1;
inline std::string LANGUAGE;   // "" until one is chosen
inline std::string ROOM_LOAD;  // the scene that "loading" builds next
inline int MenuLoad = 0;
inline eng::StreamId backgroundMusic = 0;
inline float dlina = 0;

// The 32 shared effects.
inline eng::SoundId sndButton, sndBubble, sndBubbles, sndOtriv1, sndOtriv2, sndfart, sndCoin, sndComplete,
    sndVertolet, sndExplode, sndGudok, sndRocketStart, sndSalutBoom, sndPig, sndBee1, sndBee2, sndDo, sndRe,
    sndMi, sndFa, sndSol, sndLa, sndSi, sndTic, sndDuck, sndFishing, sndKlev, sndBell, sndBell2, sndBell3,
    sndDeer, sndJump;

// The shared button sheet: 11 frames of 110 x 110, four to a row.
inline std::shared_ptr<const eng::ImageSheet> ButtonsSetSheet;
inline std::vector<eng::SequenceData> ButtonsSequenceData;
inline eng::SpriteKindRef ButtonsKind;  // the two above as one kind, shared by every sheet button

// Math shorthands (angles in radians).
inline double ABS(double v) { return std::fabs(v); }
inline double COS(double v) { return std::cos(v); }
inline double SIN(double v) { return std::sin(v); }
inline double ACOS(double v) { return std::acos(v); }
inline double ATAN2(double y, double x) { return std::atan2(y, x); }
inline double MIN(double a, double b) { return a < b ? a : b; }
inline double MAX(double a, double b) { return a > b ? a : b; }
inline double FLOOR(double v) { return std::floor(v); }
inline double SQRT(double v) { return std::sqrt(v); }
inline double POW(double x, double y) { return std::pow(x, y); }
inline double ROUND(double v) { return std::floor(v + 0.5); }
inline constexpr double PI = 3.14159265358979323846;
inline int RANDOM(double n) { return eng::rng()(n); }
inline int RANDOM(double a, double b) { return eng::rng()(a, b); }

// The direction from the first point to the second in degrees, 0 up, growing clockwise, in [0, 360).
double angleBetween(double x1, double y1, double x2, double y2);

namespace shell {
// Sets the geometry from the content area's origin and size.
void setGeometry(float left, float top, float width, float height);
}  // namespace shell
