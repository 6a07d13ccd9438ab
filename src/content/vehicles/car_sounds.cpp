/*
 * Builds a car's sound sources as child objects and wires them to the components that play them.
 * Every source made here comes from source_on, so all are fully spatial and differ in clip and
 * reach. The levels and timings mostly come from settings::audio. A car with start sounds needs
 * add_engine_sound first, since its hum is passed on to add_start_sounds.
 */
#include "content/vehicles/car_sounds.h"

#include <string>

#include "content/audio/sounds.h"
#include "content/settings/audio_settings.h"
#include "content/vehicles/traffic_engine_voices.h"
#include "platform/media/audio.h"
#include "platform/vehicle_kit/engine_sound.h"
#include "world/sounds/Car_sounds.h"
#include "world/sounds/Car_start_sounds.h"

using namespace engine;

namespace content::vehicles {

namespace {
// Each source gets a child object of its own, so it moves with the car and several can play from
// one car.
AudioSource& source_on(Scene& scene, SceneObject& car, const std::string& name, const std::string& clip, float reach) {
    SceneObject& o = scene.create(name, &car);
    auto& s = o.add<AudioSource>();
    s.clip = content::sound(clip);
    s.spatial_blend = 1.0f;
    s.min_distance = reach;
    return s;
}
}  // namespace

EngineSound& add_engine_sound(Scene& scene, SceneObject& car, VehicleCar& kit) {
    AudioSource& source = source_on(scene, car, "engine_sound", "engine", 6.0f);
    auto& hum = source.object().add<EngineSound>();
    hum.source = source;
    hum.car = kit;
    hum.volume = settings::audio::engine_level;
    return hum;
}

// Only the starter's source is created here; the caller makes the two door sources and the hum
// beforehand.
void add_start_sounds(Scene& scene, SceneObject& car, EngineSound& hum, AudioSource& door_open,
                      AudioSource& door_close) {
    namespace mix = settings::audio;
    auto& start = car.add<Car_start_sounds>();
    start.door_open = door_open;
    start.door_close = door_close;
    AudioSource& starter = source_on(scene, car, "starter_sound", "starter", 6.0f);
    starter.volume = mix::starter_level;
    start.starter = starter;
    start.engine = hum;
    start.door_close_at = mix::door_close_at;
    start.starter_at = mix::starter_at;
    start.engine_rise_at = mix::engine_rise_at;
    start.engine_rise_seconds = mix::engine_rise_seconds;
    start.engine_level = mix::engine_level;
}

void add_traffic_engine_sound(Scene& scene, SceneObject& car, VehicleCar& kit, float idle_pitch) {
    AudioSource& source = source_on(scene, car, "traffic_engine_sound", "engine", 6.0f);
    auto& hum = source.object().add<EngineSound>();
    hum.source = source;
    hum.car = kit;
    // Set per car, where add_engine_sound leaves the component's default pitch.
    hum.idle_pitch = idle_pitch;
    auto& engine = source.object().add<Traffic_engine>();
    engine.hum = hum;
    engine.source = source;
    // Comes after hum and source are set, so that the level has both to act on, and keeps a new
    // car silent until its level is raised.
    engine.set_level(0.0f);
    // One Traffic_engine_voices serves the whole scene: the first traffic car creates it, and
    // later ones find it and add nothing.
    if (scene.find_components<Traffic_engine_voices>().empty())
        scene.create("traffic_engine_voices").add<Traffic_engine_voices>();
}

void add_tyre_and_impact_sounds(Scene& scene, SceneObject& car) {
    auto& sounds = car.add<Car_sounds>();
    namespace mix = settings::audio;
    sounds.slide_from = mix::squeal_from;
    sounds.full_slide = mix::squeal_full;
    sounds.squeal_level = mix::squeal_level;
    sounds.squeal_ease = mix::squeal_ease_per_second;
    sounds.brake_from = mix::brake_squeal_from;
    sounds.brake_pedal = mix::brake_squeal_pedal;
    sounds.hit_from = mix::knock_from;
    sounds.full_hit = mix::knock_full;
    sounds.impact_level = mix::impact_level;
    sounds.impact_quiet_db = mix::impact_quiet_db;
    sounds.squeal = source_on(scene, car, "tyre_squeal_sound", "tyre_squeal", 8.0f);
    sounds.impact = source_on(scene, car, "impact_sound", "impact", 8.0f);
    // The clip is handed over separately as well, besides being set on the impact source by
    // source_on.
    sounds.impact_clip = content::sound("impact");
}

}  // namespace content::vehicles
