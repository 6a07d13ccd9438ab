#pragma once
// Where the frame is drawn. On a software renderer, straight into the
// window: its swap copies the back buffer out and leaves it as it was, so a
// screenshot reads the last frame there and no copy of a whole frame is
// paid. Elsewhere the back buffer may be lost at the swap, so the frame is
// drawn off screen, where screenshots read it, and copied to the window.

#include <vector>

#include "platform/window/gl/scene_buffer.h"

namespace engine::gfx {

class FrameTarget {
public:
    void set_direct(bool direct) { direct_ = direct; }
    void resize(int width, int height);
    void bind() const;
    // Brings the frame to the window's back buffer, ready for the swap.
    void present() const;
    // The pixels of the last frame, RGB, top row first.
    std::vector<unsigned char> read_rgb() const;

    int width() const { return width_; }
    int height() const { return height_; }

private:
    bool direct_ = false;
    SceneBuffer offscreen_;
    int width_ = 0, height_ = 0;
};

}  // namespace engine::gfx
