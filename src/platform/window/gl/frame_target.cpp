/*
 * Sends drawing, presenting and reading to either the window's framebuffer 0 or an off-screen
 * buffer, as direct_ says.
 */
#include "platform/window/gl/frame_target.h"

namespace engine::gfx {

void FrameTarget::resize(int width, int height) {
    width_ = width;
    height_ = height;
    if (!direct_) offscreen_.resize(width, height);
}

void FrameTarget::bind() const {
    if (direct_) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    else offscreen_.bind();
}

void FrameTarget::present() const {
    if (direct_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, offscreen_.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Leaves the window's framebuffer bound for both reading and drawing, so the next frame has to
    // bind its target again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<unsigned char> FrameTarget::read_rgb() const {
    if (!direct_) return offscreen_.read_rgb();
    return read_rgb_rows(0, GL_BACK, width_, height_);
}

}  // namespace engine::gfx
