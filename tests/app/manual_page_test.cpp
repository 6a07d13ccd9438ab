// The manual page says what the program does: the options of its own
// --help, and the script driver's commands with their usage, no more and no
// fewer. --version answers the build's version.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "content/shared_state.h"
#include "platform/console/ad_commands.h"
#include "platform/console/script_driver.h"

namespace {

std::string program_output(const std::string& args) {
    std::string out;
    FILE* p = popen((std::string(VORLANTA_BINARY) + " " + args + " 2>&1").c_str(), "r");
    if (!p) return out;
    char buf[4096];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
    return out;
}

// The heads of the tagged paragraphs (the line after each .TP) of one
// section of the page, with roff's \- read as a dash.
std::vector<std::string> item_heads(const std::string& section) {
    std::ifstream in(std::string(VORLANTA_SOURCE_DIR) + "/dist/vorlanta.6");
    EXPECT_TRUE(in) << "no dist/vorlanta.6";
    std::vector<std::string> heads;
    std::string line, current;
    bool after_tp = false;
    while (std::getline(in, line)) {
        if (line.rfind(".SH ", 0) == 0) current = line.substr(4);
        if (current == section && after_tp) heads.push_back(std::regex_replace(line, std::regex(R"(\\-)"), "-"));
        after_tp = line == ".TP";
    }
    return heads;
}

std::set<std::string> options_in(const std::string& text) {
    std::set<std::string> found;
    const std::regex option(R"((^|[\s\[,])(--[a-z]+|-h)\b)");
    for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it) found.insert((*it)[2]);
    return found;
}

TEST(ManualPage, ListsEveryOptionOfTheHelpAndNoOther) {
    const std::string help = program_output("--help");
    ASSERT_NE(help.find("usage: vorlanta"), std::string::npos) << help;
    std::string heads;
    for (const std::string& head : item_heads("OPTIONS")) heads += head + "\n";
    EXPECT_EQ(options_in(heads), options_in(help)) << "OPTIONS of dist/vorlanta.6:\n" << heads << "--help:\n" << help;
}

TEST(ManualPage, ListsEveryDriverCommandWithItsUsage) {
    engine::ScriptDriver driver(content::shared_static_fields());
    for (const engine::CommandSpec& c : engine::ads::ad_commands()) driver.add_command(c);
    std::map<std::string, std::string> known, listed;
    for (const engine::CommandSpec& c : driver.commands()) known[c.name] = c.usage;
    for (const std::string& head : item_heads("COMMANDS")) {
        ASSERT_EQ(head.rfind(".B ", 0), 0u) << head;
        const std::string usage = head.substr(3);
        listed[usage.substr(0, usage.find(' '))] = usage;
    }
    EXPECT_EQ(listed, known);
}

TEST(ManualPage, VersionIsTheBuildsOwn) {
    EXPECT_EQ(program_output("--version"), "vorlanta " VORLANTA_VERSION "\n");
}

}  // namespace
