/*
 * Blends three looping beds, city, park and sea, by where the listener stands, and drops single
 * distant sounds in between. Each update asks mix_at for the target levels, eases now_ towards
 * them and hands the results to the sources. A countdown then triggers a distant sound, whose
 * loudness is scaled by the eased city level.
 */
#include "world/sounds/City_ambience.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "common/scene_refs.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/media/audio.h"

using namespace engine;

namespace {
// Metres from a point to a rectangle; 0 inside it.
float distance_to(const City_ambience::Area& a, float x, float z) {
    // At most one of the two differences is positive, so the max is the gap along this axis, or 0
    // between the edges.
    const float dx = std::max({a.min_x - x, 0.0f, x - a.max_x});
    const float dz = std::max({a.min_z - z, 0.0f, z - a.max_z});
    return std::hypot(dx, dz);
}

void drive(const Ref<AudioSource>& source, float volume) {
    if (!source) return;
    source->loop = true;
    source->volume = volume;
    // The small threshold stops a source that is practically silent, and an already playing loop
    // is not restarted.
    if (volume > 0.001f && !source->is_playing()) source->play();
    else if (volume <= 0.001f && source->is_playing()) source->stop();
}
}  // namespace

City_ambience::Mix City_ambience::mix_at(const Vec3& at) const {
    // A NaN would pass through the clamps into now_, and easing could never bring it back to a
    // number.
    if (!std::isfinite(at.x) || !std::isfinite(at.z)) return {};
    // Starts so far off that, without parks, in_park comes out as 0.
    float nearest_park = 1e9f;
    for (const Area& a : parks) nearest_park = std::min(nearest_park, distance_to(a, at.x, at.z));
    const float in_park = std::clamp(1.0f - nearest_park / park_reach, 0.0f, 1.0f);
    const float inland = std::clamp((at.z - shore_z) / sea_reach, 0.0f, 1.0f);
    const float surf = sea_fade > 0.0f ? std::clamp(1.0f - (at.z - shore_z) / sea_fade, 0.0f, 1.0f) : 0.0f;
    // A park quiets the streets by up to 60 percent: 10 m from one with a park_reach of 40,
    // in_park is 0.75 and the city is scaled by 0.55. City grows and surf fades as z rises from
    // shore_z.
    return {city_volume * inland * (1.0f - 0.6f * in_park), park_volume * in_park, sea_volume * surf};
}

// Its own draws, so that the game's seeded random stays as it was.
float City_ambience::pick(float low, float high) {
    if (high <= low) return low;
    return std::uniform_real_distribution<float>(low, high)(draws_);
}

void City_ambience::start() {
    if (!listener) listener = scene().find("Main Camera");
    until_distant_ = pick(distant_every_min, distant_every_max);
}

void City_ambience::play_distant_sound(const Vec3& around) {
    // The city_volume check also protects the division by it below.
    if (!distant || distant_clips.empty() || city_volume <= 0.0f) return;
    const float angle = pick(0.0f, 6.2831853f);
    const float metres = pick(distant_metres_min, distant_metres_max);
    distant->transform().set_position(around + Vec3(std::cos(angle) * metres, 4.0f, std::sin(angle) * metres));
    // Heard as much as the streets are: not on the beach, less in a park.
    distant->volume = distant_volume * now_.city / city_volume;
    const int last = static_cast<int>(distant_clips.size()) - 1;
    distant->pitch = pick(0.9f, 1.1f);
    // Truncating the draw picks an index with nearly equal chances: three clips draw from 0 to
    // 2.999, giving 0, 1 or 2.
    distant->play_one_shot(distant_clips[static_cast<std::size_t>(static_cast<int>(pick(0.0f, static_cast<float>(last) + 0.999f)))]);
    ++distant_played_;
}

void City_ambience::update() {
    if (!common::check_set(*this, listener, "listener")) return;
    const Mix aim = mix_at(listener->transform.position());
    const float step = ease_per_second * time().delta();
    auto ease = [step](float now, float target) { return now + std::clamp(target - now, -step, step); };
    now_.city = ease(now_.city, aim.city);
    now_.park = ease(now_.park, aim.park);
    now_.sea = ease(now_.sea, aim.sea);
    drive(city, now_.city);
    drive(park, now_.park);
    drive(sea, now_.sea);
    until_distant_ -= time().delta();
    if (until_distant_ <= 0.0f) {
        // Drawn again before the city level is tested, so a sound skipped on the beach waits a
        // whole new interval instead of being retried every frame.
        until_distant_ = pick(distant_every_min, distant_every_max);
        if (now_.city > 0.05f * city_volume) play_distant_sound(listener->transform.position());
    }
}
