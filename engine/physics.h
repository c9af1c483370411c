// The physics world of a scene: rigid bodies on display objects, pivot and touch joints, collision
// events. Positions are content pixels outside and metres inside (30 px a metre unless set); y grows
// downward and angles are degrees, as on the display objects.
//
// A world is a SceneSystem: put it into Scene::system and the stage steps it once a frame. It is
// paused when made and runs from start(); after stop() it stands still and reports nothing until it
// is started again. Each step first moves
// the bodies whose objects the game has moved or turned since the last step, then simulates 1/30 s,
// writes the bodies' positions and angles back to their objects and only then calls the collision
// listeners, so a listener may remove objects, make bodies or joints freely.
//
// A body is the `body` attachment of its display object and goes with it, with its joints; a Joint
// handle reads empty once its joint has gone. Objects and world may go in either order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display.h"
#include "engine/stage.h"

namespace eng {

namespace physics_detail {
struct WorldImpl;
struct JointRec;
struct NativeBody;  // the simulation's own body
}  // namespace physics_detail

// Two bodies meet only when each one's category lies in the other's mask.
struct Filter {
    uint16_t categoryBits = 1;
    uint16_t maskBits = 0xFFFF;
};

struct Material {
    float density = 1;
    float friction = 0.3f;
    float bounce = 0;
    std::optional<Filter> filter;  // none: category 1, every mask bit
};

enum class BodyType { Static, Dynamic, Kinematic };

struct BodyOptions {
    BodyType type = BodyType::Dynamic;
    Material material{};
    float radius = 0;            // > 0: a circle of this radius (px) about the object's position
    std::vector<Point> polygon;  // 3 to 8 points (px) about the object's position, turned with it
    // Neither: the rectangle of the object's bounds, scaled as the object is.
    bool isSensor = false;
    float linearDamping = 0, angularDamping = 0;
    float gravityScale = 1;
};

enum class ContactPhase { Began, Ended };

// Valid for the call only: either object may be removed by the listener or soon after, so code that
// needs one later keeps a Ref<T>.
struct Collision {
    ContactPhase phase = ContactPhase::Began;
    DisplayObject* self = nullptr;   // the object whose listener runs
    DisplayObject* other = nullptr;  // the object it met
};
using CollisionListener = std::function<void(const Collision&)>;

class PhysicsWorld;

class Body : public Attachment {
public:
    ~Body() override;
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    DisplayObject& object() const { return *obj_; }
    BodyType type() const { return type_; }

    // A force in newtons at a content point, for the next step only.
    void applyForce(float fx, float fy, float atX, float atY);
    // Pixels a second.
    void setLinearVelocity(float vx, float vy);
    Point linearVelocity() const;
    float mass() const;  // kg
    bool isAwake() const;

    void onCollision(CollisionListener l) { listener_ = std::move(l); }
    void clearCollision() { listener_ = nullptr; }
    void clearListeners() override { clearCollision(); }
    bool hasCollisionListener() const { return static_cast<bool>(listener_); }

private:
    friend class PhysicsWorld;
    friend struct physics_detail::WorldImpl;
    Body(std::weak_ptr<physics_detail::WorldImpl> world, DisplayObject& obj, BodyType type, uint64_t id);
    physics_detail::NativeBody* live() const;  // the simulation's body while its world is there, else null

    std::weak_ptr<physics_detail::WorldImpl> world_;
    DisplayObject* obj_;  // owns this body
    BodyType type_;
    uint64_t id_;
    physics_detail::NativeBody* native_ = nullptr;
    CollisionListener listener_;
    float lastX_ = 0, lastY_ = 0, lastRotation_ = 0;  // as the world last wrote them
};

// The body attached to an object, or null.
Body* bodyOf(DisplayObject& obj);

// A handle on a pivot or touch joint; empty once the joint is removed, either body goes or the world goes.
class Joint {
public:
    Joint() = default;
    explicit operator bool() const { return alive(); }
    bool alive() const;
    // Destroys the joint; does nothing when the handle is already empty.
    void remove();
    // A touch joint's target, in content coordinates.
    void setTarget(float x, float y);
    Point target() const;

private:
    friend class PhysicsWorld;
    std::weak_ptr<physics_detail::JointRec> rec_;
};

struct PivotOptions {
    bool limit = false;
    float lowerDegrees = 0, upperDegrees = 0;  // about the angle between the bodies when joined
};

struct TouchJointOptions {
    float maxForce = 0;   // newtons; 0: 1000 x the body's mass x gravity (at least 10 m/s²)
    float frequency = 5;  // Hz of the pull's spring
    float dampingRatio = 0.7f;
};

class PhysicsWorld : public SceneSystem {
public:
    enum class State { Paused, Running, Stopped };

    PhysicsWorld();
    ~PhysicsWorld() override;

    void setGravity(float gx, float gy);  // m/s², y down
    Point gravity() const;
    void setScale(float pixelsPerMetre);  // before the first body
    float scale() const;

    void start() override;  // running
    void pause();
    void stop() override;  // stands still and reports nothing more
    State state() const;
    void step(double dtMs) override;

    // Gives the object a body (replacing any it had) and returns it.
    Body& addBody(DisplayObject& obj, const BodyOptions& options = {});
    // Pins two bodied objects together at a content point; an empty handle if either has no body.
    Joint newPivotJoint(DisplayObject& a, DisplayObject& b, float x, float y,
                        const PivotOptions& options = {});
    // Pulls the object's point under (x, y) toward a target that the game moves.
    Joint newTouchJoint(DisplayObject& obj, float x, float y, const TouchJointOptions& options = {});

    int bodyCount() const;
    int jointCount() const;

private:
    std::shared_ptr<physics_detail::WorldImpl> impl_;
};

}  // namespace eng
