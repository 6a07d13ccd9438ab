#include "world/sounds/City_ambience.h"

#include <algorithm>
#include <cmath>

#include "common/scene_refs.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/media/audio.h"

using namespace engine;

namespace {
// Metres from a point to a rectangle; 0 inside it.
float distance_to(const City_ambience::Area& a, float x, float z) {
    const float dx = std::max({a.min_x - x, 0.0f, x - a.max_x});
    const float dz = std::max({a.min_z - z, 0.0f, z - a.max_z});
    return std::hypot(dx, dz);
}

void drive(const Ref<AudioSource>& source, float volume) {
    if (!source) return;
    source->loop = true;
    source->volume = volume;
    if (volume > 0.001f && !source->is_playing()) source->play();
    else if (volume <= 0.001f && source->is_playing()) source->stop();
}
}  // namespace

City_ambience::Mix City_ambience::mix_at(const Vec3& at) const {
    if (!std::isfinite(at.x) || !std::isfinite(at.z)) return {};
    float nearest_park = 1e9f;
    for (const Area& a : parks) nearest_park = std::min(nearest_park, distance_to(a, at.x, at.z));
    const float in_park = std::clamp(1.0f - nearest_park / park_reach, 0.0f, 1.0f);
    const float inland = std::clamp((at.z - shore_z) / sea_reach, 0.0f, 1.0f);
    return {city_volume * inland * (1.0f - 0.6f * in_park), park_volume * in_park};
}

void City_ambience::start() {
    if (!listener) listener = scene().find("Main Camera");
}

void City_ambience::update() {
    if (!common::check_set(*this, listener, "listener")) return;
    const Mix aim = mix_at(listener->transform.position());
    const float step = ease_per_second * time().delta();
    auto ease = [step](float now, float target) { return now + std::clamp(target - now, -step, step); };
    now_.city = ease(now_.city, aim.city);
    now_.park = ease(now_.park, aim.park);
    drive(city, now_.city);
    drive(park, now_.park);
}
