/*
 * Refills a caller's snapshot with pointers to the scene's live components, one walk for each
 * class. The vectors are cleared rather than replaced, so a snapshot used again holds nothing from
 * the previous call. The pointers own nothing and keep nothing alive: they are good only while the
 * components exist, so take the snapshot anew after the scene has changed.
 */
#include "platform/window/view/scene_snapshot.h"

#include "platform/core/scene.h"
#include "platform/media/audio.h"
#include "platform/media/rendering.h"
#include "platform/media/widgets.h"
#include "platform/particles/particle_system.h"

namespace engine {

void take_snapshot(Scene& scene, SceneSnapshot& out) {
    out.scene_serial = scene.serial();
    out.renderers.clear();
    out.cameras.clear();
    out.lights.clear();
    out.widgets.clear();
    out.audio_sources.clear();
    out.particle_systems.clear();
    // Each class from its own list: the rest of the scene is not looked at.
    scene.for_each_live_of<MeshRenderer>([&](MeshRenderer& r) { out.renderers.push_back(&r); });
    scene.for_each_live_of<Camera>([&](Camera& c) { out.cameras.push_back(&c); });
    scene.for_each_live_of<Light>([&](Light& l) { out.lights.push_back(&l); });
    scene.for_each_live_of<Widget>([&](Widget& w) { out.widgets.push_back(&w); });
    scene.for_each_live_of<AudioSource>([&](AudioSource& a) { out.audio_sources.push_back(&a); });
    scene.for_each_live_of<ParticleSystem>([&](ParticleSystem& p) { out.particle_systems.push_back(&p); });
}

}  // namespace engine
