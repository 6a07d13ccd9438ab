#pragma once
// GLSL 3.30 sources of the particle program: camera-facing squares, lit and
// fogged per particle, each showing a soft round spot.

#include <string>

namespace engine::gfx::shaders {

std::string particle_vertex();
std::string particle_fragment();

}  // namespace engine::gfx::shaders
