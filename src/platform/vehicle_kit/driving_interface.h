#pragma once
// The kit's driving interface: the speed label and the driving and on-foot
// control panels, switched every frame by whether the player drives (the
// vehicle camera is enabled). A game extends it through
// before_panel_switch(), which runs in the same frame step before the panels
// are switched.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {

class SceneObject;
class Text;
class VehicleCamera;
class VehicleCar;

class DrivingInterface : public Component {
public:
    Ref<Text> speed_text;
    Ref<SceneObject> driving_panel;
    Ref<SceneObject> on_foot_panel;
    Ref<VehicleCamera> vehicle_camera;  // on "Main Camera" when empty
    Ref<SceneObject> player;            // the focus on foot; tagged "Player" when empty

    void start() override;
    void update() override;

    // What the player moves: the followed car while driving, else the player
    // on foot; null when neither is there.
    SceneObject* focus() const;

protected:
    // The player drives: the kit's vehicle camera is enabled.
    bool driving() const;
    // The car the vehicle camera follows, or null.
    VehicleCar* followed_car() const;
    // The kit writes the speed digits; a game may write its own label.
    virtual void before_panel_switch();

private:
    void switch_panels();
};

}  // namespace engine
