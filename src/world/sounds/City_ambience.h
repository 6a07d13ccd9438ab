#pragma once
// The city's background sound around the listener: traffic hum and voices in
// the streets, birds and leaves in the parks, the city falling away near the
// sea (whose surf has its own source on the beach). Each loop's loudness
// eases towards what the listener's place calls for.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace engine {
class AudioSource;
}

class City_ambience : public engine::Component {
public:
    struct Area {
        float min_x, max_x, min_z, max_z;
    };
    struct Mix {
        float city = 0.0f, park = 0.0f;
    };

    engine::Ref<engine::AudioSource> city;  // loops the street clip
    engine::Ref<engine::AudioSource> park;  // loops the park clip
    engine::Ref<engine::SceneObject> listener;  // "Main Camera" when empty
    std::vector<Area> parks;
    float shore_z = 0.0f;    // the water's edge; the sea lies at smaller z
    // Set in the scene: metres inland over which the city fades in, metres
    // outside a park over which birds fade out, the two loops' full volumes,
    // and how fast a volume follows (per second).
    float sea_reach = 0.0f;
    float park_reach = 0.0f;
    float city_volume = 0.0f, park_volume = 0.0f;
    float ease_per_second = 0.0f;

    // The loudness each loop aims for at a place.
    Mix mix_at(const engine::Vec3& at) const;

    void start() override;
    void update() override;

private:
    Mix now_;
};
