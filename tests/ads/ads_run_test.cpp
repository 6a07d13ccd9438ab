// `--ads` on the command line of the headless game.

#include <gtest/gtest.h>

#include <string>

#include "vorlanta_run.h"

namespace {

// Preferences in memory and a fixed date keep one run from affecting the next.
VorlantaRun run_with_ads(const std::string& args, const std::string& script) {
    return run_vorlanta("--prefs :memory: --date 2026-03-01 " + args, script);
}

}  // namespace

TEST(AdsThreadRun, InstantShowsTheFirstAdOnTheNextFrameAndAnImpressionCanComeWithoutData) {
    const VorlantaRun run =
        run_with_ads("--ads instant", "ads impression none\nload 2\nframes 2\nshown ad_interstitial\nframes 1\nlog\n");
    EXPECT_EQ(run.status, 0) << run.out;
    // The answers come in the order of the script: impression, load and frames each say ok, shown
    // says true, and the last frames says ok before the log is printed.
    EXPECT_NE(run.out.find("ok\nok\nok\ntrue\nok\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("log: HandleImpression event received with data: null\n"), std::string::npos) << run.out;
}

TEST(AdsThreadRun, HeadlessWithoutTheOptionShowsNoAd) {
    const VorlantaRun run = run_with_ads("", "load 2\nstep 3\nads\n");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("screen none paused false mode off"), std::string::npos) << run.out;
}

TEST(AdsThreadRun, AnUnknownModeIsRefusedWithUsage) {
    const std::string cmd = std::string(VORLANTA_BINARY) + " --headless --ads sometimes </dev/null >/dev/null 2>&1";
    const int raw = std::system(cmd.c_str());
    // std::system returns a wait status, from which the exit code has to be taken out.
    EXPECT_EQ(WEXITSTATUS(raw), 2);
}
