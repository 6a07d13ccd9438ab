/*
 * Loads the whole city and watches the pedestrians that its traffic manager keeps on the streets.
 * One test samples their places against the street plan, one mixes removals, clones and car hits
 * at random, and one times how long anybody with nothing to do stands still. All of them pick
 * their people through walkers, which is called afresh as the scene runs because pedestrians can
 * be destroyed between frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "city_fixture.h"
#include "content/plan/city_layout.h"
#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle_kit/traffic_manager.h"
#include "townsfolk/AICharacterControl.h"

using namespace engine;
namespace city = content::city;

namespace {

// On the roadway and not on one of the crossings near the junctions.
bool on_roadway_off_crossings(float x, float z) {
    // Narrowed by half a metre on each side, so a place that close to the kerb does not count as
    // roadway.
    const float half = city::street_width / 2 - 0.5f;  // a body may lean over the kerb
    // Crossings are bands centred 2.5 m beyond the edge of the cross street, 2.1 m to either side.
    // Were street_width 10, a crossing would cover 5.4 to 9.6 m from the cross street's centre
    // line.
    const float crossing_at = city::street_width / 2 + 2.5f, crossing_half = 1.5f + 0.6f;
    for (float sx : city::streets_x)
        if (std::abs(x - sx) < half) {
            // x lies on a street running along z, so z decides whether this is a crossing. The
            // middle of a junction is nearer to the cross street than the band and therefore
            // counts as roadway.
            bool on_crossing = false;
            for (float sz : city::streets_z)
                on_crossing = on_crossing || std::abs(std::abs(z - sz) - crossing_at) < crossing_half;
            if (!on_crossing && z > city::area_min_z && z < city::area_max_z) return true;
        }
    // The same check with the axes swapped, for streets running along x. It also runs when the
    // first loop found a crossing, since that loop returns only on a hit.
    for (float sz : city::streets_z)
        if (std::abs(z - sz) < half) {
            bool on_crossing = false;
            for (float sx : city::streets_x)
                on_crossing = on_crossing || std::abs(std::abs(x - sx) - crossing_at) < crossing_half;
            if (!on_crossing && x > city::area_min_x && x < city::area_max_x) return true;
        }
    return false;
}

// The traffic manager's pedestrians ("pedestrian_1", ...), not the talking pairs.
std::vector<SceneObject*> walkers(const Scene& s) {
    std::vector<SceneObject*> out;
    // The prefix "pedestrian_" is 11 characters long, so the digit check starts at index 11:
    // "pedestrian_12" is kept and "pedestrian_1_a" is not.
    for (SceneObject* p : s.find_all_with_tag("Human"))
        if (p->name.rfind("pedestrian_", 0) == 0 && p->name.find_first_not_of("0123456789", 11) == std::string::npos)
            out.push_back(p);
    return out;
}

}  // namespace

TEST_F(CityTest, PedestriansFillTheStreetsAndStayOffTheRoadwayBetweenCrossings) {
    Scene& s = load_city();
    seconds(3);
    TrafficManager* manager = traffic_manager(s);
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->live_pedestrians(), 40);
    EXPECT_EQ(walkers(s).size(), 40u);
    int samples = 0, on_road = 0, crossing = 0, walking = 0;
    std::vector<Vec3> start;
    for (SceneObject* p : walkers(s)) start.push_back(p->transform.position());
    // 60 samples half a second apart make the 30 s over which the walking distance is judged.
    for (int i = 0; i < 60; ++i) {
        seconds(0.5f);
        for (SceneObject* p : walkers(s)) {
            const Vec3 at = p->transform.position();
            ++samples;
            if (on_roadway_off_crossings(at.x, at.z)) {
                ++on_road;
                ADD_FAILURE() << p->name << " on the roadway at " << at.x << " " << at.y << " " << at.z;
            }
            else if (city::on_street(at.x, at.z))
                ++crossing;
        }
    }
    const auto people = walkers(s);
    // People are matched with their starting places by index, up to the end of the shorter list.
    // More than 3 m between the two places counts as walking.
    for (std::size_t i = 0; i < people.size() && i < start.size(); ++i)
        if (glm::length(people[i]->transform.position() - start[i]) > 3.0f) ++walking;
    EXPECT_GT(walking, 25) << "most people walk somewhere in 30 s";
    EXPECT_EQ(on_road, 0) << "of " << samples << " places sampled";
    EXPECT_GT(crossing, 0) << "somebody crosses a street";
}

// Spawns, hits at random speeds, removals and reloads: nothing breaks (run
// under the sanitizers by scripts/test).
TEST_F(CityTest, RandomPlayWithPedestrians) {
    for (int load = 0; load < 3; ++load) {
        Scene& s = load_city();
        seconds(2);
        SceneObject* car = s.find("Police_car");
        ASSERT_TRUE(car);
        for (int round = 0; round < 12; ++round) {
            // Fetched anew each round, because the round before may have destroyed or added
            // people.
            auto people = walkers(s);
            ASSERT_FALSE(people.empty());
            SceneObject& target = *people[static_cast<std::size_t>(engine::random().range_int(0, static_cast<int>(people.size()) - 1))];
            const int what = engine::random().range_int(0, 3);
            if (what == 0) {
                s.destroy(target);
            } else if (what == 1) {
                s.clone(traffic_manager(s)->pedestrian_templates[0].build, target.transform.position() + Vec3(1, 0, 0),
                        Quat(1, 0, 0, 0));
            } else {
                const Vec3 at = target.transform.position();
                // The car is put 5 m to the -x side of the target, turned to face +x and pushed
                // that way at up to 16 m/s.
                car->transform.set_position(at + Vec3(-5, 0.7f, 0));
                car->transform.set_euler_angles({0, 90, 0});
                frames(1);
                car->get<Rigidbody>()->set_velocity({engine::random().range_float(0.0f, 16.0f), 0, 0});
            }
            seconds(engine::random().range_float(0.1f, 1.5f));
            EXPECT_GE(traffic_manager(s)->live_pedestrians(), 0);
        }
        seconds(11);  // the dead are gone
        for (SceneObject* p : walkers(s)) {
            // A walker without its AICharacterControl counts as dead; after 11 s none may be left.
            const bool alive = p->get<AICharacterControl>() != nullptr;
            if (!alive) ADD_FAILURE() << p->name << " died more than 10 s ago and is still there";
        }
    }
}

// A minute of the city: a spawner's pedestrian with nothing else to do (no
// action, no talk, not stopped for a car) keeps walking; none stands still
// for more than 2 s, waiting for a path or caught on a wall or a car.
TEST_F(CityTest, FreePedestriansNeverStandStillForMoreThanTwoSeconds) {
    Scene& s = load_city();
    // A fixed seed, so the random draws start from the same state in each run.
    engine::random().seed(1);
    seconds(3);
    // At 60 frames and 50 physics steps a second some frames hold no step, so movement is judged
    // over 15 frames, a quarter of a second, and not from one frame to the next.
    constexpr int window = 15;  // frames: the physics steps at 50 a second
    struct Watch {
        Vec3 from{0};
        int free_frames = 0;
        float standing = 0, longest = 0;
    };
    // Keyed by name and not by pointer, so no entry refers to an object that has since been
    // destroyed.
    std::map<std::string, Watch> watch;
    for (int frame = 1; frame <= 60 * 60; ++frame) {
        frames(1);
        const bool judge = frame % window == 0;
        for (SceneObject* p : walkers(s)) {
            auto* who = p->get<AICharacterControl>();
            if (!who || !who->agent) continue;
            Watch& w = watch[p->name];
            const bool free = !who->agent->is_stopped() && !who->talk_mode && who->action_timer <= 0;
            w.free_frames += free;
            if (!judge) continue;
            const Vec3 at = p->transform.position(), moved{at.x - w.from.x, 0, at.z - w.from.z};
            // Stood means free in all 15 frames and moved less than 0.025 m, which is 0.1 m/s over
            // a quarter second. The first window measures from the zero vector, so anybody away
            // from the origin counts as moved.
            const bool stood = w.free_frames == window && glm::length(moved) < 0.1f * window / 60.0f;
            // Adds up only unbroken standing: eight windows in a row give 2.0 s and still pass, a
            // ninth gives 2.25 s and fails. One window with movement or something to do starts
            // again from 0.
            w.standing = stood ? w.standing + window / 60.0f : 0;
            w.longest = std::max(w.longest, w.standing);
            w.from = at;
            w.free_frames = 0;
        }
    }
    EXPECT_GE(watch.size(), 40u);
    for (const auto& [name, w] : watch) EXPECT_LE(w.longest, 2.0f) << name << " stood still with nothing to do";
}
