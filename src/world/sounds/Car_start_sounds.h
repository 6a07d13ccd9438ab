#pragma once
// Getting into a car: the door opens, shuts behind the driver, the starter
// turns and the engine's hum rises to its level. Getting out lets the engine
// fall silent at once (its own sound stops without a driver).

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class AudioSource;
class EngineSound;
class VehicleCar;
}  // namespace engine

class Car_start_sounds : public engine::Component {
public:
    engine::Ref<engine::AudioSource> door_open, door_close, starter;
    engine::Ref<engine::EngineSound> engine;

    // Set in the scene: seconds after the driver sits at which the door
    // shuts, the starter turns and the engine starts to rise, how long it
    // rises, and the engine's level once risen.
    float door_close_at = 0.0f, starter_at = 0.0f;
    float engine_rise_at = 0.0f, engine_rise_seconds = 0.0f;
    float engine_level = 1.0f;

    // The engine's level `seconds` after the driver sat down.
    float engine_level_after(float seconds) const;
    // Seconds since the driver sat down; negative while nobody drives.
    float since_seated() const { return since_; }

    void start() override;
    void update() override;

private:
    engine::Ref<engine::VehicleCar> car_;
    bool had_driver_ = false;
    float since_ = -1.0f;
};
