/*
 * Builds a doodle creature out of sprites and then moves its limbs or its scale one step at a
 * time. newDoodle walks one table of parts to create them, a second list to stack them and the
 * first table again to tint them, then measures the finished figure. runStep and breathStep share
 * AnimationStep as their counter, each wrapping it to its own cycle. The base scale and the breath
 * are joined in setBase.
 */
#include "games/toys/doodle_creature.h"

#include <array>

#include "shell/globals.h"

namespace games {
namespace {

// The values index kSheets and the array in kindOf, so the order here must match the rows there; a
// swapped row would compile and show the wrong pictures. kKinds is the count and stays last.
enum PartKind { Body, Eye, Hat, Leg, Nose, Mouth, Arm, Ear, kKinds };

struct KindSheet {
    const char* file;
    int w, h, frames, columns;
};
constexpr KindSheet kSheets[kKinds] = {
    {"body_strip12.png", 140, 183, 12, 3}, {"glaz_strip16.png", 38, 34, 16, 16},
    {"hat_strip22.png", 150, 112, 22, 4},  {"nogi_strip15.png", 52, 63, 15, 15},
    {"nos_strip14.png", 55, 26, 14, 14},   {"rot_strip18.png", 88, 28, 18, 5},
    {"ruki_strip17.png", 34, 78, 17, 17},  {"uho_strip12.png", 65, 78, 12, 12},
};

// The kinds are shared by every creature; each declares "play" over all its frames, which a part
// never plays: it shows the one frame it was made with.
const eng::SpriteKindRef& kindOf(PartKind k) {
    static const auto kinds = [] {
        std::array<eng::SpriteKindRef, kKinds> s;
        for (int i = 0; i < kKinds; ++i) {
            const KindSheet& k = kSheets[i];
            s[i] = eng::loopingKind({k.file, k.w, k.h, k.frames, k.columns});
        }
        return s;
    }();
    return kinds[k];
}

constexpr float kPartScale = 0.6f;  // of the creature's own units; the creature carries SCALE

const eng::Color kColors[32] = {
    {1, 1, 0.4f},       {1, 0.8f, 0.4f},    {1, 0.6f, 0},       {0.6f, 0.4f, 0},    {1, 0.6f, 1},
    {0.8f, 0.6f, 0.4f}, {0.8f, 0.4f, 0},    {1, 0.6f, 0.4f},    {1, 0.6f, 0.6f},    {1, 0.4f, 0.4f},
    {1, 0.4f, 0.6f},    {0.8f, 0.2f, 0.4f}, {1, 0.4f, 0.8f},    {1, 0.4f, 0.8f},    {1, 0.4f, 1},
    {0.6f, 0, 0.8f},    {0.6f, 0, 1},       {0.4f, 0.2f, 0.8f}, {0.4f, 0, 1},       {0.6f, 0.6f, 1},
    {0.4f, 0.4f, 0.6f}, {0.4f, 0.6f, 1},    {0.2f, 0.4f, 1},    {0.2f, 0.8f, 0.8f}, {0.2f, 1, 0.8f},
    {0.2f, 0.8f, 0.4f}, {0.4f, 1, 0.4f},    {0.6f, 0.8f, 0.6f}, {0, 0.8f, 0},       {0.6f, 1, 0.4f},
    {0.6f, 0.8f, 0},    {0.8f, 0.8f, 0.2f},
};

// Degrees of the swing, legs against arms.
constexpr int kSwing[12] = {1, 2, 3, 2, 1, 0, -1, -2, -3, -2, -1, 0};
// The breathing's swell after each of its ten steps (the sums of +0.002 ... +0.01, -0.002 ... -0.01),
// so that a whole cycle ends exactly where it began.
constexpr float kSwell[10] = {0.002f, 0.006f, 0.012f, 0.02f, 0.03f, 0.028f, 0.024f, 0.018f, 0.01f, 0};

// The member pointer lets one table fill, tint and find the creature's sprites. Offsets are in the
// creature's own units, before its scale.
struct PartSpec {
    eng::Ref<eng::Sprite> Doodle::*field;
    const char* name;
    PartKind kind;
    float dx, dy;
    bool tinted;
    bool mirrored;
    float turn;
    bool limb;  // turns about its shoulder or hip
};

// In the order they are made; a pair's second part shows its first part's frame.
const PartSpec kParts[] = {
    {&Doodle::heroBody, "heroBody", Body, 0, 0, true, false, 0, false},
    {&Doodle::heroGlazLeft, "heroGlazLeft", Eye, -20, -50, false, false, 0, false},
    {&Doodle::heroGlazRight, "heroGlazRight", Eye, 35, -50, false, true, 0, false},
    {&Doodle::heroNos, "heroNos", Nose, 12, -30, true, false, 0, false},
    {&Doodle::heroRot, "heroRot", Mouth, 10, -10, false, false, 0, false},
    {&Doodle::heroUhoLeft, "heroUhoLeft", Ear, -45, -90, true, false, -20, false},
    {&Doodle::heroUhoRight, "heroUhoRight", Ear, 40, -90, true, true, 20, false},
    {&Doodle::heroHat, "heroHat", Hat, 2, -80, false, false, 0, false},
    {&Doodle::heroFrontHand, "heroFrontHand", Arm, -20, 15, true, false, 0, true},
    {&Doodle::heroBackHand, "heroBackHand", Arm, 20, 15, true, false, 0, true},
    {&Doodle::heroFrontLeg, "heroFrontLeg", Leg, -15, 70, true, false, 0, true},
    {&Doodle::heroBackLeg, "heroBackLeg", Leg, 20, 72, true, false, 0, true},
};

// Back to front.
eng::Ref<eng::Sprite> Doodle::*const kDrawingOrder[] = {
    &Doodle::heroBackHand, &Doodle::heroBackLeg, &Doodle::heroFrontLeg, &Doodle::heroUhoLeft,
    &Doodle::heroUhoRight, &Doodle::heroBody,    &Doodle::heroGlazLeft, &Doodle::heroGlazRight,
    &Doodle::heroNos,      &Doodle::heroRot,     &Doodle::heroHat,      &Doodle::heroFrontHand,
};

}  // namespace

// Index 1 gives the first colour and 32 the last. The mask wraps other values, so 33 gives the
// first again and 0 the last; it works only while the table has 32 entries.
eng::Color doodleColor(int index) { return kColors[(index - 1) & 31]; }

// Leaves breath alone, so a stretch or a reset in mid-breath keeps the current swell. With breath
// 0.03, a base of 0.34 gives 0.37 and a mirrored -0.34 gives -0.31.
void Doodle::setBase(float x, float y) {
    xBase = x;
    yBase = y;
    xScale = xBase + breath;
    yScale = yBase + breath;
}

// The bounds are kept relative to the reference point, so they shift with it and a later call
// still measures correctly. With yMin -100 and height 200, fy 0.98 puts the point at 96 and leaves
// bounds from -196 to 4.
void Doodle::setReferenceAt(float fx, float fy) {
    const eng::Point p{partBounds.xMin + fx * partBounds.width(), partBounds.yMin + fy * partBounds.height()};
    setReferencePoint(p);
    partBounds.xMin -= p.x;
    partBounds.xMax -= p.x;
    partBounds.yMin -= p.y;
    partBounds.yMax -= p.y;
}

std::shared_ptr<Doodle> newDoodle(float x, float y, float rot) {
    auto d = std::make_shared<Doodle>();
    d->name = "HeroGroup";
    d->startSCALE = (0.3f + RANDOM(10) / 150.0f) * SCALE;
    d->setBase(d->startSCALE, d->startSCALE);
    d->startROTATION = rot;
    d->time = 0;
    d->status = "run";
    d->AnimationStep = RANDOM(11);

    int pairFrame = 1;
    for (const PartSpec& p : kParts) {
        // A skipped hat leaves heroHat empty, so the later loops test each pointer before using
        // it.
        if (p.kind == Hat && RANDOM(2) != 1) continue;
        // The second hand and leg are not flipped, so they are recognised by field. Each must
        // directly follow its partner in kParts to inherit the right pairFrame.
        const bool second = p.mirrored || p.field == &Doodle::heroBackHand || p.field == &Doodle::heroBackLeg;
        if (!second) pairFrame = RANDOM(kindOf(p.kind)->sheet.frameCount);
        auto& s = d->add<eng::Sprite>(kindOf(p.kind), "play").named(p.name);
        s.setFrame(pairFrame);
        if (p.limb) {
            s.anchorX = 0.5f;
            s.anchorY = 0.1f;
        }
        s.at(p.dx, p.dy);
        if (p.kind == Body) {
            s.startScale = 1;
        } else {
            s.startScale = kPartScale;
            s.scale(p.mirrored ? -kPartScale : kPartScale, kPartScale);
        }
        s.rotation = p.turn;
        d.get()->*p.field = &s;
    }
    // Each part is brought to the front in turn, so the last one listed ends on top.
    for (auto field : kDrawingOrder)
        if (eng::Sprite* s = (d.get()->*field).get()) s->toFront();

    d->color = doodleColor(RANDOM(32));
    for (const PartSpec& p : kParts)
        if (eng::Sprite* s = (d.get()->*p.field).get(); s && p.tinted)
            s->setTint(d->color.r, d->color.g, d->color.b);

    d->xReady = WIDTH * 0.5f + x * SCALE;
    d->yReady = HEIGHT * 0.5f + y * SCALE;

    // Measured after every part is placed and before runStep turns a limb; setReferenceAt depends
    // on these bounds.
    d->partBounds = d->localBounds();
    d->setReferenceAt(0.5f, 0.98f);
    d->at(0, 0);
    return d;
}

// The back leg and front hand turn together, against the other two: step 2 gives 45 and -45
// degrees. The double modulo keeps the index in 0 to 11 even for a negative step.
void runStep(Doodle& d) {
    const int s = ((d.AnimationStep % 12) + 12) % 12;
    const float a = 15.0f * kSwing[s];
    if (auto* l = d.heroBackLeg.get()) l->rotation = a;
    if (auto* l = d.heroFrontLeg.get()) l->rotation = -a;
    if (auto* h = d.heroBackHand.get()) h->rotation = -a;
    if (auto* h = d.heroFrontHand.get()) h->rotation = a;
    d.AnimationStep = s == 11 ? 0 : s + 1;
}

// Passing the bases back unchanged makes setBase apply the new breath. Limbs are not touched, so
// they keep the pose of the last running step.
void breathStep(Doodle& d) {
    const int s = ((d.AnimationStep % 10) + 10) % 10;
    d.breath = kSwell[s] * SCALE;
    d.setBase(d.xBase, d.yBase);
    d.AnimationStep = s == 9 ? 0 : s + 1;
}

}  // namespace games
