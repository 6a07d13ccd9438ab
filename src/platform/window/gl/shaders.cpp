#include "platform/window/gl/shaders.h"

namespace engine::gfx::shaders {

const char* const mesh_vertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 i_model0;
layout(location = 3) in vec4 i_model1;
layout(location = 4) in vec4 i_model2;
layout(location = 5) in vec4 i_model3;
layout(location = 6) in vec4 i_normal0;
layout(location = 7) in vec4 i_normal1;
layout(location = 8) in vec4 i_normal2;
layout(location = 9) in vec4 i_color;
uniform mat4 u_view_projection;
uniform mat4 u_light_view_projection;
out vec3 v_world;
out vec3 v_normal;
out vec3 v_local;
out vec4 v_color;
out vec4 v_light;
flat out float v_look;
void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    vec4 world = model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = mat3(i_normal0.xyz, i_normal1.xyz, i_normal2.xyz) * a_normal;
    v_local = a_position;
    v_color = i_color;
    v_look = i_normal0.w;
    v_light = u_light_view_projection * world;
    gl_Position = u_view_projection * world;
}
)";

const char* const mesh_fragment = R"(#version 330 core
in vec3 v_world;
in vec3 v_normal;
in vec3 v_local;
in vec4 v_color;
in vec4 v_light;
flat in float v_look;
uniform vec3 u_sun_direction;   // towards the sun
uniform vec3 u_sun_color;
uniform vec3 u_ambient;
uniform vec3 u_camera_position;
uniform vec3 u_fog_color;
uniform float u_fog_start;
uniform float u_fog_end;
uniform int u_shadows;
uniform sampler2DShadow u_shadow_map;
uniform float u_shadow_texel;
uniform int u_point_count;
uniform vec4 u_point_position[8];  // w: range
uniform vec3 u_point_color[8];
out vec4 frag_color;

float sun_visibility(vec3 n) {
    if (u_shadows == 0) return 1.0;
    vec3 p = v_light.xyz / v_light.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float slope = 1.0 - max(dot(n, u_sun_direction), 0.0);
    float bias = 0.0008 + 0.002 * slope;
    float lit = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 o = vec2(float(i % 2) - 0.5, float(i / 2) - 0.5) * u_shadow_texel;
        lit += texture(u_shadow_map, vec3(p.xy + o, p.z - bias));
    }
    return lit * 0.25;
}

// A wheel's sides: a silver rim with five spokes, so that turning shows.
vec3 wheel_colour(vec3 tyre) {
    if (abs(v_local.x) < 0.46) return tyre;
    float r = length(v_local.yz);
    if (r > 0.34) return tyre;
    if (r > 0.30 || r < 0.07) return vec3(0.78, 0.79, 0.8);
    float a = atan(v_local.z, v_local.y);
    return cos(a * 5.0) > 0.55 ? vec3(0.7, 0.71, 0.73) : vec3(0.12);
}

// Linear below 0.8, highlights rolled off instead of clipped.
vec3 soft_clip(vec3 c) {
    vec3 over = max(c - 0.8, 0.0);
    return min(c, vec3(0.8)) + 0.2 * (1.0 - exp(-over / 0.2));
}

void main() {
    vec3 base = v_color.rgb;
    vec3 colour;
    float dist = length(v_world - u_camera_position);
    if (v_look > 0.5 && v_look < 1.5) {
        colour = base;
    } else {
        if (v_look > 1.5) base = wheel_colour(base);
        vec3 n = normalize(v_normal);
        float ndl = max(dot(n, u_sun_direction), 0.0);
        vec3 sky_light = u_ambient * (0.7 + 0.3 * n.y);
        colour = base * (sky_light + 0.85 * u_sun_color * ndl * sun_visibility(n));
        vec3 to_eye = normalize(u_camera_position - v_world);
        vec3 h = normalize(to_eye + u_sun_direction);
        colour += u_sun_color * 0.18 * pow(max(dot(n, h), 0.0), 32.0) * step(0.001, ndl);
        for (int i = 0; i < u_point_count; ++i) {
            vec3 d = u_point_position[i].xyz - v_world;
            float l = length(d);
            float fall = clamp(1.0 - l / u_point_position[i].w, 0.0, 1.0);
            colour += base * u_point_color[i] * max(dot(n, d / max(l, 0.001)), 0.0) * fall * fall;
        }
        colour = soft_clip(colour);
    }
    float fog = clamp((dist - u_fog_start) / max(u_fog_end - u_fog_start, 1.0), 0.0, 1.0);
    colour = mix(colour, u_fog_color, fog * fog);
    frag_color = vec4(colour, v_color.a);
}
)";

const char* const shadow_vertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec4 i_model0;
layout(location = 3) in vec4 i_model1;
layout(location = 4) in vec4 i_model2;
layout(location = 5) in vec4 i_model3;
uniform mat4 u_light_view_projection;
void main() {
    gl_Position = u_light_view_projection * mat4(i_model0, i_model1, i_model2, i_model3) * vec4(a_position, 1.0);
}
)";

const char* const shadow_fragment = R"(#version 330 core
void main() {}
)";

const char* const sky_vertex = R"(#version 330 core
out vec2 v_ndc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_ndc = p;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

const char* const sky_fragment = R"(#version 330 core
in vec2 v_ndc;
uniform mat4 u_inverse_view_projection;
uniform vec3 u_camera_position;
uniform vec3 u_horizon;
uniform vec3 u_zenith;
uniform vec3 u_sun_direction;
uniform vec3 u_sun_color;
out vec4 frag_color;
void main() {
    vec4 far_point = u_inverse_view_projection * vec4(v_ndc, 1.0, 1.0);
    vec3 dir = normalize(far_point.xyz / far_point.w - u_camera_position);
    float up = dir.y;
    vec3 sky = mix(u_horizon, u_zenith, pow(clamp(up, 0.0, 1.0), 0.6));
    if (up < 0.0) sky = mix(u_horizon, u_horizon * 0.82, clamp(-up * 4.0, 0.0, 1.0));
    float s = max(dot(dir, u_sun_direction), 0.0);
    sky += u_sun_color * (pow(s, 600.0) * 1.5 + pow(s, 12.0) * 0.18);
    frag_color = vec4(sky, 1.0);
}
)";

}  // namespace engine::gfx::shaders
