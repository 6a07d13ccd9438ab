#pragma once
// GLSL 3.30 sources of the renderer's programs.

#include <string>

namespace engine::gfx::shaders {

// Lit instanced shapes: the sun with shadows, sky-and-ground ambient, point
// lights, fog the colour of the sky; one program per surface pattern (see
// Surface in rendering.h), so that none pays for the others' branches.
std::string mesh_vertex();
// Past detail_distance metres the fine patterns are left out.
std::string mesh_fragment(int surface, int shadow_taps, float detail_distance);
// Depth only, from the sun.
extern const char* const shadow_vertex;
extern const char* const shadow_fragment;
// A full-screen triangle on the far plane.
extern const char* const fullscreen_vertex;
// The sky: gradient, sun and clouds.
std::string sky_fragment();
// The picture scaled to the window, with antialiasing; gather: the
// context is OpenGL 4.0 or later.
std::string post_fragment(bool gather);
// `body` after the version line and the code the mesh and sky programs
// share: colour spaces, noise, the sky's colour, the tone curve.
std::string with_shared_code(const char* body);

}  // namespace engine::gfx::shaders
