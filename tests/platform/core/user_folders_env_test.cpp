// The saved game and the mesh cache under a relative HOME and relative XDG
// folders: both go to the user entry's home folder, never under the current
// folder.

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/core/prefs.h"
#include "platform/navigation/nav_mesh_cache.h"

namespace {

// Sets a variable for the test's life and puts the old value back.
class Scoped_env {
public:
    Scoped_env(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        if (had_) old_ = old;
        setenv(name, value, 1);
    }
    ~Scoped_env() {
        if (had_) setenv(name_, old_.c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

TEST(UserFoldersEnv, RelativeHomeAndXdgFoldersAreIgnoredAlike) {
    const passwd* pw = getpwuid(getuid());
    ASSERT_TRUE(pw && pw->pw_dir && pw->pw_dir[0] == '/');
    const std::string user_home = pw->pw_dir;
    Scoped_env home("HOME", "relative_home");
    Scoped_env data("XDG_DATA_HOME", "relative_data");
    Scoped_env cache("XDG_CACHE_HOME", "relative_cache");
    EXPECT_EQ(engine::Prefs::default_path(), user_home + "/.local/share/vorlanta/prefs.sqlite");
    EXPECT_EQ(engine::NavMeshCache::default_folder(), user_home + "/.cache/vorlanta/navmesh");
}

}  // namespace
