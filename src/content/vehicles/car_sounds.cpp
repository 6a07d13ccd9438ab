#include "content/vehicles/car_sounds.h"

#include <string>

#include "content/audio/sounds.h"
#include "content/settings/vehicle_settings.h"
#include "content/vehicles/traffic_engine_voices.h"
#include "platform/media/audio.h"
#include "platform/vehicle_kit/engine_sound.h"
#include "world/sounds/Car_sounds.h"

using namespace engine;

namespace content::vehicles {

namespace {
AudioSource& source_on(Scene& scene, SceneObject& car, const std::string& name, const std::string& clip, float reach) {
    SceneObject& o = scene.create(name, &car);
    auto& s = o.add<AudioSource>();
    s.clip = content::sound(clip);
    s.spatial_blend = 1.0f;
    s.min_distance = reach;
    return s;
}
}  // namespace

void add_engine_sound(Scene& scene, SceneObject& car, VehicleCar& kit) {
    AudioSource& source = source_on(scene, car, "engine_sound", "engine", 6.0f);
    auto& hum = source.object().add<EngineSound>();
    hum.source = source;
    hum.car = kit;
}

void add_traffic_engine_sound(Scene& scene, SceneObject& car, VehicleCar& kit, float idle_pitch) {
    AudioSource& source = source_on(scene, car, "traffic_engine_sound", "engine", 6.0f);
    auto& hum = source.object().add<EngineSound>();
    hum.source = source;
    hum.car = kit;
    hum.idle_pitch = idle_pitch;
    auto& engine = source.object().add<Traffic_engine>();
    engine.hum = hum;
    engine.source = source;
    engine.set_level(0.0f);
    if (scene.find_components<Traffic_engine_voices>().empty())
        scene.create("traffic_engine_voices").add<Traffic_engine_voices>();
}

void add_tyre_and_impact_sounds(Scene& scene, SceneObject& car) {
    auto& sounds = car.add<Car_sounds>();
    sounds.slide_from = settings::vehicle::squeal_from;
    sounds.full_slide = settings::vehicle::squeal_full;
    sounds.hit_from = settings::vehicle::knock_from;
    sounds.full_hit = settings::vehicle::knock_full;
    sounds.squeal = source_on(scene, car, "tyre_squeal_sound", "tyre_squeal", 8.0f);
    sounds.impact = source_on(scene, car, "impact_sound", "impact", 8.0f);
    sounds.impact_clip = content::sound("impact");
}

}  // namespace content::vehicles
