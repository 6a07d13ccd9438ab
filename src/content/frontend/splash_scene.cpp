// Scene 0, the splash: the logo grows in over a dark screen while a line
// fills under it; its animation loads the start menu and removes the logo.
// A tap or a key skips it.

#include "content/frontend/frontend_content.h"
#include "content/frontend/frontend_sounds.h"
#include "content/plan/scene_numbers.h"
#include "content/ui/widget_kit.h"
#include "content/settings/frontend_settings.h"
#include "frontend/LogotipLoad.h"
#include "frontend/Logo_animation.h"
#include "platform/animation/animation_controller.h"
#include "platform/core/scene.h"
#include "platform/media/audio.h"
#include "platform/media/rendering.h"

namespace content::frontend {

namespace {

// Runs the splash from one animation clip on the logo object. At the configured time its two
// events load the menu and remove the logo through LogotipLoad, and the skip button calls the same
// two methods early. Logo_animation holds the title, the subtitle and the line, with its own
// timings. The graph is built on the first call and reused afterwards.
engine::AnimationGraphRef logo_graph() {
    static const engine::AnimationGraphRef graph = [] {
        const float at = settings::frontend::splash_load_at_seconds;
        // Half a second longer than the event time, so the events fall inside the clip and not on
        // its very end.
        engine::AnimationClip clip("logo", at + 0.5f);
        clip.event(at, "LoadScene_event", menu_scene);
        clip.event(at, "DeleteObject_event");
        engine::AnimationGraph g;
        g.name = "logo";
        g.add_state({.name = "logo", .clip = clip});
        g.entry = "logo";
        return engine::make_graph(std::move(g));
    }();
    return graph;
}

}  // namespace

void build_splash(engine::Scene& scene) {
    engine::SceneObject& camera_object = scene.create("Main Camera");
    auto& camera = camera_object.add<engine::Camera>();
    camera.clear_sky = false;
    camera.clear_color = {0.02f, 0.03f, 0.05f, 1};

    engine::SceneObject& logo = scene.create("Logotip");
    // The same colour as the camera's clear colour, so the screen looks no different where the
    // backdrop is absent.
    ui::image(scene, "logo_backdrop", &logo, {{0.5f, 0.5f}, {0, 0}, {4000, 4000}}, {0.02f, 0.03f, 0.05f, 1});
    auto& title = ui::text(scene, "logo_title", &logo, {{0.5f, 0.5f}, {0, -30}, {900, 140}}, "VORLANTA", 110, 2);
    // Alpha starts at 0, as it does for the subtitle, so neither shows until it is raised.
    title.color = {1.0f, 0.86f, 0.62f, 0};
    auto& subtitle =
        ui::text(scene, "logo_subtitle", &logo, {{0.5f, 0.5f}, {0, 60}, {900, 40}}, "city  ·  cars  ·  houses", 26, 2);
    subtitle.color = {0.7f, 0.75f, 0.85f, 0};
    auto& line = ui::image(scene, "logo_line", &logo, {{0.5f, 0.5f}, {0, 110}, {420, 6}}, {0.15f, 0.45f, 0.95f, 1},
                                  "", 2);
    auto& sound = logo.add<engine::AudioSource>();
    sound.clip = logo_swell();
    sound.play_on_awake = true;

    auto& hooks = logo.add<LogotipLoad>();
    auto& animation = logo.add<Logo_animation>();
    animation.logo_title = title;
    animation.logo_subtitle = subtitle;
    animation.logo_line = line;
    animation.logo_in_seconds = settings::frontend::splash_logo_in_seconds;
    animation.line_full_at = settings::frontend::splash_line_full_seconds;
    // The logo's clip: its events change the scene, as the hook expects.
    auto& clip_player = logo.add<engine::AnimationController>();
    clip_player.graph = logo_graph();

    // The whole screen skips; drawn clear.
    engine::Ref<LogotipLoad> hook(hooks);
    auto& skip = ui::button(scene, "button_skip_logo", &logo, {{0.5f, 0.5f}, {0, 0}, {4000, 4000}},
                            [hook] {
                                // A press can arrive when the component is already gone; the
                                // reference then tests false and nothing is called.
                                if (!hook) return;
                                // Loading comes before removal, the order in which the clip lists
                                // its events.
                                hook->LoadScene_event(menu_scene);
                                hook->DeleteObject_event();
                            },
                            5);
    skip.color = {0, 0, 0, 0};
}

}  // namespace content::frontend
