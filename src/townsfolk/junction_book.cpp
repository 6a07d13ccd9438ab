/*
 * Keeps, for each junction number, the cars inside and a queue of cars waiting, both as
 * time-stamped entries. Every call but leave goes through tidy, which drops stale entries before
 * the lists are read, so even the plain queries change the book. A car moves from the queue to the
 * inside list in may_enter, and goes out through leave or by letting its stamp grow old.
 */
#include "townsfolk/junction_book.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace engine {

namespace {

template <typename Seen>
auto find_car(std::vector<Seen>& list, const SceneObject& car) {
    return std::find_if(list.begin(), list.end(), [&](const Seen& s) { return s.car.get() == &car; });
}

}  // namespace

JunctionBook::Junction& JunctionBook::tidy(int junction) {
    // A junction asked about for the first time gets an empty entry here.
    Junction& j = junctions_[junction];
    const double now = time().now();
    // An empty reference goes at once; a car last heard at 10.0 is kept at 11.0 and dropped after
    // that.
    auto gone = [now](const Seen& s) { return !s.car || now - s.last > forget_seconds; };
    std::erase_if(j.inside, gone);
    std::erase_if(j.queue, gone);
    return j;
}

bool JunctionBook::may_enter(int junction, SceneObject& car, const JunctionWay& way) {
    Junction& j = tidy(junction);
    const double now = time().now();
    if (auto in = find_car(j.inside, car); in != j.inside.end()) {
        in->last = now;
        return true;
    }
    // For a car not yet queued this is the queue's end, so the check ahead covers everyone
    // waiting; for a queued car it covers only those before it.
    auto mine = find_car(j.queue, car);
    auto crosses = [&](const Seen& s) { return ways_cross(s.way, way); };
    const bool clear_inside = std::none_of(j.inside.begin(), j.inside.end(), crosses);
    // Nobody who asked first and still waits is overtaken across their way.
    const bool clear_ahead = std::none_of(j.queue.begin(), mine, crosses);
    if (clear_inside && clear_ahead) {
        if (mine != j.queue.end()) j.queue.erase(mine);
        j.inside.push_back({Ref<SceneObject>(car), now, way});
        return true;
    }
    // A car already queued is overwritten in place: its time and way change, its turn does not.
    if (mine == j.queue.end()) j.queue.push_back({Ref<SceneObject>(car), now, way});
    else *mine = {mine->car, now, way};
    return false;
}

void JunctionBook::wait_in_line(int junction, SceneObject& car, const JunctionWay& way) {
    Junction& j = tidy(junction);
    const double now = time().now();
    if (auto in = find_car(j.inside, car); in != j.inside.end()) {
        in->last = now;
        return;
    }
    auto mine = find_car(j.queue, car);
    if (mine == j.queue.end()) j.queue.push_back({Ref<SceneObject>(car), now, way});
    else *mine = {mine->car, now, way};
}

void JunctionBook::still_inside(int junction, SceneObject& car) {
    Junction& j = tidy(junction);
    if (auto in = find_car(j.inside, car); in != j.inside.end()) in->last = time().now();
}

void JunctionBook::leave(int junction, SceneObject& car) {
    // Looked up with find, so leaving an unknown junction adds no entry.
    auto it = junctions_.find(junction);
    if (it == junctions_.end()) return;
    Junction& j = it->second;
    std::erase_if(j.inside, [&](const Seen& s) { return s.car.get() == &car; });
    std::erase_if(j.queue, [&](const Seen& s) { return s.car.get() == &car; });
}

std::vector<const SceneObject*> JunctionBook::holders(int junction) {
    std::vector<const SceneObject*> out;
    for (const Seen& s : tidy(junction).inside) out.push_back(s.car.get());
    return out;
}

const SceneObject* JunctionBook::holder(int junction) {
    const Junction& j = tidy(junction);
    return j.inside.empty() ? nullptr : j.inside.front().car.get();
}

std::size_t JunctionBook::waiting(int junction) { return tidy(junction).queue.size(); }

}  // namespace engine
