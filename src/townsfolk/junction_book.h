#pragma once
// Who may drive into a junction. A car asks as it nears the junction with
// its way through, and is let in while no car inside has a way that crosses
// its own, nor any car that asked before it and still waits; otherwise it
// waits its turn in the order it first asked. It holds its place inside
// until it has driven out. A car that stops asking or holding (removed,
// pushed away, switched off) loses its place after `forget_seconds`, so
// nobody waits for it for ever.

#include <unordered_map>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/scene_system.h"
#include "townsfolk/junction_way.h"

namespace engine {

class Scene;
class SceneObject;

class JunctionBook : public SceneSystem {
public:
    explicit JunctionBook(Scene&) {}
    static constexpr float forget_seconds = 1.0f;

    // True when `car` is inside, now or from before; otherwise it is queued
    // (or keeps its place, with the way it asks for now) and told to wait.
    bool may_enter(int junction, SceneObject& car, const JunctionWay& way);
    // Keeps its place in the queue (or takes one) while it cannot go in yet
    // for another reason: people on its crossings, no room out.
    void wait_in_line(int junction, SceneObject& car, const JunctionWay& way);
    // Keeps the hold fresh while the car is still inside.
    void still_inside(int junction, SceneObject& car);
    // Gives up the hold or the place in the queue.
    void leave(int junction, SceneObject& car);

    // The cars inside, in the order they came in.
    std::vector<const SceneObject*> holders(int junction);
    // The first of them, or null.
    const SceneObject* holder(int junction);
    std::size_t waiting(int junction);

private:
    struct Seen {
        Ref<SceneObject> car;
        double last = 0.0;  // game time it last asked or held
        JunctionWay way;
    };
    struct Junction {
        std::vector<Seen> inside;
        std::vector<Seen> queue;
    };
    Junction& tidy(int junction);

    std::unordered_map<int, Junction> junctions_;
};

}  // namespace engine
