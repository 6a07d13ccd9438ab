#include "platform/window/gl/particle_shaders.h"

#include "platform/window/gl/shaders.h"

namespace engine::gfx::shaders {

namespace {

// The light and fog are worked out at the corners, not per pixel: a
// particle is small, and a software renderer pays for every pixel.
const char* const vertex_source = R"(
layout(location = 0) in vec2 a_corner;        // -1..1
layout(location = 1) in vec4 i_centre_size;   // w: size in metres
layout(location = 2) in vec4 i_color;
layout(location = 3) in float i_glow;
uniform mat4 u_view_projection;
uniform vec3 u_camera_position;
uniform vec3 u_camera_right;
uniform vec3 u_camera_up;
uniform vec3 u_sky_ambient;
uniform float u_fog_start;
uniform float u_fog_end;
out vec2 v_corner;
out vec4 v_color;   // for the display, fogged
out float v_glow;
void main() {
    vec3 centre = i_centre_size.xyz;
    vec3 world = centre + (u_camera_right * a_corner.x + u_camera_up * a_corner.y) * (0.5 * i_centre_size.w);
    vec3 to_eye = u_camera_position - centre;
    float dist = length(to_eye);
    float fog = clamp((dist - u_fog_start) / max(u_fog_end - u_fog_start, 1.0), 0.0, 1.0);
    fog *= 2.0 - fog;
    // A drop or a puff is lit from all round: the sky, and some of the sun.
    vec3 lit = to_linear(i_color.rgb) * (u_sky_ambient + u_sun_color * 0.35);
    lit = to_display(mix(lit, sky_colour(-to_eye / max(dist, 1e-4)), fog));
    // A glow fades into the haze rather than taking its colour.
    vec3 glowing = i_color.rgb * (1.0 - fog);
    v_color = vec4(mix(lit, glowing, i_glow), i_color.a);
    v_glow = i_glow;
    v_corner = a_corner;
    gl_Position = u_view_projection * vec4(world, 1.0);
}
)";

// Opaque in the middle, fading to nothing at the rim, a little brighter at
// the core; the colour comes weighed by its cover, and a glow covers
// nothing.
const char* const fragment_source = R"(
in vec2 v_corner;
in vec4 v_color;
in float v_glow;
out vec4 frag_color;
void main() {
    float r2 = dot(v_corner, v_corner);
    if (r2 >= 1.0) discard;
    float soft = 1.0 - r2;
    float cover = v_color.a * soft * soft;
    frag_color = vec4(v_color.rgb * (0.85 + 0.25 * soft) * cover, cover * (1.0 - v_glow));
}
)";

}  // namespace

std::string particle_vertex() { return with_shared_code(vertex_source); }
std::string particle_fragment() { return with_shared_code(fragment_source); }

}  // namespace engine::gfx::shaders
