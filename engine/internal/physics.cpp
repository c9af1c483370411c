/*
 * Keeps display objects and Box2D bodies in agreement, in pixels and degrees on one side and
 * metres and radians on the other. A step first pushes objects the game has moved into the
 * simulation, then advances it, writes the results back to the objects, and last hands the
 * recorded contacts to listeners, who are then free to change the world. The display object owns
 * its Body; the shared world state knows it by id and raw pointer, while bodies and joint handles
 * point back weakly. Either side may therefore go first, and calls on what is left do nothing or
 * return zeroes.
 */
#include "engine/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <unordered_map>

namespace eng {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
// The step is fixed: PhysicsWorld::step ignores the time it is handed, so 30 calls make one
// simulated second however long they really took.
constexpr float kStepSeconds = 1.0f / 30.0f;
constexpr int kVelocityIterations = 8, kPositionIterations = 3;
// A half size, so an object 0 pixels wide still gets a box 1 pixel wide.
constexpr float kMinHalfSizePx = 0.5f;  // Box2D cannot weigh a shape without area

void say(const std::string& line) {
    if (Stage::exists()) Stage::get().log(line);
}

// An object's x, y and rotation are relative to its parent, while Box2D works in content space;
// this carries one to the other, and is the identity for an object without a parent.
Affine parentTransform(const DisplayObject& obj) {
    return obj.parent() ? obj.parent()->contentTransform() : Affine{};
}

// Degrees from -180 to 180, read from where the x axis ends up: a = 0, b = 1 gives 90. A mirrored
// x axis (a = -1, b = 0) reads as 180.
float rotationOf(const Affine& m) { return std::atan2(m.b, m.a) / kDegToRad; }

// One factor for both axes, the square root of the change in area: a parent stretched 2 by 8
// counts as 4.
float scaleOf(const Affine& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

// A Body keeps its Box2D body as a pointer to a type its header only declares.
b2Body* native(physics_detail::NativeBody* p) { return reinterpret_cast<b2Body*>(p); }
physics_detail::NativeBody* handle(b2Body* b) { return reinterpret_cast<physics_detail::NativeBody*>(b); }

}  // namespace

namespace physics_detail {

// The world's joint map holds the lasting reference and Joint handles hold weak ones, so erasing
// the map entry is what makes a handle report the joint as gone.
struct JointRec {
    b2Joint* joint = nullptr;
    WorldImpl* world = nullptr;
};

// Holds ids, not pointers: an earlier listener may remove either object before this event is
// delivered, and a failed lookup is harmless where a stale pointer would not be. Ids count up and
// are not handed out twice.
struct Event {
    uint64_t a, b;
    ContactPhase phase;
};

// The listeners are bases so that they outlive the b2World member.
struct WorldImpl : b2ContactListener, b2DestructionListener {
    b2World world{b2Vec2(0, 9.8f)};
    b2Body* ground = nullptr;  // the fixed end of every touch joint
    float scale = 30;
    PhysicsWorld::State state = PhysicsWorld::State::Paused;
    uint64_t nextId = 1;
    std::map<uint64_t, Body*> bodies;  // by id, so walks go in the order the bodies were made
    std::unordered_map<b2Joint*, std::shared_ptr<JointRec>> joints;
    std::vector<Event> events;
    std::vector<b2Body*> doomed;  // bodies whose objects went while the world was locked

    WorldImpl() {
        world.SetContactListener(this);
        world.SetDestructionListener(this);
        // The ground gets no fixture and no entry in bodies, so it touches nothing, reports
        // nothing and is not counted.
        b2BodyDef def;
        def.type = b2_staticBody;
        ground = world.CreateBody(&def);
    }

    void record(b2Contact* c, ContactPhase phase) {
        uint64_t a = c->GetFixtureA()->GetUserData().pointer;
        uint64_t b = c->GetFixtureB()->GetUserData().pointer;
        // A body already taken off (its object went) reports nothing more.
        if (!bodies.count(a) || !bodies.count(b)) return;
        events.push_back({a, b, phase});
    }
    void BeginContact(b2Contact* c) override { record(c, ContactPhase::Began); }
    void EndContact(b2Contact* c) override { record(c, ContactPhase::Ended); }

    // Box2D calls this for joints that go down with a body, not for those ended through
    // DestroyJoint; Joint::remove therefore erases its record itself.
    void SayGoodbye(b2Joint* j) override { joints.erase(j); }
    void SayGoodbye(b2Fixture*) override {}

    // Keeps the record of a new joint; its handles see it go with the joint.
    std::shared_ptr<JointRec> keep(b2Joint* j) {
        auto rec = std::make_shared<JointRec>(JointRec{j, this});
        joints[j] = rec;
        return rec;
    }

    void forgetJointsOf(b2Body* b) {
        // Only the records go here. The Box2D joints stay in place until the body is destroyed,
        // which keeps the list being walked intact.
        for (b2JointEdge* e = b->GetJointList(); e; e = e->next) joints.erase(e->joint);
    }

    b2Vec2 toWorld(Point content) const { return b2Vec2(content.x / scale, content.y / scale); }

    // The game moved or turned an object since the last write-back: the body goes there.
    void followObjects() {
        for (auto& [id, body] : bodies) {
            DisplayObject& o = body->object();
            // An exact comparison works because the last values are copies of what was written,
            // not recomputed. Only the object's own numbers count: when just its parent moves, a
            // non-static body stays where it is and writeBack gives the object new local
            // coordinates.
            if (o.x == body->lastX_ && o.y == body->lastY_ && o.rotation == body->lastRotation_) continue;
            auto* b = native(body->native_);
            Affine pt = parentTransform(o);
            b->SetTransform(toWorld(pt.apply({o.x, o.y})), (o.rotation + rotationOf(pt)) * kDegToRad);
            // SetTransform does not wake a sleeping body, which would otherwise hang where the
            // game put it.
            b->SetAwake(true);
            body->lastX_ = o.x;
            body->lastY_ = o.y;
            body->lastRotation_ = o.rotation;
        }
    }

    void writeBack() {
        for (auto& [id, body] : bodies) {
            // The solver does not move static bodies, so their objects keep the exact values the
            // game gave them.
            if (body->type() == BodyType::Static) continue;
            auto* b = native(body->native_);
            DisplayObject& o = body->object();
            Affine pt = parentTransform(o);
            b2Vec2 p = b->GetPosition();
            // Metres to content pixels, then into the parent's space: a body at 5 m with scale 30
            // is at 150, which is 50 inside an unscaled parent at 100.
            Point local = pt.inverse().apply({p.x * scale, p.y * scale});
            o.x = local.x;
            o.y = local.y;
            o.rotation = b->GetAngle() / kDegToRad - rotationOf(pt);
            // Remembered so that the next followObjects does not take this write for a move by the
            // game.
            body->lastX_ = o.x;
            body->lastY_ = o.y;
            body->lastRotation_ = o.rotation;
        }
    }
};

}  // namespace physics_detail

using physics_detail::JointRec;
using physics_detail::WorldImpl;

// ---------------------------------------------------------------- Body

Body::Body(std::weak_ptr<WorldImpl> world, DisplayObject& obj, BodyType type, uint64_t id)
    : world_(std::move(world)), obj_(&obj), type_(type), id_(id) {}

Body::~Body() {
    auto w = world_.lock();
    if (!w || !native_) return;
    auto* b = native(native_);
    // The id goes before the body does: DestroyBody ends the body's contacts, and record drops
    // those ends because it no longer finds the id. The joint records go now too, so handles are
    // dead at once even if the body itself must wait in doomed.
    w->bodies.erase(id_);
    w->forgetJointsOf(b);
    if (w->world.IsLocked())
        w->doomed.push_back(b);
    else
        w->world.DestroyBody(b);
}

// The stored pointer is not cleared when the world goes, so it must be read through this check or
// after locking world_.
physics_detail::NativeBody* Body::live() const { return world_.expired() ? nullptr : native_; }

void Body::applyForce(float fx, float fy, float atX, float atY) {
    auto w = world_.lock();
    if (!w || !native_) return;
    // The force goes to Box2D unscaled, while the point it acts on is in content pixels. The last
    // argument wakes the body.
    native(native_)->ApplyForce(b2Vec2(fx, fy), w->toWorld({atX, atY}), true);
}

void Body::setLinearVelocity(float vx, float vy) {
    auto w = world_.lock();
    if (!w || !native_) return;
    // Pixels per second to metres per second: 60 at scale 30 is 2.
    native(native_)->SetLinearVelocity(b2Vec2(vx / w->scale, vy / w->scale));
}

Point Body::linearVelocity() const {
    auto w = world_.lock();
    if (!w || !native_) return {};
    b2Vec2 v = native(native_)->GetLinearVelocity();
    return {v.x * w->scale, v.y * w->scale};
}

float Body::mass() const {
    auto* b = native(live());
    // Static bodies also weigh 0 in Box2D, so 0 does not tell a missing body from a fixed one.
    return b ? b->GetMass() : 0;
}

bool Body::isAwake() const {
    auto* b = native(live());
    return b && b->IsAwake();
}

Body* bodyOf(DisplayObject& obj) { return dynamic_cast<Body*>(obj.body.get()); }

// ---------------------------------------------------------------- Joint

bool Joint::alive() const { return !rec_.expired(); }

void Joint::remove() {
    auto r = rec_.lock();
    // Dropping the handle's own reference first makes a second remove a no-op; the local one keeps
    // the record readable until the joint is gone.
    rec_.reset();
    if (!r) return;
    WorldImpl* w = r->world;
    b2Joint* j = r->joint;
    w->joints.erase(j);
    w->world.DestroyJoint(j);
}

void Joint::setTarget(float x, float y) {
    auto r = rec_.lock();
    // The cast below is valid for touch joints only, so a pivot joint ignores the call.
    if (!r || r->joint->GetType() != e_mouseJoint) return;
    static_cast<b2MouseJoint*>(r->joint)->SetTarget(r->world->toWorld({x, y}));
}

Point Joint::target() const {
    auto r = rec_.lock();
    if (!r || r->joint->GetType() != e_mouseJoint) return {};
    b2Vec2 t = static_cast<b2MouseJoint*>(r->joint)->GetTarget();
    return {t.x * r->world->scale, t.y * r->world->scale};
}

// ---------------------------------------------------------------- PhysicsWorld

PhysicsWorld::PhysicsWorld() : impl_(std::make_shared<WorldImpl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGravity(float gx, float gy) { impl_->world.SetGravity(b2Vec2(gx, gy)); }

Point PhysicsWorld::gravity() const {
    b2Vec2 g = impl_->world.GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::setScale(float pixelsPerMetre) {
    // Bodies already made keep their size and place in metres, so a change shows in their objects:
    // one at 2 m goes from 60 to 120 pixels when the scale goes from 30 to 60.
    if (pixelsPerMetre > 0) impl_->scale = pixelsPerMetre;
}

float PhysicsWorld::scale() const { return impl_->scale; }

void PhysicsWorld::start() { impl_->state = State::Running; }

void PhysicsWorld::pause() {
    // A stopped world stays stopped; only start leaves that state.
    if (impl_->state == State::Running) impl_->state = State::Paused;
}

void PhysicsWorld::stop() {
    impl_->state = State::Stopped;
    impl_->events.clear();
}

PhysicsWorld::State PhysicsWorld::state() const { return impl_->state; }

int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }

int PhysicsWorld::jointCount() const { return static_cast<int>(impl_->joints.size()); }

void PhysicsWorld::step(double) {
    // A listener may remove the scene and this world with it: hold on to the state until the end.
    std::shared_ptr<WorldImpl> keep = impl_;
    WorldImpl& w = *keep;
    if (w.state != State::Running) return;

    w.followObjects();
    w.events.clear();
    w.world.Step(kStepSeconds, kVelocityIterations, kPositionIterations);
    // Box2D refuses to destroy bodies while it steps, so those set aside go now that the world is
    // unlocked.
    for (b2Body* b : w.doomed) w.world.DestroyBody(b);
    w.doomed.clear();
    w.writeBack();

    // Walked from a local list because a listener may call stop, which clears the world's own
    // list.
    std::vector<physics_detail::Event> events = std::move(w.events);
    w.events.clear();
    auto deliver = [&w](uint64_t selfId, uint64_t otherId, ContactPhase phase) {
        auto self = w.bodies.find(selfId);
        auto other = w.bodies.find(otherId);
        // Either may have gone in an earlier listener.
        if (self == w.bodies.end() || other == w.bodies.end() || !self->second->listener_) return;
        // Called through a copy: the listener may replace itself or remove its object, and with it
        // the function being run.
        CollisionListener fn = self->second->listener_;
        fn(Collision{phase, &self->second->object(), &other->second->object()});
    };
    // Both sides hear of a contact, first a and then b, each as its own self. The state is tested
    // before each call, so a listener that pauses or stops the world ends delivery, and the events
    // left over are dropped.
    for (const auto& e : events) {
        if (w.state != State::Running) break;
        deliver(e.a, e.b, e.phase);
        if (w.state != State::Running) break;
        deliver(e.b, e.a, e.phase);
    }
}

Body& PhysicsWorld::addBody(DisplayObject& obj, const BodyOptions& o) {
    WorldImpl& w = *impl_;
    uint64_t id = w.nextId++;
    std::unique_ptr<Body> body(new Body(impl_, obj, o.type, id));
    Body& ref = *body;

    Affine pt = parentTransform(obj);
    const float contentRotation = obj.rotation + rotationOf(pt);
    const Point at = pt.apply({obj.x, obj.y});

    b2BodyDef def;
    def.type = o.type == BodyType::Static      ? b2_staticBody
               : o.type == BodyType::Kinematic ? b2_kinematicBody
                                               : b2_dynamicBody;
    def.position = w.toWorld(at);
    def.angle = contentRotation * kDegToRad;
    def.linearDamping = o.linearDamping;
    def.angularDamping = o.angularDamping;
    def.gravityScale = o.gravityScale;
    def.userData.pointer = id;
    b2Body* b = w.world.IsLocked() ? nullptr : w.world.CreateBody(&def);
    if (!b) {
        // The object still receives a Body, but one without a native body and not in the world's
        // map; its methods do nothing.
        say("physics: no body while the world steps");
        obj.body = std::move(body);
        return ref;
    }

    const float s = w.scale;
    b2CircleShape circle;
    b2PolygonShape poly;
    b2Shape* shape = nullptr;
    // A radius wins over a polygon, and a polygon over the bounds. Radius and polygon points are
    // taken as content pixels, without the object's or its parent's scale.
    if (o.radius > 0) {
        circle.m_radius = std::max(o.radius, kMinHalfSizePx) / s;
        shape = &circle;
    } else if (o.polygon.size() >= 3 && o.polygon.size() <= b2_maxPolygonVertices) {
        b2Vec2 v[b2_maxPolygonVertices];
        for (size_t i = 0; i < o.polygon.size(); ++i) v[i] = b2Vec2(o.polygon[i].x / s, o.polygon[i].y / s);
        poly.Set(v, static_cast<int32>(o.polygon.size()));
        shape = &poly;
    } else {
        if (!o.polygon.empty()) say("physics: a polygon needs 3 to 8 points; using the object's bounds");
        float hx, hy;
        b2Vec2 centre;
        if (obj.isGroup()) {
            // A group's bounds are already in content units, axis-aligned.
            Bounds bb = obj.contentBounds();
            hx = bb.width() / 2;
            hy = bb.height() / 2;
            float dx = (bb.xMin + bb.xMax) / 2 - at.x, dy = (bb.yMin + bb.yMax) / 2 - at.y;
            if (bb.empty) dx = dy = 0;
            // Turns the offset back into the body's own frame: for a group at 90 degrees, a centre
            // 10 pixels to the right becomes (0, -10), which the body's rotation brings back to
            // (10, 0).
            float r = -contentRotation * kDegToRad;
            centre =
                b2Vec2((dx * std::cos(r) - dy * std::sin(r)) / s, (dx * std::sin(r) + dy * std::cos(r)) / s);
        } else {
            float ps = scaleOf(pt);
            float sx = obj.xScale * ps, sy = obj.yScale * ps;
            // A mirrored object has a negative scale; the box size must stay positive, while the
            // centre below keeps the sign so that the box lands on the mirrored side.
            hx = std::fabs(obj.width() * sx) / 2;
            hy = std::fabs(obj.height() * sy) / 2;
            // The body sits at the anchor, not the middle: an unscaled object 100 wide with
            // anchorX 0 has its box centred 50 pixels to the right, and with anchorX 0.5 right on
            // it.
            centre = b2Vec2((0.5f - obj.anchorX) * obj.width() * sx / s,
                            (0.5f - obj.anchorY) * obj.height() * sy / s);
        }
        poly.SetAsBox(std::max(hx, kMinHalfSizePx) / s, std::max(hy, kMinHalfSizePx) / s, centre, 0);
        shape = &poly;
    }

    b2FixtureDef fd;
    fd.shape = shape;
    fd.density = o.material.density;
    fd.friction = o.material.friction;
    fd.restitution = o.material.bounce;
    fd.isSensor = o.isSensor;
    if (o.material.filter) {
        fd.filter.categoryBits = o.material.filter->categoryBits;
        fd.filter.maskBits = o.material.filter->maskBits;
    }
    // This is the id that record reads back from a contact's fixtures.
    fd.userData.pointer = id;
    b->CreateFixture(&fd);
    // Bodies that the game moves by hand would fall asleep and stop reporting what they touch.
    if (o.isSensor || o.type == BodyType::Kinematic) b->SetSleepingAllowed(false);

    ref.native_ = handle(b);
    // Starting from the present values keeps the first step from treating the new body as moved.
    ref.lastX_ = obj.x;
    ref.lastY_ = obj.y;
    ref.lastRotation_ = obj.rotation;
    w.bodies[id] = &ref;
    // Lets go of a body the object had before; since ids differ, its destructor takes out its own
    // entry and not the new one.
    obj.body = std::move(body);
    return ref;
}

Joint PhysicsWorld::newPivotJoint(DisplayObject& a, DisplayObject& b, float x, float y,
                                  const PivotOptions& o) {
    Joint h;
    Body* ba = bodyOf(a);
    Body* bb = bodyOf(b);
    WorldImpl& w = *impl_;
    // Failure is a handle that is not alive. Both bodies must belong to this very world, as Box2D
    // cannot join bodies of two worlds.
    if (!ba || !bb || ba == bb || !ba->live() || !bb->live() || ba->world_.lock() != impl_ ||
        bb->world_.lock() != impl_ || w.world.IsLocked())
        return h;
    b2RevoluteJointDef def;
    // Initialize takes the present angle between the bodies as zero, so limits of -30 and 30 allow
    // that much either way from the pose at creation.
    def.Initialize(native(ba->native_), native(bb->native_), w.toWorld({x, y}));
    def.enableLimit = o.limit;
    def.lowerAngle = std::min(o.lowerDegrees, o.upperDegrees) * kDegToRad;
    def.upperAngle = std::max(o.lowerDegrees, o.upperDegrees) * kDegToRad;
    b2Joint* j = w.world.CreateJoint(&def);
    h.rec_ = w.keep(j);
    return h;
}

Joint PhysicsWorld::newTouchJoint(DisplayObject& obj, float x, float y, const TouchJointOptions& o) {
    Joint h;
    Body* body = bodyOf(obj);
    WorldImpl& w = *impl_;
    if (!body || !body->live() || body->world_.lock() != impl_ || w.world.IsLocked()) return h;
    auto* b = native(body->native_);
    b2MouseJointDef def;
    def.bodyA = w.ground;
    def.bodyB = b;
    // The point of the body under the target at creation is the one pulled from then on, so a body
    // grabbed by its corner hangs from that corner.
    def.target = w.toWorld({x, y});
    b2Vec2 g = w.world.GetGravity();
    // The default pull grows with weight: 2 kg under 9.8 gives 1000 * 2 * 10 = 20000. The floor of
    // 10 keeps the joint working without gravity.
    def.maxForce = o.maxForce > 0 ? o.maxForce : 1000.0f * b->GetMass() * std::max(g.Length(), 10.0f);
    b2LinearStiffness(def.stiffness, def.damping, o.frequency, o.dampingRatio, w.ground, b);
    b2Joint* j = w.world.CreateJoint(&def);
    // Creating a joint does not wake its bodies, and a sleeping one would not follow the touch.
    b->SetAwake(true);
    h.rec_ = w.keep(j);
    return h;
}

}  // namespace eng
