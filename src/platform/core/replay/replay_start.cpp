/*
 * Carries a play's set-up into a replay header and back out of it. One function reads the running
 * engine's seed, clock, language, screen and saved rows into the header; the other parses that
 * header, replaces the engine context and writes the rows into a saved game at the path it is
 * given. A scratch folder object can supply such a path and deletes the folder when it goes.
 */
#include "platform/core/replay/replay_start.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/core/engine.h"

namespace engine::replay {

namespace {

// Pads to two digits, so 7 gives "07"; snprintf keeps any int within the buffer.
std::string two(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

// Reads exactly count integers parted by sep and accepts nothing after them: "2024-03-07" with '-'
// and 3 gives 2024, 3, 7, while "12:30" with ':' and 3 fails for want of a second separator. On
// false, out may already be partly filled.
bool read_numbers(const std::string& text, char sep, int* out, int count) {
    std::size_t at = 0;
    for (int i = 0; i < count; ++i) {
        std::size_t used = 0;
        try {
            out[i] = std::stoi(text.substr(at), &used);
        } catch (...) {
            // stoi throws on text without a number and on one too large for int; both become a
            // plain false.
            return false;
        }
        at += used;
        if (i + 1 < count) {
            if (at >= text.size() || text[at] != sep) return false;
            ++at;
        }
    }
    return at == text.size();
}

}  // namespace

const char* language_code(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::english: return "en";
        case SystemLanguage::russian: return "ru";
        case SystemLanguage::belarusian: return "be";
        case SystemLanguage::romanian: return "ro";
        case SystemLanguage::ukrainian: return "uk";
        case SystemLanguage::german: return "de";
        case SystemLanguage::other: return "xx";
    }
    return "xx";
}

Header header_of_this_play(const std::string& command_line, const std::string& game_version,
                           const std::string& ads_mode, bool background_worker) {
    Engine& e = engine_context();
    // A clock that is already fixed is kept, so a second header of the same play carries the same
    // date and time.
    if (!e.system.fixed_time) {
        e.system.fixed = e.system.local_time();
        e.system.fixed_time = true;
    }
    const LocalDateTime& t = e.system.fixed;
    Header h;
    h.seed = e.random.seed_used();
    h.date = std::to_string(t.year) + "-" + two(t.month) + "-" + two(t.day);
    h.time = two(t.hour) + ":" + two(t.minute) + ":" + two(t.second);
    h.language = language_code(e.system.language);
    h.screen_width = e.system.screen_width;
    h.screen_height = e.system.screen_height;
    h.command_line = command_line;
    h.game_version = game_version;
    h.ads = ads_mode;
    h.background_worker = background_worker;
    for (const auto& [key, value] : e.prefs.all()) h.rows.push_back({key, value});
    return h;
}

ScratchSave::~ScratchSave() { remove(); }

bool ScratchSave::make(std::string& error) {
    // Drops the folder of an earlier make(), which would be left behind once folder_ is
    // overwritten.
    remove();
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/vorlanta-replay-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so pattern is the real folder afterwards.
    // folder_ is set only on success, and file() stays empty after a failure.
    if (!mkdtemp(pattern.data())) {
        error = "no folder for the replay's saved game could be made in " + pattern;
        return false;
    }
    folder_ = pattern;
    return true;
}

void ScratchSave::remove() {
    if (folder_.empty()) return;
    // The error_code overload doesn't throw, which matters because the destructor comes through
    // here.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    folder_.clear();
}

bool start_engine_from(const Header& h, const std::string& prefs_path, std::string& error) {
    int date[3] = {}, time[3] = {};
    // Parsed before the context is replaced, so an unreadable date leaves the running engine as it
    // was.
    if (!read_numbers(h.date, '-', date, 3) || !read_numbers(h.time, ':', time, 3)) {
        error = "the replay's date or time is unreadable (" + h.date + " " + h.time + ")";
        return false;
    }
    Engine& e = fresh_engine_context();
    e.random.seed(h.seed);
    e.system.language = SystemInfo::language_from_code(h.language);
    e.system.fixed_time = true;
    e.system.fixed = {date[0], date[1], date[2], time[0], time[1], time[2]};
    e.system.screen_width = h.screen_width;
    e.system.screen_height = h.screen_height;
    for (const std::string& line : e.prefs.open(prefs_path)) log(line);
    // Rows already stored at prefs_path must go, or the replay would start with more than the
    // header lists.
    e.prefs.delete_all();
    for (const StoredRow& row : h.rows) {
        // Each row is written back with its own type, since later comparisons tell an int from a
        // float.
        if (const int* i = std::get_if<int>(&row.value)) e.prefs.set_int(row.key, *i);
        else if (const float* f = std::get_if<float>(&row.value)) e.prefs.set_float(row.key, *f);
        else e.prefs.set_string(row.key, std::get<std::string>(row.value));
    }
    if (!e.prefs.end_frame()) {
        error = "the replay's saved game could not be written at " + prefs_path;
        return false;
    }
    return true;
}

}  // namespace engine::replay
