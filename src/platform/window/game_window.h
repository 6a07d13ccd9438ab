#pragma once
// The game in a window: SDL2 window, OpenGL drawing of the running scene,
// Dear ImGui widgets, OpenAL sound, keyboard/mouse/touch/gamepad input.
// It only reads the scene to draw it and feeds input into it.

#include <memory>
#include <string>

namespace engine {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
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

    // One frame: input, then scenes().tick(dt) (dt < 0: the real frame time,
    // clamped), then drawing and sound. False once the player closed the window.
    bool frame(float dt = -1.0f);

    // Frames at the real frame rate until the player closes the window.
    void run();

    // Writes what is on screen to a PNG file.
    bool save_screenshot(const std::string& path);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
