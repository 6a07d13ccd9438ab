#pragma once
// The live components the window layer needs from the running scene, gathered
// in one pass in creation order.

#include <cstdint>
#include <vector>

namespace engine {

class Scene;
class MeshRenderer;
class Camera;
class Light;
class Widget;
class AudioSource;
class ParticleSystem;

struct SceneSnapshot {
    std::uint64_t scene_serial = 0;  // 0: no scene
    std::vector<MeshRenderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Widget*> widgets;  // creation order
    std::vector<AudioSource*> audio_sources;
    std::vector<ParticleSystem*> particle_systems;
};

// Fills `out` (cleared first) with the live components of the scene.
void take_snapshot(Scene& scene, SceneSnapshot& out);

}  // namespace engine
