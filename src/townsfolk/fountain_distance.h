#pragma once
// A fountain that sprays only near the camera: every check_seconds it plays
// its particle system while main_camera is nearer than spray_distance and
// stops it beyond. Without a particle system or a camera it does nothing.

#include "platform/core/component.h"
#include "platform/particles/particle_system.h"

class fountain_distance : public engine::Component {
public:
    // Set in the scene: metres, and seconds between looks.
    float spray_distance = 0.0f;
    float check_seconds = 0.0f;

    engine::Ref<engine::SceneObject> main_camera;
    engine::Ref<engine::ParticleSystem> particleObject;

    void start() override;

private:
    engine::Routine Check_player_distance();
};
