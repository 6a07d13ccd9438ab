/*
 * Runs the game's window loop, where a frame takes input, ticks the scene, then draws and sounds
 * the result. Input is tested against the widgets of the last snapshot, and the snapshot taken
 * after the tick serves both this frame's picture and the next frame's input. A drawn frame stays
 * waiting until the following draw, a screenshot or the skip's progress picture brings it to the
 * window. Live play and replay share the drawing path and differ in where the input comes from:
 * the player's events, which are recorded on the way, or the recording itself. Without an opened
 * window, frame() just ticks the scene.
 */
#include "platform/window/game_window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <string>

#include <epoxy/gl.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include "platform/core/engine.h"
#include "platform/core/replay/replay_session.h"
#include "platform/core/scene_object.h"
#include "platform/media/game_requests.h"
#include "platform/media/interface_language.h"
#include "platform/media/rendering.h"
#include "platform/media/widgets.h"
#include "platform/window/audio/audio_mixer.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/gl/adaptive_quality.h"
#include "platform/window/gl/frame_target.h"
#include "platform/window/gl/scene_renderer.h"
#include "platform/window/input/controls_fade.h"
#include "platform/window/input/intake_events.h"
#include "platform/window/input/player_input.h"
#include "platform/window/input/replay_keys.h"
#include "platform/window/input/replay_playback.h"
#include "platform/window/input/replay_skip.h"
#include "platform/window/input/replay_speed.h"
#include "platform/window/screenshot.h"
#include "platform/window/sdl/sdl_window.h"
#include "platform/window/ui/fonts.h"
#include "platform/window/ui/help_overlay.h"
#include "platform/window/ui/notice_line.h"
#include "platform/window/ui/onscreen_keyboard_painter.h"
#include "platform/window/ui/pointer_router.h"
#include "platform/window/ui/replay_strip.h"
#include "platform/window/ui/replay_texts.h"
#include "platform/window/ui/ui_layout.h"
#include "platform/window/ui/widget_painter.h"
#include "platform/window/view/camera_view.h"
#include "platform/window/view/scene_snapshot.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;
double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

}  // namespace

// The window member stands before those that draw, and members are destroyed in reverse order, so
// the renderer, the target and the fonts go before the window does.
struct GameWindow::Impl {
    WindowOptions options;
    SdlWindow window;
    gfx::FrameTarget target;
    gfx::SceneRenderer renderer;
    ui::Fonts fonts;
    AudioMixer mixer;
    PlayerInput player_input;
    ControlsFade controls_fade;
    PointerRouter router;
    FramePacer pacer;
    gfx::AdaptiveQuality adaptive;
    // -1 stands for "none yet": the first drawn_quality() takes the system's level as a new choice
    // and sets the renderer's level without logging it.
    int chosen_quality = -1, renderer_level = -1;
    SceneSnapshot snapshot;
    std::vector<Widget*> ordered_widgets;
    FrameTimes times;
    // The scene drawn last frame, by serial: a new scene may reuse an address.
    std::uint64_t last_scene = 0;
    bool was_paused = false;
    bool imgui_ready = false;
    bool closed = false;
    bool text_input_on = false;
    // The sum of the steps given to frame(), not wall time; the timed screenshot is measured
    // against it.
    double game_seconds = 0;
    bool screenshot_taken = false;
    bool frame_waiting = false;  // drawn, not yet shown
    Clock::time_point opened_at = Clock::now();
    int width = 1280, height = 720;
    // Returns the path it wrote; an empty string counts as failure.
    std::function<std::string()> replay_saver;
    std::string notice;
    Clock::time_point notice_at;

    // This body runs before any member is destroyed, so the window still exists while ImGui's
    // backends free what they made. The backends go before the ImGui context they hang on, and
    // nothing is shut down if open() failed before ImGui was set up.
    ~Impl() {
        if (imgui_ready) {
            ImGui_ImplOpenGL3_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext();
        }
    }

    void update_size() {
        window.drawable_size(width, height);
        // A size of zero is raised to 1, so the target and the code that divides by the height get
        // a usable size.
        width = std::max(width, 1);
        height = std::max(height, 1);
        target.resize(width, height);
        system().screen_width = width;
        system().screen_height = height;
    }

    void handle_events(Scene* scene) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) closed = true;
            if (e.type == SDL_WINDOWEVENT) {
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) update_size();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // The key-up of a key held now may go to another window, which would leave it
                    // held here. The release is also noted in the recording, so that a replay lets
                    // go at the same point.
                    player_input.release_all(router);
                    replay::session().note_event(*intake_focus_lost());
                }
                continue;
            }
            // Repeats are left out, so holding F11 does not flip the window back and forth. While
            // a field is being edited, both keys go on to the player's input like any other.
            if (e.type == SDL_KEYDOWN && !e.key.repeat && !router.editing().active()) {
                if (e.key.keysym.scancode == SDL_SCANCODE_F11) {
                    window.toggle_fullscreen();
                    continue;
                }
                if (e.key.keysym.scancode == SDL_SCANCODE_F9) {
                    save_replay();
                    continue;
                }
            }
            // When paste() returns false, for instance with nothing usable on the clipboard, the
            // key press is handled below as an ordinary one.
            if (is_paste_key(e) && router.editing().active() && paste(e)) continue;
            controls_fade.see(e, scene, ordered_widgets, static_cast<float>(width), static_cast<float>(height));
            // Noted in the recording before the player's input acts on it; events for which
            // intake_event returns nothing still reach the player's input.
            if (const auto taken = intake_event(e)) replay::session().note_event(*taken);
            player_input.handle(e, scene, router, width, height);
        }
        // The game's pause menu asks for the help and for quitting.
        if (game_requests().toggle_help) player_input.set_help(!player_input.help_shown());
        if (game_requests().quit) closed = true;
        if (game_requests().save_replay) save_replay();
        // Cleared once acted on, or the help would toggle again every frame. A request raised
        // during a tick is met here in the next frame.
        game_requests() = {};
    }

    // Ctrl+V into the field being typed in, recorded as the text it typed.
    bool paste(const SDL_Event& e) {
        // SDL hands over an allocated copy, which is freed below once intake_paste has read it;
        // SDL_free accepts the null of an empty clipboard.
        char* clipboard = SDL_HasClipboardText() ? SDL_GetClipboardText() : nullptr;
        const auto typed = intake_paste(e, router.editing().active(), clipboard);
        SDL_free(clipboard);
        if (!typed) return false;
        replay::session().note_event(*typed);
        // Types the recorded text rather than the raw clipboard, so that play and replay put the
        // same characters in the field.
        player_input.type_text(typed->text, router);
        return true;
    }

    // Without a scene, or without the language component in it, the window's own texts are in
    // English.
    bool russian() const {
        const Scene* scene = scenes().current();
        const InterfaceLanguage* language = scene ? scene->find_component<InterfaceLanguage>() : nullptr;
        return language && language->russian;
    }

    void save_replay() {
        // With no saver set the path is empty too, and the player sees the failure notice.
        const std::string path = replay_saver ? replay_saver() : "";
        if (path.empty()) notice = russian() ? "Не удалось сохранить запись игры" : "The replay could not be saved";
        else notice = (russian() ? "Запись игры сохранена: " : "Replay saved: ") + path;
        notice_at = Clock::now();
    }

    void follow_text_input() {
        const bool want = router.editing().active();
        // SDL is told only when editing starts or ends, not on every frame.
        if (want == text_input_on) return;
        text_input_on = want;
        if (want) SDL_StartTextInput();
        else SDL_StopTextInput();
    }

    // Once a frame, after the tick: drawing, sound and the next frame's input
    // all read it.
    void snapshot_scene() {
        Scene* scene = scenes().current();
        // With no scene the snapshot is emptied, so nothing of the previous scene is drawn or
        // offered to the input.
        if (scene) take_snapshot(*scene, snapshot);
        else snapshot = {};
        ordered_widgets = widgets_in_draw_order(snapshot.widgets);
    }

    // Before the input: the widgets as they were drawn, less those hidden
    // since; a scene changed since (a script's load) is taken afresh.
    void widgets_for_input(std::uint64_t serial) {
        if (snapshot.scene_serial != serial) {
            snapshot_scene();
            return;
        }
        // Removes widgets without changing the order of the rest, which the pointer's hit test and
        // the painting both work from.
        std::erase_if(ordered_widgets, [](const Widget* widget) { return !widget->is_live(); });
    }

    // What the interface shows of the input: the player's, or a replay's.
    struct ShownInput {
        // input must be set, and editing as well, since its text is read when the on-screen
        // keyboard is open. A null replay_keys means live play.
        const PlayerInput* input = nullptr;
        const TextEditing* editing = nullptr;
        const ReplayKeys* replay_keys = nullptr;
    };

    // The widgets' draw lists; painted when the frame is finished.
    void build_interface(const ShownInput& shown) {
        const PlayerInput& input = *shown.input;
        // ImGui's draw data lasts from Render() to the next NewFrame(). A waiting frame must
        // therefore be shown before this runs, or its widgets would be lost.
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        ui::PaintContext ctx;
        ctx.draw = ImGui::GetBackgroundDrawList();
        ctx.fonts = &fonts;
        ctx.width = static_cast<float>(width);
        ctx.height = static_cast<float>(height);
        // A replay's pointer is the recording's, not the mouse over the window.
        if (!shown.replay_keys) ctx.hovered = widget_at(ordered_widgets, Vec2(mx, my), ctx.width, ctx.height);
        ctx.editing = shown.editing;
        if (input.focus().shown()) ctx.focused = input.focus().focused();
        ctx.faded_root = on_screen_controls(scenes().current());
        ctx.faded_alpha = controls_fade.alpha();
        ctx.time = std::chrono::duration<double>(Clock::now() - opened_at).count();
        Scene* scene = scenes().current();
        // ctx keeps a pointer to this list, so it has to outlive the painting calls below. It
        // stays empty in live play.
        std::vector<const Widget*> lit;
        if (shown.replay_keys && scene) lit = shown.replay_keys->lit(*scene, input.screens(scene));
        ctx.lit = &lit;
        ui::paint_widgets(ordered_widgets, ctx);
        if (input.keyboard().is_open()) ui::paint_onscreen_keyboard(ctx, input.keyboard(), shown.editing->text());
        const InterfaceLanguage* language = scene ? scene->find_component<InterfaceLanguage>() : nullptr;
        const bool russian = language && language->russian;
        // The notice's age in seconds goes along with its text; resetting notice_at makes it fresh
        // again.
        ui::draw_notice(fonts, ctx.width, ctx.height, notice,
                        std::chrono::duration<double>(Clock::now() - notice_at).count());
        if (shown.replay_keys) ui::draw_replay_strip(fonts, ctx.width, ctx.height, shown.replay_keys->strip(russian));
        if (input.help_shown()) ui::draw_help_overlay(fonts, ctx.width, ctx.height, russian);
        // Not over an ad.
        else if (!scenes().paused()) ui::draw_help_hint(fonts, ctx.width, ctx.height, ctx.time, russian, ordered_widgets);
        ImGui::Render();
    }

    void paint_interface() {
        // The widgets are drawn into the frame target over the finished scene, before it is
        // presented.
        target.bind();
        glViewport(0, 0, width, height);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    }

    // The chosen level, less the steps slow frames took it down.
    int drawn_quality() {
        const int chosen = system().quality_level;
        // A new choice by the player forgets the steps taken down under the old one.
        if (chosen != chosen_quality) {
            chosen_quality = chosen;
            adaptive.reset();
        }
        // With level 3 chosen and 1 step down, 2 is drawn; with 1 chosen and 2 steps down, the
        // result is held at 0 instead of -1.
        const int level = std::max(chosen - adaptive.levels_down(), 0);
        if (level != renderer_level) {
            if (renderer_level >= 0) log("window: drawing at quality level " + std::to_string(level));
            renderer_level = level;
        }
        return level;
    }

    // The skip to a replay's mark: only its progress, no scene.
    void draw_skip_progress(float done) {
        // Goes first because the NewFrame() below would discard the draw data of a frame still
        // waiting. The progress picture itself does not wait: it is presented and swapped at once.
        show_last_frame();
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        ui::draw_progress(fonts, static_cast<float>(width), static_cast<float>(height), done,
                          ui::skip_progress(done, russian()));
        ImGui::Render();
        target.bind();
        glViewport(0, 0, width, height);
        glClearColor(0.05f, 0.06f, 0.08f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        target.present();
        window.swap();
    }

    // Draws and sounds what the frame left. The frame is finished and shown
    // only in the next one, after its GL-free work: meanwhile a software
    // renderer draws its pixels on other threads.
    void draw_and_present(Clock::time_point frame_start, const ShownInput& shown) {
        auto t0 = Clock::now();
        snapshot_scene();
        // Quality and scale are set before prepare(), so that the whole frame is made with one
        // pair of values.
        renderer.set_quality(drawn_quality());
        renderer.set_scale(adaptive.scale());
        renderer.prepare(snapshot, system().ambient_light, target);
        Camera* listener = active_camera(snapshot.cameras);
        // A paused game is muted through the volume; the mixer goes on following its sources, so
        // their voices are not stopped by this.
        const float volume = scenes().paused() ? 0.0f : system().listener_volume;
        mixer.update(snapshot.audio_sources, listener ? &listener->transform() : nullptr, volume);
        double drawing = ms_since(t0);

        t0 = Clock::now();
        // Has to stand between prepare() and draw_scene(): the last picture is still unfinished
        // during the preparation, and must be finished and its widgets painted before new drawing
        // and a new ImGui frame replace them.
        show_last_frame();
        times.present_ms = ms_since(t0);

        t0 = Clock::now();
        const gfx::RenderStats stats = renderer.draw_scene();
        build_interface(shown);
        // Set once both the scene and the draw lists exist, since show_last_frame() needs the two
        // together.
        frame_waiting = true;
        // Adds the preparation to the drawing and leaves out the presenting between them, which
        // present_ms holds.
        times.drawing_ms = drawing + ms_since(t0);
        times.instances = stats.instances;
        times.draw_calls = stats.draw_calls;
        times.triangles = stats.triangles;
        times.standing_batches = stats.batches;
        times.hidden_batches = stats.hidden_batches;
        times.pending_batches = stats.pending_batches;
        // Takes the time since the frame began, with tick and presenting but before the pacer's
        // sleep, in seconds: 25 ms is passed as 0.025.
        if (options.adapt_quality) adaptive.add_frame(static_cast<float>(ms_since(frame_start) / 1000.0));
    }

    // The last frame's picture brought to the window with its widgets, and
    // shown.
    void show_last_frame() {
        // Makes a second call harmless: after a screenshot has shown the frame, the next draw
        // finds nothing waiting and does not swap again.
        if (!frame_waiting) return;
        frame_waiting = false;
        renderer.finish(target);
        paint_interface();
        target.present();
        window.swap();
    }

    void take_timed_screenshot(GameWindow& self) {
        if (options.screenshot_path.empty() || screenshot_taken || game_seconds < options.screenshot_after) return;
        // Set before the attempt, so a write that fails is logged once and not tried again every
        // frame.
        screenshot_taken = true;
        if (self.save_screenshot(options.screenshot_path)) log("window: screenshot " + options.screenshot_path);
        else log("window: could not write screenshot " + options.screenshot_path);
        if (options.quit_after_screenshot) closed = true;
    }
};

// Both are defined here, where Impl is a complete type and can be destroyed.
GameWindow::GameWindow() = default;
GameWindow::~GameWindow() = default;

// Everything is built in a local Impl and moved into impl_ at the end, so a failure on the way
// leaves the object as it was. The window comes first because the GL calls after it need its
// context.
bool GameWindow::open(const WindowOptions& options) {
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    std::string error;
    if (!impl->window.open(options, error)) {
        log("window: cannot open (" + error + ")");
        return false;
    }
    log(std::string("window: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", " +
        reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    if (!impl->renderer.create(error)) {
        log("window: cannot draw (" + error + ")");
        return false;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Null names keep ImGui from writing its settings and log files into the working directory.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetIO().LogFilename = nullptr;
    impl->fonts.load();
    ImGui_ImplSDL2_InitForOpenGL(impl->window.handle(), impl->window.context());
    ImGui_ImplOpenGL3_Init("#version 330 core");
    // Uploads the font atlas now instead of at the first NewFrame(). It has to follow fonts.load()
    // and precede release_pixels(), which drops the pixels it reads.
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    impl->fonts.release_pixels();
    impl->imgui_ready = true;
    impl->target.set_direct(impl->renderer.software());
    // The result is not checked: a missing audio device does not keep the window from opening.
    impl->mixer.open();
    impl->player_input.set_help(options.show_help);
    impl->update_size();
    // The interface's clock starts when the window is ready, so the loading above does not count.
    impl->opened_at = Clock::now();
    impl_ = std::move(impl);
    return true;
}

bool GameWindow::is_open() const { return impl_ != nullptr; }

// A negative dt asks for real time: the step is the measured one, and the frame is capped at the
// end. Otherwise dt is the step itself and no sleep is added, so frame(0.02f) moves the game 20 ms
// however long it takes. Returns false once the window has been closed.
bool GameWindow::frame(float dt) {
    if (!impl_) {
        scenes().tick(dt < 0 ? frame_cap_seconds : dt);
        return true;
    }
    Impl& w = *impl_;
    if (w.closed) return false;
    const auto frame_start = Clock::now();
    // Measured even when dt is given, so that a later frame on real time counts from this one and
    // not from long ago.
    const float real = w.pacer.next_frame_time();
    const float step = dt < 0 ? real : dt;

    // Input against the widgets as they are shown now.
    Scene* scene = scenes().current();
    const std::uint64_t serial = scene ? scene->serial() : 0;
    // Keys held and sounds playing belong to the old scene, so they are dropped before the new one
    // gets input.
    if (serial != w.last_scene) {
        w.player_input.release_all(w.router);
        w.mixer.stop_all();
        w.last_scene = serial;
    }
    // An ad came up: what the player held is let go, as a phone would.
    if (scenes().paused() && !w.was_paused) w.player_input.release_all(w.router);
    w.was_paused = scenes().paused();
    // The order matters: the widget list is brought up to date, then the router and the focus get
    // it, and only then are events handled against it.
    w.widgets_for_input(serial);
    w.router.set_frame(w.ordered_widgets, static_cast<float>(w.width), static_cast<float>(w.height));
    w.player_input.begin_frame();
    w.player_input.focus_on(scene, w.ordered_widgets, w.width, w.height, w.router.editing());
    w.handle_events(scene);
    // The keys drive only the game on top: not under a screen or an ad
    // (which pauses it), nor while the player types.
    const bool keys_drive = w.player_input.screens(scenes().current()).top_is("game") &&
                            !w.router.editing().active() && !scenes().paused();
    // Read after the events and noted before the tick, so that the recording holds the same pad
    // state the player's input gets.
    const replay::PadPointing pads = w.player_input.read_pads();
    replay::session().note_pad(pads);
    w.player_input.end_frame(step, keys_drive, pads);
    w.follow_text_input();
    w.controls_fade.tick(step);

    auto t0 = Clock::now();
    replay::Session& replay = replay::session();
    // The tick runs on the step that begin_frame() returns, which need not be the one passed in;
    // begin_frame() and end_frame() enclose the tick in the recording.
    scenes().tick(replay.begin_frame(step));
    replay.end_frame();
    w.game_seconds += step;
    w.times.simulation_ms = ms_since(t0);

    w.draw_and_present(frame_start, {&w.player_input, &w.router.editing(), nullptr});
    w.take_timed_screenshot(*this);
    if (dt < 0) w.pacer.cap();
    return !w.closed;
}

// Returns true when the recording has run out with the window still open, false when the window
// was closed or had not been opened. It blocks until then, drawing by itself.
bool GameWindow::play_replay(std::function<void(const std::string&)> run_line) {
    if (!impl_) return false;
    Impl& w = *impl_;
    ReplayPlayback playback(std::move(run_line));
    ReplaySpeed speed;
    ReplayKeys keys;
    bool ended = false;
    // F9's copy: the play up to its last minutes, undrawn, then those at 1x.
    ReplaySkip skip(playback, replay::session().recording().watch_from);
    while (!w.closed && !skip.done()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) w.closed = true;
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) w.update_size();
        }
        // What is held at the mark shows from its first frame.
        skip.run_for(0.05, [&](const replay::Frame& f) { keys.see(f, playback.input().worked()); });
        w.draw_skip_progress(skip.progress());
    }
    // next() looks at the coming frame without consuming it; null means that the skip has already
    // used up the recording.
    ended = !replay::session().next();
    while (!w.closed && !ended) {
        const auto frame_start = Clock::now();
        const float elapsed = w.pacer.next_frame_time();
        // The player's input is the recording's: the window takes only its own keys.
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) w.closed = true;
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) w.update_size();
            if (e.type != SDL_KEYDOWN || e.key.repeat) continue;
            if (e.key.keysym.scancode == SDL_SCANCODE_F11) w.window.toggle_fullscreen();
            else speed.key(e.key.keysym.scancode);
        }
        const auto t0 = Clock::now();
        const replay::Frame* next = replay::session().next();
        // A count of zero plays nothing and the same scene is drawn again; a larger one plays
        // several recorded frames behind a single picture. The pointer is fetched before
        // play_frame() moves on, so that the keys shown are those of the frame just played.
        for (int n = speed.frames_now(elapsed, next ? next->dt : 0.0f); n > 0 && !ended; --n) {
            const replay::Frame* played = replay::session().next();
            ended = !playback.play_frame();
            if (!ended) keys.see(*played, playback.input().worked());
        }
        // Looks ahead, so the loop ends right after the last recorded frame, which is still drawn
        // below.
        ended = ended || !replay::session().next();
        w.times.simulation_ms = ms_since(t0);
        w.notice = ui::replay_status(speed.speed(), replay::session().frame(), speed.paused(), w.russian());
        // Renewed every round, so the status line does not age while the replay runs.
        w.notice_at = Clock::now();
        w.draw_and_present(frame_start, {&playback.input(), &playback.router().editing(), &keys});
        w.take_timed_screenshot(*this);
        w.pacer.cap();
    }
    return !w.closed;
}

void GameWindow::run() {
    while (frame()) {
    }
}

// Takes SDL's name for the key, such as "F9", and returns false for a name SDL does not know.
// Press and release are only queued here; they take effect when the window next polls its events,
// going through the same path as a real key.
bool GameWindow::tap_key(const std::string& name) {
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    if (code == SDL_SCANCODE_UNKNOWN) return false;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = SDL_GetKeyFromScancode(code);
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    return true;
}

bool GameWindow::save_screenshot(const std::string& path) {
    if (!impl_) return false;
    // Finishes and shows a waiting frame first; otherwise the target would lack the scene and
    // widgets drawn last.
    impl_->show_last_frame();
    const std::vector<unsigned char> rgb = impl_->target.read_rgb();
    return write_png(path, impl_->target.width(), impl_->target.height(), rgb);
}

bool GameWindow::controls_faded() const { return impl_ && impl_->controls_fade.faded(); }

// Has an effect only after open() has succeeded; before that the saver is dropped.
void GameWindow::set_replay_saver(std::function<std::string()> save) {
    if (impl_) impl_->replay_saver = std::move(save);
}

const FrameTimes& GameWindow::last_frame_times() const {
    // A static of default values, so the returned reference is valid without a window too. With a
    // window it refers to the live times, which the next frame overwrites.
    static const FrameTimes none;
    return impl_ ? impl_->times : none;
}

}  // namespace engine
