/*
 * Reads the language, local time and user folders from the environment, the clock and the user
 * database, and opens web addresses. The language and folder lookups are split into a part that
 * reads the environment and a part that works on given values alone. open_url checks the address,
 * records it and, when launching is enabled, leaves the wait for the launcher to a detached
 * thread, which reports back through an atomic state.
 */
#include "platform/core/system_info.h"

#include <pwd.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "platform/core/engine.h"

extern char** environ;

namespace engine {

LocalDateTime SystemInfo::local_time() const {
    if (fixed_time) return fixed;
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm counts years from 1900 and months from 0, so 125 and 0 become 2025 and 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

SystemLanguage SystemInfo::language_from_code(const std::string& code) {
    std::string lower;
    for (char c : code) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "c" || lower == "posix" || lower.empty()) return SystemLanguage::english;
    struct Prefix {
        const char* code;
        SystemLanguage language;
    };
    static const Prefix prefixes[] = {
        {"en", SystemLanguage::english},    {"ru", SystemLanguage::russian}, {"be", SystemLanguage::belarusian},
        {"ro", SystemLanguage::romanian},   {"uk", SystemLanguage::ukrainian}, {"de", SystemLanguage::german},
    };
    // "uk_UA.UTF-8", "ru", "de-AT": the language is the first two letters.
    for (const Prefix& p : prefixes)
        if (lower.rfind(p.code, 0) == 0 && (lower.size() == 2 || !std::isalpha(static_cast<unsigned char>(lower[2]))))
            return p.language;
    return SystemLanguage::other;
}

SystemLanguage SystemInfo::detect_language() {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set and not empty decides, even if its language comes out as
        // other. A list such as "de:en" gives German, because the colon ends the two-letter code.
        const char* value = std::getenv(var);
        if (value && *value) return language_from_code(value);
    }
    return SystemLanguage::english;
}

namespace {
bool is_absolute(const char* path) { return path && path[0] == '/'; }
}  // namespace

std::string user_folder_for(const char* xdg_value, const char* home, const char* user_home, const char* under_home) {
    if (is_absolute(xdg_value)) return xdg_value;
    const char* base = is_absolute(home) ? home : is_absolute(user_home) ? user_home : nullptr;
    if (!base) return "";
    std::string folder = base;
    // base starts with '/', so back() has a character to read. "/home/u" gains a slash before
    // under_home, while "/" keeps its single one.
    if (folder.back() != '/') folder += '/';
    return folder + under_home;
}

std::string user_folder(const char* xdg_variable, const char* under_home) {
    const char* home = std::getenv("HOME");
    // The user database is asked only when HOME is no absolute path; its entry may be missing,
    // hence the null check below.
    const passwd* pw = is_absolute(home) ? nullptr : getpwuid(getuid());
    return user_folder_for(std::getenv(xdg_variable), home, pw ? pw->pw_dir : nullptr, under_home);
}

bool is_web_url(const std::string& url) {
    const bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!scheme) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '\\') return false;
    return url.size() > 8;
}

namespace {
// Written by the thread that waits for the launcher, read by the game.
std::atomic<UrlOpening> url_opening{UrlOpening::none};
}  // namespace

UrlOpening last_url_opening() { return url_opening.load(); }

bool open_url(const std::string& url) {
    if (!is_web_url(url)) {
        log("open_url: refused " + url);
        url_opening = UrlOpening::failed;
        return false;
    }
    Engine& e = engine_context();
    e.opened_urls.push_back(url);
    if (!e.launch_browser) {
        url_opening = UrlOpening::opened;
        return true;
    }
    // An argument vector: the address is never read by a shell.
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns an error number instead of setting errno; 0 means the launcher was
    // started.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        log("open_url: no browser could be started");
        url_opening = UrlOpening::failed;
        return false;
    }
    // Reap it when it ends, so that no zombie is left behind; its exit
    // status says whether a browser took the page.
    url_opening = UrlOpening::waiting;
    // The waiting state is stored before this thread starts, or it could overwrite the result of a
    // launcher that ends at once. pid is captured by value because the thread outlives this call.
    std::thread([pid] {
        int status = 0;
        // status holds a result only if waitpid returned this pid; a launcher killed by a signal
        // counts as failed.
        const bool ok = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        url_opening = ok ? UrlOpening::opened : UrlOpening::failed;
    }).detach();
    return true;
}

}  // namespace engine
