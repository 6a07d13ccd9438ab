/*
 * Creates one "music" object whose looping source and Music component share the clip, with level
 * and clip both chosen by the piece. Quietness is not stored here but asked of the scene through a
 * callback.
 */
#include "content/audio/music_player.h"

#include "content/audio/sounds.h"
#include "content/settings/audio_settings.h"
#include "platform/core/scene_object.h"
#include "platform/media/audio.h"
#include "world/sounds/Music.h"

namespace content {

namespace {
namespace mix = settings::audio;

// Something on screen to read or watch: the prompt window, an ad.
bool asks_for_quiet(engine::Scene& scene) {
    // A window that exists but is hidden, itself or through a parent, does not count.
    for (const char* name : {"prompt_window", "ad_interstitial", "ad_video"})
        if (engine::SceneObject* o = scene.find(name); o && o->active_in_hierarchy()) return true;
    return false;
}
}  // namespace

void add_music(engine::Scene& scene, Piece piece) {
    engine::SceneObject& o = scene.create("music");
    auto& source = o.add<engine::AudioSource>();
    source.clip = content::sound(piece == Piece::menu ? "music_menu" : "music_city");
    source.loop = true;
    auto& music = o.add<Music>();
    music.source = source;
    music.level = piece == Piece::menu ? mix::menu_music_level : mix::city_music_level;
    music.duck_level = mix::music_duck_level;
    music.ease_per_second = mix::music_ease_per_second;
    // The scene is captured by reference and must outlive this callback. Names are looked up at
    // each call, so an ad created later still counts.
    music.ducked = [&scene] { return asks_for_quiet(scene); };
}

}  // namespace content
