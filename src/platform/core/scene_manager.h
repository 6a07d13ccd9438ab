#pragma once
// Scenes by number: their builders, the running scene, and scene changes.

#include <functional>
#include <map>
#include <memory>

#include "platform/core/scene.h"

namespace engine {

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    void register_scene(int number, SceneBuilder builder);
    bool has_scene(int number) const { return builders_.count(number) != 0; }

    // Asks for a scene change at the end of the current frame.
    void load(int number) { requested_ = number; }
    // Replaces the running scene now and runs its load step. False for an
    // unknown number.
    bool load_now(int number);

    Scene* current() { return current_.get(); }
    int current_number() const { return current_ ? current_->number() : -1; }

    // One frame of the running scene, then a requested scene change, then the
    // frame's saves.
    void tick(float dt);
    // Application quit: on_application_quit everywhere, then the store closes.
    void quit();
    void unload();

private:
    std::map<int, SceneBuilder> builders_;
    std::unique_ptr<Scene> current_;
    int requested_ = -1;
};

}  // namespace engine
