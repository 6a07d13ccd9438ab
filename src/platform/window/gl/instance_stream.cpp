/*
 * Gathers instance lists in one CPU array and copies them to the GPU, one GL buffer per upload.
 * Each pass adds its lists, uploads once, then draws: ranges count from the start of their own
 * upload, so they fit only the buffer it returned.
 */
#include "platform/window/gl/instance_stream.h"

#include <algorithm>

namespace engine::gfx {

InstanceStream::~InstanceStream() {
    for (auto& frame : frames_)
        for (Buffer& b : frame)
            if (b.id) glDeleteBuffers(1, &b.id);
}

void InstanceStream::begin_frame() {
    frame_ = 1 - frame_;
    used_ = 0;
    staged_.clear();
    current_ = 0;
}

InstanceRange InstanceStream::add(const std::vector<Instance>& instances) {
    // Taken before the insert, so lists of 3 and 5 give {0, 3} and {3, 5}.
    const InstanceRange range{static_cast<std::uint32_t>(staged_.size()), static_cast<std::uint32_t>(instances.size())};
    staged_.insert(staged_.end(), instances.begin(), instances.end());
    return range;
}

GLuint InstanceStream::upload() {
    if (staged_.empty()) return current_ = 0;
    std::vector<Buffer>& frame = frames_[frame_];
    if (used_ == frame.size()) {
        frame.emplace_back();
        glGenBuffers(1, &frame.back().id);
    }
    Buffer& b = frame[used_++];
    glBindBuffer(GL_ARRAY_BUFFER, b.id);
    const std::size_t bytes = staged_.size() * sizeof(Instance);
    // Grown, never shrunk: fresh pages each frame cost the kernel too.
    if (bytes > b.capacity) {
        // At least doubled, so that slowly growing lists seldom reallocate: 1000 bytes become 2000
        // when 1100 are needed.
        b.capacity = std::max(bytes, 2 * b.capacity);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), staged_.data());
    staged_.clear();
    return current_ = b.id;
}

}  // namespace engine::gfx
