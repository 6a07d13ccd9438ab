// The interface font is looked up in the desktop's data folders
// (XDG_DATA_DIRS), the bold face first, relative entries skipped.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/window/ui/fonts.h"

namespace {

namespace fs = std::filesystem;

class FontFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The value is copied because a later setenv may invalidate getenv's pointer. An empty
        // optional means the variable was unset, so TearDown removes it instead of leaving it set
        // to nothing.
        if (const char* was = std::getenv("XDG_DATA_DIRS")) saved_ = was;
        // The process id keeps test processes running side by side out of each other's folders;
        // leftovers under the same name are cleared next.
        root_ = fs::temp_directory_path() / ("vorlanta_font_file_" + std::to_string(::getpid()));
        fs::remove_all(root_);
    }
    void TearDown() override {
        if (saved_) setenv("XDG_DATA_DIRS", saved_->c_str(), 1);
        else unsetenv("XDG_DATA_DIRS");
        fs::remove_all(root_);
    }
    std::string font(const std::string& folder, const char* name) {
        const fs::path dir = root_ / folder / "fonts/truetype/dejavu";
        fs::create_directories(dir);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // any lookup. Its text is no real font: the lookup is expected to accept it all the same.
        std::ofstream(dir / name) << "font";
        return (dir / name).string();
    }
    std::string folder(const std::string& name) const { return (root_ / name).string(); }

    fs::path root_;
    std::optional<std::string> saved_;
};

TEST_F(FontFile, TheBoldFaceOfTheFirstFolderThatHasIt) {
    // The earlier folder holds only the regular face, so finding the one in "b" shows that a bold
    // face further down the list beats a regular one nearer the front.
    font("a", engine::ui::Fonts::regular_name);
    const std::string bold = font("b", engine::ui::Fonts::bold_name);
    setenv("XDG_DATA_DIRS", ("relative:" + folder("a") + ":" + folder("b")).c_str(), 1);
    EXPECT_EQ(engine::ui::Fonts::find_file(), bold);
}

TEST_F(FontFile, DebiansFolderWhenTheDesktopsHaveNone) {
    const char* debian = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    if (!fs::exists(debian)) GTEST_SKIP() << "no DejaVu font here";
    fs::create_directories(folder("empty"));
    setenv("XDG_DATA_DIRS", folder("empty").c_str(), 1);
    EXPECT_EQ(engine::ui::Fonts::find_file(), debian);
}

}  // namespace
