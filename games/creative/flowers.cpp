// "flowers": a flower that sways on its stem; the child pulls its petals off, and four buttons change
// the kind of flower, its centre or its petals, or grow a mixed one. A tap on the centre regrows it.
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics.h"
#include "games/common/game_scene.h"
#include "games/common/physics_world.h"
#include "games/common/pull_apart.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

using Petal = PieceOf<eng::Sprite>;

constexpr double kDegToRad = PI / 180.0;
// kPetalFrames must stay twice this number, since kind k uses petal frames 2k - 1 and 2k.
constexpr int kKinds = 11;
constexpr int kPetalFrames = 22;
constexpr int kMaxPetals = 20;

// Petals come in pairs of looks, one pair to a kind of flower; centres have one look to a kind.
const eng::SpriteKindRef petalLooks =
    eng::spriteKind({"lepestki_strip22.png", 80, 190, kPetalFrames, 11}, eng::numberedFrames(kPetalFrames));

const eng::SpriteKindRef centreLooks =
    eng::spriteKind({"centr_strip11.png", 130, 130, kKinds, 6}, eng::numberedFrames(kKinds));

// The change buttons, top to bottom: their names, their frames on their sheet and their heights.
struct ChangeButton {
    // Serves three uses that must agree: the sequence on the button sheet, the object's name, and
    // the string that onButtonTap compares.
    const char* name;
    int frame;
    float dy;
};
constexpr ChangeButton kChangeButtons[] = {
    {"Flower", 1, -100}, {"Centr", 3, -20}, {"Lepestki", 2, 60}, {"Mix", 4, 140}};

const eng::SpriteKindRef changeButtonLooks = [] {
    std::vector<eng::SequenceData> seqs;
    for (const auto& b : kChangeButtons) seqs.push_back({.name = b.name, .start = b.frame, .count = 1});
    return eng::spriteKind({"changebutton.png", 70, 70, 4, 4}, std::move(seqs));
}();

class Flowers final : public GameScene {
public:
    Flowers() : GameScene({.music = "fon_ogg.ogg", .zoomBack = true, .multitouch = true}) {}

    int centreKind = 1;
    // Runs from 1 to 21 in steps of two; the other look of the pair is petalKind + 1.
    int petalKind = 1;  // the odd frame of the petal pair
    // 1 after "Mix", back to 0 after "Flower" or "Lepestki". "Centr" leaves it alone, so a later
    // tap on the centre still grows mixed petals.
    int mixMode = 0;
    // A one-time request from onCentreTap: growFlower leaves the centre's look as it is, then
    // clears this.
    int keepCentre = 0;

private:
    // Must be declared before pull, whose initialiser uses it; members are initialised in the
    // order of declaration.
    eng::PhysicsWorld& world = physicsWorld(*this, 0, 8);
    PullApart pull{*this, world, "LEPESTOK", kMaxPetals + 1};  // slots 1 to 20
    eng::Ref<eng::Sprite> centre;
    eng::Ref<eng::Rect> killer;
    std::vector<eng::Ref<eng::Sprite>> buttons;

    void build() override {
        eng::Group& v = view();
        shell::newBackground(v, "fon.jpg");

        auto& anchor =
            v.add<eng::Rect>(50 * SCALE, 50 * SCALE).at(WIDTH / 2, BOTTOM + 10 * SCALE).scale(0.8f * SCALE);
        anchor.isVisible = false;
        world.addBody(anchor, {.type = eng::BodyType::Static});

        // The stem's top end lies 5 * SCALE above the middle of the screen, just behind the
        // flower's centre, and its foot 5 * SCALE below the lower edge when the real screen is
        // centred on HEIGHT / 2.
        auto& stem = v.add<eng::Image>("stebel.png", 40 * SCALE, realHEIGHT / 2 + 10 * SCALE);
        stem.at(WIDTH / 2, HEIGHT / 2 + realHEIGHT / 4).named("stebel");
        world.addBody(stem, {.material = partMaterial});

        auto& c = v.add<eng::Sprite>(centreLooks, "1")
                      .at(WIDTH / 2, HEIGHT / 2)
                      .scale(0.6f * SCALE)
                      .named("centre");
        world.addBody(c, {.material = partMaterial});
        centre = &c;

        // The chain runs from the static anchor to the stem, then to the centre, to which
        // growFlower pins the petals. The stem gets a narrower range, 2.1 either way, than the
        // centre's 5.
        world.newPivotJoint(anchor, stem, anchor.x, anchor.y, {true, -2.1f, 2.1f});
        world.newPivotJoint(stem, c, c.x, c.y, {true, -5, 5});

        killer = &pull.newKiller(v, WIDTH / 2, BOTTOM + 100 * SCALE, realWIDTH + 200 * SCALE, 20 * SCALE);

        // Only after centre is set, as growFlower returns at once without it.
        growFlower();

        for (const auto& s : kChangeButtons) {
            auto& b = v.add<eng::Sprite>(changeButtonLooks, s.name);
            b.at(RIGHT - 35 * SCALE, HEIGHT / 2 + s.dy * SCALE).restingScale(0.6f * SCALE).named(s.name);
            buttons.push_back(&b);
        }
    }

    void start() override {
        if (killer)
            eng::bodyOf(*killer)->onCollision([this](const eng::Collision& c) { pull.onKillerCollision(c); });
        for (auto& b : buttons)
            if (b) b->onTap([this, name = b->name](const eng::Tap&) { return onButtonTap(name); });
        if (centre) centre->onTap([this](const eng::Tap&) { return onCentreTap(); });
    }

    bool onButtonTap(const std::string& name) {
        if (pausePanelOpen != 0) return true;
        if (name == "Flower") {
            mixMode = 0;
            // Wraps from the last kind to the first: 11 % 11 + 1 is 1. Kind 4 then gives petalKind
            // 7, so frames 7 and 8.
            centreKind = centreKind % kKinds + 1;
            petalKind = 2 * centreKind - 1;
            repaintPetals();
            if (centre) centre->setSequence(std::to_string(centreKind));
        } else if (name == "Lepestki") {
            mixMode = 0;
            // From 19 the step reaches 21, the last odd frame; from 21 it would reach 23, so it
            // starts again at 1.
            petalKind = petalKind + 2 > 2 * kKinds - 1 ? 1 : petalKind + 2;
            repaintPetals();
        } else if (name == "Centr") {
            centreKind = centreKind % kKinds + 1;
            if (centre) centre->setSequence(std::to_string(centreKind));
        } else if (name == "Mix") {
            clearFlower();
            mixMode = 1;
            growFlower();
        }
        return true;
    }

    bool onCentreTap() {
        if (pausePanelOpen != 0) return true;
        keepCentre = 1;
        clearFlower();
        growFlower();
        return true;
    }

    // Petals: the present ones are those still in the list, hanging or falling.
    void repaintPetals() {
        // A cast from a null entry gives null, so emptied slots are skipped. Petals get a new look
        // where they are; none is regrown.
        for (auto& p : pull.pieces)
            if (auto* s = dynamic_cast<eng::Sprite*>(p.get()))
                s->setSequence(std::to_string(RANDOM(petalKind, petalKind + 1)));
    }

    void clearFlower() { pull.clear(); }

    // Does not remove old petals. A caller that regrows the flower must run clearFlower first,
    // because resetLists below starts the bookkeeping afresh.
    void growFlower() {
        if (!centre) return;
        eng::Sprite& c = *centre;
        if (mixMode == 1 && keepCentre == 0)
            c.setSequence(std::to_string(RANDOM(kKinds)));
        else if (keepCentre == 0)
            c.setSequence(std::to_string(centreKind));

        pull.resetLists();
        const int n = RANDOM(3, kMaxPetals);
        const float r = 75 * SCALE;
        const float cx = c.x, cy = c.y;
        std::vector<Petal*> made;
        for (int i = 1; i <= n; ++i) {
            // i starts at 1 and the petals share the circle evenly: four stand at 90, 180, 270 and
            // 360 degrees, 90 being straight down as y grows downwards.
            const double a = i * 360.0 / n;
            const float ca = static_cast<float>(std::cos(a * kDegToRad)),
                        sa = static_cast<float>(std::sin(a * kDegToRad));
            auto& p = view().add<Petal>(petalLooks);
            p.named("LEPESTOK").at(cx + r * ca, cy + 9 * SCALE + r * sa);
            p.setSequence(
                std::to_string(mixMode == 1 ? RANDOM(1, kPetalFrames) : RANDOM(petalKind, petalKind + 1)));
            p.rotation = static_cast<float>(a + 90);
            p.xScale = 0.5f * SCALE + RANDOM(5, 10) / 100.0f * SCALE;
            // Petals below the centre are longer, 0.75 to 0.8 against 0.6. As the ring sits 9 *
            // SCALE low, those level with the centre count as below it.
            p.yScale = p.y > cy ? 0.7f * SCALE + RANDOM(5, 10) / 100.0f * SCALE : 0.6f * SCALE;
            pull.addPiece(p, i);
            pull.pin(c, p, cx + 20 * SCALE * ca, cy + 3 * SCALE + 20 * SCALE * sa, -5, 5);
            made.push_back(&p);
        }
        // Brings every third or fourth petal forward to break up the regular overlap: with n = 10
        // and k = 3, petals 3, 6 and 9.
        const int k = RANDOM(3, 4);
        for (int i = k; i <= n; i += k) {
            made[i - 1]->toFront();
            c.toFront();
        }
        // Still needed after the loop, which does not run at all when n is 3 and k is 4; the new
        // petals would then cover the centre.
        c.toFront();
        keepCentre = 0;
    }
};

WOBBLE_SCENE("flowers", Flowers);

}  // namespace
}  // namespace games
