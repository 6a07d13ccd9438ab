/*
 * Table and single checks of three text rules: which language a locale code means, which addresses
 * count as web addresses, and which folder holds a user's data. The inputs are passed in as
 * arguments, so no test here sets an environment variable.
 */
#include <gtest/gtest.h>

#include "platform/core/system_info.h"

using engine::SystemInfo;
using engine::SystemLanguage;

TEST(SystemLanguageTest, CodesFromTheCommandLineAndTheEnvironment) {
    // The code ends at "_" or "-", so "ro-RO" is Romanian, but "rum" is not cut down to "ru": it
    // falls to other, as "fr" does.
    const struct {
        const char* code;
        SystemLanguage language;
    } cases[] = {
        {"en", SystemLanguage::english},        {"en_GB.UTF-8", SystemLanguage::english},
        {"C", SystemLanguage::english},         {"POSIX", SystemLanguage::english},
        {"ru", SystemLanguage::russian},        {"ru_RU.UTF-8", SystemLanguage::russian},
        {"uk_UA.UTF-8", SystemLanguage::ukrainian}, {"be", SystemLanguage::belarusian},
        {"ro-RO", SystemLanguage::romanian},    {"de_DE", SystemLanguage::german},
        {"fr", SystemLanguage::other},          {"rum", SystemLanguage::other},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemInfo::language_from_code(c.code), c.language) << c.code;
}

TEST(OpenUrlTest, OnlyWebAddressesWithoutSpacesOrQuotes) {
    EXPECT_TRUE(engine::is_web_url("https://example.org/privacy"));
    EXPECT_TRUE(engine::is_web_url("http://example.org"));
    EXPECT_FALSE(engine::is_web_url("file:///etc/passwd"));
    EXPECT_FALSE(engine::is_web_url("javascript:alert(1)"));
    EXPECT_FALSE(engine::is_web_url("https://a b"));
    EXPECT_FALSE(engine::is_web_url("https://"));
    EXPECT_FALSE(engine::is_web_url("--help"));
}

// The XDG rules: a relative value of the variable or of HOME is ignored, as
// if it were not set.
TEST(UserFolderTest, OnlyAbsolutePathsAreUsed) {
    // Tried in the order xdg, home, user_home. "/home/a/" gives no double slash, and with no
    // absolute path left the result is empty, not a relative folder.
    const struct {
        const char* xdg;
        const char* home;
        const char* user_home;
        const char* expected;
    } cases[] = {
        {"/data", "/home/a", "/home/b", "/data"},
        {"data", "/home/a", "/home/b", "/home/a/.local/share"},
        {"", "/home/a/", nullptr, "/home/a/.local/share"},
        {nullptr, "home/a", "/home/b", "/home/b/.local/share"},
        {"data", ".", "/home/b", "/home/b/.local/share"},
        {nullptr, "home/a", nullptr, ""},
        {nullptr, "home/a", "home/b", ""},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::user_folder_for(c.xdg, c.home, c.user_home, ".local/share"), c.expected)
            << (c.xdg ? c.xdg : "null") << " " << (c.home ? c.home : "null");
}
