// vorlanta: the game in a window, or headless and driven by a script.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

#include "app/data_folder.h"
#include "app/options.h"
#include "app/replays.h"
#include "common/save_keys.h"
#include "content/ads/ad_content.h"
#include "content/city/city_scene.h"
#include "platform/console/ad_commands.h"
#include "platform/console/script_driver.h"
#include "platform/console/waiting_input.h"
#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh_cache.h"
#include "platform/navigation/navigation_system.h"
#include "platform/window/game_window.h"
#include "content/shared_state.h"

namespace {

// A signal asking the headless game to end: it then quits as the window does,
// with the quit save.
volatile std::sig_atomic_t stop_signal = 0;

void on_stop_signal(int signal) { stop_signal = signal; }

void catch_stop_signals() {
    struct sigaction action {};
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a blocked read of the next command returns
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    // A closed output pipe shows as a failed write, which ends the run.
    std::signal(SIGPIPE, SIG_IGN);
}

// A window needs a display; SDL would otherwise fall back to a driver nobody sees.
bool has_display() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value && value[0]) return true;
    }
    return false;
}

// Opens a script: a readable file that is not a folder. "" when it is usable.
std::string open_script(const std::string& path, std::ifstream& in) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return std::strerror(errno);
    if (S_ISDIR(st.st_mode)) return "it is a folder";
    in.open(path, std::ios::binary);
    if (!in) return "it cannot be read";
    return "";
}

void say(const std::string& line) { std::fprintf(stderr, "vorlanta: %s\n", line.c_str()); }

void set_up_engine(const Options& o) {
    engine::Engine& e = engine::engine_context();
    if (o.seed) e.random.seed(*o.seed);
    e.system.language = o.language ? *o.language : engine::SystemInfo::detect_language();
    if (o.date_time) {
        e.system.fixed_time = true;
        e.system.fixed = *o.date_time;
    }
    if (o.screen_width > 0) {
        e.system.screen_width = o.screen_width;
        e.system.screen_height = o.screen_height;
    }
    // What happened to the saved game matters to the player: said on the
    // terminal too, not only in the debug log.
    auto tell = [&e](const std::string& line) {
        e.debug_log.write(line);
        say(line);
    };
    std::string path = o.prefs_path.empty() ? engine::Prefs::default_path() : o.prefs_path;
    if (path.empty()) {
        tell("Saved game: there is no home folder to keep it in (set HOME, or choose a file with --prefs).");
        path = ":memory:";
    }
    e.prefs.set_key_rules(save_keys::store_rules());
    for (const std::string& line : e.prefs.open(path)) tell(line);
    if (path == ":memory:") tell("Saved game: playing on an in-memory store; nothing is saved this run.");
    e.prefs.set_note_sink(tell);
    // The city's mesh made with the game spares the first start its build.
    if (const std::string data = data_folder(); !data.empty())
        engine::set_shipped_nav_mesh_folder(data + "/navmesh");
    content::register_scenes(e.scenes);
    content::set_up_ads(o.ads.value_or(o.headless ? engine::ads::FillMode::off : engine::ads::FillMode::fill));
}

// After the quit save: tells the player when the last progress is lost.
int after_quit(int status) {
    const std::string& unsaved = engine::prefs().unsaved_at_close();
    if (unsaved.empty()) return status;
    say("the last progress could not be saved (" + unsaved + ").");
    return 1;
}

int run_headless(const Options& o) {
    engine::engine_context().debug_log.set_echo(o.echo_log);
    // As in the window, the game opens on the splash; `load N` goes elsewhere.
    engine::scenes().load_now(content::splash_scene);
    engine::ScriptDriver driver(content::shared_static_fields());
    for (const engine::CommandSpec& c : engine::ads::ad_commands()) driver.add_command(c);
    driver.add_command(replay_command());
    driver.set_stop_check([] { return stop_signal != 0; });
    int status = 0;
    if (!o.replay_path.empty()) {
        std::string answer;
        status = play_replay_file(o.replay_path, answer);
        std::cout << answer << std::endl;
        if (status == 2 || o.script_path.empty()) {
            engine::scenes().quit();
            return status;
        }
    }
    if (o.script_path.empty()) {
        status = driver.run(std::cin, std::cout);
    } else {
        std::ifstream in;
        if (const std::string why = open_script(o.script_path, in); !why.empty()) {
            say("cannot read script " + o.script_path + ": " + why);
            engine::scenes().quit();
            return 2;
        }
        status = std::max(status, driver.run(in, std::cout));
    }
    if (!driver.quit_requested()) engine::scenes().quit();
    return after_quit(status);
}

// The command line as typed, for the replay's header.
std::string command_line_of(int argc, char** argv) {
    std::string line;
    for (int i = 0; i < argc; ++i) {
        const std::string word = argv[i];
        if (i) line += ' ';
        line += word.find_first_of(" \t\"'") == std::string::npos ? word : "'" + word + "'";
    }
    return line;
}

// The script's commands in the window, its frames drawn; the window's own
// commands besides the driver's. The run's status; `closed` once the player
// closed the window.
int run_window_script(engine::GameWindow& window, std::istream& commands, bool& closed, bool& quit) {
    engine::ScriptDriver driver(content::shared_static_fields());
    for (const engine::CommandSpec& c : engine::ads::ad_commands()) driver.add_command(c);
    driver.add_command({"screenshot", "screenshot PATH", [&window](engine::CommandContext& ctx) {
                            if (!window.save_screenshot(ctx.arg(0, "file path")))
                                throw engine::CommandError("screenshot could not be written");
                            return std::string("ok");
                        }});
    driver.add_command({"key", "key NAME", [&window](engine::CommandContext& ctx) {
                            if (!window.tap_key(ctx.arg(0, "key name")))
                                throw engine::CommandError("no such key: " + ctx.arg(0, "key name"));
                            return std::string("ok");
                        }});
    driver.add_command(replay_command());
    driver.add_command({"controls", "controls", [&window](engine::CommandContext&) {
                            return std::string(window.controls_faded() ? "faded" : "shown");
                        }});
    // A script's frames are drawn; the player may close the window meanwhile.
    driver.set_frame_runner([&](float dt) {
        if (!closed && !window.frame(dt)) closed = true;
    });
    const int status = driver.run(commands, std::cout);
    quit = driver.quit_requested();
    return status;
}

int run_windowed(const Options& o, const std::string& command_line) {
    engine::Engine& e = engine::engine_context();
    e.launch_browser = true;
    e.debug_log.set_echo(o.echo_log);
    // In the window the navigation mesh is built beside the game, never in a frame.
    engine::NavigationSystem::set_default_build_mode(engine::NavBuildMode::background);
    engine::GameWindow window;
    if (!window.open(o.window)) {
        std::fprintf(stderr, "vorlanta: no window could be opened (is there a display?); try --headless\n");
        return 1;
    }
    if (!o.replay_path.empty()) {
        // A replay in the window: its own input, nothing recorded.
        std::string answer;
        int status = play_replay_file(o.replay_path, answer, [&window](const auto& run_line) {
            window.play_replay(run_line);
        });
        std::cout << answer << std::endl;
        // As headless: the script then runs on the end state, in the window.
        std::ifstream script;
        if (status != 2 && !o.script_path.empty()) {
            if (const std::string why = open_script(o.script_path, script); !why.empty()) {
                say("cannot read script " + o.script_path + ": " + why);
                status = 2;
            } else {
                bool closed = false, quit = false;
                status = std::max(status, run_window_script(window, script, closed, quit));
            }
        }
        engine::scenes().quit();
        return status;
    }
    // Every play in a window is recorded from its first frame.
    tell_replay_on_crash();
    start_recording_play(o, command_line);
    window.set_replay_saver(save_play_copy);
    engine::scenes().load_now(content::splash_scene);
    int status = 0;
    bool closed = false;
    // Commands come from --script FILE, else from standard input unless it is
    // a terminal (a player's). While none has come, the game plays on.
    std::ifstream file;
    engine::WaitingInput piped(STDIN_FILENO, [&] {
        if (!closed && !window.frame()) closed = true;
        return !closed;
    });
    std::istream from_stdin(&piped);
    std::istream* commands = nullptr;
    if (!o.script_path.empty()) {
        if (const std::string why = open_script(o.script_path, file); !why.empty()) {
            say("cannot read script " + o.script_path + ": " + why);
            engine::scenes().quit();
            return 2;
        }
        commands = &file;
    } else if (!isatty(STDIN_FILENO)) {
        commands = &from_stdin;
    }
    if (commands) {
        bool quit = false;
        status = run_window_script(window, *commands, closed, quit);
        if (quit) {
            stop_recording_play();
            return after_quit(status);
        }
    }
    if (!closed) window.run();
    // The recording ends on the end state, before the quit save.
    stop_recording_play();
    engine::scenes().quit();
    return after_quit(status);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = parse_options(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "vorlanta: %s\n%s", error.c_str(), usage_text());
        return 2;
    }
    if (options->help) {
        std::fputs(usage_text(), stdout);
        return 0;
    }
    if (options->version) {
        std::puts("vorlanta " VORLANTA_VERSION);
        return 0;
    }
    if (!options->headless && !has_display()) {
        say("no display: use --headless");
        return 1;
    }
    if (options->headless) catch_stop_signals();
    set_up_engine(*options);
    return options->headless ? run_headless(*options) : run_windowed(*options, command_line_of(argc, argv));
}
