#pragma once
// Who may drive into a junction: one traffic car at a time. A car asks as it
// nears the junction and waits its turn in the order it first asked; it
// holds the junction until it has driven out of it. A car that stops asking
// or holding (removed, pushed away, switched off) loses its place after
// `forget_seconds`, so nobody waits for it for ever.

#include <unordered_map>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/scene_system.h"

namespace engine {

class Scene;
class SceneObject;

class JunctionBook : public SceneSystem {
public:
    explicit JunctionBook(Scene&) {}
    static constexpr float forget_seconds = 1.0f;

    // True when `car` holds the junction, now or from before; otherwise it
    // is queued (or keeps its place) and told to wait.
    bool may_enter(int junction, SceneObject& car);
    // Keeps the hold fresh while the car is still inside.
    void still_inside(int junction, SceneObject& car);
    // Gives up the hold or the place in the queue.
    void leave(int junction, SceneObject& car);

    const SceneObject* holder(int junction);
    std::size_t waiting(int junction);

private:
    struct Seen {
        Ref<SceneObject> car;
        double last = 0.0;  // game time it last asked or held
    };
    struct Junction {
        Seen holder;
        std::vector<Seen> queue;
    };
    Junction& tidy(int junction);

    std::unordered_map<int, Junction> junctions_;
};

}  // namespace engine
