// A traffic car of the city's own templates, driving its lane, and a
// pedestrian who steps into its way too late for it to stop: the hit goes
// through the physics and knocks the pedestrian down.

#include <memory>

#include "content/vehicles/traffic_cars.h"
#include "pedestrian_fixture.h"
#include "townsfolk/lane_driver.h"
#include "townsfolk/lane_graph.h"
#include "platform/vehicle_kit/vehicle_car.h"

using namespace engine;

TEST_F(PedestrianTest, ATrafficCarThatCannotStopKnocksAPedestrianDown) {
    constexpr float lane_x = 3.2f;
    auto road = std::make_shared<LaneGraph>();
    road->add_road(road->add_junction({0, 0.15f, -95}), road->add_junction({0, 0.15f, 95}), lane_x);
    SceneObject& car =
        scene().clone(content::vehicles::traffic_car_templates()[0].build, {lane_x, 0.85f, -80}, Quat(1, 0, 0, 0));
    car.get<LaneDriver>()->lanes = road;
    const VehicleCar& kit = *car.get<VehicleCar>();

    Ref<AICharacterControl> p = pedestrian("pedestrian", {lane_x + 6, 0.15f, 0});
    p->object().get<NavMeshAgent>()->enabled = false;  // waits at the kerb
    // Steps out when the car's nose is 2 m away.
    for (int i = 0; i < 60 * 20 && car.transform.position().z < -4.5f; ++i) frames(1);
    ASSERT_GT(kit.forward_speed(), 6.0f) << "the car drives its lane";
    p->object().transform.set_position({lane_x, 0.15f, 0});
    bool knocked_down = false;
    for (int i = 0; i < 60 && !knocked_down; ++i) {
        frames(1);
        knocked_down = !p || p->fear;
    }
    EXPECT_TRUE(knocked_down);
}
