#pragma once
// What the game may ask of the machine: language, local date and time, screen,
// quality level, ambient light and listener volume. All of it can be set from the
// command line so that every behaviour can be reproduced.

#include <string>

#include "platform/core/math.h"

namespace engine {

struct LocalDateTime {
    int year = 2026, month = 1, day = 1;
    int hour = 12, minute = 0, second = 0;
};

enum class SystemLanguage { english, russian, belarusian, romanian, ukrainian, german, other };

struct SystemInfo {
    SystemLanguage language = SystemLanguage::english;
    // When set, local_time() returns it instead of the clock.
    bool fixed_time = false;
    LocalDateTime fixed;
    int screen_width = 1280;
    int screen_height = 720;
    int quality_level = 3;  // the engine's level, 0..5
    Color ambient_light{0.45f, 0.45f, 0.5f, 1.0f};
    float listener_volume = 1.0f;

    LocalDateTime local_time() const;
    static SystemLanguage language_from_code(const std::string& code);
    // The language of the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    static SystemLanguage detect_language();
};

// A folder of the user's by the XDG rules: the variable's value when it is an
// absolute path, else under_home inside the home folder (HOME when absolute,
// else the user entry's). A relative value of either is ignored. "" when there
// is no home folder.
std::string user_folder(const char* xdg_variable, const char* under_home);
// The same from given values, each of which may be null.
std::string user_folder_for(const char* xdg_value, const char* home, const char* user_home, const char* under_home);

// Opens an http(s) address in the system browser through an argument vector,
// never a shell. Returns false for anything else. Headless runs only record it.
bool open_url(const std::string& url);
bool is_web_url(const std::string& url);

// How the last open_url went once the browser launcher ended: it may report
// that no browser could open the page some moments after open_url returned.
enum class UrlOpening { none, waiting, opened, failed };
UrlOpening last_url_opening();

}  // namespace engine
