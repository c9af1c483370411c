// The removal sweep, the tint palette and the radial burst that many games share.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display.h"

namespace games {

// Removes every child of the group whose KILL is 1, then runs the follow-up for it. Every child
// marked before the sweep goes in this same frame.
void sweepKilled(eng::Group& group, const std::function<void(eng::DisplayObject&)>& followUp = {});
// Removes every child whose alpha is below 0.1.
void sweepFaded(eng::Group& group);

// The eight tints, 1 (white) to 8 (purple).
eng::Color tintPalette(int index);
// Tints obj with one of tints 2 to 8, red being (1, 0.2, 0); never white. Does nothing for null.
void randomColor(eng::DisplayObject* obj);

struct BurstSpec {
    float x = 0, y = 0;
    eng::Group* group = nullptr;
    eng::SpriteKindRef sheet;  // seven looks of 60 x 60 in one row, from burstSheet
    int nLow = 10, nHigh = 20;
    float scaleBase = 0, scaleSpread = 1;
    float distanceBase = 0, distanceSpread = 1;
    double timeBase = 0, timeSpread = 1;
};
// The numbers of the two bursts: the sparks of a firework and the splat of a squashed bug.
BurstSpec fireworkSparks(float x, float y, eng::Group& group);
BurstSpec bugSplat(float x, float y, eng::Group& group);

// A ring of pieces that fly out from a point and fade; returns the last piece made.
eng::Sprite* burstAt(const BurstSpec& burst);
// A burst sheet: seven one-frame looks "1" to "7".
eng::SpriteKindRef burstSheet(const std::string& file);

}  // namespace games
