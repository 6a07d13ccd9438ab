#pragma once
// The kit's car: a raycast vehicle on Bullet. The designer names the four wheel
// pivots (children of the car); at setup (awake) the kit creates one wheel
// collider object per wheel as a child of the car, named after the wheel with
// wheel_collider_suffix appended ("wheel_FR" -> "wheel_FR_collider").

#include <array>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {

class SceneObject;

class WheelCollider : public Component {
public:
    float radius = 0.36f;
    // How far the wheel may travel below its rest point.
    float suspension_distance = 0.28f;
    bool front = false;
};

enum class DriveInput { simple = 1, touch = 2 };

// What the car is told to do; the game fills it (touch mode) or the window
// layer's keyboard does (simple mode).
struct DriveControls {
    float accel_forward = 0.0f;  // 0..1
    float accel_back = 0.0f;     // 0..1, used when accel_forward is 0
    float steer = 0.0f;          // -1 left .. 1 right
    bool handbrake = false;
    bool shift = false;
};

class VehicleCar : public Component {
public:
    static constexpr const char* wheel_collider_suffix = "_collider";

    // Wheel pivots: front right, front left, back right, back left.
    std::array<Ref<SceneObject>, 4> wheels;
    float engine_power = 60.0f;  // drive torque
    float max_speed = 80.0f;     // forward torque only while speed() is below it
    float mass = 1400.0f;
    DriveInput input_mode = DriveInput::touch;
    DriveControls controls;
    // Only a car with a driver responds to its controls.
    bool has_driver = false;

    // Forward speed as the kit reports it: metres per second times 2.7.
    float speed() const { return speed_; }
    float engine_rpm() const { return rpm_; }

    // The wheel collider objects made at setup (same order as wheels), null
    // where a pivot was missing.
    const std::array<Ref<SceneObject>, 4>& wheel_colliders() const { return wheel_colliders_; }

protected:
    float speed_ = 0.0f;
    float rpm_ = 0.0f;
    std::array<Ref<SceneObject>, 4> wheel_colliders_;
};

}  // namespace engine
