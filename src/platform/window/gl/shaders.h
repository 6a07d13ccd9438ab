#pragma once
// GLSL 3.30 sources of the renderer's programs.

namespace engine::gfx::shaders {

// Lit instanced shapes: sun with shadows, ambient, point lights, fog.
extern const char* const mesh_vertex;
extern const char* const mesh_fragment;
// Depth only, from the sun.
extern const char* const shadow_vertex;
extern const char* const shadow_fragment;
// A full-screen triangle: the sky gradient and the sun.
extern const char* const sky_vertex;
extern const char* const sky_fragment;

}  // namespace engine::gfx::shaders
