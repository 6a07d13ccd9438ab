/*
 * Chooses the directory for recorded plays, creates it, names the files in it and deletes old
 * ones. Nothing is kept between calls; naming and pruning meet only in the extension, by which
 * pruning tells plays from other files. A missing home gives an empty string, and a folder that
 * cannot be made gives false.
 */
#include "platform/core/replay/replay_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace engine::replay {

namespace fs = std::filesystem;

namespace {

bool absolute(const char* path) { return path && path[0] == '/'; }

}  // namespace

std::string replay_folder_for(const char* xdg_state_home, const char* home, const char* user_home) {
    if (absolute(xdg_state_home)) return std::string(xdg_state_home) + "/vorlanta/replays";
    if (absolute(home)) return std::string(home) + "/.local/state/vorlanta/replays";
    if (absolute(user_home)) return std::string(user_home) + "/.local/state/vorlanta/replays";
    return "";
}

std::string replay_folder() {
    const passwd* user = getpwuid(getuid());
    // getpwuid gives null for a user without an entry, which then counts as no home.
    return replay_folder_for(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"), user ? user->pw_dir : nullptr);
}

bool make_folder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // The folder itself is asked, because create_directories also returns false when it was there
    // already.
    return fs::is_directory(folder, error);
}

std::vector<std::string> prune_plays(const std::string& folder, int keep, std::uintmax_t max_bytes) {
    struct Play {
        fs::path path;
        fs::file_time_type written;
        std::uintmax_t bytes;
    };
    std::vector<Play> plays;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error) || entry.path().extension() != play_extension) continue;
        plays.push_back({entry.path(), entry.last_write_time(error), entry.file_size(error)});
    }
    // Newest first; the same time is ordered by name, which carries the time too.
    std::sort(plays.begin(), plays.end(), [](const Play& a, const Play& b) {
        return a.written != b.written ? a.written > b.written : a.path.filename() > b.path.filename();
    });
    std::vector<std::string> removed;
    std::uintmax_t total = 0;
    // The total goes on counting removed plays, so after the first one over the limit every older
    // one goes too: with a limit of 200, sizes 120, 60, 50, 10 add up to 120, 180, 230, 240 and
    // the last two are removed. The newest is never removed for its size, only by a keep of 0.
    for (std::size_t i = 0; i < plays.size(); ++i) {
        total += plays[i].bytes;
        const bool over = static_cast<int>(i) >= keep || (i > 0 && total > max_bytes);
        if (!over) continue;
        if (fs::remove(plays[i].path, error)) removed.push_back(plays[i].path.string());
    }
    std::reverse(removed.begin(), removed.end());
    return removed;
}

std::string play_file_name(const std::string& prefix, int year, int month, int day, int hour, int minute, int second,
                           long process) {
    char name[128];
    // The padding with zeros makes names with the same prefix sort by time, which the tie-break in
    // prune_plays relies on.
    std::snprintf(name, sizeof name, "%s-%04d-%02d-%02d-%02d%02d%02d-%ld%s", prefix.c_str(), year, month, day, hour,
                  minute, second, process, play_extension);
    return name;
}

}  // namespace engine::replay
