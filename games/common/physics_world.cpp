/*
 * Gives a scene a physics world that is set up but paused, and turns placed objects into fixed
 * obstacles.
 */
#include "games/common/physics_world.h"

#include <memory>

namespace games {

eng::PhysicsWorld& physicsWorld(eng::Scene& scene, float gravityX, float gravityY,
                                std::optional<float> pixelsPerMetre) {
    auto world = std::make_unique<eng::PhysicsWorld>();
    world->start();
    world->pause();
    if (pixelsPerMetre) world->setScale(*pixelsPerMetre);
    world->setGravity(gravityX, gravityY);
    // Taken before the move, which leaves the local pointer empty; the scene owns the world from
    // then on.
    eng::PhysicsWorld& ref = *world;
    scene.system = std::move(world);
    return ref;
}

eng::Body& addBoundaryBody(eng::PhysicsWorld& world, eng::DisplayObject& obj) {
    return world.addBody(obj, {.type = eng::BodyType::Static, .material = boundaryMaterial});
}

}  // namespace games
