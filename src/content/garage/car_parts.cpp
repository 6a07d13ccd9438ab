// The tuning's parts on the driven car: six wheel sets on the kit's wheel
// pivots, three spoilers on the car, and the nitro effects and sound.

#include <string>

#include "content/audio/sounds.h"
#include "content/garage/car_part_models.h"
#include "content/garage/garage_content.h"
#include "content/settings/garage_settings.h"
#include "garage/Nitro.h"
#include "garage/Upgrade_tuning.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/media/audio.h"
#include "platform/particles/particle_system.h"

namespace content::garage {

using engine::SceneObject;
using engine::Vec3;

namespace {

// The driven car's boot lid is 0.35 above its origin and its tail at z -2.35;
// the garage body's boot is 0.76 above its pivot and its tail at -2.25.
const Vec3 spoiler_place{0, -0.41f, -0.1f};

void build_wheel_sets(engine::Scene& scene, SceneObject& car, Upgrade_tuning& t) {
    // game_wheel[set][FL, FR, BL, BR] on the pivots named in wheel_pivot_names
    // (FR, FL, BR, BL).
    const char* corners[] = {"FL", "FR", "BL", "BR"};
    for (int w = 0; w < 4; ++w) {
        SceneObject* pivot = car.find_child(std::string("wheel_") + corners[w]);
        if (!pivot) {
            engine::log(std::string("garage: no wheel pivot wheel_") + corners[w] + " on Police_car");
            continue;
        }
        for (int set = 1; set <= Upgrade_tuning::wheel_sets; ++set)
            t.game_wheel[static_cast<std::size_t>(set - 1)][static_cast<std::size_t>(w)] = content::garage::models::wheel(
                scene, "game_wheel_0" + std::to_string(set) + "_" + corners[w], *pivot, set, {0, 0, 0});
    }
}

void build_nitro(engine::Scene& scene, SceneObject& car, Nitro& nitro) {
    nitro.nitro_maxtimer = content::settings::garage::nitro_maxtimer;
    nitro.nitro_reload_maxtimer = content::settings::garage::nitro_reload_maxtimer;
    nitro.power_factor = content::settings::garage::nitro_power_factor;
    nitro.speed_factor = content::settings::garage::nitro_speed_factor;
    // A flame out of each exhaust, blue at the pipe and orange where it
    // ends, left behind the car as it speeds off.
    auto flame = [&](const char* name, float x) -> SceneObject& {
        SceneObject& o = scene.create(name, &car);
        o.transform.set_local_position({x, -0.3f, -2.3f});
        o.transform.set_local_euler_angles({-90, 0, 0});  // its up is backwards
        auto& fire = o.add<engine::ParticleSystem>();
        fire.play_on_start = true;
        fire.glows = true;
        fire.emission_rate = 120;
        fire.lifetime = 0.22f;
        fire.speed = 7;
        fire.spread = 7;
        fire.gravity = 0;
        fire.start_size = 0.3f;
        fire.end_size = 0.12f;
        fire.start_color = {0.45f, 0.7f, 1.0f, 0.9f};
        fire.end_color = {1.0f, 0.5f, 0.15f, 0.0f};
        o.set_active(false);
        return o;
    };
    nitro.nitro_effect_1 = flame("nitro_effect_1", -0.45f);
    nitro.nitro_effect_2 = flame("nitro_effect_2", 0.45f);
    SceneObject& sound = scene.create("nitro_sound", &car);
    auto& source = sound.add<engine::AudioSource>();
    source.clip = content::sound("nitro");
    source.loop = true;
    source.spatial_blend = 1.0f;
    source.min_distance = 6.0f;
    nitro.nitro_sound = source;
}

}  // namespace

Nitro* build_car_parts(engine::Scene& scene, Upgrade_tuning& t) {
    SceneObject* car = scene.find("Police_car");
    if (!car) return nullptr;
    build_wheel_sets(scene, *car, t);
    for (int k = 1; k <= 3; ++k)
        t.game_car_spoiler[static_cast<std::size_t>(k - 1)] =
            content::garage::models::spoiler(scene, "game_car_spoiler" + std::to_string(k), *car, k, spoiler_place);
    Nitro& nitro = car->add<Nitro>();
    build_nitro(scene, *car, nitro);
    return &nitro;
}

}  // namespace content::garage
