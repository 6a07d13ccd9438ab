/*
 * Turns a fixed table of car kinds into named templates, and the city's street grid into a lane
 * graph. A template keeps a reference to its table row and builds the car only when called:
 * shapes, collider and rigid body first, then the vehicle kit with its wheels, cabin, lights and
 * sound, and last the lane driver, the colour list and the despawner. The lane graph is separate
 * from the templates and is built anew at each call.
 */
#include "content/vehicles/traffic_cars.h"

#include <string>

#include "content/plan/city_layout.h"
#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "content/settings/street_life_settings.h"
#include "content/settings/traffic_settings.h"
#include "content/vehicles/car_sounds.h"
#include "content/townsfolk/despawners.h"
#include "content/vehicles/car_cabin.h"
#include "content/vehicles/car_lights.h"
#include "platform/console/named_templates.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "townsfolk/lane_driver.h"
#include "platform/vehicle_kit/vehicle_car.h"
#include "townsfolk/AIcar_randomcolor.h"

using namespace engine;

namespace content::vehicles {

namespace {

// One kind of traffic car. Car space as the police car's: +z the nose, the
// origin 0.65 above the road.
struct CarKind {
    // Serves as the template's name, the object's name and the prefix of its paint material, so it
    // must differ between kinds.
    const char* name;
    Vec3 body;          // size of the lower body
    Vec3 cabin;         // size of the glass house on top
    float cabin_z;      // its offset towards the nose
    float wheel_base;   // half the distance between the axles
    float mass;
    float power;
    float max_speed;
    float engine_pitch;  // the hum at idle: lower for a bigger car
    // Needs at least one entry, because the body is first painted with the front one.
    std::vector<Color> colours;
    bool taxi_sign;
};

// The table is built once and lives until the program ends. The templates hold references into it,
// so it must stay static and unchanged.
const std::vector<CarKind>& car_kinds() {
    static const std::vector<CarKind> kinds{
        {"traffic_hatchback", {1.75f, 0.65f, 3.9f}, {1.5f, 0.55f, 2.0f}, -0.35f, 1.2f, 1100, 45, 60, 0.7f,
         {{0.75f, 0.12f, 0.12f}, {0.15f, 0.35f, 0.7f}, {0.9f, 0.9f, 0.88f}, {0.2f, 0.55f, 0.3f}, {0.95f, 0.6f, 0.15f}},
         false},
        {"traffic_saloon", {1.85f, 0.65f, 4.6f}, {1.55f, 0.52f, 2.2f}, -0.15f, 1.4f, 1350, 55, 65, 0.6f,
         {{0.1f, 0.1f, 0.12f}, {0.55f, 0.57f, 0.6f}, {0.3f, 0.1f, 0.15f}, {0.1f, 0.2f, 0.4f}, {0.85f, 0.85f, 0.82f}},
         false},
        {"traffic_van", {2.0f, 1.2f, 4.9f}, {1.9f, 0.6f, 3.6f}, -0.5f, 1.6f, 1900, 65, 55, 0.5f,
         {{0.95f, 0.95f, 0.95f}, {0.3f, 0.4f, 0.55f}, {0.75f, 0.7f, 0.3f}},
         false},
        {"traffic_taxi", {1.85f, 0.65f, 4.6f}, {1.55f, 0.52f, 2.2f}, -0.15f, 1.4f, 1350, 55, 65, 0.65f,
         {{0.98f, 0.8f, 0.1f}, {0.95f, 0.75f, 0.05f}},
         true},
    };
    return kinds;
}

// Hangs four wheel pivots on the car and hands them to the kit. The wheels sit 0.15 inside the
// body's flank: the hatchback's are at x = 1.75 / 2 - 0.15 = 0.725.
void build_wheels(Scene& scene, SceneObject& car, VehicleCar& kit, const CarKind& k) {
    const float x = k.body.x / 2 - 0.15f;
    const Vec3 places[4] = {{x, -0.29f, k.wheel_base}, {-x, -0.29f, k.wheel_base},
                            {x, -0.29f, -k.wheel_base}, {-x, -0.29f, -k.wheel_base}};
    const auto tyre = make_shared_material("tyre", {0.08f, 0.08f, 0.09f});
    // Name, place and kit slot share the index, front pair first and +x before -x, so the order of
    // the places must follow the kit's wheel names.
    for (std::size_t i = 0; i < 4; ++i) {
        SceneObject& pivot = scene.create(kit.wheel_names[i], &car);
        pivot.transform.set_local_position(places[i]);
        add_shape(pivot, Shape::wheel, {0, 0, 0}, {0.24f, 0.68f, 0.68f}, tyre);
        kit.wheels[i] = pivot;
    }
}

SceneObject& build_traffic_car(Scene& scene, const CarKind& k) {
    namespace ts = settings::traffic;
    SceneObject& car = scene.create(k.name);
    car.tag = "Vehicle";
    // Keeps the underside at -0.325 for every height: the van's lift is (1.2 - 0.65) / 2 = 0.275,
    // and 0.275 - 0.6 = -0.325, the same as 0 - 0.325 for the saloon.
    const float lift = (k.body.y - 0.65f) / 2;  // a taller body stands on the same wheels
    // The body first: the colour goes to the first renderer.
    add_shape(car, Shape::box, {0, lift, 0}, k.body, make_shared_material(std::string(k.name) + "_paint", k.colours.front()));
    // Half of both heights above the body's centre puts the glass house right on the body: the
    // hatchback's centre is at 0.6, so it spans 0.325 to 0.875.
    add_shape(car, Shape::box, {0, lift + (k.body.y + k.cabin.y) / 2, k.cabin_z}, k.cabin,
              make_shared_material("traffic_car_glass", {0.08f, 0.1f, 0.14f, 0.55f}));
    const auto trim = make_shared_material("car_trim", {0.08f, 0.08f, 0.1f});
    add_shape(car, Shape::box, {0, -0.2f, k.body.z / 2}, {k.body.x + 0.02f, 0.2f, 0.12f}, trim);
    add_shape(car, Shape::box, {0, -0.2f, -k.body.z / 2}, {k.body.x + 0.02f, 0.2f, 0.12f}, trim);
    const auto head = make_shared_material("headlight", {1, 1, 0.85f}, true), tail = make_shared_material("tail_light", {0.9f, 0.1f, 0.1f}, true);
    for (float side : {-1.0f, 1.0f}) {
        // The lamps are 0.04 deep and centred 0.01 outside the end faces, so 0.03 of each stands
        // proud of the paint.
        add_shape(car, Shape::box, {side * (k.body.x / 2 - 0.3f), 0.05f, k.body.z / 2 + 0.01f}, {0.32f, 0.13f, 0.04f}, head);
        add_shape(car, Shape::box, {side * (k.body.x / 2 - 0.3f), 0.1f, -k.body.z / 2 - 0.01f}, {0.28f, 0.12f, 0.04f}, tail);
    }
    // The extra 0.1 is half the sign's height, which rests it on the roof: 0.325 + 0.52 = 0.845
    // for the taxi, with the sign's centre at 0.945.
    if (k.taxi_sign)
        add_shape(car, Shape::box, {0, lift + k.body.y / 2 + k.cabin.y + 0.1f, k.cabin_z}, {0.6f, 0.2f, 0.25f},
                  make_shared_material("taxi_sign", {1, 0.95f, 0.6f}, true));

    // One box covers the body and part of the glass house. The hatchback's is 0.65 + 0.55 * 0.6 =
    // 0.98 high around 0.15, so it ends at 0.64, below the roof at 0.875.
    auto& box = car.add<BoxCollider>();
    box.size = {k.body.x, k.body.y + k.cabin.y * 0.6f, k.body.z};
    box.center = {0, lift + 0.15f, 0};
    auto& rb = car.add<Rigidbody>();
    rb.mass = k.mass;
    rb.center_of_mass = {0, -0.2f, 0};
    auto& kit = car.add<VehicleCar>();
    kit.mass = k.mass;
    kit.engine_power = k.power;
    kit.max_speed = k.max_speed;
    kit.has_driver = true;
    // Comes after the kit is added, since the pivots take their names from it and are stored in
    // it.
    build_wheels(scene, car, kit, k);
    add_cabin(car);
    add_car_lights(car);
    add_traffic_engine_sound(scene, car, kit, k.engine_pitch);

    auto& driver = car.add<LaneDriver>();
    driver.driving = ts::driving;
    auto& colour = car.add<AIcar_randomcolor>();
    colour.car_colors = k.colours;
    townsfolk::set_layer(car, settings::street_life::traffic_layer);
    townsfolk::add_despawner(car, ts::clear_distance, false, true);
    return car;
}

}  // namespace

std::vector<TrafficCarTemplate> traffic_car_templates() {
    std::vector<TrafficCarTemplate> out;
    // The row is captured by reference, which outlives this function because the table is static;
    // a copy of the table here would leave the builders dangling.
    for (const CarKind& k : car_kinds())
        out.push_back({k.name, [&k](Scene& s) -> SceneObject& { return build_traffic_car(s, k); }});
    return out;
}

std::shared_ptr<const LaneGraph> city_lane_graph() {
    using namespace content::city;
    auto graph = std::make_shared<LaneGraph>();
    const std::size_t nx = streets_x.size(), nz = streets_z.size();
    // Junction ids in a flat grid, z running fastest: with nz = 4, crossing (2, 1) is at 2 * 4 + 1
    // = 9.
    std::vector<int> junction(nx * nz);
    for (std::size_t i = 0; i < nx; ++i)
        for (std::size_t j = 0; j < nz; ++j)
            junction[i * nz + j] = graph->add_junction({streets_x[i], ground_height, streets_z[j]});
    // All junctions exist by now, so roads can name their far end. Each crossing links only to its
    // next neighbour in x and in z, which adds every street once; the bounds checks stop at the
    // last row and column.
    for (std::size_t i = 0; i < nx; ++i)
        for (std::size_t j = 0; j < nz; ++j) {
            if (i + 1 < nx) graph->add_road(junction[i * nz + j], junction[(i + 1) * nz + j], settings::traffic::lane_offset);
            if (j + 1 < nz) graph->add_road(junction[i * nz + j], junction[i * nz + j + 1], settings::traffic::lane_offset);
        }
    return graph;
}

void register_traffic_cars() {
    for (TrafficCarTemplate& t : traffic_car_templates()) named_templates().add(t.name, t.build);
}

}  // namespace content::vehicles
