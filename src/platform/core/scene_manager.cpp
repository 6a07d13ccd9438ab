/*
 * Swaps whole scenes and drives the current one. load() only records a number, and tick() acts on
 * it after the scene's frame has returned, so a scene that asks this way is not freed during its
 * own frame. load_now does the swap at once.
 */
#include "platform/core/scene_manager.h"

#include "platform/core/engine.h"

namespace engine {

void SceneManager::register_scene(int number, SceneBuilder builder) {
    builders_[number] = std::move(builder);
}

bool SceneManager::load_now(int number) {
    auto it = builders_.find(number);
    if (it == builders_.end()) return false;
    requested_ = -1;
    end_scene();
    current_ = std::make_unique<Scene>(number);
    current_->build(it->second);
    return true;
}

void SceneManager::tick(float dt) {
    // A service may add another while it runs: by index.
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->frame_start(dt);
    if (current_ && !paused_) current_->run_frame(dt);
    if (requested_ >= 0) {
        const int number = requested_;
        // load_now leaves the request standing for an unknown number, so it is cleared here too;
        // otherwise each tick would try it again.
        requested_ = -1;
        load_now(number);
    }
    engine_context().prefs.end_frame();
}

void SceneManager::quit() {
    if (current_) current_->quit();
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->quit();
    engine_context().prefs.close();
}

void SceneManager::end_scene() {
    if (current_)
        for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->scene_ending();
    current_.reset();
    paused_ = false;
}

void SceneManager::unload() {
    end_scene();
    requested_ = -1;
}

}  // namespace engine
