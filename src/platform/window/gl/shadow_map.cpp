/*
 * Draws the sun's shadow depths into two maps of equal size: one keeps the standing shapes between
 * frames, the other starts as a copy of it and takes the rest. After create() succeeds, fit()
 * gives the light's matrix, and standing_stale() tells whether the standing map must be redrawn
 * with begin_standing(). begin() then copies that map and leaves the target open for more shapes,
 * and end() turns the depth offset off. A GL context must be current for everything but fit() and
 * standing_stale().
 */
#include "platform/window/gl/shadow_map.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/window/gl/shaders.h"

namespace engine::gfx {

ShadowMap::~ShadowMap() {
    release();
    // These outlive release(), because create() makes them once along with copy_ and keeps them
    // when the size changes.
    if (copy_vao_) glDeleteVertexArrays(1, &copy_vao_);
    if (copy_sampler_) glDeleteSamplers(1, &copy_sampler_);
}

void ShadowMap::release() {
    for (GLuint* fb : {&framebuffer_, &standing_framebuffer_})
        if (*fb) glDeleteFramebuffers(1, fb);
    for (GLuint* t : {&texture_, &standing_texture_})
        if (*t) glDeleteTextures(1, t);
    framebuffer_ = texture_ = standing_framebuffer_ = standing_texture_ = 0;
    // Fresh textures hold no shapes, so the next check must ask for a redraw even if fit and
    // version still match.
    standing_valid_ = false;
}

namespace {

// The standing map's depths, texel for texel.
const char* const copy_fragment = R"(#version 330 core
uniform sampler2D u_depth;
void main() { gl_FragDepth = texelFetch(u_depth, ivec2(gl_FragCoord.xy), 0).r; }
)";

bool make_depth_target(int size, GLuint& texture, GLuint& framebuffer) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    // There is no colour attachment, and a draw or read buffer naming a missing one would make the
    // framebuffer incomplete in GL 3.3.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

}  // namespace

bool ShadowMap::create(int size, std::string& error) {
    release();
    if (!program_.id() && !program_.build(shaders::shadow_vertex, shaders::shadow_fragment, error)) return false;
    if (!copy_.id()) {
        if (!copy_.build(shaders::fullscreen_vertex, copy_fragment, error)) return false;
        glGenVertexArrays(1, &copy_vao_);
        // Read as plain depths: the map's own texture compares.
        glGenSamplers(1, &copy_sampler_);
        glSamplerParameteri(copy_sampler_, GL_TEXTURE_COMPARE_MODE, GL_NONE);
        glSamplerParameteri(copy_sampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glSamplerParameteri(copy_sampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    size_ = size;
    const bool complete = make_depth_target(size, texture_, framebuffer_) &&
                          make_depth_target(size, standing_texture_, standing_framebuffer_);
    if (!complete) error = "shadow framebuffer incomplete";
    return complete;
}

Mat4 ShadowMap::fit(const CameraView& view, const Vec3& towards_sun, float distance) {
    // The corners of the view between the near plane and `distance`.
    const Mat4 inverse = glm::inverse(view.view_projection);
    Vec3 corners[8];
    int n = 0;
    float near_depth = 0, far_depth = 1;
    for (float z : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f})
            for (float x : {-1.0f, 1.0f}) {
                const Vec4 p = inverse * Vec4(x, y, z, 1.0f);
                // With z in the outer loop, corners 0 to 3 are near and corner i + 4 is the far
                // end of the same edge.
                corners[n++] = Vec3(p) / p.w;
            }
    near_depth = glm::dot(corners[0] - view.position, view.forward);
    far_depth = glm::dot(corners[4] - view.position, view.forward);
    // Depth grows evenly along each edge, so one fraction cuts all four: near 1, far 501 and
    // distance 101 give 0.2.
    const float t = std::clamp((distance - near_depth) / std::max(far_depth - near_depth, 1e-3f), 0.0f, 1.0f);
    Vec3 centre{0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        corners[i + 4] = corners[i] + (corners[i + 4] - corners[i]) * t;
        // Shade falls on what stands near the eye's height, not on the sky.
        for (Vec3* c : {&corners[i], &corners[i + 4]})
            c->y = std::clamp(c->y, view.position.y - 12.0f, view.position.y + 12.0f);
    }
    for (const Vec3& c : corners) centre += c / 8.0f;
    float radius = 0;
    for (const Vec3& c : corners) radius = std::max(radius, glm::distance(c, centre));
    // Rounding up to 4 m, 41.3 to 44 for example, hides small changes in the radius that would
    // otherwise alter the matrix.
    radius = std::ceil(radius / 4.0f) * 4.0f;

    // The sun's view from the world's origin: the same for every fit, so
    // that a fit whose box did not move gives the very same matrix.
    const Vec3 up = std::abs(towards_sun.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const Mat4 light_view = glm::lookAt(Vec3(0.0f), -towards_sun, up);
    const float step = radius / 8.0f;
    const Vec3 c = Vec3(light_view * Vec4(centre, 1.0f));
    // With radius 64 the step is 8, so a centre at 21 snaps to 24 and small camera moves keep the
    // same box.
    const Vec3 snapped = glm::round(c / step) * step;
    // The snap moves the box by up to half a step each way: it grows by a
    // step, so that the slice of the view stays inside.
    const float half = radius + step;
    texel_world_ = 2.0f * half / static_cast<float>(size_);
    const float depth = 500.0f;
    // The light looks down negative z, so the centre lies at distance -snapped.z, with 250 units
    // of depth on either side.
    const Mat4 projection =
        glm::ortho(snapped.x - half, snapped.x + half, snapped.y - half, snapped.y + half, -snapped.z - 0.5f * depth,
                   -snapped.z + 0.5f * depth);
    return projection * light_view;
}

bool ShadowMap::standing_stale(const Mat4& light_view_projection, std::uint64_t standing_version) const {
    // Exact comparison works because fit() repeats its matrix bit for bit while the snapped box
    // and the sun stay put.
    return !standing_valid_ || standing_fit_ != light_view_projection || standing_version_ != standing_version;
}

void ShadowMap::bind_for_drawing(GLuint framebuffer, const Mat4& light_view_projection) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size_, size_);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Both faces: thin boxes and planes cast too.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes depths away from the sun, more on steep slopes, so that lit faces do not shade
    // themselves.
    glPolygonOffset(1.1f, 2.0f);
    program_.use();
    program_.set("u_light_view_projection", light_view_projection);
}

void ShadowMap::begin_standing(const Mat4& light_view_projection, std::uint64_t standing_version) {
    bind_for_drawing(standing_framebuffer_, light_view_projection);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Marked valid before anything is drawn, so the caller must draw all standing shapes before
    // begin() copies the map.
    standing_valid_ = true;
    standing_fit_ = light_view_projection;
    standing_version_ = standing_version;
    ++standing_draws_;
}

void ShadowMap::begin(const Mat4& light_view_projection) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_DEPTH_TEST);
    // Depth is written only while the test is enabled, and GL_ALWAYS lets the copy replace every
    // old texel, so no clear is needed.
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    copy_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, standing_texture_);
    glBindSampler(0, copy_sampler_);
    copy_.set("u_depth", 0);
    glBindVertexArray(copy_vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // A bound sampler overrides the settings of whatever texture uses unit 0 next.
    glBindSampler(0, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Restores GL_LESS and the offset after the copy; a clear here would wipe the standing depths.
    bind_for_drawing(framebuffer_, light_view_projection);
}

void ShadowMap::end() const { glDisable(GL_POLYGON_OFFSET_FILL); }

}  // namespace engine::gfx
