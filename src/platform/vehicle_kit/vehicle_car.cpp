/*
 * Drives a Bullet raycast vehicle from pedals and steering. Setup makes a collider object for each
 * wheel pivot found, and the first fixed step that can get a physics body builds the chassis
 * around it. From then on a fixed step measures speed from the last movement, adjusts mass and
 * suspension, and turns the controls into engine force, brakes and steering angle. The frame
 * update counts ground contacts and then moves the drawn wheels. A chassis may exist without a
 * vehicle when the car has no wheels, so the two are tested separately.
 */
#include "platform/vehicle_kit/vehicle_car.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/media/input.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {
constexpr float stiffness = 30.0f;            // per unit of chassis mass
constexpr float damping_compression = 4.4f;
constexpr float damping_relaxation = 2.8f;
constexpr float roll_influence = 0.08f;
constexpr float taper_band = 4.0f;            // speed units below the limit where torque fades
constexpr float coast_brake = 28.0f;          // impulse per wheel and step, no pedal pressed
constexpr float pedal_brake = 45.0f;
constexpr float parking_brake = 30.0f;
constexpr float handbrake = 70.0f;
constexpr float handbrake_grip = 0.7f;
constexpr float idle_rpm = 800.0f;
constexpr int gears = 5;

// Wheel rays that skip triggers and the car itself. What stands under the
// car is gathered once a step for all four.
class KitRaycaster : public btVehicleRaycaster {
public:
    KitRaycaster(PhysicsWorld& world, const SceneObject& car) : world_(world), car_(car) {}
    void set_vehicle(const btRaycastVehicle* vehicle) { vehicle_ = vehicle; }
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        const Vec3 f = to_glm(from), t = to_glm(to);
        const float length = glm::length(t - f);
        if (!world_.ray_box_current(under_car_)) gather_under_car();
        RaycastHit hit;
        if (!world_.raycast_in(under_car_, f, t - f, length, hit, &car_)) return nullptr;
        result.m_hitPointInWorld = to_bt(hit.point);
        result.m_hitNormalInWorld = to_bt(hit.normal);
        result.m_distFraction = length > 0 ? hit.distance / length : 0.0f;
        // Bullet reads null as a miss, so a hit without a collider still returns some non-null
        // address; the vehicle does not look into it.
        return hit.collider ? static_cast<void*>(hit.collider) : static_cast<void*>(&world_);
    }

private:
    // The box around every wheel's ray, as the vehicle casts them.
    void gather_under_car() {
        if (!vehicle_ || vehicle_->getNumWheels() == 0) return;
        // Starts inside out, so the first point sets both corners.
        btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
        for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
            const btWheelInfo& w = vehicle_->getWheelInfo(i);
            // Bullet refreshes the hard points of all wheels before it casts the first ray of a
            // step, so one pass here covers the later rays too.
            const btVector3 from = w.m_raycastInfo.m_hardPointWS;
            const btVector3 to = from + w.m_raycastInfo.m_wheelDirectionWS *
                                            (w.getSuspensionRestLength() + w.m_wheelsRadius);
            low.setMin(from);
            low.setMin(to);
            high.setMax(from);
            high.setMax(to);
        }
        const btVector3 pad(0.01f, 0.01f, 0.01f);
        world_.gather_ray_box(to_glm(low - pad), to_glm(high + pad), under_car_);
    }

    PhysicsWorld& world_;
    const SceneObject& car_;
    const btRaycastVehicle* vehicle_ = nullptr;
    PhysicsWorld::RayBox under_car_;
};
}  // namespace

// The vehicle keeps a pointer to the raycaster. Members are destroyed in reverse order, so the
// vehicle, declared later, goes first.
struct VehicleCar::Chassis {
    std::unique_ptr<KitRaycaster> raycaster;
    btRaycastVehicle::btVehicleTuning tuning;
    std::unique_ptr<btRaycastVehicle> vehicle;
    PhysicsWorld* world = nullptr;
    Ref<Rigidbody> body;
    btRigidBody* bt_body = nullptr;
    int teleports = 0;
    // For each kit wheel (FR, FL, BR, BL): its Bullet index, or -1.
    std::array<int, 4> index{-1, -1, -1, -1};
    std::array<Ref<WheelCollider>, 4> colliders;
    std::array<float, 4> applied_distance{};

    // The Bullet world holds a bare pointer to the action, which must be taken out before the
    // vehicle is freed.
    ~Chassis() {
        if (vehicle && world) world->bullet().removeAction(vehicle.get());
    }
};

// Defined here, where Chassis is a complete type, because the unique_ptr has to be able to delete
// it.
VehicleCar::VehicleCar() = default;
VehicleCar::~VehicleCar() = default;

// Before the scene's physics goes.
void VehicleCar::on_destroy() { chassis_.reset(); }

void VehicleCar::awake() {
    SceneObject& car = object();
    for (std::size_t i = 0; i < 4; ++i) {
        if (!wheels[i]) wheels[i] = car.find_child(wheel_names[i]);
        SceneObject* pivot = wheels[i].get();
        if (!pivot) continue;
        SceneObject& holder = scene().create(pivot->name + wheel_collider_suffix, &car);
        // The holder takes its place from the pivot but its rotation from the car, so a pivot
        // modelled with a turn of its own does not tilt it.
        holder.transform.set_position(pivot->transform.position());
        holder.transform.set_rotation(car.transform.rotation());
        auto& wc = holder.add<WheelCollider>();
        wc.radius = wheel_radius;
        wc.suspension_distance = suspension_distance;
        wc.front = i < 2;
        wheel_colliders_[i] = holder;
    }
    if (!car.get<Rigidbody>()) car.add<Rigidbody>();
}

void VehicleCar::build_chassis() {
    Rigidbody* rb = object().get<Rigidbody>();
    if (!rb) return;
    rb->mass = mass;
    PhysicsWorld& world = scene().system<PhysicsWorld>();
    // The body may not exist yet on the first step. If building yields none, chassis_ stays null
    // and the next fixed step tries again.
    if (!rb->bullet_body()) world.build_now();
    btRigidBody* body = rb->bullet_body();
    if (!body) return;

    chassis_ = std::make_unique<Chassis>();
    Chassis& c = *chassis_;
    c.world = &world;
    c.body = rb;
    c.bt_body = body;
    c.teleports = rb->teleports();
    bool any = false;
    for (std::size_t i = 0; i < 4; ++i) any = any || static_cast<bool>(wheel_colliders_[i]);
    if (!any) return;  // a body without wheels: it only rolls as a box

    c.raycaster = std::make_unique<KitRaycaster>(world, object());
    c.tuning.m_suspensionStiffness = stiffness;
    c.tuning.m_suspensionCompression = damping_compression;
    c.tuning.m_suspensionDamping = damping_relaxation;
    c.tuning.m_frictionSlip = grip;
    // The limit is per wheel, three times the whole car's weight: 1400 * 9.81 * 3 = 41202 N by
    // default.
    c.tuning.m_maxSuspensionForce = mass * 9.81f * 3.0f;
    c.vehicle = std::make_unique<btRaycastVehicle>(c.tuning, body, c.raycaster.get());
    // The two need each other: the vehicle is constructed with the raycaster, so the way back is
    // set afterwards, before the world can step the vehicle.
    c.raycaster->set_vehicle(c.vehicle.get());
    c.vehicle->setCoordinateSystem(0, 1, 2);
    world.bullet().addAction(c.vehicle.get());

    const Transform& car_t = object().transform;
    const Vec3 com = rb->center_of_mass;
    // How far the springs give under the car at rest. Bullet multiplies stiffness by chassis mass,
    // so with a quarter of the weight on each wheel the mass cancels out: 9.81 / (4 * 30) = 0.082
    // m.
    const float sag = 9.81f / (4.0f * stiffness);
    for (std::size_t i = 0; i < 4; ++i) {
        SceneObject* holder = wheel_colliders_[i].get();
        if (!holder) continue;
        auto* wc = holder->get<WheelCollider>();
        if (!wc) continue;
        // Bullet counts wheel positions from the centre of mass, not from the object's origin.
        const Vec3 rest = car_t.inverse_transform_point(holder->transform.position()) - com;
        const float d = std::max(wc->suspension_distance, 0.02f);
        // At rest the spring is d - sag long, so hanging it that far above the pivot puts the
        // wheel back on the pivot: 0.28 - 0.082 = 0.198 m by default.
        const Vec3 connection = rest + Vec3(0, d - sag, 0);
        btWheelInfo& w = c.vehicle->addWheel(to_bt(connection), btVector3(0, -1, 0), btVector3(-1, 0, 0), d,
                                             wc->radius, c.tuning, wc->front);
        w.m_rollInfluence = roll_influence;
        w.m_maxSuspensionTravelCm = d * 100.0f;
        // Bullet numbers wheels in the order they are added, so the numbers shift when one is
        // missing: without a front left wheel, the back right one gets 1 instead of 2.
        c.index[i] = c.vehicle->getNumWheels() - 1;
        c.colliders[i] = wc;
        c.applied_distance[i] = d;
    }
}

DriveControls VehicleCar::read_controls() const {
    if (input_mode == DriveInput::touch) return controls;
    const KeyboardAxes& k = input().keys;
    DriveControls c;
    // One axis becomes two pedals: -0.5 gives 0 forward and 0.5 back.
    c.accel_forward = std::max(k.vertical, 0.0f);
    c.accel_back = std::max(-k.vertical, 0.0f);
    c.steer = k.horizontal;
    c.handbrake = k.handbrake;
    c.shift = k.shift;
    return c;
}

void VehicleCar::fixed_update() {
    if (!chassis_) build_chassis();
    measure();
    if (!chassis_ || !chassis_->body) return;
    Chassis& c = *chassis_;
    // After a teleport the spring lengths and speeds belong to the old place, so they are reset
    // and the steering is centred.
    if (c.body->teleports() != c.teleports) {
        c.teleports = c.body->teleports();
        if (c.vehicle) c.vehicle->resetSuspension();
        steer_ = 0.0f;
    }
    // Parked, the default car weighs 1400 * 16 = 22400. A factor below 1 cannot make it lighter
    // than when driven.
    const float body_mass = has_driver ? mass : mass * std::max(parked_mass_factor, 1.0f);
    c.body->mass = body_mass;
    if (!c.vehicle) return;
    for (std::size_t i = 0; i < 4; ++i) {
        if (c.index[i] < 0 || !c.colliders[i]) continue;
        btWheelInfo& w = c.vehicle->getWheelInfo(c.index[i]);
        // The limit has to follow the mass. Left at the driven value, four wheels could carry 4 *
        // 3 = 12 times the driven weight, less than the 16 of a parked car, which would sink.
        w.m_maxSuspensionForce = body_mass * 9.81f * 3.0f;
        // The same 2 cm floor as in build_chassis, so that a distance of 0 compares equal to what
        // was applied.
        const float d = std::max(c.colliders[i]->suspension_distance, 0.02f);
        if (d == c.applied_distance[i]) continue;
        // The connection point stays: a longer rest length lifts the car.
        w.m_suspensionRestLength1 = d;
        w.m_maxSuspensionTravelCm = d * 100.0f;
        c.applied_distance[i] = d;
    }
    DriveControls input = has_driver ? read_controls() : DriveControls{};
    drive(input);
}

// Needs a chassis with a vehicle, which fixed_update checks before the call.
void VehicleCar::drive(const DriveControls& in) {
    Chassis& c = *chassis_;
    btRaycastVehicle& v = *c.vehicle;
    const float dt = time().fixed_delta();
    const float steer_target = has_driver ? std::clamp(in.steer, -1.0f, 1.0f) : 0.0f;
    // Turning further out eases in; coming back towards the centre is quicker.
    const bool turning_in = std::abs(steer_target) > std::abs(steer_) && steer_target * steer_ >= 0.0f;
    // By default full travel from the centre takes 1 / 1.6 = 0.625 s and the way back 1 / 4 = 0.25
    // s. A target on the other side counts as coming back until the steering has crossed the
    // centre.
    const float step = (turning_in ? steer_speed : steer_return_speed) * dt;
    steer_ += std::clamp(steer_target - steer_, -step, step);
    const float angle = glm::radians(steer_limit(forward_speed_)) * steer_;

    float engine_force = 0.0f;
    float brake = 0.0f;
    // The total for all driven wheels: 60 * 38 / 0.36 = 6333 by default. The floor on the radius
    // avoids a division by zero.
    const float full_force = std::max(engine_power, 0.0f) * drive_ratio / std::max(wheel_radius, 0.05f);
    const float forward = std::clamp(in.accel_forward, 0.0f, 1.0f);
    const float back = std::clamp(in.accel_back, 0.0f, 1.0f);
    braking_ = false;
    reversing_ = false;
    if (!has_driver) {
        brake = parking_brake * parked_mass_factor;
    } else if (forward > 0.0f) {
        // Mind the units: forward_speed_ is in metres per second with a sign, speed_ in kit units
        // without one. Rolling back faster than 1 m/s, the forward pedal brakes first and drives
        // after that.
        if (forward_speed_ < -1.0f) {
            brake = pedal_brake * forward;
            braking_ = true;
        } else {
            // Full force up to 76 of 80, half at 78, none from 80 on.
            const float taper = std::clamp((max_speed - speed_) / taper_band, 0.0f, 1.0f);
            engine_force = full_force * forward * taper * (in.shift ? shift_boost : 1.0f);
        }
    } else if (back > 0.0f) {
        if (forward_speed_ > 1.0f) {
            brake = pedal_brake * back;
            braking_ = true;
        } else {
            // The same fade towards the reverse limit, at 0.6 of the force: at speed 29 of 30 the
            // taper is 0.25, so 0.6 * 6333 * 0.25 = 950 backwards.
            const float taper = std::clamp((reverse_speed_limit - speed_) / taper_band, 0.0f, 1.0f);
            engine_force = -0.6f * full_force * back * taper;
            reversing_ = true;
        }
    } else {
        brake = coast_brake;
    }
    braking_ = braking_ || (has_driver && in.handbrake);

    // Rear-wheel drive; front wheels drive when there are no rear ones.
    const bool has_rear = c.index[2] >= 0 || c.index[3] >= 0;
    int driven = 0;
    // The comparison picks the rear wheels when there are any, else the front ones. With a single
    // rear wheel the count is 1 and it takes the whole force.
    for (std::size_t i = 0; i < 4; ++i) driven += c.index[i] >= 0 && ((i >= 2) == has_rear);
    for (std::size_t i = 0; i < 4; ++i) {
        const int w = c.index[i];
        if (w < 0) continue;
        const bool front = i < 2;
        const bool drives = (i >= 2) == has_rear;
        v.applyEngineForce(drives && driven > 0 ? engine_force / static_cast<float>(driven) : 0.0f, w);
        float wheel_brake = brake;
        btWheelInfo& info = v.getWheelInfo(w);
        // Set anew each step, so the handbrake's lower grip ends with the step in which it is
        // released.
        info.m_frictionSlip = grip;
        if (!has_driver) {
            info.m_frictionSlip = grip * 2.0f;
        } else if (in.handbrake && !front) {
            wheel_brake = std::max(wheel_brake, handbrake);
            info.m_frictionSlip = grip * handbrake_grip;
        }
        v.setBrake(wheel_brake, w);
        v.setSteeringValue(front ? angle : 0.0f, w);
    }

    // Air drag against the motion.
    const btVector3 vel = c.bt_body->getLinearVelocity();
    // Grows with the square of the speed: 0.8 * 20 * 20 = 320 N at 20 m/s.
    c.bt_body->applyCentralForce(-vel * vel.length() * air_drag);

    // Engine speed: a five-speed box over the forward limit.
    const float span = std::max(max_speed, 1.0f) / gears;
    if (speed_ < 1.0f) {
        rpm_ = idle_rpm + (forward > 0 || back > 0 ? 1000.0f : 0.0f);
    } else {
        // With a limit of 80 a gear spans 16 units: speed 40 is 8 into its gear, half way, so 3600
        // rpm. The cap of 95.99 holds the needle at the top of a last band; at 96 the remainder
        // would drop to 0.
        const float in_gear = std::fmod(std::min(speed_, max_speed * 1.2f - 0.01f), span) / span;
        rpm_ = 1200.0f + 4800.0f * in_gear;
    }
}

float VehicleCar::steer_limit(float along_nose) const {
    // Squaring drops the sign, so reversing narrows the lock as much: 32 degrees at rest, 16 at 8
    // m/s, 6.4 at 16 m/s.
    const float v = along_nose / std::max(steer_fade_speed, 0.1f);
    return max_steer_angle / (1.0f + v * v);
}

// The velocity from the movement over the last step: the body's own velocity
// carries the suspension's impulse for the next step and never reads zero at
// rest.
void VehicleCar::measure() {
    Rigidbody* rb = object().get<Rigidbody>();
    // Where the physics left the body: an outside move shows up here only
    // with the teleport that it causes.
    const Vec3 p = rb && rb->bullet_body() ? to_glm(rb->bullet_body()->getCenterOfMassPosition())
                                           : transform().position();
    const int teleports = rb ? rb->teleports() : 0;
    Vec3 vel{0, 0, 0};
    // The first step and the step after a teleport give zero, or the jump would be read as a huge
    // speed.
    if (has_last_position_ && teleports == measured_teleports_) vel = (p - last_position_) / time().fixed_delta();
    last_position_ = p;
    has_last_position_ = true;
    measured_teleports_ = teleports;
    speed_ = glm::length(vel) * kit_speed_factor;
    forward_speed_ = glm::dot(vel, transform().forward());
    if (!has_driver && speed_ < 1.0f) rpm_ = 0.0f;
}

void VehicleCar::update() {
    count_wheels_on_ground();
    if (!chassis_ || !chassis_->vehicle) return;
    btRaycastVehicle& v = *chassis_->vehicle;
    for (std::size_t i = 0; i < 4; ++i) {
        const int w = chassis_->index[i];
        SceneObject* pivot = wheels[i].get();
        if (w < 0 || !pivot) continue;
        // With true, Bullet takes the chassis pose from the body's motion state, so the wheels
        // match the body as drawn.
        v.updateWheelTransform(w, true);
        const btTransform& t = v.getWheelInfo(w).m_worldTransform;
        pivot->transform.set_position(to_glm(t.getOrigin()));
        pivot->transform.set_rotation(to_glm(t.getRotation()));
    }
}

// Read before the wheel transforms are updated for drawing, which clears
// Bullet's contact flags.
void VehicleCar::count_wheels_on_ground() {
    on_ground_ = 0;
    if (!chassis_ || !chassis_->vehicle) return;
    for (int i = 0; i < chassis_->vehicle->getNumWheels(); ++i)
        on_ground_ += chassis_->vehicle->getWheelInfo(i).m_raycastInfo.m_isInContact;
}

}  // namespace engine
