// The sea's sound: the "sea_zone" volume over the beach and the surf's loop
// (the water itself is one of the world's edges), and the city's background
// sound that fades near the sea, where the surf rises, and turns to birds in
// the parks.

#include "content/audio/sounds.h"
#include "content/plan/city_layout.h"
#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "content/settings/audio_settings.h"
#include "content/settings/vehicle_settings.h"
#include "content/vehicles/vehicles_content.h"
#include "world/sounds/City_ambience.h"
#include "platform/core/scene.h"
#include "platform/media/audio.h"
#include "platform/physics/collider.h"

using namespace engine;

namespace content::vehicles {

void build_sea(Scene& scene) {
    using namespace content::city;
    const float min_x = area_min_x - 60, max_x = area_max_x + 60;
    const float width = max_x - min_x;
    const float cx = (min_x + max_x) / 2;
    SceneObject& root = scene.create("sea");
    SceneObject& zone = scene.create("sea_zone", &root);
    zone.tag = "sea_zone";
    // From the breakwater up the sand.
    const float from = edges::south_z, to = edges::beach_top_z;
    zone.transform.set_position({cx, ground_height + 1.5f, (from + to) / 2});
    auto& box = zone.add<BoxCollider>();
    box.size = {width, 5.0f, to - from};
    box.is_trigger = true;

    // The surf's loop; the city's ambience sets its level by the shore's
    // distance.
    SceneObject& ambience = scene.create("sea_ambience", &root);
    auto& sound = ambience.add<AudioSource>();
    sound.clip = content::sound("sea");
    sound.loop = true;
    sound.volume = 0.0f;
}

void build_city_ambience(Scene& scene) {
    using namespace content::city;
    SceneObject& o = scene.create("city_ambience");
    auto& ambience = o.add<City_ambience>();
    ambience.sea_reach = content::settings::audio::ambience_sea_reach;
    ambience.park_reach = content::settings::audio::ambience_park_reach;
    ambience.city_volume = content::settings::audio::ambience_city_level;
    ambience.park_volume = content::settings::audio::ambience_park_level;
    ambience.ease_per_second = content::settings::audio::ambience_ease_per_second;
    namespace mix = content::settings::audio;
    if (SceneObject* sea = scene.find("sea_ambience")) ambience.sea = sea->get<AudioSource>();
    ambience.sea_volume = mix::sea_level;
    ambience.sea_fade = mix::sea_fade_metres;
    auto& distant = scene.create("city_distant_sound", &o).add<AudioSource>();
    distant.spatial_blend = 1.0f;
    distant.min_distance = 10.0f;
    ambience.distant = distant;
    ambience.distant_clips = {content::sound("distant_horn"), content::sound("dog_bark")};
    ambience.distant_every_min = mix::distant_sound_every_min;
    ambience.distant_every_max = mix::distant_sound_every_max;
    ambience.distant_metres_min = mix::distant_sound_metres_min;
    ambience.distant_metres_max = mix::distant_sound_metres_max;
    ambience.distant_volume = mix::distant_sound_level;
    auto loop = [&](const char* name, const char* clip) {
        auto& s = scene.create(name, &o).add<AudioSource>();
        s.clip = content::sound(clip);
        s.loop = true;
        s.volume = 0.0f;
        return Ref<AudioSource>(s);
    };
    ambience.city = loop("city_ambience_streets", "city_ambience");
    ambience.park = loop("city_ambience_park", "park_ambience");
    ambience.shore_z = edges::shore_z;
    for (const Block& b : blocks())
        if (b.district == District::park) ambience.parks.push_back({b.min_x, b.max_x, b.min_z, b.max_z});
}

}  // namespace content::vehicles
