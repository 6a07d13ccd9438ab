// The city's street life: talking pairs on the squares, in the parks and on
// the beach, the fountain on the start square, and the main camera's draw
// distances for small props, pedestrians and traffic.

#include <cmath>
#include <string>

#include "content/city/builders.h"
#include "content/plan/city_layout.h"
#include "content/look/materials.h"
#include "content/look/shapes.h"
#include "content/settings/street_life_settings.h"
#include "content/townsfolk/despawners.h"
#include "platform/core/scene.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "townsfolk/AICharacters_talk.h"
#include "townsfolk/Layer_Distance.h"
#include "townsfolk/fountain_distance.h"

using namespace engine;

namespace content::city {

namespace {

constexpr float pair_apart = 1.3f;
// Shared by build_fountain and clear_of_buildings, so moving the fountain also moves the space
// kept free of talking pairs.
inline const Vec3 fountain_place{836.0f, ground_height, 1014.0f};

// Walks the scene's objects for each candidate place, which is bearable for the few places tested
// here. Exactly 4 away counts as clear.
bool clear_of_pickups(const Scene& scene, float x, float z) {
    for (const auto& o : scene.objects()) {
        if (o->name.rfind("money_place_", 0) != 0) continue;
        const Vec3 p = o->transform.position();
        if (std::hypot(x - p.x, z - p.z) < 4.0f) return false;
    }
    return true;
}

bool clear_of_buildings(float x, float z) {
    // A place is refused only when it is inside on both axes: a building 20 wide blocks x up to 12
    // from its middle, but only where z is within reach too.
    for (const Building& b : buildings())
        if (std::abs(x - b.x) < b.width_x / 2 + 2 && std::abs(z - b.z) < b.depth_z / 2 + 2) return false;
    // The houses for sale are not in the building list: half the largest
    // footprint (the dorm's 28 m, the apartment block's canopy) and a margin.
    for (const Vec3& house : {places::country_house, places::apartment_block, places::dorm})
        if (std::abs(x - house.x) < 17 && std::abs(z - house.z) < 14) return false;
    // The basin is 6 across, so this leaves 3 between its edge and the middle of a pair.
    return std::hypot(x - fountain_place.x, z - fountain_place.z) > 6.0f;
}

// Where pairs stand: two in every park block, on the start square, along
// the beach and in the middle of the centre's blocks.
std::vector<Vec3> pair_places(const Scene& scene) {
    std::vector<Vec3> out;
    for (const Block& b : blocks()) {
        const float cx = (b.min_x + b.max_x) / 2, cz = (b.min_z + b.max_z) / 2;
        if (b.district == District::park) {
            out.push_back({cx - 20, ground_height, cz + 10});
            out.push_back({cx + 18, ground_height, cz - 12});
        } else if (b.district == District::centre) {
            out.push_back({cx, ground_height, cz});
        }
    }
    const Block& sq = places::start_square;
    out.push_back({sq.max_x - 14, ground_height, sq.max_z - 12});
    out.push_back({sq.min_x + 40, ground_height, sq.max_z - 25});
    for (float x : {690.0f, 880.0f, 1100.0f, 1290.0f}) out.push_back({x, ground_height, 553.0f});
    // Filtering comes last, so the fixed places on the square and beach are tested like those in
    // the blocks. A new building or pickup can silently remove a pair.
    std::erase_if(out, [&](const Vec3& p) { return !clear_of_buildings(p.x, p.z) || !clear_of_pickups(scene, p.x, p.z); });
    return out;
}

void build_talking_pairs(Scene& scene) {
    SceneObject& root = scene.create("talking_pairs");
    std::vector<Template> people;
    // Takes just the build functions, which the spawners share as one list; no person is made
    // here.
    for (const PedestrianTemplate& t : townsfolk::despawning_pedestrians(false)) people.push_back(t.build);
    int n = 0;
    for (const Vec3& at : pair_places(scene)) {
        const std::string name = "talk_spawner_" + std::to_string(++n);
        SceneObject& spawner = scene.create(name, &root);
        spawner.transform.set_position(at);
        // Turns each pair differently but the same way on each run: pair 1 gets 67 degrees, pair 6
        // gets 402 - 360 = 42. n counts the places that are left, so dropping one changes the
        // names and turns of the pairs after it.
        const float yaw = static_cast<float>((n * 67) % 360);
        // Half the gap, 0.65, along the pair's own x axis. Taking it away for one and adding it
        // for the other keeps the spawner in the middle.
        const Vec3 across = quat_from_euler({0, yaw, 0}) * Vec3(1, 0, 0) * (pair_apart / 2);
        SceneObject& one = scene.create("AI_1_point_" + name, &spawner);
        one.transform.set_position(at - across);
        // A quarter turn past yaw points z along across, towards the second point; the second
        // turns the other way, so the two face each other.
        one.transform.set_euler_angles({0, yaw + 90, 0});
        SceneObject& two = scene.create("AI_2_point_" + name, &spawner);
        two.transform.set_position(at + across);
        two.transform.set_euler_angles({0, yaw - 90, 0});
        auto& talk = spawner.add<AICharacters_talk>();
        talk.shortest_talk = settings::street_life::shortest_talk_seconds;
        talk.longest_talk = settings::street_life::longest_talk_seconds;
        talk.humansTemplates = people;
        // The component gets the two points directly, so their names matter only to someone
        // reading the scene.
        talk.AI_1_point = one;
        talk.AI_2_point = two;
    }
}

void build_fountain(Scene& scene) {
    SceneObject& f = scene.create("fountain");
    f.transform.set_position(fountain_place);
    const auto stone = make_shared_material("fountain_stone", {0.72f, 0.70f, 0.66f});
    const auto water = make_shared_material("fountain_water", {0.35f, 0.6f, 0.85f, 0.8f});
    // The parts are placed relative to f and stacked: the basin ends at 0.8, the pool lies on it
    // up to 0.82, the column rises from inside the basin to 2.1, and the bowl around its top ends
    // at 2.225, just below the jet.
    SceneObject& basin = make_shape(scene, "fountain_basin", Shape::cylinder, {0, 0.4f, 0}, {6, 0.8f, 6}, stone, false, &f);
    // The collider is a square box around a round basin, so its corners reach past the stone.
    auto& rim = basin.add<BoxCollider>();
    rim.size = {6, 1, 6};
    make_shape(scene, "fountain_pool", Shape::cylinder, {0, 0.81f, 0}, {5.4f, 0.02f, 5.4f}, water, false, &f);
    make_shape(scene, "fountain_column", Shape::cylinder, {0, 1.4f, 0}, {0.6f, 1.4f, 0.6f}, stone, false, &f);
    make_shape(scene, "fountain_bowl", Shape::cylinder, {0, 2.1f, 0}, {1.8f, 0.25f, 1.8f}, stone, false, &f);
    SceneObject& jet = scene.create("fountain_jet", &f);
    jet.transform.set_local_position({0, 2.3f, 0});
    auto& spray = jet.add<ParticleSystem>();
    // Up from the bowl and down into the pool, still seen as it lands.
    spray.emission_rate = 400;
    // At 400 drops a second this keeps up to 520 alive, a cost that grows with either number.
    spray.lifetime = 1.3f;
    spray.speed = 5.5f;
    spray.spread = 14;
    spray.start_size = 0.16f;
    spray.end_size = 0.36f;
    spray.start_color = {0.55f, 0.75f, 0.95f, 0.8f};
    spray.end_color = {0.75f, 0.88f, 1.0f, 0.35f};
    auto& near = jet.add<fountain_distance>();
    near.spray_distance = settings::street_life::fountain_spray_distance;
    near.check_seconds = settings::street_life::fountain_check_seconds;
    // Looked up once, here, so the camera has to exist before the fountain is built.
    near.main_camera = scene.find("Main Camera");
}

void build_draw_distances(Scene& scene) {
    namespace sl = settings::street_life;
    SceneObject* camera = scene.find("Main Camera");
    // Without a camera there is nothing to set, and the scene goes on without these distances.
    if (!camera) return;
    auto& layers = camera->add<Layer_Distance>();
    // The layer number is the index, so these constants have to match the ones given to set_layer,
    // as build_props does for its props.
    layers.distances[sl::props_layer] = sl::props_draw_distance;
    layers.distances[sl::pedestrians_layer] = sl::pedestrians_draw_distance;
    layers.distances[sl::traffic_layer] = sl::traffic_draw_distance;
}

}  // namespace

// The pairs can come before the fountain because they avoid its constant place, not the object.
// The money places, however, must already stand.
void build_street_life(Scene& scene) {
    build_talking_pairs(scene);
    build_fountain(scene);
    build_draw_distances(scene);
}

}  // namespace content::city
