// The doodle creature: a small figure put together at random from eight kinds of drawn parts and
// tinted with one of 32 colours, with its running limb swing and its breathing. The crowd game
// ("doodle") places, animates and flings it.
#pragma once

#include <memory>
#include <string>

#include "engine/display.h"

namespace games {

struct Doodle : eng::Group {
    float startSCALE = 1;          // resting scale on both axes
    float startROTATION = 0;       // lean in degrees, taken in its place in the crowd
    std::string status = "run";    // "run", then "ready", then "fly"
    int AnimationStep = 0;         // step of the running swing or of the breathing
    float xReady = 0, yReady = 0;  // its place in the crowd, in content units
    eng::Color color;

    // The flight of a flung creature: a quadratic curve from (x1, y1) through (x2, y2) to (x3, y3),
    // placed at whole twentieths so that it lands exactly on its end point.
    double time = 0;
    int flightStep = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;

    eng::Ref<eng::Sprite> heroBody, heroGlazLeft, heroGlazRight, heroNos, heroRot, heroUhoLeft, heroUhoRight,
        heroHat, heroFrontHand, heroBackHand, heroFrontLeg, heroBackLeg;

    // The scale is a base (its rest, or a pull's stretch) plus the breathing's swell, kept apart so
    // that a stretch or a reset never drifts from the rest shape. The horizontal base is signed: a
    // creature from the right is mirrored, and breathes narrower while it grows taller.
    float xBase = 1, yBase = 1, breath = 0;
    void setBase(float x, float y);

    // Its parts' bounds and unscaled height, taken once when it is made, not as its limbs swing.
    eng::Bounds partBounds;
    float unscaledHeight() const { return partBounds.height(); }
    // Puts its reference point at a fraction of those bounds (0.5, 0.98 is its feet).
    void setReferenceAt(float fx, float fy);
};

// A new creature for the crowd slot (x, y) (offsets from the content centre in base units) and
// its lean; not inserted anywhere, at the origin, unturned, at startSCALE, running.
std::shared_ptr<Doodle> newDoodle(float x, float y, float rot);

// One step of the running swing (a cycle of 12) and of the breathing (a cycle of 10).
void runStep(Doodle& d);
void breathStep(Doodle& d);

// The 32 creature colours, 1 to 32.
eng::Color doodleColor(int index);

}  // namespace games
