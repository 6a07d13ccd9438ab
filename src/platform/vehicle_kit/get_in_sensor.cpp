/*
 * Switches the player between walking and sitting in a car. The trigger handlers note the car and
 * handle while the player is on foot, and update() acts on that note through seat_in() and
 * get_out(). Those two change in_car_, the body, the cameras and the car's driver flag together,
 * so the states stay in step. While seated, the character is moved to the seat on each update.
 */
#include "platform/vehicle_kit/get_in_sensor.h"

#include <vector>

#include "platform/core/scene.h"
#include "platform/media/rendering.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle_kit/cameras.h"
#include "platform/vehicle_kit/on_foot_character.h"
#include "platform/vehicle_kit/on_foot_control.h"
#include "platform/vehicle_kit/vehicle_car.h"

namespace engine {

namespace {
// Starts at the object itself and climbs its parents, so the nearest VehicleCar wins; null once
// the root is passed.
VehicleCar* car_above(const SceneObject& o) {
    for (const Transform* t = &o.transform; t; t = t->parent())
        if (VehicleCar* car = t->object().get<VehicleCar>()) return car;
    return nullptr;
}

void set_shown(const Ref<SceneObject>& o, bool shown) {
    if (o) o->set_active(shown);
}
}  // namespace

// Cameras that are already set are kept. Without a "Main Camera" they may stay empty, which
// set_cameras() allows for.
void GetInSensor::start() {
    SceneObject* cam = scene().find("Main Camera");
    if (!vehicle_camera && cam) vehicle_camera = cam->get<VehicleCamera>();
    if (!on_foot_camera && cam) on_foot_camera = cam->get<OnFootCamera>();
}

void GetInSensor::on_trigger_stay(Collider& other) {
    if (in_car_ || other.object().tag != handle_tag) return;
    VehicleCar* car = car_above(other.object());
    if (!car) return;  // a handle with no car: nothing to get into
    handle_car_ = car;
    handle_ = other.object();
    set_shown(getInVehicle, true);
}

void GetInSensor::on_trigger_exit(Collider& other) {
    if (other.object().tag != handle_tag) return;
    // Leaving one handle must not clear another: if B was noted after A, leaving A keeps B.
    if (handle_ && handle_.get() != &other.object()) return;
    handle_car_.reset();
    handle_.reset();
    if (!in_car_) set_shown(getInVehicle, false);
}

void GetInSensor::update() {
    if (in_car_) {
        // An empty seated_car_ here means the car went away, so get_out() runs even if the player
        // still wants to drive.
        if (!wants_to_drive() || !seated_car_) get_out();
        else follow_car();
        return;
    }
    if (handle_car_ && wants_to_drive()) seat_in(*handle_car_);
}

void GetInSensor::seat_in(VehicleCar& car) {
    seated_car_ = car;
    in_car_ = true;
    // Where to come out again: beside the handle, away from the car.
    if (handle_) {
        const Transform& ct = car.transform();
        // Kept in car space so the place moves with the car. A handle at x = -1.0 with
        // exit_distance 0.8 gives -1.8; one at 1.0 gives 1.8.
        Vec3 local = ct.inverse_transform_point(handle_->transform.position());
        const float side = local.x < 0 ? -1.0f : 1.0f;
        local.x += side * exit_distance;
        exit_local_ = local;
    }
    handle_car_.reset();
    handle_.reset();
    show_body(false);
    set_shown(getInVehicle, false);
    car.has_driver = true;
    set_cameras(true, &car);
    follow_car();
}

void GetInSensor::get_out() {
    VehicleCar* car = seated_car_.get();
    seated_car_.reset();
    in_car_ = false;
    if (car) {
        car->has_driver = false;
        // Clears the last inputs, so the empty car does not keep a held throttle or steering.
        car->controls = DriveControls{};
        const Transform& ct = car->transform();
        Vec3 place = ct.transform_point(exit_local_);
        // Stand on whatever is below the door.
        if (auto* world = scene().find_system<PhysicsWorld>()) {
            RaycastHit hit;
            // The ray starts 2 above the place and runs 4 down, so it finds ground up to 2 below;
            // without a hit the height from car space stands.
            if (world->raycast(place + Vec3(0, 2.0f, 0), {0, -1, 0}, 4.0f, hit, &car->object()))
                place.y = hit.point.y + 0.05f;
        }
        transform().set_position(place);
        transform().set_rotation(quat_from_euler({0, ct.euler_angles().y, 0}));
    }
    // Comes after the move, so colliders and body come back at the exit place and not at the seat.
    show_body(true);
    set_cameras(false, car);
}

void GetInSensor::follow_car() {
    VehicleCar* car = seated_car_.get();
    if (!car) return;
    const Transform& ct = car->transform();
    transform().set_position(ct.transform_point(seat));
    transform().set_rotation(quat_from_euler({0, ct.euler_angles().y, 0}));
}

void GetInSensor::show_body(bool shown) {
    SceneObject& me = object();
    std::vector<MeshRenderer*> renderers;
    me.get_all_in_children(renderers);
    for (MeshRenderer* r : renderers) r->visible = shown;
    std::vector<Collider*> colliders;
    me.get_all_in_children(colliders);
    for (Collider* c : colliders) c->enabled = shown;
    if (auto* rb = me.get<Rigidbody>()) {
        rb->enabled = shown;
        if (shown) rb->set_velocity({0, 0, 0});
    }
    if (auto* character = me.get<OnFootCharacter>()) {
        character->enabled = shown;
        character->move({0, 0, 0}, false, false);
    }
    if (auto* control = me.get<OnFootControl>()) control->enabled = shown;
}

// The car may be null when getting out, as the target is set only on getting in.
void GetInSensor::set_cameras(bool in_car, VehicleCar* car) {
    if (vehicle_camera) {
        vehicle_camera->enabled = in_car;
        if (in_car && car) vehicle_camera->target = car->object();
    }
    if (on_foot_camera) on_foot_camera->enabled = !in_car;
}

}  // namespace engine
