#include "platform/window/view/scene_snapshot.h"

#include <typeindex>
#include <unordered_map>

#include "platform/core/scene.h"
#include "platform/media/audio.h"
#include "platform/media/rendering.h"
#include "platform/media/widgets.h"

namespace engine {

namespace {

enum class Kind { other, renderer, camera, light, widget, audio };

// dynamic_cast once per component type, not once per component and frame.
Kind kind_of(Component& c) {
    static std::unordered_map<std::type_index, Kind> kinds;
    const std::type_index type = typeid(c);
    auto it = kinds.find(type);
    if (it != kinds.end()) return it->second;
    Kind k = Kind::other;
    if (dynamic_cast<MeshRenderer*>(&c)) k = Kind::renderer;
    else if (dynamic_cast<Camera*>(&c)) k = Kind::camera;
    else if (dynamic_cast<Light*>(&c)) k = Kind::light;
    else if (dynamic_cast<Widget*>(&c)) k = Kind::widget;
    else if (dynamic_cast<AudioSource*>(&c)) k = Kind::audio;
    kinds.emplace(type, k);
    return k;
}

}  // namespace

void take_snapshot(Scene& scene, SceneSnapshot& out) {
    out.renderers.clear();
    out.cameras.clear();
    out.lights.clear();
    out.widgets.clear();
    out.audio_sources.clear();
    scene.for_each_live([&](Component& c) {
        switch (kind_of(c)) {
            case Kind::renderer: out.renderers.push_back(static_cast<MeshRenderer*>(&c)); break;
            case Kind::camera: out.cameras.push_back(static_cast<Camera*>(&c)); break;
            case Kind::light: out.lights.push_back(static_cast<Light*>(&c)); break;
            case Kind::widget: out.widgets.push_back(static_cast<Widget*>(&c)); break;
            case Kind::audio: out.audio_sources.push_back(static_cast<AudioSource*>(&c)); break;
            case Kind::other: break;
        }
    });
}

}  // namespace engine
