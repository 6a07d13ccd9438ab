#pragma once
// The city is drawn into its own colour texture at the render scale; this
// pass brings it to the window's size, antialiased, before the widgets.

#include <string>

#include <epoxy/gl.h>

#include "platform/window/gl/scene_buffer.h"
#include "platform/window/gl/shader_program.h"

namespace engine::gfx {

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
