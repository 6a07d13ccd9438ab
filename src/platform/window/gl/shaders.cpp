/*
 * Assembles the GLSL text of the renderer's programs; nothing is compiled here and no state is
 * kept. The mesh, sky and shared-code builders go through with_prelude(), which puts the version
 * line, any defines and the common block ahead of a body. A shape's vertex stage passes size,
 * local position and seed to the fragment stage, which picks a surface look, lights it, fogs it
 * with sky_colour() and applies the tone curve. Solid pixels leave their brightness in alpha, and
 * the post pass finds edges from that alpha, so shown() and the post shader have to change
 * together.
 */
#include "platform/window/gl/shaders.h"

#include <string>

namespace engine::gfx::shaders {

namespace {

// Shared by the mesh and sky programs: colour spaces, noise, the sky's
// colour in a direction (the fog takes the same, so the far city melts into
// the sky it stands against) and the tone curve.
const char* const common = R"(
uniform vec3 u_horizon;      // linear
uniform vec3 u_zenith;       // linear
uniform vec3 u_sun_direction;   // towards the sun
uniform vec3 u_sun_color;       // linear, with its strength
uniform float u_time;

vec3 to_linear(vec3 c) { return c * c * (c * 0.3 + 0.7); }
// Solid pixels keep their brightness in alpha for the antialiasing pass;
// see-through ones blend by theirs and leave what is behind them.
vec4 shown(vec3 display, float alpha) {
    return vec4(display, alpha < 0.99 ? alpha : dot(display, vec3(0.299, 0.587, 0.114)));
}
vec3 to_display(vec3 c) {
    // A filmic curve, then the display's gamma.
    c = clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
    return sqrt(c);
}
// Integer hashing: a software renderer shades on the CPU, where a few
// multiplies and shifts cost far less than a float hash's fract() chain.
const uint hash_x = 0x8da6b343u, hash_y = 0xd8163841u;
float scrambled(uint h) {
    h ^= h >> 13u;
    h *= 0x2c1b3c6du;
    h ^= h >> 15u;
    return float(h >> 8u) * (1.0 / 16777216.0);
}
// 0..1, one value per whole cell of p.
float cell_hash(vec2 p) {
    ivec2 c = ivec2(floor(p));
    return scrambled(uint(c.x) * hash_x ^ uint(c.y) * hash_y);
}
float noise(vec2 p) {
    vec2 i = floor(p), f = p - i;
    vec2 u = f * f * (3.0 - 2.0 * f);
    uint x0 = uint(int(i.x)) * hash_x, y0 = uint(int(i.y)) * hash_y;
    uint x1 = x0 + hash_x, y1 = y0 + hash_y;
    return mix(mix(scrambled(x0 ^ y0), scrambled(x1 ^ y0), u.x), mix(scrambled(x0 ^ y1), scrambled(x1 ^ y1), u.x), u.y);
}
// x to the 8th, 16th, 32nd ... by squaring: pow() is exp2(log2()), costly per pixel.
float pow8(float x) {
    x *= x;
    x *= x;
    return x * x;
}
vec3 sky_colour(vec3 dir) {
    float up = dir.y;
    vec3 c = mix(u_horizon, u_zenith, sqrt(clamp(up, 0.0, 1.0)));
    // Below the horizon the haze goes on, a little deeper: no line where
    // the ground ends.
    c = mix(c, u_horizon * 0.92, smoothstep(0.0, 0.4, -up));
    float s8 = pow8(max(dot(dir, u_sun_direction), 0.0));
    return c + u_sun_color * (s8 * 0.10 + pow8(s8) * 0.18);
}
)";

// Both branches must give the fragment stage the same values, or a shape would change its pattern
// when baked. For an instance the lengths of the model columns are the scale, so columns of length
// 8, 20 and 12 give v_size (8, 20, 12), and a corner at 0.5 becomes v_local (4, 10, 6). The seed
// comes from the origin's x and z and is flat, so one shape keeps one set of random choices. The
// shadow lookup point is moved along the normal before projection, which keeps a surface from
// shading itself.
const char* const mesh_vertex_source = R"(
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
uniform float u_shadow_offset;  // world units along the normal
// 1: a standing batch, already in the world; locations 2..4 then hold the
// shape's own point and x, size and look, normal and z.
uniform int u_baked;
out vec3 v_world;
out vec3 v_normal;
out vec3 v_local;        // in metres from the shape's centre
out vec3 v_local_normal;
out vec4 v_color;
out vec4 v_light;
flat out float v_look;
flat out vec3 v_size;
flat out float v_seed;
float seed_at(vec2 origin) { return fract(sin(dot(origin, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
    vec4 world;
    if (u_baked != 0) {
        world = vec4(a_position, 1.0);
        v_normal = a_normal;
        v_local = i_model0.xyz;
        v_size = i_model1.xyz;
        v_look = i_model1.w;
        v_local_normal = i_model2.xyz;
        v_seed = seed_at(vec2(i_model0.w, i_model2.w));
    } else {
        mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
        world = model * vec4(a_position, 1.0);
        v_normal = mat3(i_normal0.xyz, i_normal1.xyz, i_normal2.xyz) * a_normal;
        v_size = vec3(length(i_model0.xyz), length(i_model1.xyz), length(i_model2.xyz));
        v_local = a_position * v_size;
        v_local_normal = a_normal;
        v_look = i_normal0.w;
        v_seed = seed_at(i_model3.xz);
    }
    v_world = world.xyz;
    v_color = i_color;
    vec3 n = normalize(v_normal);
    v_light = u_light_view_projection * vec4(world.xyz + n * u_shadow_offset, 1.0);
    gl_Position = u_view_projection * world;
}
)";

// Needs the common block and the three defines in front of it. Fog is worked out first because
// unlit looks (0.5 to 1.5) return early with only fog applied. Fog eases out: halfway between
// start and end, 0.5 becomes 0.5 * 1.5 = 0.75. The highlight is h16 cubed, the 48th power. A lamp
// fades as (1 - distance / range) squared, 0.25 at half range, and u_point_count must stay within
// the arrays' 8. Facades stretch their bays to fit: a 20 m wall with 2.8 m bays gets 7 of about
// 2.86 m, so no window is cut at a corner.
const char* const mesh_fragment_source = R"(
in vec3 v_world;
in vec3 v_normal;
in vec3 v_local;
in vec3 v_local_normal;
in vec4 v_color;
in vec4 v_light;
flat in float v_look;
flat in vec3 v_size;
flat in float v_seed;
uniform vec3 u_sky_ambient;
uniform vec3 u_ground_ambient;
uniform vec3 u_camera_position;
uniform float u_fog_start;
uniform float u_fog_end;
uniform int u_shadows;
uniform sampler2DShadow u_shadow_map;
uniform float u_shadow_texel;
uniform int u_point_count;
uniform vec4 u_point_position[8];  // w: 1 / range
uniform vec3 u_point_color[8];     // linear
out vec4 frag_color;

float sun_visibility(vec3 n) {
    if (u_shadows == 0) return 1.0;
    vec3 p = v_light.xyz / v_light.w * 0.5 + 0.5;
    vec2 edge = min(p.xy, 1.0 - p.xy);
    if (min(edge.x, edge.y) <= 0.0 || p.z >= 1.0) return 1.0;
    float bias = 0.00006 * (2.0 - max(dot(n, u_sun_direction), 0.0));
    float lit = 0.0;
#if SHADOW_TAPS == 8
    const vec2 taps[8] = vec2[8](vec2(-1.5, -0.5), vec2(-0.5, 1.5), vec2(0.5, -1.5), vec2(1.5, 0.5),
                                 vec2(-0.5, -0.5), vec2(0.5, 0.5), vec2(-1.0, 1.0), vec2(1.0, -1.0));
    for (int i = 0; i < 8; ++i) lit += texture(u_shadow_map, vec3(p.xy + taps[i] * u_shadow_texel, p.z - bias));
    lit *= 0.125;
#elif SHADOW_TAPS == 1
    // One tap: the map's linear filter still softens the edge over a texel.
    lit = texture(u_shadow_map, vec3(p.xy, p.z - bias));
#else
    for (int i = 0; i < 4; ++i) {
        vec2 o = vec2(float(i % 2) - 0.5, float(i / 2) - 0.5) * u_shadow_texel;
        lit += texture(u_shadow_map, vec3(p.xy + o, p.z - bias));
    }
    lit *= 0.25;
#endif
    // Fades out at the edge of the fitted box instead of ending in a line.
    return mix(1.0, lit, smoothstep(0.0, 0.06, min(edge.x, edge.y)));
}

// 1 near the eye, down to 0 at DETAIL_DISTANCE: further off the fine grain
// of a pattern is smaller than a pixel and is left out, in a branch that a
// software renderer skips for a block whose pixels all lie beyond it.
float detail_weight() {
    return 1.0 - smoothstep(DETAIL_DISTANCE * 0.7, DETAIL_DISTANCE, distance(u_camera_position, v_world));
}

// What a surface is made of at this point.
struct Look {
    vec3 albedo;     // linear
    vec3 normal;
    float shine;     // strength of the sun's highlight
    float mirror;    // how much of the sky it reflects
    float occlusion;
    vec3 glow;
};

Look plain_look(vec3 base) {
    return Look(to_linear(base), normalize(v_normal), 0.15, 0.0, 1.0, vec3(0.0));
}

// Lines of width w centred on the whole multiples of `every`.
float lines(float x, float every, float w) {
    float d = abs(fract(x / every + 0.5) - 0.5) * every;
    return 1.0 - smoothstep(w * 0.5 - 0.02, w * 0.5 + 0.02, d);
}

vec3 asphalt(vec3 base, vec2 p) {
    float grain = 0.25;  // the fine part's mean
    float k = detail_weight();
    if (k > 0.0) grain = mix(grain, noise(p * 2.3) * 0.35 + cell_hash(p * 18.0) * 0.15, k);
    float n = noise(p * 0.35) * 0.5 + grain;
    return base * (0.82 + 0.3 * n);
}

#if SURFACE == 2
// A street: local x or z is along it, whichever is longer.
vec3 road(vec3 base) {
    bool along_z = v_size.z >= v_size.x;
    float across = along_z ? v_local.x : v_local.z;
    float along = along_z ? v_local.z : v_local.x;
    float half_width = (along_z ? v_size.x : v_size.z) * 0.5;
    float half_length = (along_z ? v_size.z : v_size.x) * 0.5;
    vec3 c = asphalt(base, v_world.xz);
    float a = abs(across);
    float from_end = half_length - abs(along);
    vec3 white = vec3(0.86, 0.86, 0.82);
    float paint = 0.0;
    vec3 paint_colour = white;
    // Zebra crossing at each end, a stop line before it.
    if (from_end > 0.8 && from_end < 4.3 && a < half_width - 0.6) {
        paint = step(0.5, fract(across / 1.1));
    } else if (from_end > 4.8 && from_end < 5.2 && a < half_width - 0.6) {
        paint = step(0.0, across * sign(along)) ;
    } else if (from_end >= 5.2) {
        paint = max(paint, 1.0 - smoothstep(0.07, 0.1, abs(a - (half_width - 0.55))));
        float dash = step(fract(along / 9.0), 0.45);
        paint = max(paint, dash * (1.0 - smoothstep(0.06, 0.09, abs(a - half_width * 0.5))));
        float centre = 1.0 - smoothstep(0.06, 0.09, abs(a - 0.14));
        if (centre > paint) paint_colour = vec3(0.92, 0.72, 0.2);
        paint = max(paint, centre);
    }
    // Worn paint.
    float wear = 0.5;
    float k = detail_weight();
    if (paint > 0.0 && k > 0.0) wear = mix(wear, noise(v_world.xz * 3.0), k);
    paint *= 0.75 + 0.25 * wear;
    return mix(c, paint_colour, paint);
}
#endif

#if SURFACE == 3
// A block's top: kerb stones round the edge, paving slabs inside.
vec3 sidewalk(vec3 base, out float occlusion) {
    occlusion = 1.0;
    vec3 stone = vec3(0.72, 0.72, 0.70);
    if (v_local_normal.y < 0.5) {
        float k = detail_weight();
        float n = 0.5;
        if (k > 0.0) n = mix(n, noise(v_world.xz * 4.0 + v_world.y), k);
        return stone * (0.9 + 0.1 * n);
    }
    vec2 half_size = v_size.xz * 0.5;
    vec2 in_from = half_size - abs(v_local.xz);
    float edge = min(in_from.x, in_from.y);
    if (edge < 0.3) {
        float joint = lines(v_local.x + v_local.z, 1.0, 0.03);
        return stone * (0.95 - 0.25 * joint);
    }
    vec2 p = v_world.xz / 0.75;
    vec2 cell = floor(p);
    vec2 f = abs(fract(p) - 0.5);
    float near = 1.0 - clamp(length(fwidth(p)) * 1.2, 0.0, 1.0);
    float joint = smoothstep(0.44, 0.48, max(f.x, f.y)) * near;
    occlusion = 1.0 - 0.15 * smoothstep(0.6, 0.3, edge);
    float shade = 0.0;
    if (near > 0.0) shade = cell_hash(cell) * near;
    return base * (0.9 + 0.16 * shade) * (1.0 - 0.35 * joint);
}
#endif

#if SURFACE == 4
vec3 paving(vec3 base) {
    vec2 p = v_world.xz / vec2(0.6, 0.3);
    p.x += step(1.0, mod(floor(p.y), 2.0)) * 0.5;
    vec2 cell = floor(p);
    vec2 f = abs(fract(p) - 0.5) * vec2(0.6, 0.3);
    float joint = smoothstep(0.26, 0.29, max(f.x / 0.6, f.y / 0.3) * 0.6);
    // Far off the joints blur into the stone instead of shimmering.
    float near = 1.0 - clamp(length(fwidth(p)) * 1.2, 0.0, 1.0);
    float shade = 0.0;
    if (near > 0.0) shade = cell_hash(cell) * near;
    return base * (0.9 + 0.16 * shade) * (1.0 - 0.3 * joint * near);
}
#endif

#if SURFACE == 5
vec3 grass(vec3 base) {
    vec2 p = v_world.xz;
    float patches = noise(p * 0.12) * 0.6 + noise(p * 0.5) * 0.4;
    float blades = 0.5;
    float k = detail_weight();
    if (k > 0.0) blades = mix(blades, cell_hash(p * 14.0), k);
    vec3 c = mix(base * vec3(0.8, 0.95, 0.7), base * vec3(1.15, 1.1, 0.8), patches);
    return c * (0.85 + 0.25 * blades);
}
#endif

#if SURFACE == 6
vec3 sand(vec3 base) {
    vec2 p = v_world.xz;
    float ripples = sin(p.x * 1.7 + noise(p * 0.3) * 6.0) * 0.5 + 0.5;
    float grain = 0.5;
    float k = detail_weight();
    if (k > 0.0) grain = mix(grain, cell_hash(p * 20.0), k);
    return base * (0.9 + 0.08 * ripples + 0.1 * grain);
}
#endif

#if SURFACE == 7
vec3 wave_normal() {
    vec2 p = v_world.xz;
    float t = u_time;
    vec2 g = vec2(0.0);
    g += vec2(0.6, 0.8) * cos(dot(p, vec2(0.6, 0.8)) * 0.35 + t * 1.1) * 0.35;
    g += vec2(-0.7, 0.7) * cos(dot(p, vec2(-0.7, 0.7)) * 0.8 + t * 1.7) * 0.2;
    g += vec2(0.2, -1.0) * cos(dot(p, vec2(0.2, -1.0)) * 1.9 + t * 2.6) * 0.1;
    g += vec2(noise(p * 0.8 + t * 0.3) - 0.5, noise(p.yx * 0.8 - t * 0.3) - 0.5) * 0.3;
    return normalize(vec3(-g.x, 1.0, -g.y));
}
#endif

#if SURFACE == 8
// Floors of windows, a ground floor with doors and shop windows, a ledge
// between floors and a cornice; the bay width and window shape vary by
// building.
Look facade(vec3 base) {
    vec3 n = normalize(v_normal);
    Look l = plain_look(base);
    float height = v_size.y;
    float y = v_local.y + height * 0.5;  // from the ground
    if (abs(v_local_normal.y) > 0.5) return l;
    bool along_x = abs(v_local_normal.z) > 0.5;
    float u = along_x ? v_local.x : v_local.z;
    float width = along_x ? v_size.x : v_size.z;
    float bay = 2.8 + floor(v_seed * 3.0) * 0.6;
    float floor_height = 3.3 + fract(v_seed * 7.0) * 0.4;
    float bays = max(floor(width / bay), 1.0);
    bay = width / bays;
    float bx = fract((u + width * 0.5) / bay) - 0.5;   // -0.5..0.5 across a bay
    float bay_index = floor((u + width * 0.5) / bay);
    float ground_floor = 4.0;
    float stain = 0.5;
    float k = detail_weight();
    if (k > 0.0) stain = mix(stain, noise(v_world.xz * 0.7 + y * 0.7), k);
    vec3 wall = l.albedo * (0.94 + 0.1 * stain);
    l.albedo = wall;
    float top = height - 0.7;
    if (y > top) {
        // The cornice, proud and lit from above.
        l.albedo = wall * 0.75;
        l.occlusion = y < top + 0.15 ? 0.6 : 1.0;
        return l;
    }
    float window_width = 0.42 + fract(v_seed * 13.0) * 0.22;
    vec3 glass = vec3(0.05, 0.07, 0.09);
    if (y < ground_floor) {
        bool door = mod(bay_index + floor(v_seed * 5.0), 4.0) < 0.5;
        if (door) {
            if (abs(bx) < 0.2 && y < 2.5) {
                l.albedo = to_linear(vec3(0.32, 0.22, 0.15)) * (abs(bx) > 0.17 || y > 2.4 ? 0.6 : 1.0);
                return l;
            }
        } else if (abs(bx) < 0.4 && y > 0.6 && y < 3.2) {
            l.albedo = abs(bx) > 0.37 || y < 0.7 || y > 3.1 ? to_linear(vec3(0.2)) : glass;
            l.mirror = 0.45;
            l.shine = 0.6;
            return l;
        }
        if (y > ground_floor - 0.35) {
            l.albedo = wall * 0.7;
            l.occlusion = 0.8;
        }
        l.albedo *= y < 0.5 ? 0.7 : 1.0;
        return l;
    }
    float fy = y - ground_floor;
    float storey = fract(fy / floor_height) * floor_height;
    // A ledge at each floor line, with a shadow under it.
    if (storey < 0.18) {
        l.albedo = wall * 1.1;
        return l;
    }
    if (storey < 0.45) l.occlusion = 0.75 + storey * 0.5;
    float wy0 = 0.9, wy1 = floor_height - 0.55;
    if (abs(bx) < window_width * 0.5 && storey > wy0 && storey < wy1) {
        float frame = step(window_width * 0.5 - 0.06, abs(bx)) + step(storey, wy0 + 0.06) + step(wy1 - 0.06, storey);
        float mullion = step(abs(bx), 0.015);
        if (frame + mullion > 0.0) {
            l.albedo = to_linear(vec3(0.85, 0.85, 0.82));
            return l;
        }
        // Some rooms have their curtains drawn.
        float room = cell_hash(vec2(bay_index, floor(fy / floor_height) + floor(v_seed * 4096.0) * 64.0));
        l.albedo = room > 0.8 ? to_linear(vec3(0.45, 0.38, 0.3)) : glass;
        l.mirror = room > 0.8 ? 0.1 : 0.55;
        l.shine = 0.8;
        return l;
    }
    // The sill casts a little shadow.
    if (abs(bx) < window_width * 0.5 + 0.05 && storey > wy0 - 0.12 && storey < wy0) l.albedo = wall * 1.15;
    return l;
}
#endif

#if SURFACE == 9
vec3 roof(vec3 base, vec3 n) {
    if (n.y > 0.97) {
        // Flat: gravel and tar.
        float gravel = 0.5;
        float k = detail_weight();
        if (k > 0.0) gravel = mix(gravel, noise(v_world.xz * 2.0) * 0.7 + cell_hash(v_world.xz * 10.0) * 0.3, k);
        return base * (0.8 + 0.35 * gravel);
    }
    // Sloped: rows of tiles down the slope.
    float row = v_world.y * 3.2;
    float r = fract(row);
    vec2 along = normalize(vec2(-n.z, n.x) + 1e-4);
    float s = dot(v_world.xz, along) * 3.5 + step(0.5, fract(floor(row) * 0.5)) * 0.5;
    float near = 1.0 - clamp(fwidth(row) * 1.2, 0.0, 1.0);
    float edge = (smoothstep(0.75, 1.0, r) * 0.45 + smoothstep(0.44, 0.5, abs(fract(s) - 0.5)) * 0.3) * near;
    float tile = 0.5;
    if (near > 0.0) tile = mix(tile, cell_hash(vec2(s, row)), near);
    return base * (0.85 + 0.25 * tile) * (1.0 - edge);
}
#endif

#if SURFACE == 10
vec3 foliage(vec3 base, inout vec3 n, out float occlusion) {
    vec3 p = v_world * 1.4;
    float leaves = 0.5;
    float k = detail_weight();
    if (k > 0.0) {
        leaves = mix(leaves, noise(p.xz + p.y * 1.3) * 0.6 + noise(p.xy * 2.1 + p.z) * 0.4, k);
        n = normalize(n + (vec3(noise(p.yz), noise(p.zx), noise(p.xy)) - 0.5) * (1.2 * k));
    }
    // Darker inside the crown and underneath.
    occlusion = 0.55 + 0.45 * clamp(n.y * 0.5 + 0.6, 0.0, 1.0);
    return base * (0.7 + 0.5 * leaves);
}
#endif

#if SURFACE == 11
vec3 bark(vec3 base) {
    float streaks = noise(vec2(atan(v_local.x, v_local.z) * 4.0, v_world.y * 0.8));
    return base * (0.75 + 0.4 * streaks);
}
#endif

// A wheel's sides: a silver rim with five spokes, so that turning shows.
vec3 wheel_colour(vec3 tyre) {
    vec3 local = v_local / max(v_size, vec3(1e-4));
    if (abs(local.x) < 0.46) return tyre;
    float r = length(local.yz);
    if (r > 0.34) return tyre;
    if (r > 0.30 || r < 0.07) return vec3(0.78, 0.79, 0.8);
    float a = atan(local.z, local.y);
    return cos(a * 5.0) > 0.55 ? vec3(0.7, 0.71, 0.73) : vec3(0.12);
}

Look surface_look() {
    vec3 base = v_color.rgb;
#if SURFACE == 0
    if (v_look > 1.5) base = wheel_colour(base);
    return plain_look(base);
#elif SURFACE == 1
    return plain_look(asphalt(base, v_world.xz));
#elif SURFACE == 2
    Look l = plain_look(road(base));
    l.shine = 0.25;
    return l;
#elif SURFACE == 3
    float occlusion;
    Look l = plain_look(sidewalk(base, occlusion));
    l.occlusion = occlusion;
    return l;
#elif SURFACE == 4
    return plain_look(paving(base));
#elif SURFACE == 5
    Look l = plain_look(grass(base));
    l.shine = 0.0;
    return l;
#elif SURFACE == 6
    return plain_look(sand(base));
#elif SURFACE == 7
    Look l = plain_look(base);
    l.normal = wave_normal();
    l.mirror = 0.6;
    l.shine = 2.5;
    return l;
#elif SURFACE == 8
    return facade(base);
#elif SURFACE == 9
    vec3 n = normalize(v_normal);
    Look l = plain_look(roof(base, n));
    l.shine = 0.05;
    return l;
#elif SURFACE == 10
    vec3 n = normalize(v_normal);
    float occlusion;
    vec3 c = foliage(base, n, occlusion);
    Look l = plain_look(c);
    l.normal = n;
    l.occlusion = occlusion;
    l.shine = 0.0;
    return l;
#else
    return plain_look(bark(base));
#endif
}

void main() {
    vec3 to_eye_full = u_camera_position - v_world;
    float dist = length(to_eye_full);
    vec3 to_eye = to_eye_full / max(dist, 1e-4);
    float fog = clamp((dist - u_fog_start) / max(u_fog_end - u_fog_start, 1.0), 0.0, 1.0);
    fog *= 2.0 - fog;
    // Lamps, markers and the map keep the colour they were given.
    if (v_look > 0.5 && v_look < 1.5) {
        frag_color = shown(mix(v_color.rgb, to_display(sky_colour(-to_eye)), fog), v_color.a);
        return;
    }
    vec3 colour;
    {
        Look l = surface_look();
        vec3 n = l.normal;
        if (!gl_FrontFacing) n = -n;
        float ndl = max(dot(n, u_sun_direction), 0.0);
        float sun = ndl * sun_visibility(n);
        vec3 ambient = mix(u_ground_ambient, u_sky_ambient, n.y * 0.5 + 0.5) * l.occlusion;
        colour = l.albedo * (ambient + u_sun_color * sun);
        vec3 h = normalize(to_eye + u_sun_direction);
        float h16 = pow8(max(dot(n, h), 0.0));
        h16 *= h16;
        colour += u_sun_color * l.shine * 0.25 * (h16 * h16 * h16) * sun;
        if (l.mirror > 0.0) {
            float facing = 1.0 - max(dot(n, to_eye), 0.0);
            facing *= facing;
            float fresnel = l.mirror * (0.25 + 0.75 * facing * facing);
            colour = mix(colour, sky_colour(reflect(-to_eye, n)), fresnel);
        }
        vec3 lamps = vec3(0.0);
        for (int i = 0; i < u_point_count; ++i) {
            vec3 d = u_point_position[i].xyz - v_world;
            float inverse_range = u_point_position[i].w;
            float dd = dot(d, d);
            if (dd * inverse_range * inverse_range >= 1.0) continue;
            float inverse_length = inversesqrt(max(dd, 1e-6));
            float fall = 1.0 - dd * inverse_length * inverse_range;
            lamps += u_point_color[i] * (max(dot(n, d), 0.0) * inverse_length * fall * fall);
        }
        colour += l.albedo * lamps;
    }
    colour = mix(colour, sky_colour(-to_eye), fog);
    frag_color = shown(to_display(colour), v_color.a);
}
)";

const char* const sky_fragment_source = R"(
in vec2 v_ndc;
uniform mat4 u_inverse_view_projection;
uniform vec3 u_camera_position;
uniform int u_clouds;
out vec4 frag_color;
float clouds(vec3 dir) {
    if (dir.y < 0.01) return 0.0;
    vec2 p = dir.xz / (dir.y + 0.12) * 2.2 + vec2(u_time * 0.012, u_time * 0.004);
    float n = noise(p) * 0.55 + noise(p * 2.3 + 7.1) * 0.3 + noise(p * 5.1 - 3.7) * 0.15;
    return smoothstep(0.5, 0.78, n) * smoothstep(0.01, 0.2, dir.y);
}
void main() {
    vec4 far_point = u_inverse_view_projection * vec4(v_ndc, 1.0, 1.0);
    vec3 dir = normalize(far_point.xyz / far_point.w - u_camera_position);
    vec3 c = sky_colour(dir);
    float s = max(dot(dir, u_sun_direction), 0.0);
    c += u_sun_color * smoothstep(0.9994, 0.9997, s) * 4.0;
    if (u_clouds != 0) {
        float cover = clouds(dir);
        vec3 cloud = mix(u_zenith * 0.6 + u_sun_color * 0.18, u_sun_color * 0.42 + u_horizon * 0.3, cover);
        c = mix(c, cloud, cover * 0.85);
    }
    frag_color = shown(to_display(c), 1.0);
}
)";

// `defines` is either empty or whole lines that each end in a newline, since a preprocessor
// directive runs to the end of its line and would otherwise swallow what follows. With with_common
// set, the body can use u_time, noise(), sky_colour() and the rest, and must not declare them
// again. The mesh fragment and sky bodies rely on this: they read u_sun_direction without
// declaring it. The pointers are only read here, and the result owns its text, so a caller's body
// need not outlive the call.
std::string with_prelude(const std::string& defines, const char* body, bool with_common) {
    // GLSL wants #version before anything but blanks and comments, so it leads, and the defines
    // come next so that the #if lines further down can see them. The common block must precede the
    // body because GLSL functions have to be declared before they are called. Adding `defines`
    // first turns the literal into a std::string; the parentheses keep the choice between common
    // and the empty text apart from the joining.
    return "#version 330 core\n" + defines + (with_common ? common : "") + body;
}

}  // namespace

// One vertex text serves every surface number, because the surface is chosen in the fragment stage
// alone. It goes without the common block, as it uses none of the colours or noise and has its own
// seed_at(). Its outputs must agree in name, type and flat qualifier with the inputs of
// mesh_fragment_source, or the program fails to link; a new varying therefore has to be added to
// both strings.
std::string mesh_vertex() { return with_prelude("", mesh_vertex_source, false); }

// `surface` picks the pattern at compile time and runs from 0 to 11. The last #else in
// surface_look() calls bark(), which is defined for 11 alone, so a new number needs both its own
// function block and its own branch there. `shadow_taps` of 8 or 1 selects those filters and any
// other number gets the four-tap one. Every different set of arguments gives a different source
// and so needs a program of its own. `detail_distance` must be above zero, because detail_weight()
// uses it for both ends of a smoothstep, which have to differ.
std::string mesh_fragment(int surface, int shadow_taps, float detail_distance) {
    // std::to_string writes a float with six decimals, so 60 metres arrives as 60.000000, a float
    // literal that GLSL can multiply by 0.7. With that value detail_weight() is 1 up to 42 m and
    // falls smoothly to 0 at 60 m, where the fine noise is skipped and its mean is used instead,
    // so the average brightness holds steady across the change. The two integers are written
    // without a decimal point, as the #if comparisons need.
    return with_prelude("#define SURFACE " + std::to_string(surface) + "\n#define SHADOW_TAPS " +
                            std::to_string(shadow_taps) + "\n#define DETAIL_DISTANCE " + std::to_string(detail_distance) + "\n",
                        mesh_fragment_source, true);
}

// Attribute locations match mesh_vertex_source, so the same vertex layout can feed both passes;
// location 1 is absent because depth needs no normal. In a baked batch locations 2 to 4 hold
// pattern data rather than matrix columns, so u_baked must be right for each draw, or the shape
// lands in the wrong place. ShadowMap sets the light matrix when it binds the program, but u_baked
// is left to the drawing code. The world position must be computed as in the mesh shader, or
// shadows would come away from their shapes.
const char* const shadow_vertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec4 i_model0;
layout(location = 3) in vec4 i_model1;
layout(location = 4) in vec4 i_model2;
layout(location = 5) in vec4 i_model3;
uniform mat4 u_light_view_projection;
uniform int u_baked;  // 1: a standing batch, already in the world
void main() {
    vec4 world = u_baked != 0 ? vec4(a_position, 1.0) : mat4(i_model0, i_model1, i_model2, i_model3) * vec4(a_position, 1.0);
    gl_Position = u_light_view_projection * world;
}
)";

// Empty on purpose: the rasteriser writes the depth by itself and the shadow framebuffer has no
// colour to fill. Writing gl_FragDepth here would replace the rasteriser's depth, and with it the
// polygon offset that ShadowMap turns on, and would usually also cost the early depth test.
const char* const shadow_fragment = R"(#version 330 core
void main() {}
)";

// Draw it with glDrawArrays and three vertices; it reads no attributes, though the core profile
// still wants a vertex array bound. Vertex 0 lands at (-1, -1), vertex 1 at (3, -1) and vertex 2
// at (-1, 3), so one triangle covers the whole screen with no diagonal seam, and v_uv runs 0 to 1
// over the visible part. Its depth is exactly 1, equal to a buffer cleared to 1, so a GL_LESS test
// would reject it; use GL_LEQUAL, or GL_ALWAYS as ShadowMap::begin() does.
const char* const fullscreen_vertex = R"(#version 330 core
out vec2 v_ndc;
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_ndc = p;
    v_uv = p * 0.5 + 0.5;
    // On the far plane: the sky is drawn last, only where nothing else is.
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Takes the common block for sky_colour(), noise() and the tone curve, which the mesh program uses
// for its fog too. Fully fogged shapes vanish into the sky only while both programs are given the
// same horizon, zenith and sun values; different ones would show the outline of far shapes. Clouds
// and the sun's disc are added in this shader alone, so the fog does not carry them. In
// sky_colour() the tight glow is pow8 of an eighth power, the 64th, around a wide one of the 8th.
std::string sky_fragment() { return with_prelude("", sky_fragment_source, true); }

// `body` must not be null, must not bring its own #version line and must not reuse a name from the
// common block, such as noise or shown. Defines it needs can stand at its top, since none are
// passed here. Shared uniforms that the body never uses may be dropped by the linker;
// ShaderProgram's setters then pass over them. noise() relies on unsigned wrap-around: the next
// cell's product is the last one plus the multiplier, also across zero, so the pattern runs on
// without a seam at negative coordinates.
std::string with_shared_code(const char* body) { return with_prelude("", body, true); }

// Fast approximate antialiasing on the finished picture, which is also
// scaled to the window here. Most pixels are no edge: they cost the scaled
// colour and one gather of the brightness of the four texels round it.
const char* const post_fragment_source = R"(
in vec2 v_uv;
uniform sampler2D u_frame;  // alpha: brightness
uniform vec2 u_texel;
uniform int u_antialias;
out vec4 frag_color;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec3 m = texture(u_frame, v_uv).rgb;
    if (u_antialias == 0) {
        frag_color = vec4(m, 1.0);
        return;
    }
#ifdef GATHER
    // Top left, top right, bottom right, bottom left.
    vec4 l = textureGather(u_frame, v_uv, 3);
#else
    vec4 l = vec4(texture(u_frame, v_uv + vec2(-0.5, 0.5) * u_texel).a, texture(u_frame, v_uv + vec2(0.5, 0.5) * u_texel).a,
                  texture(u_frame, v_uv + vec2(0.5, -0.5) * u_texel).a, texture(u_frame, v_uv + vec2(-0.5, -0.5) * u_texel).a);
#endif
    float l_nw = l.x, l_ne = l.y, l_se = l.z, l_sw = l.w, l_m = luma(m);
    float l_min = min(l_m, min(min(l_nw, l_ne), min(l_sw, l_se)));
    float l_max = max(l_m, max(max(l_nw, l_ne), max(l_sw, l_se)));
    if (l_max - l_min < max(0.04, l_max * 0.12)) {
        frag_color = vec4(m, 1.0);
        return;
    }
    vec2 dir = vec2(-((l_nw + l_ne) - (l_sw + l_se)), (l_nw + l_sw) - (l_ne + l_se));
    float reduce = max((l_nw + l_ne + l_sw + l_se) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * u_texel;
    vec3 a = 0.5 * (texture(u_frame, v_uv + dir * (1.0 / 3.0 - 0.5)).rgb + texture(u_frame, v_uv + dir * (2.0 / 3.0 - 0.5)).rgb);
    vec3 b = a * 0.5 + 0.25 * (texture(u_frame, v_uv - dir * 0.5).rgb + texture(u_frame, v_uv + dir * 0.5).rgb);
    float l_b = luma(b);
    frag_color = vec4((l_b < l_min || l_b > l_max) ? a : b, 1.0);
}
)";

// Builds its own first line, as with_prelude() is fixed at 3.30. Both ways of reading give the
// four brightnesses in the same order, top left, top right, bottom right, bottom left, which the
// edge direction depends on. A pixel counts as an edge when its contrast reaches the larger of
// 0.04 and 12 percent of the brightest: 0.06 at 0.5, but 0.04 at 0.2. The blur then runs along the
// edge, its outer samples at most 4 texels away on each axis, and the wider mix is dropped for the
// narrow one when its brightness leaves the neighbourhood's range.
std::string post_fragment(bool gather) {
    // Gathering one channel of four needs 4.0.
    return std::string(gather ? "#version 400 core\n#define GATHER 1\n" : "#version 330 core\n") + post_fragment_source;
}

}  // namespace engine::gfx::shaders
