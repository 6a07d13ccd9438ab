#pragma once
// A framebuffer drawn off screen: a colour texture and a depth buffer.

#include <vector>

#include <epoxy/gl.h>

namespace engine::gfx {

class SceneBuffer {
public:
    SceneBuffer() = default;
    ~SceneBuffer();
    SceneBuffer(const SceneBuffer&) = delete;
    SceneBuffer& operator=(const SceneBuffer&) = delete;

    // (Re)makes the buffers when the size changed.
    void resize(int width, int height);
    void bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }
    GLuint colour() const { return colour_; }
    GLuint framebuffer() const { return framebuffer_; }
    // The pixels, RGB, top row first.
    std::vector<unsigned char> read_rgb() const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void release();
    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

// The pixels of a bound framebuffer's buffer, RGB, top row first.
std::vector<unsigned char> read_rgb_rows(GLuint framebuffer, GLenum buffer, int width, int height);

}  // namespace engine::gfx
