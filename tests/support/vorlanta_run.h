#pragma once
// The vorlanta binary run headless on a script, as a user or CI would run it.
// Scripts and stores go into a folder of this test process alone, so test
// runs side by side (ctest -j, other build trees) never share a file.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "temp_folder.h"

struct VorlantaRun {
    std::string out;                 // everything it printed
    std::vector<std::string> lines;  // the same, a line each
    int status = -1;                 // exit status, -1 when it did not exit
};

inline const TempFolder& test_process_folder() {
    static const TempFolder folder("vorlanta_test");
    return folder;
}

// A fresh path in the process's folder; a store there starts empty.
inline std::string temp_path(const std::string& name) { return test_process_folder().file(name); }

inline VorlantaRun run_vorlanta(const std::string& args, const std::string& script) {
    static int runs = 0;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string script_path =
        temp_path(std::string(test ? test->name() : "script") + "_" + std::to_string(++runs) + ".txt");
    std::ofstream(script_path) << script;
    const std::string cmd =
        std::string(VORLANTA_BINARY) + " --headless " + args + " --script " + script_path + " 2>/dev/null";
    VorlantaRun run;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    char buf[4096];
    while (fgets(buf, sizeof buf, p)) run.out += buf;
    const int raw = pclose(p);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::string line;
    for (char c : run.out) {
        if (c == '\n') {
            run.lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) run.lines.push_back(line);
    return run;
}
