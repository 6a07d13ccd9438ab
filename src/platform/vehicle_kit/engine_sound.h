#pragma once
// The engine hum of a car: a looping source whose pitch follows the
// revolutions. It runs while somebody drives the car.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {

class AudioSource;
class VehicleCar;

class EngineSound : public Component {
public:
    Ref<AudioSource> source;
    Ref<VehicleCar> car;
    float idle_pitch = 0.6f;
    float rpm_per_pitch = 5000.0f;
    float volume = 0.6f;

    void update() override;
};

}  // namespace engine
