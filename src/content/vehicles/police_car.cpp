// The police car: its body with its cabin and lamps, the five movable parts
// on their pivots, the wheel pivots, the part zones, the driver's door handle
// and the no-exit volume at the driver's door, and the physics under it all.
//
// Car space: +z is the nose, +x the right side, y up; the origin rides 0.65
// above the road. The movable parts hang in a model frame turned half round
// (its +z is the tail), in which their closed rotation is (-90, 0, 0).

#include <string>

#include "content/audio/sounds.h"
#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "content/settings/vehicle_settings.h"
#include "content/vehicles/car_cabin.h"
#include "content/vehicles/car_lights.h"
#include "content/vehicles/car_sounds.h"
#include "content/vehicles/vehicles_content.h"
#include "platform/core/scene.h"
#include "platform/media/audio.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle_kit/engine_sound.h"
#include "platform/vehicle_kit/vehicle_car.h"
#include "world/Car_noexit_collider_controll.h"
#include "world/GameControl.h"

using namespace engine;
using content::add_shape;
using content::make_shared_material;

namespace content::vehicles {

namespace {

MaterialRef body_paint() { return make_shared_material("car_body", {0.95f, 0.95f, 0.97f}); }
MaterialRef glass() { return make_shared_material("car_glass", {0.08f, 0.1f, 0.14f, 0.55f}); }
MaterialRef trim() { return make_shared_material("car_trim", {0.08f, 0.08f, 0.1f}); }

void build_body(Scene& scene, SceneObject& car) {
    add_shape(car, Shape::box, {0, 0.0f, 0}, {1.9f, 0.7f, 4.7f}, body_paint());
    add_shape(car, Shape::box, {0, 0.62f, -0.25f}, {1.62f, 0.55f, 2.3f}, glass());
    add_shape(car, Shape::box, {0, 0.91f, -0.25f}, {1.58f, 0.04f, 1.9f}, body_paint());
    add_shape(car, Shape::box, {0, -0.2f, 2.38f}, {1.92f, 0.22f, 0.12f}, trim());   // front bumper
    add_shape(car, Shape::box, {0, -0.2f, -2.38f}, {1.92f, 0.22f, 0.12f}, trim());  // rear bumper
    add_shape(car, Shape::box, {0, 0.0f, 0}, {1.94f, 0.12f, 1.4f}, make_shared_material("police_stripe", {0.1f, 0.25f, 0.75f}));
    // The driver's door (front left) is the kit's way in; it does not open.
    add_shape(car, Shape::box, {-0.96f, 0.07f, 0.67f}, {0.06f, 0.55f, 1.0f}, body_paint());
    add_shape(car, Shape::box, {0.6f, 0.05f, 2.36f}, {0.35f, 0.14f, 0.04f}, make_shared_material("headlight", {1, 1, 0.85f}, true));
    add_shape(car, Shape::box, {-0.6f, 0.05f, 2.36f}, {0.35f, 0.14f, 0.04f}, make_shared_material("headlight", {1, 1, 0.85f}, true));
    add_shape(car, Shape::box, {0.65f, 0.1f, -2.36f}, {0.3f, 0.12f, 0.04f}, make_shared_material("tail_light", {0.9f, 0.1f, 0.1f}, true));
    add_shape(car, Shape::box, {-0.65f, 0.1f, -2.36f}, {0.3f, 0.12f, 0.04f}, make_shared_material("tail_light", {0.9f, 0.1f, 0.1f}, true));

    SceneObject& bar = scene.create("light_bar", &car);
    bar.transform.set_local_position({0, 1.0f, -0.3f});
    add_shape(bar, Shape::box, {0, -0.03f, 0}, {1.25f, 0.06f, 0.3f}, trim());
    add_shape(bar, Shape::box, {-0.32f, 0.04f, 0}, {0.55f, 0.1f, 0.26f}, make_shared_material("light_bar_red", {1, 0.1f, 0.1f}, true));
    add_shape(bar, Shape::box, {0.32f, 0.04f, 0}, {0.55f, 0.1f, 0.26f}, make_shared_material("light_bar_blue", {0.15f, 0.3f, 1}, true));
}

// A shape on a part pivot, given in the model frame around the pivot. The
// pivot's closed rotation (-90 about x) maps its local (x, y, z) to the
// model's (x, z, -y).
void part_shape(SceneObject& pivot, const Vec3& offset, const Vec3& size, const MaterialRef& m) {
    add_shape(pivot, Shape::box, {offset.x, -offset.z, offset.y}, {size.x, size.z, size.y}, m);
}

SceneObject& part_pivot(Scene& scene, SceneObject& model, const std::string& name, const Vec3& at) {
    SceneObject& pivot = scene.create(name, &model);
    pivot.transform.set_local_position(at);
    pivot.transform.set_local_euler_angles({-90, 0, 0});
    return pivot;
}

void build_movable_parts(Scene& scene, SceneObject& car, GameControl& control) {
    SceneObject& model = scene.create("police_car_model", &car);
    model.transform.set_local_euler_angles({0, 180, 0});

    // Model frame: x is the car's left, z its tail.
    SceneObject& bonnet = part_pivot(scene, model, "car_bonnet", {0, 0.36f, -1.3f});
    part_shape(bonnet, {0, 0.02f, -0.5f}, {1.8f, 0.05f, 1.0f}, body_paint());
    SceneObject& boot = part_pivot(scene, model, "car_baggage", {0, 0.36f, 1.5f});
    part_shape(boot, {0, 0.02f, 0.4f}, {1.8f, 0.05f, 0.8f}, body_paint());

    auto door = [&](const std::string& name, float side_x, float hinge_z) -> SceneObject& {
        SceneObject& d = part_pivot(scene, model, name, {side_x, 0.27f, hinge_z});
        part_shape(d, {0, -0.2f, 0.52f}, {0.06f, 0.62f, 1.02f}, body_paint());
        part_shape(d, {0, 0.36f, 0.5f}, {0.05f, 0.46f, 0.92f}, glass());
        part_shape(d, {side_x < 0 ? -0.04f : 0.04f, -0.02f, 0.88f}, {0.04f, 0.05f, 0.16f}, trim());
        return d;
    };
    SceneObject& fr = door("car_FR_door", -0.96f, -1.2f);
    SceneObject& br = door("car_BR_door", -0.96f, -0.1f);
    SceneObject& bl = door("car_BL_door", 0.96f, -0.1f);

    control.car_baggage = boot;
    control.car_bonnet = bonnet;
    control.car_FR_door = fr;
    control.car_BR_door = br;
    control.car_BL_door = bl;
}

SceneObject& zone(Scene& scene, SceneObject& car, const std::string& name, const std::string& tag,
                  const Vec3& at, const Vec3& size) {
    SceneObject& z = scene.create(name, &car);
    z.tag = tag;
    z.transform.set_local_position(at);
    auto& box = z.add<BoxCollider>();
    box.size = size;
    box.is_trigger = true;
    return z;
}

void build_zones(Scene& scene, SceneObject& car, GameControl& control) {
    const Vec3 end{2.0f, 1.9f, 1.4f}, side{1.2f, 1.9f, 1.1f};
    control.open_baggage_trigger = zone(scene, car, "open_baggage_trigger", "OpenCar_BaggageTrigger", {0, 0.4f, -3.1f}, end);
    control.open_bonnet_trigger = zone(scene, car, "open_bonnet_trigger", "OpenCar_BonnetTrigger", {0, 0.4f, 3.1f}, end);
    control.open_FR_door_trigger = zone(scene, car, "open_FR_door_trigger", "OpenCar_FRDoorTrigger", {1.55f, 0.4f, 0.7f}, side);
    control.open_BR_door_trigger = zone(scene, car, "open_BR_door_trigger", "OpenCar_BRDoorTrigger", {1.55f, 0.4f, -0.45f}, side);
    control.open_BL_door_trigger = zone(scene, car, "open_BL_door_trigger", "OpenCar_BLDoorTrigger", {-1.55f, 0.4f, -0.45f}, side);
    // The driver's door zone: from the car's side to a long step out, and
    // from the door's front edge back to the pillar, clear of the back door.
    zone(scene, car, "Police_car_handle", "HandleTrigger", {-1.75f, 0.4f, 1.05f}, {1.6f, 1.9f, 1.9f});

    // Where the player would step out: anything there withholds getting out.
    // Shown only while driving (the driving interface's door_no_ext_collision).
    SceneObject& no_exit = zone(scene, car, "door_no_ext_collision", "Untagged", {-2.35f, 0.45f, 0.7f}, {0.8f, 1.2f, 0.9f});
    no_exit.add<Car_noexit_collider_controll>();
    no_exit.set_active(false);
}

void build_wheel_pivots(Scene& scene, SceneObject& car, VehicleCar& kit) {
    const Vec3 places[4] = {{0.8f, -0.29f, 1.35f}, {-0.8f, -0.29f, 1.35f}, {0.8f, -0.29f, -1.35f}, {-0.8f, -0.29f, -1.35f}};
    for (std::size_t i = 0; i < 4; ++i) {
        SceneObject& pivot = scene.create(kit.wheel_names[i], &car);
        pivot.transform.set_local_position(places[i]);
        kit.wheels[i] = pivot;
    }
}

void build_door_sounds(Scene& scene, SceneObject& car, GameControl& control) {
    auto source = [&](const char* name, const char* clip) -> AudioSource& {
        SceneObject& o = scene.create(name, &car);
        auto& s = o.add<AudioSource>();
        s.clip = content::sound(clip);
        s.spatial_blend = 1.0f;
        s.min_distance = 4.0f;
        return s;
    };
    control.openDoor = source("openDoor", "door_open");
    control.closeDoor = source("closeDoor", "door_close");
}

}  // namespace

void build_police_car(Scene& scene, SceneObject& car, GameControl& control) {
    auto& body = car.add<BoxCollider>();
    body.size = {1.9f, 1.2f, 4.7f};
    body.center = {0, 0.25f, 0};
    auto& rb = car.add<Rigidbody>();
    rb.mass = content::settings::vehicle::police_mass;
    rb.center_of_mass = {0, -0.15f, 0};
    auto& kit = car.add<VehicleCar>();
    kit.mass = content::settings::vehicle::police_mass;
    kit.engine_power = content::settings::vehicle::police_power;
    kit.max_speed = content::settings::vehicle::police_max_speed;

    build_body(scene, car);
    add_cabin(car);
    add_car_lights(car);
    build_wheel_pivots(scene, car, kit);
    build_movable_parts(scene, car, control);
    build_zones(scene, car, control);
    build_door_sounds(scene, car, control);
    EngineSound& hum = add_engine_sound(scene, car, kit);
    add_start_sounds(scene, car, hum, *control.openDoor, *control.closeDoor);
    add_tyre_and_impact_sounds(scene, car);
    control.main_game_car = car;
}

}  // namespace content::vehicles
