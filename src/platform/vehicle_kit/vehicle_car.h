#pragma once
// The kit's car: a raycast vehicle on Bullet. The designer names the four wheel
// pivots (children of the car); at setup (awake) the kit creates one wheel
// collider object per wheel as a child of the car, named after the wheel with
// wheel_collider_suffix appended ("wheel_FR" -> "wheel_FR_collider"), and the
// suspension uses its WheelCollider.suspension_distance from then on. The car
// needs a Rigidbody and a solid collider on its object; the pivots follow the
// wheels (spin, steering, suspension) every frame.

#include <array>
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace engine {

class SceneObject;

class WheelCollider : public Component {
public:
    float radius = 0.36f;
    // How far the wheel may travel below its rest point; the suspension's
    // rest length. A longer one lifts the car.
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
    bool shift = false;          // held: a short burst of extra power
};

class VehicleCar : public Component {
public:
    static constexpr const char* wheel_collider_suffix = "_collider";

    VehicleCar();
    ~VehicleCar() override;

    // Wheel pivots: front right, front left, back right, back left. An empty
    // one is looked up by wheel_names among the car's children at setup.
    std::array<Ref<SceneObject>, 4> wheels;
    std::array<std::string, 4> wheel_names{"wheel_FR", "wheel_FL", "wheel_BR", "wheel_BL"};
    float engine_power = 60.0f;  // drive torque
    float max_speed = 80.0f;     // forward torque only while speed() is below it
    float mass = 1400.0f;
    DriveInput input_mode = DriveInput::touch;
    DriveControls controls;
    // Only a car with a driver responds to its controls; without one it
    // stands on its parking brake.
    bool has_driver = false;

    // Handling, tuned for an arcade police car.
    float wheel_radius = 0.36f;
    float suspension_distance = 0.28f;  // given to the wheel colliders at setup
    float drive_ratio = 38.0f;          // gearing: wheel force = power * ratio / radius
    float max_steer_angle = 32.0f;      // degrees, at a standstill
    // Steering travel per second (0..1 units): turning in eases in, letting
    // go centres faster.
    float steer_speed = 1.6f;
    float steer_return_speed = 4.0f;
    // The lock halves at this speed (m/s) and keeps falling with its square,
    // so that a full turn at speed stays within the tyres' grip.
    float steer_fade_speed = 8.0f;
    // A car without a driver stands on its handbrake and weighs this many
    // times its mass, so that nobody on foot shoves it about.
    float parked_mass_factor = 16.0f;
    float reverse_speed_limit = 30.0f;  // speed() units
    float shift_boost = 1.3f;
    float grip = 1.6f;                  // tyre friction
    float air_drag = 0.8f;              // N per (m/s)^2

    // Speed as the kit reports it: the car's velocity in metres per second
    // times 2.7 (never negative), measured over the last fixed step.
    float speed() const { return speed_; }
    // The wheels' lock in degrees for the given speed along the nose (m/s).
    float steer_limit(float forward_speed) const;
    // The steering's travel, -1..1, after easing.
    float steer_position() const { return steer_; }
    float engine_rpm() const { return rpm_; }
    // Metres per second along the car's nose; negative when reversing.
    float forward_speed() const { return forward_speed_; }
    // What the driver did in the last step: held the brake (the pedal against
    // the motion, or the handbrake), or drove backwards. Never while parked.
    bool braking() const { return braking_; }
    bool reversing() const { return reversing_; }

    // The wheel collider objects made at setup (same order as wheels), null
    // where a pivot was missing.
    const std::array<Ref<SceneObject>, 4>& wheel_colliders() const { return wheel_colliders_; }
    // Wheels touching the ground in the last step.
    int wheels_on_ground() const { return on_ground_; }

    void awake() override;
    void fixed_update() override;
    void update() override;
    void on_destroy() override;

protected:
    float speed_ = 0.0f;
    float rpm_ = 0.0f;
    float forward_speed_ = 0.0f;
    std::array<Ref<SceneObject>, 4> wheel_colliders_;

private:
    struct Chassis;
    void build_chassis();
    DriveControls read_controls() const;
    void drive(const DriveControls& c);
    void measure();
    void count_wheels_on_ground();

    std::unique_ptr<Chassis> chassis_;
    float steer_ = 0.0f;
    bool braking_ = false;
    bool reversing_ = false;
    int on_ground_ = 0;
    Vec3 last_position_{0, 0, 0};
    bool has_last_position_ = false;
    int measured_teleports_ = 0;
};

// Speed units per metre per second.
inline constexpr float kit_speed_factor = 2.7f;

}  // namespace engine
