/*
 * Checks, case by case, how a locale or language code maps to a supported language, and which
 * strings pass as web addresses. Both tests call plain functions and share no state.
 */
#include <gtest/gtest.h>

#include "platform/core/system_info.h"

using engine::SystemInfo;
using engine::SystemLanguage;

TEST(SystemLanguageTest, CodesFromTheCommandLineAndTheEnvironment) {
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
    // The region and the encoding do not count, but the whole language part does: matching on two
    // letters alone would take "rum" for Russian.
    for (const auto& c : cases) EXPECT_EQ(SystemInfo::language_from_code(c.code), c.language) << c.code;
}

TEST(OpenUrlTest, OnlyWebAddressesWithoutSpacesOrQuotes) {
    EXPECT_TRUE(engine::is_web_url("https://example.org/privacy"));
    EXPECT_TRUE(engine::is_web_url("http://example.org"));
    EXPECT_FALSE(engine::is_web_url("file:///etc/passwd"));
    EXPECT_FALSE(engine::is_web_url("javascript:alert(1)"));
    EXPECT_FALSE(engine::is_web_url("https://a b"));
    // A scheme with nothing after it is no address.
    EXPECT_FALSE(engine::is_web_url("https://"));
    EXPECT_FALSE(engine::is_web_url("--help"));
}
