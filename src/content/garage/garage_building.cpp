// The garage building on the south half of the start square: walls, roof, the
// room behind the sliding door (with the door's button), and a back office
// reached through a side doorway. The office lies under the square, out of
// sight, like the garage room of the garage screens.

#include <string>

#include "content/audio/sounds.h"
#include "content/plan/city_layout.h"
#include "content/garage/garage_content.h"
#include "content/garage/garage_look.h"
#include "content/ui/widget_kit.h"
#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "content/settings/garage_settings.h"
#include "garage/GarageDoors.h"
#include "garage/Int_teleport_point.h"
#include "platform/core/scene.h"
#include "platform/media/audio.h"
#include "platform/media/rendering.h"
#include "platform/physics/collider.h"

namespace content::garage {

using content::make_block;
using content::find_material;
using content::make_shared_material;
using engine::SceneObject;
using engine::Vec3;

namespace {

const Vec3 centre = content::city::places::garage_centre;
constexpr float ground = content::city::ground_height;
// The building: x from centre - 9 to + 9, z from centre - 7 to + 7 (the door's
// wall, facing north onto the square).
constexpr float half_x = 9.0f, half_z = 7.0f, wall_height = 5.0f, wall = 0.3f;
// These sizes set the gap in the north wall, the lintel over it, the panel that fills it and the
// widths of its trigger volumes, so the opening and the door stay matched when they change.
constexpr float door_width = 5.0f, door_height = 3.3f;
constexpr float side_door_width = 1.4f, side_door_height = 2.3f;
// The office under the square.
const Vec3 office_floor{centre.x + 28.0f, 4.0f, centre.z};
// With its middle 28 east of centre, the office spans x from centre + 20 to + 36, well clear of
// the building's east wall at + 9.
constexpr float office_half_x = 8.0f, office_half_z = 7.0f, office_height = 4.0f;

float north() { return centre.z + half_z; }
float east() { return centre.x + half_x; }

// make_block is given the height of a block's underside, while make_shape is given the middle of
// the shape. That is why walls start at ground but the door panel is placed at half its height. An
// opening is made by ending the wall pieces short and bridging the rest with a lintel.
void build_shell(engine::Scene& scene, SceneObject& root) {
    const auto walls = make_shared_material("garage_building_wall", {0.78f, 0.74f, 0.66f});
    const auto trim = make_shared_material("garage_building_trim", {0.25f, 0.35f, 0.55f});
    const float x = centre.x, z = centre.z;
    make_block(scene, "garage_wall_south", x, z - half_z, ground, {2 * half_x, wall_height, wall}, walls, true, &root);
    make_block(scene, "garage_wall_west", x - half_x, z, ground, {wall, wall_height, 2 * half_z}, walls, true, &root);
    // East wall with the side doorway at the centre.
    const float side_piece = half_z - side_door_width / 2;
    // side_piece is 7 - 0.7 = 6.3, so this piece is centred 3.85 south of the middle and covers z
    // from -7 to -0.7. Its twin mirrors it, leaving 1.4 free for the doorway.
    make_block(scene, "garage_wall_east_1", east(), z - half_z + side_piece / 2, ground, {wall, wall_height, side_piece},
               walls, true, &root);
    make_block(scene, "garage_wall_east_2", east(), z + half_z - side_piece / 2, ground, {wall, wall_height, side_piece},
               walls, true, &root);
    // Fills what is left above the doorway: 5 - 2.3 = 2.7 high, starting 2.3 above the ground.
    make_block(scene, "garage_wall_east_lintel", east(), z, ground + side_door_height,
               {wall, wall_height - side_door_height, side_door_width}, walls, true, &root);
    // North wall either side of the door, and the lintel over it.
    const float piece = half_x - door_width / 2;
    // Here piece is 9 - 2.5 = 6.5, covering x from -9 to -2.5 and leaving 5 for the door.
    make_block(scene, "garage_wall_north_1", x - half_x + piece / 2, north(), ground, {piece, wall_height, wall}, walls,
               true, &root);
    make_block(scene, "garage_wall_north_2", x + half_x - piece / 2, north(), ground, {piece, wall_height, wall}, walls,
               true, &root);
    make_block(scene, "garage_wall_north_lintel", x, north(), ground + door_height,
               {door_width, wall_height - door_height, wall}, walls, true, &root);
    make_block(scene, "garage_roof", x, z, ground + wall_height, {2 * half_x + 0.6f, 0.3f, 2 * half_z + 0.6f},
               make_shared_material("garage_roof", {0.3f, 0.3f, 0.32f}), true, &root);
    make_block(scene, "garage_sign", x, north() + 0.2f, ground + door_height + 0.4f, {6.0f, 0.9f, 0.1f}, trim, false,
               &root);
    // A thin slab whose top lies 0.04 above ground. It reaches 8.8 along x, 0.05 short of the
    // wall's inner face at 8.85.
    make_block(scene, "garage_floor", x, z, ground, {2 * half_x - 0.4f, 0.04f, 2 * half_z - 0.4f},
               make_shared_material("garage_floor", {0.8f, 0.8f, 0.8f, 1}), false, &root);

    SceneObject& lamp = content::make_shape(scene, "garage_building_lamp", engine::Shape::box,
                                            {x, ground + wall_height - 0.2f, z}, {2.0f, 0.08f, 0.5f},
                                            make_shared_material("garage_lamp", {1, 0.95f, 0.85f}, true), false, &root);
    auto& light = lamp.add<engine::Light>();
    light.type = engine::LightType::point;
    light.range = 12.0f;
}

// Uses two objects: the panel that fills the opening, and a separate one in front that carries
// GarageDoors, the motor source and the approach volume. Kept off the panel, that volume stays put
// when the panel moves.
void build_door(engine::Scene& scene, SceneObject& root) {
    SceneObject& door = content::make_shape(scene, "garage_door", engine::Shape::box,
                                            {centre.x, ground + door_height / 2, north()},
                                            {door_width, door_height, 0.2f},
                                            make_shared_material("garage_door", {0.62f, 0.66f, 0.7f}), true, &root);
    // A car in the doorway holds the door while it closes.
    auto& under = door.add<engine::BoxCollider>();
    // 3.0 deep around a panel 0.2 thick, so a car is met before it touches the panel. It sits on
    // the door object and travels with it.
    under.is_trigger = true;
    under.size = {door_width, door_height, 3.0f};
    door.add<GarageDoorsCollider>();

    SceneObject& front = scene.create("garage_doors", &root);
    // With a depth of 4.0 the volume runs from 0.5 to 4.5 in front of the door line, and with its
    // middle at 1.2 and a height of 2.4 it stands on the ground.
    front.transform.set_position({centre.x, ground + 1.2f, north() + 2.5f});
    auto& volume = front.add<engine::BoxCollider>();
    volume.is_trigger = true;
    volume.size = {door_width + 2.0f, 2.4f, 4.0f};
    auto& motor = front.add<engine::AudioSource>();
    motor.loop = true;
    motor.spatial_blend = 1.0f;
    motor.min_distance = 6.0f;
    auto& doors = front.add<GarageDoors>();
    doors.garage_door = door;
    doors.garage_up_offset = content::settings::garage::garage_up_offset;
    doors.door_speed = content::settings::garage::door_speed;
    doors.arrive_distance = content::settings::garage::door_arrive_distance;
    doors.garageautomoving_sound = content::sound("motor");

    // Looked up by name, so the driving interface has to exist by now for the button to hang on
    // it.
    SceneObject* ui_game = scene.find("UI_game");
    auto button = content::ui::labelled_button(scene, "button_door", "button_door_text", ui_game,
                                             {{0.5f, 1.0f}, {0, -200}, {260, 60}},
                                             content::ui::calls(doors, &GarageDoors::ButtonOpenGarage), "Open garage");
    button.button.color = content::garage::look::button;
    button.button.object().set_active(false);
    doors.button_door = button.button.object();
    doors.button_door_text = button.text;
}

void build_office(engine::Scene& scene, SceneObject& root, SceneObject& lights) {
    const float x = office_floor.x, z = office_floor.z, y = office_floor.y;
    const auto walls = make_shared_material("garage_office_wall", {0.70f, 0.62f, 0.52f});
    // The underside is at y - 0.2 and the slab is 0.2 thick, which puts the walking surface at
    // office_floor.y, the level the arrival point is measured from.
    make_block(scene, "garage_office_floor", x, z, y - 0.2f, {2 * office_half_x, 0.2f, 2 * office_half_z},
               make_shared_material("garage_office_floor", {0.45f, 0.32f, 0.22f}), true, &root);
    make_block(scene, "garage_office_ceiling", x, z, y + office_height, {2 * office_half_x, 0.2f, 2 * office_half_z},
               find_material("garage_ceiling"), true, &root);
    make_block(scene, "garage_office_wall_n", x, z + office_half_z, y, {2 * office_half_x, office_height, wall}, walls,
               true, &root);
    make_block(scene, "garage_office_wall_s", x, z - office_half_z, y, {2 * office_half_x, office_height, wall}, walls,
               true, &root);
    make_block(scene, "garage_office_wall_e", x + office_half_x, z, y, {wall, office_height, 2 * office_half_z}, walls,
               true, &root);
    make_block(scene, "garage_office_wall_w", x - office_half_x, z, y, {wall, office_height, 2 * office_half_z}, walls,
               true, &root);
    // The west wall has no opening. This panel marks the way out, just inside the wall face, and
    // the exit doorway's trigger in front of it does the work.
    make_block(scene, "garage_office_exit", x - office_half_x + 0.2f, z, y, {0.05f, side_door_height, side_door_width},
               make_shared_material("garage_office_exit", {0.2f, 0.6f, 0.3f}, true), false, &root);
    // A desk, a sofa and shelves.
    make_block(scene, "garage_office_desk", x + 4, z - 4, y, {2.4f, 0.8f, 1.1f},
               make_shared_material("garage_office_desk", {0.35f, 0.22f, 0.12f}), true, &root);
    make_block(scene, "garage_office_sofa", x + 4, z + 4.5f, y, {3.0f, 0.7f, 1.0f},
               make_shared_material("garage_office_sofa", {0.55f, 0.12f, 0.12f}), true, &root);
    make_block(scene, "garage_office_shelf", x + office_half_x - 0.5f, z, y, {0.6f, 2.2f, 3.5f},
               make_shared_material("garage_office_shelf", {0.3f, 0.3f, 0.33f}), true, &root);

    // Both doorways are given this one object as int_lights, so the lamps hang under it and can be
    // switched together. Their positions below are relative to it.
    lights.transform.set_position(office_floor + Vec3(0, office_height - 0.3f, 0));
    for (float dz : {-3.5f, 3.5f}) {
        SceneObject& lamp = content::make_shape(scene, "garage_office_lamp", engine::Shape::box, {0, 0, dz},
                                                {1.4f, 0.08f, 0.5f}, find_material("garage_lamp"), false, &lights);
        auto& light = lamp.add<engine::Light>();
        light.type = engine::LightType::point;
        light.range = 10.0f;
        light.color = {1, 0.9f, 0.75f, 1};
    }
}

// A doorway's trigger and the point where the player arrives on the other side.
Int_teleport_point& doorway(engine::Scene& scene, SceneObject& root, const std::string& name, const Vec3& at,
                            const std::string& arrival_name, const Vec3& arrival, SceneObject& lights) {
    SceneObject& o = scene.create(name, &root);
    o.transform.set_position(at);
    auto& volume = o.add<engine::BoxCollider>();
    volume.is_trigger = true;
    volume.size = {1.0f, side_door_height, side_door_width};
    // The arrival point must keep clear of the trigger that leads back, or the player could be
    // sent straight back. In the office it is at -8 + 3.5 = -4.5 from the middle, while the exit
    // trigger ends at -7.3 + 0.5 = -6.8.
    SceneObject& point = scene.create(arrival_name, &root);
    point.transform.set_position(arrival);
    auto& d = o.add<Int_teleport_point>();
    d.lit_distance = content::settings::garage::room_lit_distance;
    d.teleport_point = point;
    d.int_lights = lights;
    // Found by name, so build_controller has to run before the building is made.
    d.garage_controller_object = scene.find("Garage_controller");
    return d;
}

}  // namespace

// The shell comes first because it makes the garage_lamp material, which build_office looks up.
// The office gets a root of its own, and its lights object is made before the doorways that refer
// to it.
void build_garage_building(engine::Scene& scene) {
    SceneObject& root = scene.create("garage_building");
    build_shell(scene, root);
    build_door(scene, root);

    SceneObject& office = scene.create("garage_office");
    SceneObject& lights = scene.create("garage_office_lights", &office);
    build_office(scene, office, lights);

    // Lifts both arrival points a little off their floors so the player does not start inside the
    // ground.
    const float player_lift = 0.2f;
    // doorway returns the component so that each call can set its own direction flag:
    // teleport_to_int for the way in, teleport_to_city for the way out.
    doorway(scene, root, "doorway_garage_office", {east() + 0.7f, ground + side_door_height / 2, centre.z},
            "teleport_point_garage_office", office_floor + Vec3(-office_half_x + 3.5f, player_lift, 0), lights)
        .teleport_to_int = true;
    doorway(scene, office, "doorway_garage_office_exit",
            {office_floor.x - office_half_x + 0.7f, office_floor.y + side_door_height / 2, office_floor.z},
            "teleport_point_garage_office_exit", {east() + 3.5f, ground + player_lift, centre.z}, lights)
        .teleport_to_city = true;
}

}  // namespace content::garage
