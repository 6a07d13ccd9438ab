#include "platform/console/ad_commands.h"

#include <string>

#include "platform/ad_services/ad_services.h"
#include "platform/core/engine.h"

namespace engine::ads {

namespace {

// `none` is returned after the switch, so a value outside the enum also yields a valid string.
const char* screen_name(AdScreen::Kind kind) {
    switch (kind) {
        case AdScreen::Kind::interstitial:
            return "interstitial";
        case AdScreen::Kind::video:
            return "video";
        case AdScreen::Kind::none:
            break;
    }
    return "none";
}

// Builds name and value pairs separated by single spaces, such as `screen video paused true`.
std::string state_line() {
    AdServices& ads = ad_services();
    auto yes_no = [](bool b) { return b ? "true" : "false"; };
    return std::string("screen ") + screen_name(ads.screen().kind()) + " paused " + yes_no(scenes().paused()) +
           " mode " + fill_mode_name(ads.settings().mode) + " consent " + yes_no(ads.local_sdk().user_consent()) +
           " age_restricted " + yes_no(ads.local_sdk().age_restricted_user()) + " interstitials " +
           std::to_string(ads.local_sdk().interstitials_created()) + " videos " +
           std::to_string(ads.local_video().shown());
}

std::string run_ads(CommandContext& ctx) {
    if (ctx.args.empty()) return state_line();
    const std::string& what = ctx.args[0];
    if (what == "mode") {
        // Has no value until parse_fill_mode succeeds; the throw keeps it from being read before
        // that.
        FillMode mode;
        if (!parse_fill_mode(ctx.arg(1, "fill mode"), mode))
            throw CommandError("fill mode must be fill, nofill, instant or off, not " + ctx.args[1]);
        ad_services().settings().mode = mode;
        return "ok";
    }
    if (what == "delay") {
        const float seconds = ctx.number(1, "seconds");
        // Zero is accepted; only values below it are refused, and the old delay then stays.
        if (seconds < 0) throw CommandError("the load delay must not be negative");
        ad_services().settings().load_delay = seconds;
        return "ok";
    }
    if (what == "impression") {
        if (ctx.arg(1, "none") != "none") throw CommandError("only `ads impression none` is known");
        ad_services().local_sdk().send_next_impression_without_data();
        return "ok";
    }
    throw CommandError("unknown ads command " + what + " (mode, delay, impression)");
}

}  // namespace

const std::vector<CommandSpec>& ad_commands() {
    static const std::vector<CommandSpec> commands = {
        {"ads", "ads [mode|delay|impression VALUE]", run_ads},
    };
    return commands;
}

}  // namespace engine::ads
