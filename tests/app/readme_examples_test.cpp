// The README's script examples run as written, and its command table names
// every command the driver knows.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console/ad_commands.h"
#include "platform/console/script_driver.h"
#include "vorlanta_run.h"

namespace {

// When README.md can't be opened, nothing is streamed and the result is an empty string rather
// than an error. The first test catches this by insisting on at least one script block.
std::string readme() {
    std::ifstream in(std::filesystem::path(VORLANTA_SOURCE_DIR) / "README.md");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fenced blocks of the given kind ("```script"), each as its lines.
std::vector<std::vector<std::string>> blocks(const std::string& text, const std::string& kind) {
    std::vector<std::vector<std::string>> out;
    std::istringstream in(text);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        // The opening fence must match the whole line, so trailing spaces or an indent keep a
        // block from being found. Fences of another kind never set inside, and their closing fence
        // then falls through all three branches.
        if (!inside && line == "```" + kind) {
            inside = true;
            out.emplace_back();
        } else if (inside && line == "```") {
            inside = false;
        } else if (inside) {
            out.back().push_back(line);
        }
    }
    return out;
}

}  // namespace

TEST(ReadmeExamples, EachScriptAnswersWhatTheReadmeShows) {
    const std::string text = readme();
    const auto scripts = blocks(text, "script");
    const auto answers = blocks(text, "answers");
    ASSERT_FALSE(scripts.empty()) << "no README.md next to the tests?";
    // Blocks are paired by position, the first script with the first answers block, so the counts
    // must agree before answers[i] is read.
    ASSERT_EQ(scripts.size(), answers.size());
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        std::string script;
        for (const std::string& line : scripts[i]) script += line + "\n";
        const VorlantaRun run = run_vorlanta("--prefs :memory:", script);
        EXPECT_EQ(run.lines, answers[i]) << "script " << i + 1 << ":\n" << script;
    }
}

TEST(ReadmeExamples, TheCommandTableNamesEveryCommand) {
    std::string table;
    std::istringstream in(readme());
    // Just the lines that open as table rows with a backticked cell are gathered, so a command
    // mentioned in the README's prose doesn't count as documented.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("| `", 0) == 0) table += line + "\n";
    engine::ScriptDriver driver;
    // The ad commands are added to the driver first, so that the loop below checks them along with
    // the driver's own.
    for (const engine::CommandSpec& c : engine::ads::ad_commands()) driver.add_command(c);
    for (const engine::CommandSpec& c : driver.commands()) {
        const std::string name = c.name;
        // The name has to fill its code span up to a space or the closing backtick: "load" is
        // found in `load 2` or `load`, but not in `loads`.
        const bool named =
            table.find("`" + name + " ") != std::string::npos || table.find("`" + name + "`") != std::string::npos;
        EXPECT_TRUE(named) << name << " is missing from the README's command table";
    }
}
