// The player's character: an upright capsule body on the kit's on-foot
// character, the walking control and the get-in sensor with the game's
// additions. Both models get it; the world controller keeps one.

#include "content/audio/sounds.h"
#include "content/settings/vehicle_settings.h"
#include "content/vehicles/vehicles_content.h"
#include "platform/core/scene.h"
#include "platform/media/audio.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle_kit/on_foot_character.h"
#include "platform/vehicle_kit/on_foot_control.h"
#include "platform/vehicle_kit/touch_joystick.h"
#include "world/GameControl.h"
#include "world/Player_getin_sensor.h"
#include "world/sounds/Footsteps.h"

using namespace engine;

namespace content::vehicles {

// Puts the body, the walking control, the get-in sensor and the footstep sounds on one player
// object, so it runs once per model. The settings and the scene are read only during the call, so
// the joystick object and control's getInVehicle have to be in place beforehand.
void build_player(Scene& scene, SceneObject& player, GameControl& control) {
    auto& capsule = player.add<CapsuleCollider>();
    capsule.radius = 0.3f;
    capsule.height = 1.8f;
    // Half the height of 1.8, so the capsule spans y 0 to 1.8 and the object's origin lies at the
    // soles.
    capsule.center = {0, 0.9f, 0};
    capsule.friction = 0.0f;
    auto& rb = player.add<Rigidbody>();
    rb.mass = 70.0f;
    // Without this, contacts could tip the upright capsule over.
    rb.freeze_rotation = true;
    player.add<OnFootCharacter>();
    auto& walk = player.add<OnFootControl>();
    // Any mode other than touch walks with the simple input.
    walk.input_mode = content::settings::vehicle::control_mode == ControlMode::touch ? DriveInput::touch : DriveInput::simple;
    // With no stick in the scene, the control keeps its default joystick.
    if (SceneObject* stick = scene.find("joystick")) walk.joystick = stick->get<TouchJoystick>();

    auto& sensor = player.add<Player_getin_sensor>();
    sensor.getInVehicle = control.getInVehicle;

    // A child of the player, so the steps sound from wherever the player walks.
    SceneObject& feet = scene.create("footstep_sound", &player);
    auto& step_source = feet.add<AudioSource>();
    step_source.spatial_blend = 1.0f;
    step_source.min_distance = 3.0f;
    step_source.volume = 0.7f;
    auto& steps = player.add<Footsteps>();
    steps.walk_from = settings::vehicle::step_walk_from;
    steps.stride = settings::vehicle::step_stride;
    steps.quickest_step = settings::vehicle::quickest_step;
    steps.slowest_step = settings::vehicle::slowest_step;
    steps.source = step_source;
    steps.step_clip = content::sound("footstep");
}

}  // namespace content::vehicles
