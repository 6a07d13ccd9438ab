#include "platform/window/view/scene_snapshot.h"

#include <vector>

#include "platform/core/scene.h"
#include "platform/media/audio.h"
#include "platform/media/rendering.h"
#include "platform/media/widgets.h"

namespace engine {

namespace {

enum class Kind { other, renderer, camera, light, widget, audio };

// dynamic_cast once per component class, then a lookup by its number.
Kind kind_of(Component& c) {
    static std::vector<signed char> kinds;  // by class number; -1 not asked yet
    const int type = c.type_index();
    if (type >= 0 && static_cast<std::size_t>(type) < kinds.size() && kinds[type] >= 0)
        return static_cast<Kind>(kinds[type]);
    Kind k = Kind::other;
    if (dynamic_cast<MeshRenderer*>(&c)) k = Kind::renderer;
    else if (dynamic_cast<Camera*>(&c)) k = Kind::camera;
    else if (dynamic_cast<Light*>(&c)) k = Kind::light;
    else if (dynamic_cast<Widget*>(&c)) k = Kind::widget;
    else if (dynamic_cast<AudioSource*>(&c)) k = Kind::audio;
    if (type >= 0) {
        if (static_cast<std::size_t>(type) >= kinds.size()) kinds.resize(type + 1, -1);
        kinds[type] = static_cast<signed char>(k);
    }
    return k;
}

}  // namespace

void take_snapshot(Scene& scene, SceneSnapshot& out) {
    out.scene_serial = scene.serial();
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
