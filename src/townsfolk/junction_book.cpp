#include "townsfolk/junction_book.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace engine {

JunctionBook::Junction& JunctionBook::tidy(int junction) {
    Junction& j = junctions_[junction];
    const double now = time().now();
    auto gone = [now](const Seen& s) { return !s.car || now - s.last > forget_seconds; };
    if (j.holder.car && gone(j.holder)) j.holder.car.reset();
    std::erase_if(j.queue, gone);
    return j;
}

bool JunctionBook::may_enter(int junction, SceneObject& car) {
    Junction& j = tidy(junction);
    const double now = time().now();
    if (j.holder.car.get() == &car) {
        j.holder.last = now;
        return true;
    }
    auto mine = std::find_if(j.queue.begin(), j.queue.end(), [&](const Seen& s) { return s.car.get() == &car; });
    const bool first_in_line = j.queue.empty() || mine == j.queue.begin();
    if (!j.holder.car && first_in_line) {
        if (mine != j.queue.end()) j.queue.erase(mine);
        j.holder = {Ref<SceneObject>(car), now};
        return true;
    }
    if (mine == j.queue.end()) j.queue.push_back({Ref<SceneObject>(car), now});
    else mine->last = now;
    return false;
}

void JunctionBook::still_inside(int junction, SceneObject& car) {
    Junction& j = tidy(junction);
    if (j.holder.car.get() == &car) j.holder.last = time().now();
}

void JunctionBook::leave(int junction, SceneObject& car) {
    auto it = junctions_.find(junction);
    if (it == junctions_.end()) return;
    Junction& j = it->second;
    if (j.holder.car.get() == &car) j.holder.car.reset();
    std::erase_if(j.queue, [&](const Seen& s) { return s.car.get() == &car; });
}

const SceneObject* JunctionBook::holder(int junction) { return tidy(junction).holder.car.get(); }

std::size_t JunctionBook::waiting(int junction) { return tidy(junction).queue.size(); }

}  // namespace engine
