#pragma once
// Traffic engines heard around the listener. Every traffic car carries a
// silent engine (Traffic_engine); one Traffic_engine_voices per scene lets
// only the nearest few within reach sound, louder the nearer, fading in and
// out as cars come and go. A silent engine is disabled, so the mixer never
// gives it a voice and 150 cars cost no more to hear than 4.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class AudioSource;
class EngineSound;
class SceneObject;
}  // namespace engine

namespace content::vehicles {

class Traffic_engine : public engine::Component {
public:
    engine::Ref<engine::EngineSound> hum;
    engine::Ref<engine::AudioSource> source;
    float volume = 0.45f;  // heard up close

    // 0 silences and disables the engine's sound; above it, it hums at that
    // share of its volume.
    void set_level(float level);
    float level() const { return level_; }
    bool sounding() const { return level_ > 0.0f; }

private:
    float level_ = -1.0f;  // never set
};

class Traffic_engine_voices : public engine::Component {
public:
    engine::Ref<engine::SceneObject> listener;  // "Main Camera" when empty
    float reach = 45.0f;          // metres; beyond it no engine is heard
    float fade_from = 0.7f;       // share of the reach where the fade out begins
    int max_voices = 4;
    float fade_per_second = 2.5f;

    void update() override;

private:
    void find_listener();

    struct Heard {
        Traffic_engine* engine;
        float distance;
    };
    std::vector<Heard> heard_;
    float listener_search_in_ = 0.0f;
};

}  // namespace content::vehicles
