/*
 * Stretches the scene's colour texture over the bound framebuffer with a single triangle. No
 * vertex attributes are set up, so the vertex shader has to make the corners itself. create() must
 * succeed before draw().
 */
#include "platform/window/gl/post_pass.h"

#include "platform/window/gl/shaders.h"

namespace engine::gfx {

PostPass::~PostPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool PostPass::create(std::string& error) {
    // epoxy gives the version as ten times major plus minor: 4.0, whose GLSL brings textureGather,
    // is 40.
    const bool gather = epoxy_gl_version() >= 40;
    if (!program_.build(shaders::fullscreen_vertex, shaders::post_fragment(gather).c_str(), error)) return false;
    glGenVertexArrays(1, &vao_);
    return true;
}

void PostPass::draw(const SceneBuffer& scene, int width, int height, bool antialias) {
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene.colour());
    program_.set("u_frame", 0);
    // The size of one pixel of the scene texture, not of the window.
    program_.set("u_texel", Vec2(1.0f / static_cast<float>(scene.width()), 1.0f / static_cast<float>(scene.height())));
    program_.set("u_antialias", antialias ? 1 : 0);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace engine::gfx
