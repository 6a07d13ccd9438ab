/*
 * Keeps an off-screen colour texture and depth buffer that are made anew when the size changes,
 * and reads framebuffers back as RGB rows. resize() must come before bind(), since until then the
 * handle is 0, the default framebuffer. The OpenGL context has to be current in all of it, the
 * destructor included.
 */
#include "platform/window/gl/scene_buffer.h"

#include <algorithm>

namespace engine::gfx {

SceneBuffer::~SceneBuffer() { release(); }

void SceneBuffer::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteTextures(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed handles make a second release() harmless and force the next resize() to build again.
    framebuffer_ = colour_ = depth_ = 0;
}

void SceneBuffer::resize(int width, int height) {
    if (width == width_ && height == height_ && framebuffer_) return;
    release();
    width_ = width;
    height_ = height;
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Filtering at the border would otherwise blend in pixels from the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &depth_);
    // Depth is only tested against, not sampled, so a renderbuffer will do.
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // Leaves the default framebuffer bound: callers need bind() before they draw.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<unsigned char> read_rgb_rows(GLuint framebuffer, GLenum buffer, int width, int height) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    if (pixels.empty()) return pixels;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadBuffer(buffer);
    // By default rows are padded to four bytes: at width 5 a row of 15 would take 16 and overrun
    // the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // OpenGL's rows start at the bottom.
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    // Of three rows, 0 goes to 2, 1 stays and 2 goes to 0.
    std::vector<unsigned char> flipped(pixels.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - y) * row));
    return flipped;
}

std::vector<unsigned char> SceneBuffer::read_rgb() const {
    return read_rgb_rows(framebuffer_, GL_COLOR_ATTACHMENT0, width_, height_);
}

}  // namespace engine::gfx
