// scripts/check_layers on a small tree of its own: one file with one include
// per case, and whether the script lets it through.

#include <gtest/gtest.h>

#include <stdio.h>
#include <sys/wait.h>

#include <fstream>
#include <ostream>
#include <string>

#include "temp_folder.h"

namespace {

// Runs the layer checker as a separate process on a throwaway source tree and compares its verdict
// with a table. Each row says where a file lies, what it includes and whether that is allowed.
// Every row becomes its own named test, which writes that single file, runs the script on the tree
// and looks at its exit status. For a refused include it also looks for the file and line in the
// output.
struct LayerCase {
    const char* name;
    const char* file;
    const char* include;
    bool allowed;
};

// Rows come in allowed and refused forms of nearly the same include, so a checker that refuses
// everything or lets everything through fails. The names become test names and must be unique,
// using letters, digits and underscores only.
const LayerCase layer_cases[] = {
    {"SeamIncludingAGameFolderInAngleBrackets", "src/platform/core/engine.cpp", "<world/GameControl.h>", false},
    {"GameFolderIncludingAnother", "src/world/a.cpp", "\"garage/Garage_controller.h\"", false},
    {"GameFolderIncludingAnotherByARelativePath", "src/world/a.cpp", "\"../garage/Garage_controller.h\"", false},
    {"GameFolderIncludingTheWindow", "src/world/a.cpp", "\"platform/window/game_window.h\"", false},
    {"GameFolderIncludingCommon", "src/world/a.cpp", "\"common/wallet.h\"", true},
    {"GameFolderIncludingALibrary", "src/world/a.cpp", "<glm/glm.hpp>", true},
    {"SeamIncludingTheScriptDriver", "src/platform/core/a.cpp", "\"platform/console/parse.h\"", false},
    {"BenchIncludingATest", "bench/a.cpp", "\"../tests/platform/window/demo_city.h\"", false},
    {"SeamTestIncludingContent", "tests/platform/core/a.cpp", "\"content/shared_state.h\"", false},
    {"SeamTestIncludingASeamFixture", "tests/platform/core/a.cpp", "\"../physics/physics_fixture.h\"", true},
    {"ContentPartIncludingOneAboveIt", "src/content/frontend/a.cpp", "\"content/city/city_scene.h\"", false},
    {"ContentPartIncludingOneBelowIt", "src/content/city/a.cpp", "\"content/frontend/frontend_content.h\"", true},
    {"ContentBaseIncludingTheTop", "src/content/look/a.cpp", "\"content/shared_state.h\"", false},
    {"ContentPartOutsideTheOrder", "src/content/newpart/a.cpp", "\"content/look/shapes.h\"", false},
};

// googletest finds this by argument lookup and prints the row's name in failures instead of its
// raw bytes.
void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }

class CheckLayersTest : public testing::TestWithParam<LayerCase> {};

// The script's exit status and what it said.
int run_check(const std::string& tree, std::string& said) {
    // popen() reads standard output only, so 2>&1 brings the script's error messages into said as
    // well. The quotes keep a tree path with spaces in one piece.
    const std::string command = std::string(VORLANTA_SOURCE_DIR) + "/scripts/check_layers '" + tree + "' 2>&1";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return -1;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, out)) said += buffer;
    const int status = pclose(out);
    // pclose() returns a wait status, not the exit code. A script ended by a signal gives -1,
    // which matches neither expected result.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_P(CheckLayersTest, LetsThroughOnlyWhatTheLayersAllow) {
    const LayerCase& c = GetParam();
    TempFolder tree("check_layers");
    // All three top folders exist in every case, even when the file uses one of them.
    for (const char* folder : {"src", "tests", "bench"}) std::filesystem::create_directories(tree.path() / folder);
    const std::filesystem::path file = tree.path() / c.file;
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the line is on disk before the
    // script reads it.
    std::ofstream(file) << "#include " << c.include << "\n";
    std::string said;
    const int status = run_check(tree.path().string(), said);
    // Refusal has to be exactly 1; the 127 a shell returns for a missing command would not pass as
    // one.
    EXPECT_EQ(status, c.allowed ? 0 : 1) << said;
    if (!c.allowed) {
        EXPECT_NE(said.find(std::string(c.file) + ":1: "), std::string::npos) << said;
    }
}

INSTANTIATE_TEST_SUITE_P(Includes, CheckLayersTest, testing::ValuesIn(layer_cases),
                         [](const testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });

}  // namespace
