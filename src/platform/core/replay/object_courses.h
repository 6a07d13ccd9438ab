#pragma once
// Where each live object at the top of the scene's tree was at the last
// digest, and how far it had gone in the second before, in centimetres. A
// digest lists only the objects that moved, each with how far off that
// course it is, so that a replay that drifts can name the object and its
// recorded and replayed places while a still city costs nothing and a
// steady one little.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/replay/replay_frame.h"

namespace engine {
class Scene;
}

namespace engine::replay {

class ObjectCourses {
public:
    // The objects of `scene` that moved since the last digest, in the order
    // of their ids. Keeps what it saw for advance().
    std::vector<ObjectMove> observe(const Scene* scene);
    // What observe() saw becomes the course to keep to.
    void advance();
    void clear();

    // The objects a recorded and a replayed list part on, in words: "Police_car
    // (id 412) at (10.52, 0.50, -3.20) recorded, (10.61, 0.50, -3.20) replayed".
    // Empty when the lists agree. Call between observe() and advance().
    std::string difference(const std::vector<ObjectMove>& recorded, const std::vector<ObjectMove>& replayed) const;

private:
    struct Course {
        std::uint64_t id = 0;
        std::int32_t at[3] = {};
        std::int32_t step[3] = {};
        std::uint16_t shape = 0;
    };
    // In the order of their ids, as the scene keeps its objects.
    using Courses = std::vector<Course>;
    static const Course* find(const Courses& courses, std::uint64_t id);
    // Where the course puts the object now; false for one not seen before.
    bool foretold(std::uint64_t id, std::int32_t out[3]) const;

    const Scene* scene_ = nullptr;  // the one observed last
    std::uint64_t scene_serial_ = 0;
    Courses courses_, seen_;
};

}  // namespace engine::replay
