#include "platform/window/game_window.h"

#include "platform/core/engine.h"

// Stand-in until the window layer lands: ticks without drawing.
namespace engine {

struct GameWindow::Impl {};

GameWindow::GameWindow() = default;
GameWindow::~GameWindow() = default;

bool GameWindow::open(const WindowOptions&) {
    log("window: not available in this build");
    return false;
}

bool GameWindow::frame(float dt) {
    scenes().tick(dt < 0 ? 1.0f / 60.0f : dt);
    return true;
}

void GameWindow::run() {}

bool GameWindow::save_screenshot(const std::string&) { return false; }

}  // namespace engine
