// "snowman": a snowman to dress while snow falls. Eight buttons at the side edges step his eyes, nose,
// scarf, feet, hat, mouth and arms through six looks each, or take a photo of him.
#include <utility>
#include <string>
#include <vector>

#include "engine/gesture.h"
#include "games/common/game_scene.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

// Builds a snowman out of separate sprites laid over a body image and changes their looks by
// button. Each look is a sequence named by its number, so the sprite itself holds the current
// choice and no separate state is kept. A button's name ties it together: it picks the frame on
// the button sheet, travels with the touch and selects the branch that steps a part or takes the
// photo. Apart from that, the frame handler adds flakes to a group behind the snowman, and each
// flake removes itself when its fall ends.
constexpr int kVariants = 6;

// A part of the snowman: its six looks, "1" to "6".
eng::SpriteKindRef partKind(const char* file, int w, int h, int columns) {
    return eng::spriteKind({file, w, h, kVariants, columns}, eng::numberedFrames(kVariants));
}

struct PartKinds {
    eng::SpriteKindRef feet, arms, eyes, scarf, mouth, nose, hat;
};
const PartKinds& parts() {
    // Filled on the first call and kept from then on. The values are positional, so their order
    // must follow the fields of PartKinds: feet, arms, eyes, scarf, mouth, nose, hat.
    static const PartKinds k{
        partKind("nogiSnowman_strip6.png", 145, 90, 3),  partKind("rukiSnowman_strip6.png", 195, 185, 3),
        partKind("glazaSnowman_strip6.png", 165, 75, 2), partKind("sharfSnowman_strip6.png", 158, 143, 2),
        partKind("rotSnowman_strip6.png", 105, 63, 3),   partKind("nosSnowman_strip6.png", 144, 60, 3),
        partKind("hatSnowman_strip6.png", 245, 235, 3)};
    return k;
}

// The side buttons, one look each.
const eng::SpriteKindRef buttonKind = [] {
    std::vector<eng::SequenceData> seqs;
    // The order is that of the frames on the sheet: "icoHat" at index 6 shows frame 7. The same
    // strings are used in build() to place the buttons and in act() to choose what they do, so a
    // rename has to reach all three.
    const char* names[] = {"icoFotka", "icoGlaza", "icoNogi", "icoNos",
                           "icoRot",   "icoRuka",  "icoHat",  "icoSharf"};
    for (int i = 0; i < 8; ++i) seqs.push_back({.name = names[i], .start = i + 1, .count = 1});
    return eng::spriteKind({"snowmanButtons_strip8.png", 150, 150, 8, 3}, std::move(seqs));
}();

// Only the first 10 of the sheet's 14 frames are played.
const eng::SpriteKindRef snowKind = eng::spriteKind(
    {"snow_strip14.png", 40, 40, 14, 7}, {{.name = "play", .start = 1, .count = 10, .time = 1500}});

// Reads the look back from the sequence name, so the sprite must be on a numbered one: std::stoi
// throws on a name that is no number. "3" gives 3 % 6 + 1 = 4, and "6" wraps to 1.
int nextVariant(const eng::Sprite& s) { return std::stoi(s.sequence()) % kVariants + 1; }

class Snowman final : public GameScene {
public:
    Snowman() : GameScene({.music = "", .zoomBack = true, .multitouch = false}) {
        // Runs before build(), so the starting looks are drawn from the new seed.
        shell::seedRandomFromClock();
    }

    int snowCounter = 1;  // a flake on 1, counting to 5

private:
    eng::Ref<eng::Group> SnowGroup;
    eng::Ref<eng::Image> snowman;
    eng::Ref<eng::Sprite> eyes, hat, nose, mouth, scarf, leftHand, rightHand, leftFoot, rightFoot;
    std::vector<eng::Ref<eng::Sprite>> buttons;

    // Offsets count from the snowman's position, so `snowman` must be set before the first call.
    // Each call draws its own look from 1 to 6, which means the two hands, or the two feet, can
    // start out different.
    eng::Sprite& part(const char* name, const eng::SpriteKindRef& kind, float dx, float dy, float scale) {
        auto& p = view().add<eng::Sprite>(kind).named(name);
        p.setSequence(std::to_string(RANDOM(kVariants)));
        p.at(snowman->x + dx * SCALE, snowman->y + dy * SCALE).scale(scale * SCALE);
        return p;
    }

    void build() override {
        eng::Group& v = view();
        auto& bg = shell::newBackground(v, "fonSnowman.jpg");
        SnowGroup = &v.add<eng::Group>();
        const float R = realHEIGHT / 9;

        auto& greeting = v.add<eng::Image>("happyNewYear.png").at(WIDTH / 2, 2 * R).scale(0.6f * SCALE);
        greeting.alpha = 0.5f;
        greeting.name = "happyText";

        auto& man = v.add<eng::Image>("clearSnowman.png")
                        .at(WIDTH / 2, 5.7f * R)
                        .scale(0.55f * SCALE)
                        .named("snowman");
        snowman = &man;

        const PartKinds& k = parts();
        leftFoot = &part("leftFoot", k.feet, -50, 120, 0.6f);
        rightFoot = &part("rightFoot", k.feet, 70, 120, 0.6f);
        // part() scales both axes alike, so the mirroring has to follow it.
        rightFoot->xScale = -0.6f * SCALE;
        eyes = &part("glaza", k.eyes, 5, -90, 0.5f);
        scarf = &part("sharf", k.scarf, 11, -4, 0.6f);
        mouth = &part("rot", k.mouth, 13, -45, 0.5f);
        nose = &part("nos", k.nose, 40, -65, 0.5f);
        hat = &part("hat", k.hat, -5, -100, 0.6f);
        leftHand = &part("leftHand", k.arms, -75, -40, 0.6f);
        rightHand = &part("rightHand", k.arms, 95, -40, 0.6f);
        // The random starting look may already be 4, which needs the turned placing.
        placeRightArm();

        // Restacks everything from back to front, since the last one moved ends on top. The parts
        // had to be created after the body to be placed by it, yet the right arm and the feet
        // belong behind it. Flakes stay behind the snowman too, because they are added inside
        // SnowGroup.
        for (eng::DisplayObject* o :
             {static_cast<eng::DisplayObject*>(&bg), static_cast<eng::DisplayObject*>(SnowGroup.get()),
              static_cast<eng::DisplayObject*>(&greeting), static_cast<eng::DisplayObject*>(rightHand.get()),
              static_cast<eng::DisplayObject*>(rightFoot.get()),
              static_cast<eng::DisplayObject*>(leftFoot.get()), static_cast<eng::DisplayObject*>(&man),
              static_cast<eng::DisplayObject*>(leftHand.get()), static_cast<eng::DisplayObject*>(mouth.get()),
              static_cast<eng::DisplayObject*>(nose.get()), static_cast<eng::DisplayObject*>(scarf.get()),
              static_cast<eng::DisplayObject*>(eyes.get()), static_cast<eng::DisplayObject*>(hat.get())})
            o->toFront();

        struct Place {
            const char* name;
            bool left;
            float row;
        };
        // Rows are in ninths of the height: 1.5 * R is a sixth of the way down, and neighbours on
        // a side are 2 * R apart.
        const Place places[] = {{"icoGlaza", true, 1.5f}, {"icoNos", true, 3.5f},   {"icoSharf", true, 5.5f},
                                {"icoNogi", true, 7.5f},  {"icoHat", false, 1.5f},  {"icoRot", false, 3.5f},
                                {"icoRuka", false, 5.5f}, {"icoFotka", false, 7.5f}};
        for (const auto& p : places) {
            auto& b = v.add<eng::Sprite>(buttonKind, p.name);
            b.named(p.name)
                .at(p.left ? LEFT + 60 * SCALE : RIGHT - 60 * SCALE, p.row * R)
                .scale(0.4f * SCALE);
            buttons.push_back(&b);
        }
    }

    // Upside down and lower at variant 4, upright otherwise; always mirrored.
    void placeRightArm() {
        // Scale and height are set afresh from the current look, so repeated calls don't add up.
        // At look 4 the arm sits 10 units above the snowman's centre instead of 40.
        if (!rightHand || !snowman) return;
        const bool down = rightHand->sequence() == "4";
        rightHand->xScale = -0.6f * SCALE;
        rightHand->yScale = (down ? -0.6f : 0.6f) * SCALE;
        rightHand->y = snowman->y - (down ? 10 : 40) * SCALE;
    }

    // Lists just the side buttons that still exist; the greeting and the snow are not among them.
    std::vector<eng::DisplayObject*> photoHides() override {
        std::vector<eng::DisplayObject*> out;
        for (auto& b : buttons)
            if (b) out.push_back(b.get());
        return out;
    }

    void start() override {
        for (auto& b : buttons)
            if (b) b->onTouch([this](const eng::Touch& t) { return onPartButtonTouch(t); });
    }

    // The press holds wherever the finger goes and acts when released, panel open or not.
    bool onPartButtonTouch(const eng::Touch& t) {
        if (!t.target) return true;
        // The name is copied into the release handler, which therefore doesn't depend on the
        // button still being there.
        return eng::pressAndHold(*t.target, t,
                                 {.enabled = pausePanelOpen == 0,
                                  .onPress = [] { shell::playSound(sndButton); },
                                  .onRelease = [this, name = t.target->name] { act(name); }});
    }

    void act(const std::string& name) {
        auto step = [](eng::Ref<eng::Sprite>& s) {
            if (s) s->setSequence(std::to_string(nextVariant(*s)));
        };
        if (name == "icoGlaza")
            step(eyes);
        else if (name == "icoHat")
            step(hat);
        else if (name == "icoNos")
            step(nose);
        else if (name == "icoRot")
            step(mouth);
        else if (name == "icoSharf")
            step(scarf);
        else if (name == "icoRuka" && leftHand && rightHand) {
            // Both hands take the look that follows the left one, so a pair that started out
            // different matches from the first press: left "2" and right "5" both become "3".
            const std::string v = std::to_string(nextVariant(*leftHand));
            leftHand->setSequence(v);
            rightHand->setSequence(v);
            // Must come after the right hand's new sequence is set, as the placing is read from
            // it.
            placeRightArm();
        } else if (name == "icoNogi" && leftFoot && rightFoot) {
            const std::string v = std::to_string(nextVariant(*leftFoot));
            leftFoot->setSequence(v);
            rightFoot->setSequence(v);
        } else if (name == "icoFotka") {
            takePhoto();
        }
    }

    void onEnterFrame() override {
        // An open panel also stops the counter, so no new flakes start and the rhythm resumes
        // where it left off.
        if (pausePanelOpen != 0) return;
        if (snowCounter == 1) newSnow(RANDOM(LEFT - 10, RIGHT + 10), TOP - 40 - RANDOM(30));
        // Runs 1, 2, 3, 4, 5 and back to 1, giving one flake every five frames.
        snowCounter = snowCounter % 5 + 1;
    }

    void newSnow(float x, float y) {
        if (!SnowGroup) return;
        auto& f = SnowGroup->add<eng::Sprite>(snowKind, "play").named("snow");
        f.play();
        f.at(x, y);
        // Opacity ranges from 0.4 to 0.9 in steps of 0.1; the size below is a separate draw from
        // the same range.
        f.alpha = 0.3f + RANDOM(6) / 10.0f;
        f.scale((0.3f + RANDOM(6) / 10.0f) * SCALE);
        const double ms = RANDOM(1000) + 4000;
        // The fall ends 21 to 50 scaled units above the bottom edge, so the flakes don't all stop
        // on one line.
        const float toY = BOTTOM - 20 * SCALE - RANDOM(30) * SCALE;
        // Each flake drifts 100 units to the right on its way down. Without removeOnEnd the landed
        // flakes would pile up in SnowGroup for as long as the scene runs.
        transitions().to(f, {.x = x + 100, .y = toY}, ms, {.removeOnEnd = true});
    }
};

WOBBLE_SCENE("snowman", Snowman);

}  // namespace
}  // namespace games
