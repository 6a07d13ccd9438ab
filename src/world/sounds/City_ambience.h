#pragma once
// The city's background sound around the listener: traffic hum and voices in
// the streets, birds and leaves in the parks, the city falling away near the
// sea and the surf rising as the shore comes near. Each loop's loudness eases
// towards what the listener's place calls for. Over the streets' bed, now and
// then a distant sound (a horn, a dog) from a random place around.

#include <random>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/media/audio.h"

class City_ambience : public engine::Component {
public:
    struct Area {
        float min_x, max_x, min_z, max_z;
    };
    struct Mix {
        float city = 0.0f, park = 0.0f, sea = 0.0f;
    };

    engine::Ref<engine::AudioSource> city;  // loops the street clip
    engine::Ref<engine::AudioSource> park;  // loops the park clip
    engine::Ref<engine::AudioSource> sea;   // loops the surf
    engine::Ref<engine::AudioSource> distant;  // placed anew for each distant sound
    std::vector<engine::ClipRef> distant_clips;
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
    // The surf's full volume on the shore and the metres inland over which it
    // fades out.
    float sea_volume = 0.0f, sea_fade = 0.0f;
    // Seconds between distant sounds (random in the range), metres from the
    // listener (random in the range), and their volume where the streets are
    // heard in full.
    float distant_every_min = 0.0f, distant_every_max = 0.0f;
    float distant_metres_min = 0.0f, distant_metres_max = 0.0f;
    float distant_volume = 0.0f;

    // The loudness each loop aims for at a place.
    Mix mix_at(const engine::Vec3& at) const;

    void start() override;
    void update() override;
    int distant_sounds_played() const { return distant_played_; }

private:
    void play_distant_sound(const engine::Vec3& around);
    float pick(float low, float high);

    Mix now_;
    float until_distant_ = 0.0f;
    int distant_played_ = 0;
    std::minstd_rand draws_{20240607u};
};
