#pragma once
// A fountain that sprays only near the camera: every 2 s it plays its
// particle system while main_camera is nearer than 52 and stops it beyond.
// Without a particle system or a camera it does nothing.

#include "platform/core/component.h"
#include "platform/particles/particle_system.h"

class fountain_distance : public engine::Component {
public:
    static constexpr float spray_distance = 52.0f;
    static constexpr float check_seconds = 2.0f;

    engine::Ref<engine::SceneObject> main_camera;
    engine::Ref<engine::ParticleSystem> particleObject;

    void start() override;

private:
    engine::Routine Check_player_distance();
};
