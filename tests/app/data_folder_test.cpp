// Where the game finds the files made with it: installed, in the build tree,
// or as VORLANTA_DATA_DIR says.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/data_folder.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(DataFolder, FoundBesideAnInstalledBinaryOrInTheBuildTree) {
    struct Case {
        const char* layout;
        const char* binary;
        const char* mesh_folder;  // made under the temporary root; "" for none
        const char* expected;     // relative to the root; "" for none
    } cases[] = {
        {"installed to games", "prefix/games/vorlanta", "prefix/share/vorlanta/navmesh", "prefix/share/vorlanta"},
        {"installed to bin", "prefix/bin/vorlanta", "prefix/share/vorlanta/navmesh", "prefix/share/vorlanta"},
        {"build tree", "build/vorlanta", "build/navmesh", "build"},
        {"both: the installed one first", "build/games/vorlanta", "build/share/vorlanta/navmesh", "build/share/vorlanta"},
        {"nothing shipped", "prefix/games/vorlanta", "", ""},
        {"a share folder without meshes", "prefix/games/vorlanta", "prefix/share/vorlanta/other", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        TempFolder root("vorlanta_data_folder");
        fs::create_directories((root.path() / c.binary).parent_path());
        if (c.mesh_folder[0]) fs::create_directories(root.path() / c.mesh_folder);
        const std::string found = find_data_folder((root.path() / c.binary).string());
        EXPECT_EQ(found, c.expected[0] ? (root.path() / c.expected).string() : "");
    }
    EXPECT_EQ(find_data_folder(""), "");
}

TEST(DataFolder, TheEnvironmentChoosesAnotherOrNoneButNeverARelativeOne) {
    const char* was = std::getenv("VORLANTA_DATA_DIR");
    const std::string saved = was ? was : "";
    setenv("VORLANTA_DATA_DIR", "/somewhere/else", 1);
    EXPECT_EQ(data_folder(), "/somewhere/else");
    setenv("VORLANTA_DATA_DIR", "", 1);
    EXPECT_EQ(data_folder(), "");
    // Relative: ignored, the folder beside this binary is looked for instead.
    setenv("VORLANTA_DATA_DIR", "relative/data", 1);
    const std::string beside = data_folder();
    unsetenv("VORLANTA_DATA_DIR");
    EXPECT_EQ(beside, data_folder());
    if (was) setenv("VORLANTA_DATA_DIR", saved.c_str(), 1);
    else unsetenv("VORLANTA_DATA_DIR");
}

}  // namespace
