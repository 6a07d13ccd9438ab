#pragma once
// A police-car-sized kit car on a long flat ground.

#include <string>

#include "../physics/physics_fixture.h"
#include "platform/vehicle_kit/vehicle_car.h"

class CarTest : public PhysicsTest {
protected:
    // The car's origin rests about 0.65 above the ground.
    engine::SceneObject& make_car(const std::string& name = "Car", engine::Vec3 pos = {0, 0.7f, 0},
                                  bool with_wheels = true) {
        auto& car = scene().create(name);
        car.tag = "Vehicle";
        car.transform.set_position(pos);
        auto& body = car.add<engine::BoxCollider>();
        body.size = {1.9f, 0.9f, 4.6f};
        body.center = {0, 0.1f, 0};
        car.add<engine::Rigidbody>().center_of_mass = {0, -0.15f, 0};
        if (with_wheels) {
            const engine::Vec3 places[4] = {{0.8f, -0.29f, 1.35f}, {-0.8f, -0.29f, 1.35f},
                                            {0.8f, -0.29f, -1.35f}, {-0.8f, -0.29f, -1.35f}};
            const char* names[4] = {"wheel_FR", "wheel_FL", "wheel_BR", "wheel_BL"};
            for (int i = 0; i < 4; ++i)
                scene().create(names[i], &car).transform.set_local_position(places[i]);
        }
        auto& kit = car.add<engine::VehicleCar>();
        kit.has_driver = true;
        return car;
    }
    void flat_ground() { ground(0.0f, {600, 1, 3000}); }
    // A car on the flat ground, settled on its wheels for half a second.
    engine::VehicleCar& settled_car(engine::Vec3 pos = {0, 0.7f, 0}) {
        flat_ground();
        engine::VehicleCar& kit = *make_car("Car", pos).get<engine::VehicleCar>();
        steps(25);
        return kit;
    }
};
