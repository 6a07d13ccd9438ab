#pragma once
// The command line of vorlanta.

#include <optional>
#include <string>

#include "platform/ad_services/stand_in_settings.h"
#include "platform/core/system_info.h"
#include "platform/window/game_window.h"

struct Options {
    bool headless = false;
    std::string prefs_path;  // empty: the default store
    std::string script_path;
    std::string replay_path;  // --replay FILE
    std::optional<unsigned> seed;
    std::optional<engine::SystemLanguage> language;
    std::optional<engine::LocalDateTime> date_time;  // with fixed date and/or time
    bool has_date = false, has_time = false;
    int screen_width = 0, screen_height = 0;
    engine::WindowOptions window;
    bool help = false;
    bool version = false;
    bool echo_log = false;  // --log: debug log lines to standard error
    // --ads; without it, fill in a window and off headless.
    std::optional<engine::ads::FillMode> ads;
};

// Parses argv; on a bad argument returns nullopt and sets error.
std::optional<Options> parse_options(int argc, char** argv, std::string& error);
const char* usage_text();
