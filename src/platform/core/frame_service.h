#pragma once
// A service of the engine that lives beside the scenes (the ad services, for
// one): it gets the start of every frame, also while the game is paused, and
// the application quit.

namespace engine {

class FrameService {
public:
    virtual ~FrameService() = default;
    // Before the running scene's frame of dt seconds.
    virtual void frame_start(float /*dt*/) {}
    // The running scene is about to be freed (a scene change or unload); its
    // objects are still there.
    virtual void scene_ending() {}
    // After the scene's on_application_quit, before the store closes.
    virtual void quit() {}
};

}  // namespace engine
