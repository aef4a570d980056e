#pragma once

#include "engine/render/mesh.h"

// The shapes that the engine's own shaders work on. Each is made at its first use.
namespace engine::built_in_meshes {

/// From -1 to 1 in x and z, facing up, with the texture's top towards +z.
const Asset<Mesh>& Square();
/// A ball of radius 1. Its u goes once around; its v is 0 at the horizon and 1 overhead.
const Asset<Mesh>& SkyDome();
/// Four corners for each drop, all at one place in the unit cube. Their uv tells them apart; alpha is the drop's pace.
const Asset<Mesh>& Raindrops();

} // namespace engine::built_in_meshes
