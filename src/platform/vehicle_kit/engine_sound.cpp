/*
 * Starts, stops and tunes a car's looping sound each frame from its driver and revolutions.
 */
#include "platform/vehicle_kit/engine_sound.h"

#include "platform/media/audio.h"
#include "platform/vehicle_kit/vehicle_car.h"

namespace engine {

void EngineSound::update() {
    if (!source || !car) return;
    const float rpm = car->engine_rpm();
    if (!car->has_driver || rpm <= 0.0f) {
        if (source->is_playing()) source->stop();
        return;
    }
    source->loop = true;
    // With the defaults, 2500 revolutions give 0.6 + 0.5 = 1.1.
    source->pitch = idle_pitch + rpm / rpm_per_pitch;
    source->volume = volume;
    if (!source->is_playing()) source->play();
}

}  // namespace engine
