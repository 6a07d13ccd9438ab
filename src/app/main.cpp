// vorlanta: the game in a window, or headless and driven by a script.

#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/options.h"
#include "content/ads/ad_content.h"
#include "content/city/city_scene.h"
#include "platform/console/ad_commands.h"
#include "platform/console/script_driver.h"
#include "platform/core/engine.h"
#include "platform/window/game_window.h"
#include "content/shared_state.h"

namespace {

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
    const std::string path = o.prefs_path.empty() ? engine::Prefs::default_path() : o.prefs_path;
    // What happened to the saved game matters to the player: said on the
    // terminal too, not only in the debug log.
    for (const std::string& line : e.prefs.open(path)) {
        e.debug_log.write(line);
        std::fprintf(stderr, "vorlanta: %s\n", line.c_str());
    }
    content::register_scenes(e.scenes);
    content::set_up_ads(o.ads.value_or(o.headless ? engine::ads::FillMode::off : engine::ads::FillMode::fill));
}

int run_headless(const Options& o) {
    engine::engine_context().debug_log.set_echo(o.echo_log);
    // As in the window, the game opens on the splash; `load N` goes elsewhere.
    engine::scenes().load_now(content::splash_scene);
    engine::ScriptDriver driver(content::shared_static_fields());
    for (const engine::CommandSpec& c : engine::ads::ad_commands()) driver.add_command(c);
    driver.add_command({"screenshot", "screenshot PATH", [](engine::CommandContext&) -> std::string {
                            throw engine::CommandError("no window to take a screenshot of (headless)");
                        }});
    driver.add_command({"key", "key NAME", [](engine::CommandContext&) -> std::string {
                            throw engine::CommandError("no window to press keys in (headless)");
                        }});
    int status = 0;
    if (o.script_path.empty()) {
        status = driver.run(std::cin, std::cout);
    } else {
        std::ifstream in(o.script_path);
        if (!in) {
            std::fprintf(stderr, "vorlanta: cannot read script %s\n", o.script_path.c_str());
            return 2;
        }
        status = driver.run(in, std::cout);
    }
    if (!driver.quit_requested()) engine::scenes().quit();
    return status;
}

int run_windowed(const Options& o) {
    engine::Engine& e = engine::engine_context();
    e.launch_browser = true;
    e.debug_log.set_echo(o.echo_log);
    engine::GameWindow window;
    if (!window.open(o.window)) {
        std::fprintf(stderr, "vorlanta: no window could be opened (is there a display?); try --headless\n");
        return 1;
    }
    engine::scenes().load_now(content::splash_scene);
    int status = 0;
    bool closed = false;
    if (!o.script_path.empty()) {
        std::ifstream in(o.script_path);
        if (!in) {
            std::fprintf(stderr, "vorlanta: cannot read script %s\n", o.script_path.c_str());
            return 2;
        }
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
        // A script's frames are drawn; the player may close the window meanwhile.
        driver.set_frame_runner([&](float dt) {
            if (!closed && !window.frame(dt)) closed = true;
        });
        status = driver.run(in, std::cout);
        if (driver.quit_requested()) return status;
    }
    if (!closed) window.run();
    engine::scenes().quit();
    return status;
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
    set_up_engine(*options);
    return options->headless ? run_headless(*options) : run_windowed(*options);
}
