#include "platform/window/gl/shadow_map.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/window/gl/shaders.h"

namespace engine::gfx {

ShadowMap::~ShadowMap() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
}

bool ShadowMap::create(int size, std::string& error) {
    if (!program_.build(shaders::shadow_vertex, shaders::shadow_fragment, error)) return false;
    size_ = size;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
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

Mat4 ShadowMap::fit(const Vec3& eye, const Vec3& forward, const Vec3& towards_sun) const {
    const Vec3 flat_forward = glm::length(Vec3(forward.x, 0, forward.z)) > 0.01f
                                  ? glm::normalize(Vec3(forward.x, 0, forward.z))
                                  : Vec3(0, 0, 1);
    Vec3 centre = eye + flat_forward * (half_extent * 0.6f);
    const Vec3 up = std::abs(towards_sun.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const float depth = 400.0f;
    Mat4 view = glm::lookAt(centre + towards_sun * (depth * 0.5f), centre, up);
    // Snap the centre to the texel grid of the map.
    const float texel = 2.0f * half_extent / static_cast<float>(size_);
    Vec4 c = view * Vec4(centre, 1.0f);
    const Vec2 snapped{std::floor(c.x / texel) * texel, std::floor(c.y / texel) * texel};
    view = glm::translate(Mat4(1.0f), Vec3(snapped.x - c.x, snapped.y - c.y, 0.0f)) * view;
    const Mat4 projection = glm::ortho(-half_extent, half_extent, -half_extent, half_extent, 1.0f, depth);
    return projection * view;
}

void ShadowMap::begin(const Mat4& light_view_projection) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Both faces: thin boxes and planes cast too.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    program_.use();
    program_.set("u_light_view_projection", light_view_projection);
}

void ShadowMap::end() const { glDisable(GL_POLYGON_OFFSET_FILL); }

}  // namespace engine::gfx
