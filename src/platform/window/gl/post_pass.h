#pragma once
// The city is drawn into its own colour texture at the render scale; this
// pass brings it to the window's size, antialiased, before the widgets.

#include <string>

#include <epoxy/gl.h>

#include "platform/window/gl/shader_program.h"

namespace engine::gfx {

class SceneBuffer {
public:
    SceneBuffer() = default;
    ~SceneBuffer();
    SceneBuffer(const SceneBuffer&) = delete;
    SceneBuffer& operator=(const SceneBuffer&) = delete;

    void resize(int width, int height);
    void bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }
    GLuint colour() const { return colour_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void release();
    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

class PostPass {
public:
    PostPass() = default;
    ~PostPass();
    PostPass(const PostPass&) = delete;
    PostPass& operator=(const PostPass&) = delete;

    bool create(std::string& error);
    // Draws the buffer over the whole bound framebuffer of the given size.
    void draw(const SceneBuffer& scene, int width, int height, bool antialias);

private:
    ShaderProgram program_;
    GLuint vao_ = 0;
};

}  // namespace engine::gfx
