#pragma once
// Scenes by number: their builders, the running scene, and scene changes.

#include <functional>
#include <map>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/core/frame_service.h"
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

    // While paused the running scene gets no frame: game time, physics,
    // updates and routines stand still. The services still get their frames.
    void set_paused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }

    // The service of type T, created on first use; it lives as long as the
    // scene manager.
    template <typename T>
    T& service() {
        for (auto& s : services_)
            if (typeid(*s) == typeid(T)) return static_cast<T&>(*s);
        services_.push_back(std::make_unique<T>());
        return static_cast<T&>(*services_.back());
    }

private:
    // Tells the services, then frees the running scene; a new scene starts unpaused.
    void end_scene();

    std::map<int, SceneBuilder> builders_;
    // Before current_, so that a scene is freed while the services still live.
    std::vector<std::unique_ptr<FrameService>> services_;
    bool paused_ = false;
    std::unique_ptr<Scene> current_;
    int requested_ = -1;
};

}  // namespace engine
