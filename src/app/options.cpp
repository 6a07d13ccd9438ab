#include "app/options.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

bool parse_size(const std::string& text, int& w, int& h) {
    return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w >= 160 && h >= 120 && w <= 16384 && h <= 16384;
}

bool parse_uint(const std::string& text, unsigned& out) {
    char* end = nullptr;
    const unsigned long v = std::strtoul(text.c_str(), &end, 10);
    if (text.empty() || *end || text[0] == '-' || v > 0xFFFFFFFFul) return false;
    out = static_cast<unsigned>(v);
    return true;
}

bool parse_date(const std::string& text, engine::LocalDateTime& dt) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return false;
    if (m < 1 || m > 12 || d < 1 || d > 31 || y < 1970) return false;
    dt.year = y, dt.month = m, dt.day = d;
    return true;
}

bool parse_time(const std::string& text, engine::LocalDateTime& dt) {
    int h = 0, m = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%2d:%2d%c", &h, &m, &tail) != 2) return false;
    if (h < 0 || h > 23 || m < 0 || m > 59) return false;
    dt.hour = h, dt.minute = m, dt.second = 0;
    return true;
}

}  // namespace

const char* usage_text() {
    return "usage: vorlanta [--headless] [--prefs PATH] [--seed N] [--lang CODE] [--date YYYY-MM-DD]\n"
           "                [--time HH:MM] [--screen WxH] [--script FILE] [--window WxH] [--fullscreen] [--log]\n"
           "  --headless   no window; commands from --script FILE or standard input\n"
           "  --prefs      the saved game file (default: $XDG_DATA_HOME/vorlanta/prefs.sqlite)\n"
           "  --seed       seed of the random generator\n"
           "  --lang       system language (en, ru, ...)\n"
           "  --date/--time  the local date and time the game sees\n"
           "  --screen     the screen size the game sees (headless)\n"
           "  --window     window size (default 1280x720); --fullscreen starts full screen\n"
           "  --log        write the debug log to standard error as it happens\n"
           "  --ads fill|nofill|instant|off  stand-in ads: loads fill, fail, fill on the next frame, or\n"
           "               no ads (default: fill in a window, off headless)\n";
}

std::optional<Options> parse_options(int argc, char** argv, std::string& error) {
    Options o;
    engine::LocalDateTime dt;
    using Handler = std::function<bool(const std::string&)>;
    const std::map<std::string, Handler> with_value = {
        {"--prefs", [&](const std::string& v) { o.prefs_path = v; return !v.empty(); }},
        {"--script", [&](const std::string& v) { o.script_path = v; return !v.empty(); }},
        {"--seed", [&](const std::string& v) { unsigned s; if (!parse_uint(v, s)) return false; o.seed = s; return true; }},
        {"--lang", [&](const std::string& v) { o.language = engine::SystemInfo::language_from_code(v); return !v.empty(); }},
        {"--date", [&](const std::string& v) { o.has_date = true; return parse_date(v, dt); }},
        {"--time", [&](const std::string& v) { o.has_time = true; return parse_time(v, dt); }},
        {"--screen", [&](const std::string& v) { return parse_size(v, o.screen_width, o.screen_height); }},
        {"--window", [&](const std::string& v) { return parse_size(v, o.window.width, o.window.height); }},
        {"--ads", [&](const std::string& v) { engine::ads::FillMode m; if (!engine::ads::parse_fill_mode(v, m)) return false; o.ads = m; return true; }},
    };
    const std::map<std::string, std::function<void()>> flags = {
        {"--headless", [&] { o.headless = true; }},
        {"--fullscreen", [&] { o.window.fullscreen = true; }},
        {"--log", [&] { o.echo_log = true; }},
        {"--help", [&] { o.help = true; }},
        {"-h", [&] { o.help = true; }},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (auto f = flags.find(a); f != flags.end()) {
            f->second();
            continue;
        }
        auto h = with_value.find(a);
        if (h == with_value.end()) {
            error = "unknown option " + a;
            return std::nullopt;
        }
        if (i + 1 >= argc) {
            error = a + " needs a value";
            return std::nullopt;
        }
        const std::string v = argv[++i];
        if (!h->second(v)) {
            error = "bad value for " + a + ": " + v;
            return std::nullopt;
        }
    }
    if (o.has_date || o.has_time) o.date_time = dt;
    return o;
}
