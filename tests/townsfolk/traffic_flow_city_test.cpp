// The city's traffic keeps moving: at five seeds, no traffic car stands
// still for more than half a minute, and none is removed as stuck. Three
// minutes each here; bench/traffic_flow_bench.cpp runs ten, and three times
// the traffic.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "city_fixture.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/navigation/navigation_system.h"
#include "platform/vehicle_kit/traffic_manager.h"
#include "platform/vehicle_kit/vehicle_car.h"
#include "content/settings/traffic_settings.h"
#include "townsfolk/lane_driver.h"

using namespace engine;

namespace {

constexpr float minutes = 3.0f;
constexpr float longest_wait = 30.0f;   // seconds
constexpr float standing_speed = 0.5f;  // m/s

// One traffic car under observation. The Ref turns empty when the car is destroyed, so the last
// stuck time is copied here, where it can still be read after the car has gone.
struct Watched {
    Ref<SceneObject> car;
    float standing = 0.0f;
    float stuck = 0.0f;  // the driver's stuck time, last frame
};

class TrafficFlowCityTest : public CityTest, public ::testing::WithParamInterface<unsigned> {};

}  // namespace

TEST_P(TrafficFlowCityTest, NoTrafficCarStandsForGoodNorIsRemovedAsStuck) {
    engine::random().seed(GetParam());
    Scene& s = load_city();
    navigation(s).build_now();
    TrafficManager* manager = traffic_manager(s);
    ASSERT_TRUE(manager && manager->traffic_parent);
    constexpr float dt = 1.0f / 60.0f;
    std::vector<Watched> cars;
    float longest = 0.0f;
    std::string longest_where;
    int removed_stuck = 0, seen = 0;
    for (int f = 0; f < static_cast<int>(minutes * 60 / dt); ++f) {
        frames(1, dt);
        for (Watched& w : cars) {
            if (!w.car) {
                // An empty reference means the car went during the frame just run. A last reading
                // within 0.1 s of the limit counts as removal for being stuck; the margin is
                // needed because that reading is a frame old, about 1/60 s short of the final one.
                removed_stuck += w.stuck > content::settings::traffic::driving.stuck_seconds - 0.1f;
                continue;
            }
            const auto* kit = w.car->get<VehicleCar>();
            // One frame at 0.5 m/s or more, in either direction, starts the count again, so
            // creeping along in a queue is not standing.
            w.standing = kit && std::abs(kit->forward_speed()) < standing_speed ? w.standing + dt : 0.0f;
            if (const auto* d = w.car->get<LaneDriver>()) w.stuck = d->stuck_time();
            if (w.standing > longest) {
                longest = w.standing;
                const Vec3 p = w.car->transform.position();
                longest_where = w.car->name + " at " + std::to_string(p.x) + " " + std::to_string(p.z);
            }
        }
        // Lost cars go after the loop has counted them, so each is counted once and the search
        // below compares live ones only.
        std::erase_if(cars, [](const Watched& w) { return !w.car; });
        for (Transform* t : manager->traffic_parent->transform.children()) {
            SceneObject& o = t->object();
            if (o.alive() && std::none_of(cars.begin(), cars.end(), [&](const Watched& w) { return w.car.get() == &o; })) {
                cars.push_back({Ref<SceneObject>(o)});
                ++seen;
            }
        }
    }
    // With no cars at all the two checks below would pass without testing anything.
    EXPECT_GT(seen, 15) << "the streets were filled";
    EXPECT_LE(longest, longest_wait) << longest_where;
    EXPECT_EQ(removed_stuck, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TrafficFlowCityTest, ::testing::Values(1u, 2u, 3u, 4u, 5u),
                         [](const auto& info) { return "seed_" + std::to_string(info.param); });
