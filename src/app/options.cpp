/*
 * Turns the command line into an Options value, or into an error text when an argument is unknown,
 * lacks its value or has a bad one. parse_options looks each argument up in two tables, one for
 * bare flags and one for options that take the next argument, and the handler found there writes
 * into the result. The parsers for sizes, numbers, dates and times work on local variables and
 * write to their outputs once the whole text has passed. The first failure ends the parsing, so
 * the caller gets no partly filled Options.
 */
#include "app/options.h"

#include <string>
#include <functional>
#include <map>

namespace {

// Whole numbers only: digits, nothing before or after them.
bool parse_digits(const std::string& text, std::size_t max_digits, unsigned long& out) {
    // These checks come before std::stoul, which throws on text without a number and would accept
    // a sign, leading spaces or trailing letters. Leading zeros count toward the length limit.
    if (text.empty() || text.size() > max_digits) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::stoul(text);
    return true;
}

// Splits "A<sep>B" into two runs of digits.
bool parse_pair(const std::string& text, char sep, std::size_t max_digits, unsigned long& a, unsigned long& b) {
    // The split is at the first separator: in 1x2x3 the second half is 2x3, which parse_digits
    // refuses. An empty half is refused as well.
    const std::size_t at = text.find(sep);
    return at != std::string::npos && parse_digits(text.substr(0, at), max_digits, a) &&
           parse_digits(text.substr(at + 1), max_digits, b);
}

bool parse_size(const std::string& text, int& w, int& h) {
    unsigned long a = 0, b = 0;
    // Five digits are enough for the upper limit of 16384; a larger five-digit number such as
    // 99999 falls to the range check.
    if (!parse_pair(text, 'x', 5, a, b) || a < 160 || b < 120 || a > 16384 || b > 16384) return false;
    w = static_cast<int>(a), h = static_cast<int>(b);
    return true;
}

bool parse_uint(const std::string& text, unsigned& out) {
    unsigned long v = 0;
    // 4294967295, the largest value accepted, has ten digits; 4294967296 has ten as well and is
    // stopped by the comparison.
    if (!parse_digits(text, 10, v) || v > 0xFFFFFFFFul) return false;
    out = static_cast<unsigned>(v);
    return true;
}

bool is_leap_year(unsigned long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned long days_in_month(unsigned long y, unsigned long m) {
    static const unsigned long days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && is_leap_year(y) ? 29 : days[m - 1];
}

// YYYY-MM-DD, a real calendar date from 1970 on.
bool parse_date(const std::string& text, engine::LocalDateTime& dt) {
    unsigned long y = 0, m = 0, d = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !parse_digits(text.substr(0, 4), 4, y) ||
        !parse_digits(text.substr(5, 2), 2, m) || !parse_digits(text.substr(8, 2), 2, d))
        return false;
    // The month is checked before days_in_month uses it as an index. 2023-02-29 is refused because
    // that February has 28 days; 2024-02-29 passes.
    if (y < 1970 || m < 1 || m > 12 || d < 1 || d > days_in_month(y, m)) return false;
    dt.year = static_cast<int>(y), dt.month = static_cast<int>(m), dt.day = static_cast<int>(d);
    return true;
}

// HH:MM (or H:MM) on a 24-hour clock.
bool parse_time(const std::string& text, engine::LocalDateTime& dt) {
    unsigned long h = 0, m = 0;
    // The distance from the colon to the end must be 3, so minutes need two digits: 9:05 gives 4 -
    // 1 = 3 and passes, 9:5 gives 2 and fails.
    if (!parse_pair(text, ':', 2, h, m) || text.size() - text.find(':') != 3 || h > 23 || m > 59) return false;
    dt.hour = static_cast<int>(h), dt.minute = static_cast<int>(m), dt.second = 0;
    return true;
}

}  // namespace

const char* usage_text() {
    return "usage: vorlanta [--headless] [--prefs PATH] [--seed N] [--lang CODE] [--date YYYY-MM-DD]\n"
           "                [--time HH:MM] [--screen WxH] [--script FILE] [--window WxH] [--fullscreen] [--log]\n"
           "                [--ads MODE] [--help] [--version]\n"
           "  --headless   no window; commands from --script FILE or standard input\n"
           "  --prefs      the saved game file (default: $XDG_DATA_HOME/vorlanta/prefs.sqlite)\n"
           "  --script     read the commands from FILE (headless, or in the window)\n"
           "  --seed       seed of the random generator\n"
           "  --lang       system language (en, ru, ...)\n"
           "  --date/--time  the local date and time the game sees\n"
           "  --screen     the screen size the game sees (headless)\n"
           "  --window     window size (default 1280x720); --fullscreen starts full screen\n"
           "  --log        write the debug log to standard error as it happens\n"
           "  --replay FILE  plays a recorded play (with --headless) and says whether it ends the same\n"
           "  --ads fill|nofill|instant|off  stand-in ads: loads fill, fail, fill on the next frame, or\n"
           "               no ads (default: fill in a window, off headless)\n"
           "  --help, -h   this text; --version  the version\n";
}

std::optional<Options> parse_options(int argc, char** argv, std::string& error) {
    Options o;
    engine::LocalDateTime dt;
    using Handler = std::function<bool(const std::string&)>;
    // The handlers hold references to o and dt, so they are usable only during this call. --date
    // and --time fill separate parts of the same dt and combine in either order.
    const std::map<std::string, Handler> with_value = {
        {"--prefs", [&](const std::string& v) { o.prefs_path = v; return !v.empty(); }},
        {"--script", [&](const std::string& v) { o.script_path = v; return !v.empty(); }},
        {"--replay", [&](const std::string& v) { o.replay_path = v; return !v.empty(); }},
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
        {"--version", [&] { o.version = true; }},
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
        // The next argument is the value whatever it looks like: --prefs --log makes --log the
        // path and sets no flag.
        const std::string v = argv[++i];
        if (!h->second(v)) {
            error = "bad value for " + a + ": " + v;
            return std::nullopt;
        }
    }
    // With just one of the two given, the other part keeps the defaults of LocalDateTime.
    if (o.has_date || o.has_time) o.date_time = dt;
    return o;
}
