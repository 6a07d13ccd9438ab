#include "platform/window/input/replay_playback.h"

#include "platform/core/engine.h"
#include "platform/core/replay/replay_session.h"
#include "platform/core/scene.h"
#include "platform/media/game_requests.h"
#include "platform/media/widgets.h"
#include "platform/window/input/intake_events.h"
#include "platform/window/ui/ui_layout.h"

namespace engine {

namespace {

// The pad's focus needs the widgets on view on every frame of such a screen,
// as events do on theirs.
bool top_has_focus(const PlayerInput& input, const Scene* scene) {
    const ScreenRow* row = input.screens(scene).top_row();
    return row && row->focus_root;
}

}  // namespace

bool ReplayPlayback::play_frame() {
    replay::Session& session = replay::session();
    const replay::Frame* frame = session.next();
    if (!frame) return false;
    for (const std::string& line : frame->commands) run_line_(line);
    // As the window does before a frame's events.
    Scene* scene = scenes().current();
    const std::uint64_t serial = scene ? scene->serial() : 0;
    if (serial != last_scene_) {
        input_.release_all(router_);
        last_scene_ = serial;
    }
    if (scenes().paused() && !was_paused_) input_.release_all(router_);
    was_paused_ = scenes().paused();
    // Only events and the focus reach the widgets: without them the list is not needed.
    if (frame->events.empty() && !top_has_focus(input_, scene)) {
        ordered_.clear();
    } else if (snapshot_.scene_serial != serial) {
        if (scene) take_snapshot(*scene, snapshot_);
        else snapshot_ = {};
        ordered_ = widgets_in_draw_order(snapshot_.widgets);
    } else {
        std::erase_if(ordered_, [](const Widget* widget) { return !widget->is_live(); });
    }
    const int width = frame->screen_width, height = frame->screen_height;
    router_.set_frame(ordered_, static_cast<float>(width), static_cast<float>(height));
    input_.begin_frame();
    input_.focus_on(scene, ordered_, width, height, router_.editing());
    for (const replay::IntakeEvent& recorded : frame->events) {
        if (recorded.kind == static_cast<std::uint8_t>(IntakeKind::focus_lost)) {
            input_.release_all(router_);
            continue;
        }
        // Whole, though longer than an SDL text event holds (a paste).
        if (recorded.kind == static_cast<std::uint8_t>(IntakeKind::text)) {
            input_.type_text(recorded.text, router_);
            continue;
        }
        input_.handle(sdl_event(recorded), scene, router_, width, height);
    }
    // The pause menu's asks, as the window takes them.
    if (game_requests().toggle_help) input_.set_help(!input_.help_shown());
    game_requests() = {};
    const bool keys_drive =
        input_.screens(scenes().current()).top_is("game") && !router_.editing().active() && !scenes().paused();
    input_.end_frame(frame->dt, keys_drive, frame->pad);
    // The input state as recorded stands for the keyboard and pads.
    const float dt = session.begin_frame(frame->dt);
    scenes().tick(dt);
    session.end_frame();
    // The widgets as the next frame's input sees them, when it has any.
    const replay::Frame* next = session.next();
    scene = scenes().current();
    if (next && scene && (!next->events.empty() || top_has_focus(input_, scene))) {
        take_snapshot(*scene, snapshot_);
    } else {
        snapshot_ = {};
    }
    ordered_ = widgets_in_draw_order(snapshot_.widgets);
    return true;
}

std::uint64_t ReplayPlayback::play_all(const std::function<bool()>& should_stop) {
    std::uint64_t frames = 0;
    while ((!should_stop || !should_stop()) && play_frame()) ++frames;
    return frames;
}

}  // namespace engine
