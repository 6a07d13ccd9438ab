#pragma once
// Builds the meshes of standing batches on a thread of its own, so that a
// city settling into its batches costs the game's frame nothing.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/window/view/standing_shapes.h"

namespace engine {

class BatchBuilder {
public:
    struct Job {
        std::size_t batch = 0;
        std::uint64_t version = 0, generation = 0;
        std::vector<Renderable> shapes;
    };
    struct Built {
        std::size_t batch = 0;
        std::uint64_t version = 0, generation = 0;
        BatchMesh mesh;
    };

    BatchBuilder();
    ~BatchBuilder();
    BatchBuilder(const BatchBuilder&) = delete;
    BatchBuilder& operator=(const BatchBuilder&) = delete;

    void submit(Job job);
    // The meshes finished since the last call, in the order they were asked for.
    std::vector<Built> take_finished();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<Built> finished_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
