/*
 * Makes the sun's depth map and the matrix to draw it with. create sets up the texture, its
 * framebuffer and, once, the depth program; fit encloses the near part of the view in a box seen
 * from the sun; begin binds and clears the map, the caller draws its casters with program(), and
 * end lifts the depth bias. fit divides by the map's size, so create has to come first.
 */
#include "platform/window/gl/shadow_map.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/window/gl/shaders.h"

namespace engine::gfx {

ShadowMap::~ShadowMap() { release(); }

void ShadowMap::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    // Zeroed names make a second release do nothing, so create and the destructor can both call
    // it.
    framebuffer_ = texture_ = 0;
}

bool ShadowMap::create(int size, std::string& error) {
    release();
    if (!program_.id() && !program_.build(shaders::shadow_vertex, shaders::shadow_fragment, error)) return false;
    size_ = size;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Samples compare instead of returning raw depth: they pass where the reference is at most the
    // stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) error = "shadow framebuffer incomplete";
    return complete;
}

Mat4 ShadowMap::fit(const CameraView& view, const Vec3& towards_sun, float distance) {
    // The corners of the view between the near plane and `distance`.
    const Mat4 inverse = glm::inverse(view.view_projection);
    Vec3 corners[8];
    int n = 0;
    float near_depth = 0, far_depth = 1;
    // z is the outermost loop, so corners 0 to 3 lie on the near plane and corner i + 4 is the far
    // end of the edge from corner i.
    for (float z : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f})
            for (float x : {-1.0f, 1.0f}) {
                const Vec4 p = inverse * Vec4(x, y, z, 1.0f);
                corners[n++] = Vec3(p) / p.w;
            }
    near_depth = glm::dot(corners[0] - view.position, view.forward);
    far_depth = glm::dot(corners[4] - view.position, view.forward);
    // The share of each edge to keep: with near 0.5, far 1000.5 and distance 100.5, t is 0.1. The
    // floor under the divisor avoids dividing by zero.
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
    // Rounded up to a multiple of 4, so 37.2 becomes 40 and small changes in the slice keep the
    // same texel size.
    radius = std::ceil(radius / 4.0f) * 4.0f;

    // lookAt breaks down when up runs along the line of sight, so a nearly overhead sun takes z
    // instead.
    const Vec3 up = std::abs(towards_sun.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const float depth = 500.0f;
    Mat4 light_view = glm::lookAt(centre + towards_sun * (depth * 0.5f), centre, up);
    const float texel = 2.0f * radius / static_cast<float>(size_);
    texel_world_ = texel;
    const Vec4 c = light_view * Vec4(centre, 1.0f);
    const Vec2 snapped{std::floor(c.x / texel) * texel, std::floor(c.y / texel) * texel};
    light_view = glm::translate(Mat4(1.0f), Vec3(snapped.x - c.x, snapped.y - c.y, 0.0f)) * light_view;
    const Mat4 projection = glm::ortho(-radius, radius, -radius, radius, 1.0f, depth);
    return projection * light_view;
}

void ShadowMap::begin(const Mat4& light_view_projection) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the depth mask and the scissor, so both are set before it.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Both faces: thin boxes and planes cast too.
    glDisable(GL_CULL_FACE);
    // Pushes stored depths away from the sun, more on steep slopes, so that lit surfaces do not
    // shade themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.1f, 2.0f);
    program_.use();
    program_.set("u_light_view_projection", light_view_projection);
}

void ShadowMap::end() const { glDisable(GL_POLYGON_OFFSET_FILL); }

}  // namespace engine::gfx
