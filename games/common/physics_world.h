// The physics set-up that every physics scene shares: its world, and the filters and materials of
// movable pieces and of the fixed strips and walls.
#pragma once

#include <optional>

#include "engine/physics.h"
#include "engine/stage.h"

namespace games {

// Pieces meet strips and walls (categories 2 and 4) but pass through one another.
inline constexpr eng::Filter partFilter{1, 6};
// Strips and walls meet pieces and unfiltered bodies, never each other.
inline constexpr eng::Filter boundaryFilter{2, 1};

inline const eng::Material partMaterial{0.1f, 0.4f, 0, partFilter};
inline const eng::Material boundaryMaterial{0.1f, 0.4f, 0, boundaryFilter};

// Makes a placed object a strip or wall: a static body of boundaryMaterial.
eng::Body& addBoundaryBody(eng::PhysicsWorld& world, eng::DisplayObject& obj);

// Made when the scene is made, before its objects: a world that draws nothing, held still with the
// given gravity (m/s², y down) and pixels a metre (none: the engine's own). The game frame sets it
// running once the scene has appeared and stops it when the scene starts to leave; it goes with the
// scene.
eng::PhysicsWorld& physicsWorld(eng::Scene& scene, float gravityX, float gravityY,
                                std::optional<float> pixelsPerMetre = 30.0f);

}  // namespace games
