#pragma once
// The frame's instances on their way to the GPU. A pass gathers every list
// it will draw, then sends them in one upload into a buffer no draw still
// in flight reads: a software renderer would otherwise stop and finish all
// it has queued each time a buffer it reads is written again.

#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

#include "platform/window/view/draw_list.h"

namespace engine::gfx {

// A run of instances inside the last upload.
struct InstanceRange {
    std::uint32_t first = 0, count = 0;
    bool empty() const { return count == 0; }
};

class InstanceStream {
public:
    InstanceStream() = default;
    ~InstanceStream();
    InstanceStream(const InstanceStream&) = delete;
    InstanceStream& operator=(const InstanceStream&) = delete;

    // Buffers used this frame are written again two frames on.
    void begin_frame();
    // Queues a list for the next upload.
    InstanceRange add(const std::vector<Instance>& instances);
    // Sends what was added since the last upload; the buffer the ranges
    // point into (0 when nothing was added).
    GLuint upload();
    GLuint buffer() const { return current_; }

private:
    struct Buffer {
        GLuint id = 0;
        std::size_t capacity = 0;  // bytes
    };
    std::vector<Instance> staged_;
    std::vector<Buffer> frames_[2];
    std::size_t used_ = 0;
    int frame_ = 0;
    GLuint current_ = 0;
};

}  // namespace engine::gfx
