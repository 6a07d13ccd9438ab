// `--ads` on the command line of the headless game.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

struct RunResult {
    std::string out;
    int status = -1;
};

RunResult run_vorlanta(const std::string& args, const std::string& script) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string path = ::testing::TempDir() + "vorlanta_ads_" + test->name() + ".txt";
    std::ofstream(path) << script;
    const std::string cmd = std::string(VORLANTA_BINARY) + " --headless --prefs :memory: --date 2026-03-01 " + args +
                            " --script " + path + " 2>/dev/null";
    RunResult run;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    char buf[4096];
    while (fgets(buf, sizeof buf, p)) run.out += buf;
    const int raw = pclose(p);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

}  // namespace

TEST(AdsThreadRun, InstantShowsTheFirstAdOnTheNextFrameAndAnImpressionCanComeWithoutData) {
    const RunResult run =
        run_vorlanta("--ads instant", "ads impression none\nload 2\nframes 2\nshown ad_interstitial\nframes 1\nlog\n");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("ok\nok\nok\ntrue\nok\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("log: HandleImpression event received with data: null\n"), std::string::npos) << run.out;
}

TEST(AdsThreadRun, HeadlessWithoutTheOptionShowsNoAd) {
    const RunResult run = run_vorlanta("", "load 2\nstep 3\nads\n");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("screen none paused false mode off"), std::string::npos) << run.out;
}

TEST(AdsThreadRun, AnUnknownModeIsRefusedWithUsage) {
    const std::string cmd = std::string(VORLANTA_BINARY) + " --headless --ads sometimes </dev/null >/dev/null 2>&1";
    const int raw = std::system(cmd.c_str());
    EXPECT_EQ(WEXITSTATUS(raw), 2);
}
