#pragma once
// The sky behind everything: a gradient from the horizon's haze to a deeper
// blue overhead, the sun's disc and glow, and drifting clouds. Drawn after
// the city, only where nothing else was.

#include <string>

#include <epoxy/gl.h>

#include "platform/window/gl/shader_program.h"
#include "platform/window/view/camera_view.h"
#include "platform/window/view/lighting.h"

namespace engine::gfx {

// The sky's colours for a camera's clear colour, linear, shared by the sky
// and the fog of the lit shapes.
struct SkyColours {
    Vec3 horizon{0.3f, 0.5f, 0.8f};
    Vec3 zenith{0.1f, 0.25f, 0.6f};
};
SkyColours sky_colours_for(const Color& clear_colour);

// The sky and shapes take their sun in linear light, stronger than the
// light's colour says: the tone curve brings it back.
Vec3 linear_sun(const Vec3& sun_colour);

// The sky's light on what faces up, linear, from the scene's ambient colour.
Vec3 linear_sky_ambient(const Vec3& ambient);

// A point light as the lit shapes' programs take it: the position with the
// inverse of the range, and the colour in linear light.
Vec4 point_light_position(const PointLight& light);
Vec3 point_light_colour(const PointLight& light);

// Where the fog begins and where it hides everything; an orthographic view
// (the maps) has none.
struct FogRange {
    float start = 0, end = 0;
};
FogRange fog_range(const CameraView& view);

class Sky {
public:
    Sky() = default;
    ~Sky();
    Sky(const Sky&) = delete;
    Sky& operator=(const Sky&) = delete;

    bool create(std::string& error);
    void draw(const CameraView& view, const SkyColours& colours, const FrameLighting& lighting, float time,
              bool clouds);

private:
    ShaderProgram program_;
    GLuint vao_ = 0;
};

}  // namespace engine::gfx
