#pragma once
// A scene's music: one looping piece at the scene's level, times the
// player's music volume (saved), ducked while something asks for quiet (a
// prompt to read, an ad), easing between the two.

#include <functional>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class AudioSource;
}

class Music : public engine::Component {
public:
    engine::Ref<engine::AudioSource> source;  // loops the piece
    // Set in the scene: the piece's level, the share of it left while
    // ducked, and how fast the level follows (per second).
    float level = 0.0f;
    float duck_level = 1.0f;
    float ease_per_second = 0.0f;
    // True while the music should make room.
    std::function<bool()> ducked;

    // The player's music volume, 0..1, kept in the saved game.
    static float player_volume();
    static void set_player_volume(float volume);

    // The level the music aims for now.
    float target() const;

    void start() override;
    void update() override;

private:
    float now_ = 0.0f;
};
