#pragma once
// The game in a window: SDL2 window, OpenGL drawing of the running scene,
// Dear ImGui widgets, OpenAL sound, keyboard/mouse/touch/gamepad input.
// It only reads the scene to draw it and feeds input into it.

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    // When set, the picture is written to this PNG file once the frames have
    // covered screenshot_after seconds of game time; with
    // quit_after_screenshot the window then closes (frame() returns false).
    std::string screenshot_path;
    float screenshot_after = 3.0f;
    bool quit_after_screenshot = true;
    // The help overlay (F1) is on from the start.
    bool show_help = false;
    // Frames that stay slow take the drawing a level below the chosen
    // quality, and quick ones bring it back.
    bool adapt_quality = true;
};

// Where the time of the last frame went, in milliseconds of CPU.
struct FrameTimes {
    double simulation_ms = 0;  // scenes().tick
    double drawing_ms = 0;     // gathering, culling and GL submission, widgets, sound
    double present_ms = 0;     // showing the last frame: waiting for its pixels, the swap
    std::size_t instances = 0;
    std::size_t draw_calls = 0;
    std::size_t triangles = 0;
    std::size_t standing_batches = 0;  // merged standing shapes, among the draw calls
    std::size_t hidden_batches = 0;    // in view but behind nearer buildings, not drawn
    std::size_t pending_batches = 0;   // being built on the worker; their shapes drawn alone
};

class GameWindow {
public:
    GameWindow();
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Opens the window. False (with a line in the debug log) when no display
    // can be had.
    bool open(const WindowOptions& options);
    bool is_open() const;

    // One frame: input, then scenes().tick(dt) (dt < 0: the real frame time,
    // clamped, and the frame rate capped at 60), then drawing and sound.
    // False once the player closed the window. Without an open window it
    // only ticks.
    bool frame(float dt = -1.0f);

    // Frames at the real frame rate until the player closes the window.
    void run();

    // Plays the replay session's recording instead of the player's input:
    // Space pauses and goes on, + and - change the speed (0.25x to 8x), the
    // full stop steps a frame while paused. run_line carries out its script
    // lines. False once the player closed the window.
    bool play_replay(std::function<void(const std::string&)> run_line);

    // Queues a press and release of the key named as SDL names it ("N",
    // "Escape"), handled in the next frame as a player's key would be.
    // False for a name SDL does not know.
    bool tap_key(const std::string& name);

    // Writes what is on screen to a PNG file.
    bool save_screenshot(const std::string& path);

    // Whether the on-screen controls are faded (the keyboard or a pad drives).
    bool controls_faded() const;

    const FrameTimes& last_frame_times() const;

    // F9 and the pause menu save the play's replay through this: it returns
    // the file written, or "" when it could not. The window says which.
    void set_replay_saver(std::function<std::string()> save);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
