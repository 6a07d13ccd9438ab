// The sea south of the city: the water, a seabed, a low wall along the shore
// and the "sea_zone" volume over the beach that starts the sea ambience.

#include "content/audio/sounds.h"
#include "content/city/city_layout.h"
#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "content/settings/vehicle_settings.h"
#include "content/vehicles/vehicles_content.h"
#include "platform/core/scene.h"
#include "platform/media/audio.h"
#include "platform/physics/collider.h"

using namespace engine;

namespace content::vehicles {

void build_sea(Scene& scene) {
    using namespace content::city;
    SceneObject& root = scene.create("sea");
    const float min_x = area_min_x - 60, max_x = area_max_x + 60;
    const float shore = area_min_z - 10;  // where the city's ground ends
    const float width = max_x - min_x, reach = 400.0f;
    const float cx = (min_x + max_x) / 2;
    content::make_shape(scene, "sea_water", Shape::box, {cx, ground_height - 0.35f, shore - reach / 2},
                        {width, 0.1f, reach}, content::material("sea_water", {0.12f, 0.38f, 0.62f, 0.9f}), false,
                        &root);
    content::make_block(scene, "sea_bed", cx, shore - reach / 2, ground_height - 6.0f, {width, 4.0f, reach},
                        content::material("sea_bed", {0.55f, 0.5f, 0.35f}), true, &root);
    // Nobody walks or drives off the shore.
    SceneObject& wall = scene.create("sea_wall", &root);
    wall.transform.set_position({cx, ground_height + 1.0f, shore + 0.5f});
    wall.add<BoxCollider>().size = {width, 2.0f, 1.0f};

    SceneObject& zone = scene.create("sea_zone", &root);
    zone.tag = "sea_zone";
    zone.transform.set_position({cx, ground_height + 1.5f, shore + 15.0f});
    auto& box = zone.add<BoxCollider>();
    box.size = {width, 5.0f, 30.0f};
    box.is_trigger = true;

    SceneObject& ambience = scene.create("sea_ambience", &root);
    auto& sound = ambience.add<AudioSource>();
    sound.clip = content::sound("sea");
    sound.loop = true;
    sound.volume = content::settings::vehicle::sea_volume;
}

}  // namespace content::vehicles
