#pragma once
// The kit's get-in sensor on the player's character. It notes the car whose
// driver's door handle (a trigger volume tagged handle_tag, under the car's
// VehicleCar) the character stands at. While there and the player wants to
// drive, it seats the player: the on-foot body is hidden and out of the
// physics, the get-in button hidden, the vehicle camera enabled on the car
// and the on-foot camera disabled, and the car has a driver. While seated
// and the player no longer wants to drive, it puts the player on foot beside
// the driver's door and turns everything back. A car that goes away while
// the player sits in it leaves the player on foot where they were.
//
// A game says when the player wants to drive by overriding wants_to_drive()
// and may add to the trigger handlers (calling these first).

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace engine {

class SceneObject;
class VehicleCar;
class VehicleCamera;
class OnFootCamera;

class GetInSensor : public Component {
public:
    std::string handle_tag = "HandleTrigger";
    Ref<SceneObject> getInVehicle;       // the get-in button
    Ref<VehicleCamera> vehicle_camera;   // on "Main Camera" when empty
    Ref<OnFootCamera> on_foot_camera;    // on "Main Camera" when empty
    // Getting out: this far out from the handle, away from the car.
    float exit_distance = 0.8f;
    // Where the seated player is kept, in the car's space (out of sight).
    Vec3 seat{-0.4f, 0.1f, 0.2f};
    bool drive_request = false;          // used by the default wants_to_drive()

    void start() override;
    void update() override;
    void on_trigger_stay(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    bool seated() const { return in_car_; }
    VehicleCar* seated_car() const { return seated_car_.get(); }
    // The car whose handle the character stands at, or null.
    VehicleCar* car_at_handle() const { return handle_car_.get(); }

protected:
    virtual bool wants_to_drive() const { return drive_request; }

private:
    void seat_in(VehicleCar& car);
    void get_out();
    void show_body(bool shown);
    void follow_car();
    void set_cameras(bool in_car, VehicleCar* car);

    Ref<VehicleCar> handle_car_;
    Ref<SceneObject> handle_;
    Ref<VehicleCar> seated_car_;
    bool in_car_ = false;  // stays set if the car goes away under the player
    Vec3 exit_local_{-1.8f, 0.0f, 0.4f};  // beside the driver's door, in car space
};

}  // namespace engine
