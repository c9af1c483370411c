// The physics wrapper's contract: filters, the world's states, write-back both ways, touch and pivot
// joints, collision events after the step, and bodies and worlds going in either order.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "engine/physics.h"
#include "games/common/physics_world.h"
#include "tests/support/harness.h"

using namespace eng;

namespace {

struct Counts {
    int began = 0, ended = 0;
};

void countInto(Body& b, Counts& c) {
    b.onCollision([&c](const Collision& e) { ++(e.phase == ContactPhase::Began ? c.began : c.ended); });
}

Rect& box(Group& g, float x, float y, float w = 40, float h = 40) {
    auto& r = g.add<Rect>(w, h);
    r.at(x, y);
    return r;
}

void run(PhysicsWorld& w, int frames) {
    for (int i = 0; i < frames; ++i) w.step(kFrameMs);
}

// A scene whose world and objects a test sets up.
struct PhysicsProbe : Scene {
    PhysicsWorld* world = nullptr;
    void create() override { world = &games::physicsWorld(*this, 0, 8); }
    void didShow() override { system->start(); }
};

Harness::Options bare() {
    Harness::Options o;
    o.start = false;
    return o;
}

struct PhysicsSceneTest : ::testing::Test {
    void SetUp() override {
        SceneRegistry::add("phys_probe", [] { return std::make_unique<PhysicsProbe>(); });
    }
    static PhysicsProbe& probe(Harness& h) { return dynamic_cast<PhysicsProbe&>(*h.current()); }
};

}  // namespace

TEST(Physics, FiltersMeetAsTheirTableSays) {
    using games::boundaryFilter;
    using games::partFilter;
    struct Case {
        const char* what;
        std::optional<Filter> a, b;
        bool meet;
    } cases[] = {
        {"piece and strip", partFilter, boundaryFilter, true},
        {"two pieces", partFilter, partFilter, false},
        {"two strips", boundaryFilter, boundaryFilter, false},
        {"unfiltered and strip", std::nullopt, boundaryFilter, true},
        {"two unfiltered", std::nullopt, std::nullopt, true},
        {"unfiltered and piece", std::nullopt, partFilter, false},
    };
    for (const auto& c : cases) {
        auto root = std::make_shared<Group>();
        PhysicsWorld w;
        w.setGravity(0, 0);
        w.start();
        Counts got;
        Body& a = w.addBody(box(*root, 100, 100), {.material = {.filter = c.a}});
        w.addBody(box(*root, 120, 100), {.material = {.filter = c.b}});
        countInto(a, got);
        run(w, 2);
        EXPECT_EQ(got.began, c.meet ? 1 : 0) << c.what;
    }
}

TEST(Physics, PieceFallsThroughPiecesAndLandsOnStrip) {
    auto root = std::make_shared<Group>();
    PhysicsWorld w;
    w.setGravity(0, 8);
    w.start();
    auto& piece = box(*root, 100, 0, 20, 20);
    w.addBody(piece, {.material = games::partMaterial});
    w.addBody(box(*root, 100, 100, 200, 20), {.type = BodyType::Static, .material = games::partMaterial});
    w.addBody(box(*root, 100, 200, 200, 20), {.type = BodyType::Static, .material = games::boundaryMaterial});
    run(w, 150);
    EXPECT_NEAR(piece.y, 180, 2);  // resting on the strip's top edge at 190
}

TEST(Physics, WorldMovesOnlyWhileRunning) {
    auto root = std::make_shared<Group>();
    Scene holder;
    PhysicsWorld& w = games::physicsWorld(holder, 0, 8);
    auto& o = box(*root, 100, 100);
    w.addBody(o);
    EXPECT_EQ(w.state(), PhysicsWorld::State::Paused);
    EXPECT_FLOAT_EQ(w.scale(), 30);
    run(w, 30);
    EXPECT_FLOAT_EQ(o.y, 100);

    w.start();
    run(w, 30);
    EXPECT_GT(o.y, 110);

    w.stop();
    float y = o.y;
    run(w, 30);
    EXPECT_FLOAT_EQ(o.y, y);
}

TEST(Physics, StoppedWorldReportsNoCollision) {
    auto root = std::make_shared<Group>();
    PhysicsWorld w;
    w.start();
    Counts got;
    countInto(w.addBody(box(*root, 100, 100)), got);
    w.addBody(box(*root, 100, 170, 200, 20), {.type = BodyType::Static});
    run(w, 5);
    w.stop();
    run(w, 60);  // it would have landed by now
    EXPECT_EQ(got.began, 0);
    w.start();
    run(w, 60);
    EXPECT_EQ(got.began, 1);
}

TEST(Physics, BodiesFollowTheirObjectsThroughGroupsBothWays) {
    auto root = std::make_shared<Group>();
    auto& g = root->add<Group>();
    g.at(300, 200);
    g.rotation = 90;  // the group's x axis points down the screen
    PhysicsWorld w;
    w.setGravity(0, 10);
    w.start();
    auto& o = box(g, 0, 0);
    w.addBody(o);
    run(w, 15);
    Point c = o.contentPosition();
    EXPECT_NEAR(c.x, 300, 0.01);  // it falls down the screen, not along the group's axis
    EXPECT_GT(c.y, 205);
    EXPECT_GT(o.x, 5);  // which is the group's own x
    EXPECT_NEAR(o.y, 0, 0.01);

    // The game puts it back and turns it: the body goes there and falls from there.
    float fallen = o.x;
    o.x = 0;
    o.rotation = 30;
    run(w, 1);
    EXPECT_LT(o.x, fallen / 2);
    EXPECT_NEAR(o.rotation, 30, 0.01);
}

TEST(Physics, HandMovedBodiesReportContactsAfterLongStillness) {
    // The helicopter's case: no gravity, sensors moved only by the game.
    auto root = std::make_shared<Group>();
    PhysicsWorld w;
    w.setGravity(0, 0);
    w.start();
    Counts got;
    auto& heli = root->add<Group>();
    heli.at(100, 300);
    countInto(
        w.addBody(heli, {.material = {.filter = games::boundaryFilter}, .radius = 48, .isSensor = true}),
        got);
    auto& coin = box(*root, 600, 300);
    w.addBody(coin, {.radius = 30, .isSensor = true});
    run(w, 90);  // long enough for any body to fall asleep
    for (int i = 0; i < 30 && got.began == 0; ++i) {
        coin.x -= 20;
        run(w, 1);
    }
    EXPECT_EQ(got.began, 1);
    heli.y = 0;  // steered away
    run(w, 1);
    EXPECT_EQ(got.ended, 1);
}

TEST(Physics, TouchJointPullsBodyToTheFinger) {
    for (float gy : {0.0f, 8.0f}) {
        auto root = std::make_shared<Group>();
        PhysicsWorld w;
        w.setGravity(0, gy);
        w.start();
        auto& o = box(*root, 100, 100);
        w.addBody(o, {.material = games::partMaterial, .linearDamping = 5, .angularDamping = 10});
        Joint j = w.newTouchJoint(o, 100, 100);
        ASSERT_TRUE(j);
        j.setTarget(400, 300);
        run(w, 90);
        EXPECT_NEAR(o.x, 400, 10) << "gravity " << gy;
        EXPECT_NEAR(o.y, 300, 10) << "gravity " << gy;
    }
}

TEST(Physics, PivotHoldsWithinItsLimitAndJointsGoWithTheirBodies) {
    auto root = std::make_shared<Group>();
    PhysicsWorld w;
    w.start();
    auto& host = box(*root, 100, 100);
    w.addBody(host, {.type = BodyType::Static});
    auto& arm = box(*root, 150, 100, 80, 10);
    w.addBody(arm);
    Joint pivot =
        w.newPivotJoint(host, arm, 110, 100, {.limit = true, .lowerDegrees = -5, .upperDegrees = 5});
    Joint touch = w.newTouchJoint(arm, 150, 100);
    ASSERT_TRUE(pivot);
    touch.remove();
    EXPECT_FALSE(touch);
    run(w, 60);
    EXPECT_LT(std::fabs(arm.rotation), 6);  // hangs on at the edge of its range
    EXPECT_LT(std::fabs(arm.y - 100), 10);

    touch = w.newTouchJoint(arm, 150, 100);
    EXPECT_EQ(w.jointCount(), 2);
    arm.removeSelf();
    EXPECT_FALSE(pivot);
    EXPECT_FALSE(touch);
    EXPECT_EQ(w.jointCount(), 0);
    pivot.remove();  // an empty handle removes nothing
    touch.setTarget(0, 0);
    EXPECT_EQ(w.bodyCount(), 1);
}

TEST(Physics, WorldAndObjectsMayGoInEitherOrder) {
    auto root = std::make_shared<Group>();
    auto w = std::make_unique<PhysicsWorld>();
    w->start();
    auto& a = box(*root, 100, 100);
    auto& b = box(*root, 150, 100);
    w->addBody(a, {.type = BodyType::Static});
    w->addBody(b);
    Joint pivot = w->newPivotJoint(a, b, 125, 100);
    run(*w, 3);
    w.reset();
    EXPECT_FALSE(pivot);
    ASSERT_NE(bodyOf(b), nullptr);
    bodyOf(b)->applyForce(1, 1, 0, 0);  // a body whose world has gone does nothing
    EXPECT_EQ(bodyOf(b)->mass(), 0);
    root->removeAll();
}

TEST_F(PhysicsSceneTest, BodiesRemovedOrMadeInCollisionHandlersAreSafe) {
    Harness h(bare());
    ASSERT_TRUE(h.goTo("phys_probe"));
    PhysicsProbe& p = probe(h);
    Group& v = p.view();
    PhysicsWorld& w = *p.world;
    auto& strip = box(v, 480, 400, 900, 20);
    strip.name = "strip";
    Body& sb = w.addBody(strip, {.type = BodyType::Static, .material = games::boundaryMaterial});

    // Pieces land side by side in one step; the strip removes each, and the first one it meets also
    // takes its neighbour and has a new piece made in its place.
    std::vector<Ref<Rect>> pieces;
    for (int i = 0; i < 4; ++i) {
        auto& r = box(v, 300 + i * 60, 370, 20, 20);
        r.name = "piece";
        w.addBody(r, {.material = games::partMaterial});
        pieces.push_back(&r);
    }
    Joint pinned = w.newPivotJoint(*pieces[1], *pieces[2], 360, 370);
    int seen = 0, made = 0;
    sb.onCollision([&](const Collision& c) {
        if (c.phase != ContactPhase::Began || c.other->name != "piece") return;
        ++seen;
        if (seen == 1) {
            for (auto& r : pieces)
                if (r && r.get() != c.other) {
                    r->removeSelf();
                    break;
                }
            auto& fresh = box(v, 100, 100, 20, 20);
            fresh.name = "fresh";
            w.addBody(fresh, {.material = games::partMaterial});
            ++made;
        }
        c.other->removeSelf();
    });
    h.step(20);
    for (auto& r : pieces) EXPECT_FALSE(r);
    EXPECT_FALSE(pinned);
    EXPECT_EQ(seen, 3);  // one of the four went before the strip could meet it
    EXPECT_EQ(made, 1);
    EXPECT_EQ(w.bodyCount(), 2);  // the strip and the fresh piece
    ASSERT_NE(h.find("fresh"), nullptr);
    EXPECT_GT(h.find("fresh")->y, 100);  // and it falls
}

TEST_F(PhysicsSceneTest, ObjectsGoBeforeOrAfterTheSceneLetsGoOfItsWorld) {
    Harness h(bare());
    ASSERT_TRUE(h.goTo("phys_probe"));
    PhysicsProbe& p = probe(h);
    auto& a = box(p.view(), 100, 100);
    auto& b = box(p.view(), 150, 100);
    p.world->addBody(a, {.type = BodyType::Static});
    p.world->addBody(b);
    p.world->newPivotJoint(a, b, 125, 100);
    h.step(3);
    p.system.reset();  // as a scene that lets go of its engine when destroyed
    h.stage().removeScene("phys_probe");
    h.step(2);
    EXPECT_EQ(h.stage().scene("phys_probe"), nullptr);
}
