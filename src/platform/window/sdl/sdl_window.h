#pragma once
// The SDL2 window with its OpenGL 3.3 core context.

#include <string>

#include <SDL2/SDL.h>

namespace engine {

struct WindowOptions;

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False with the reason in `error`.
    bool open(const WindowOptions& options, std::string& error);
    bool is_open() const { return window_ != nullptr; }

    void toggle_fullscreen();
    void swap() { SDL_GL_SwapWindow(window_); }
    // Pixels of the drawable area.
    void drawable_size(int& width, int& height) const;

    SDL_Window* handle() const { return window_; }
    SDL_GLContext context() const { return context_; }
    // The swap waits for the display's refresh.
    bool vsync() const { return vsync_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool vsync_ = false;
    bool fullscreen_ = false;
};

}  // namespace engine
