#pragma once
// The frame is drawn off screen, then copied to the window: screenshots can
// read the last finished frame at any time.

#include <string>
#include <vector>

#include <epoxy/gl.h>

namespace engine::gfx {

class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // (Re)creates the buffers when the size changed.
    void resize(int width, int height);
    void bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }
    // Copies the frame to the window's framebuffer.
    void present() const;
    // The pixels, RGB, top row first.
    std::vector<unsigned char> read_rgb() const;

    int width() const { return width_; }
    int height() const { return height_; }

private:
    void release();
    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine::gfx
