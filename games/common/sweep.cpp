/*
 * Removes marked or faded children from a group, supplies tints, and throws bursts of sparks. A
 * BurstSpec holds a burst's ranges, and burstAt draws the actual numbers from them, places the
 * sparks and starts their flight. The sparks fade to alpha 0 but are not removed there; sweepFaded
 * on the same group can collect them.
 */
#include "games/common/sweep.h"

#include <cmath>

#include "engine/stage.h"
#include "shell/globals.h"

namespace games {

void sweepKilled(eng::Group& group, const std::function<void(eng::DisplayObject&)>& followUp) {
    // A snapshot first, so that removing one child never makes the walk skip another.
    for (eng::DisplayObject* c : group.childList()) {
        // The removed() test matters because an earlier followUp may already have taken out a
        // child that is still in the snapshot.
        if (c->removed() || !c->KILL || *c->KILL != 1) continue;
        c->removeSelf();
        if (followUp) followUp(*c);  // a removed object is freed only at the end of the frame step
    }
}

void sweepFaded(eng::Group& group) {
    for (eng::DisplayObject* c : group.childList())
        if (!c->removed() && c->alpha < 0.1f) c->removeSelf();
}

eng::Color tintPalette(int index) {
    static const eng::Color table[8] = {{1, 1, 1, 1}, {1, 0, 0, 1},          {0.94f, 0.5f, 0.05f, 1},
                                        {1, 1, 0, 1}, {0, 1, 0, 1},          {0.2f, 0.8f, 1, 1},
                                        {0, 0, 1, 1}, {0.58f, 0.2f, 0.8f, 1}};
    // Any index outside 1 to 8 falls back to white.
    if (index < 1 || index > 8) index = 1;
    return table[index - 1];
}

void randomColor(eng::DisplayObject* obj) {
    if (!obj) return;
    // Gives 2 to 8, so white, index 1, is never drawn; index 2 is replaced by an orange-leaning
    // red.
    int i = RANDOM(7) + 1;
    eng::Color c = i == 2 ? eng::Color{1, 0.2f, 0, 1} : tintPalette(i);
    obj->tint = c;
}

eng::SpriteKindRef burstSheet(const std::string& file) {
    return eng::spriteKind({file, 60, 60, 7, 7}, eng::numberedFrames(7));
}

BurstSpec fireworkSparks(float x, float y, eng::Group& group) {
    // The sheet is made on the first call and shared by later bursts.
    static const auto sheet = burstSheet("lightSalut_strip7.png");
    return {.x = x,
            .y = y,
            .group = &group,
            .sheet = sheet,
            .nLow = 20,
            .nHigh = 30,
            .scaleBase = 0.3f,
            .scaleSpread = 7,
            .distanceBase = 80,
            .distanceSpread = 150,
            .timeBase = 800,
            .timeSpread = 300};
}

BurstSpec bugSplat(float x, float y, eng::Group& group) {
    static const auto sheet = burstSheet("bugKill_strip7.png");
    // The scale runs from 0.02 + 0.01 to 0.02 + 0.40, so these sparks vary far more in size than
    // the firework's 0.31 to 0.37.
    return {.x = x,
            .y = y,
            .group = &group,
            .sheet = sheet,
            .nLow = 10,
            .nHigh = 20,
            .scaleBase = 0.02f,
            .scaleSpread = 40,
            .distanceBase = 30,
            .distanceSpread = 120,
            .timeBase = 300,
            .timeSpread = 300};
}

eng::Sprite* burstAt(const BurstSpec& b) {
    if (!b.group || !b.sheet) return nullptr;
    int n = RANDOM(b.nLow, b.nHigh);
    // Drawn once for the burst: 1 to 7 gives all its sparks that one sequence, while 8 to 10 lets
    // each spark draw its own.
    int k = RANDOM(10);
    double step = 360.0 / n;
    eng::Sprite* last = nullptr;
    eng::Scene* scene = eng::stage().currentScene();
    for (int i = 1; i <= n; ++i) {
        auto& p = b.group->add<eng::Sprite>(b.sheet);
        p.at(b.x, b.y).scale((b.scaleBase + RANDOM(b.scaleSpread) / 100.0f) * SCALE);
        p.rotation = static_cast<float>(step * i);
        p.name = "Boom";
        p.setSequence(std::to_string(k < 8 ? k : RANDOM(7)));
        float d = (b.distanceBase + RANDOM(b.distanceSpread)) * SCALE;
        // The flight runs 90 degrees ahead of the spark's rotation, so each picture keeps the same
        // side towards its path. With n = 20 the step is 18: the first spark is turned by 18 and
        // flies at 108 degrees.
        double a = (step * i + 90) * PI / 180;
        float gx = b.x + d * static_cast<float>(std::cos(a));
        float gy = b.y + d * static_cast<float>(std::sin(a));
        double ms = b.timeBase + RANDOM(b.timeSpread);
        if (scene) scene->transitions().to(p, {.x = gx, .y = gy, .alpha = 0}, ms);
        last = &p;
    }
    // Only the last spark is returned; it is null when n is below 1.
    return last;
}

}  // namespace games
