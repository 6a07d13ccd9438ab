// Stored rows the game cannot take as they are (another type than their key's,
// a number out of its range, an int too large for an int): said once, and
// copied to prefs_kept_aside before a write or a wipe replaces them; the side
// table keeps the first and the latest copy of a key.

#include "platform/core/prefs.h"
#include "outside_connection.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

using Lines = std::vector<std::string>;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string joined(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A plain SQLite connection, as another program would hold one.
using Outsider = OutsideConnection;

const std::map<std::string, Prefs::Key_rule> rules = {
    {"moneys_save", {0, 0, 2147483647}},
    {"GameSoundVolume", {1, 0, 1}},
    {"playername_save", {2}},
};

class PrefsKeptAsideTest : public ::testing::Test {
protected:
    // A store holding the wallet and a name, then the row of key replaced by sql.
    void make_store(const std::string& sql) {
        {
            Prefs p;
            ASSERT_EQ(p.open(path_), Lines{});
            p.set_int("moneys_save", 500);
            p.set_string("playername_save", "Anna");
        }
        if (!sql.empty()) Outsider(path_).run(sql);
    }
    // Opens p with the game's rules; the open's lines and later notes in notes_.
    void open(Prefs& p) {
        p.set_note_sink([this](const std::string& line) { notes_.push_back(line); });
        p.set_key_rules(rules);
        for (const std::string& line : p.open(path_)) notes_.push_back(line);
    }
    Lines kept() { return Outsider(path_).rows("SELECT key, type, value, dropped FROM prefs_kept_aside ORDER BY rowid"); }

    TempFolder folder_{"vorlanta_kept_aside"};
    std::string path_ = folder_.file("prefs.sqlite");
    Lines notes_;
};

// A wallet row the game cannot take as it is, and the copy kept of it.
struct Misfit {
    const char* name;
    const char* sql;
    const char* kept;
};

const Misfit misfits[] = {
    {"a float", "UPDATE prefs SET type = 1, value = 12.5 WHERE key = 'moneys_save'", "moneys_save|1|12.5|0"},
    {"text", "UPDATE prefs SET type = 2, value = '5000' WHERE key = 'moneys_save'", "moneys_save|2|5000|0"},
    {"below its range", "UPDATE prefs SET value = -5 WHERE key = 'moneys_save'", "moneys_save|0|-5|0"},
    {"beyond an int", "UPDATE prefs SET value = 9223372036854775807 WHERE key = 'moneys_save'",
     "moneys_save|0|9223372036854775807|0"},
    {"an int type holding text", "UPDATE prefs SET type = 0, value = 'x' WHERE key = 'moneys_save'", "moneys_save|0|x|0"},
};

TEST_F(PrefsKeptAsideTest, AWipeKeepsAsideEveryRowThatDoesNotFitAndSaysSo) {
    for (const Misfit& m : misfits) {
        SCOPED_TRACE(m.name);
        std::remove(path_.c_str());
        notes_.clear();
        make_store(m.sql);
        {
            Prefs p;
            open(p);
            p.delete_all();
            p.set_int("no_rating_save", 1);
            ASSERT_TRUE(p.end_frame());
        }
        EXPECT_EQ(kept(), Lines{m.kept});
        EXPECT_TRUE(contains(joined(notes_), "moneys_save")) << joined(notes_);
        EXPECT_EQ(Outsider(path_).rows("SELECT key FROM prefs"), Lines{"no_rating_save"});
    }
}

TEST_F(PrefsKeptAsideTest, RowsThatFitOrHaveNoRuleAreWipedWithoutACopy) {
    make_store("INSERT INTO prefs VALUES('check_get_secretpack_3', 1, 2.5)");
    Prefs p;
    open(p);
    p.delete_all();
    ASSERT_TRUE(p.end_frame());
    EXPECT_EQ(kept(), Lines{});
    EXPECT_EQ(notes_, Lines{});
}

TEST_F(PrefsKeptAsideTest, ANumberOutOfRangeIsSaidOnceAtOpenAndKeptAsideBeforeTheFirstWriteReplacesIt) {
    const struct {
        const char* stored;
        int reads_as;
        int written;
        const char* kept;
    } cases[] = {
        {"-5", -5, 0, "moneys_save|0|-5|0"},
        {"9223372036854775807", 2147483647, 2147483647, "moneys_save|0|9223372036854775807|0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        std::remove(path_.c_str());
        notes_.clear();
        make_store(std::string("UPDATE prefs SET value = ") + c.stored + " WHERE key = 'moneys_save'");
        Prefs p;
        open(p);
        ASSERT_EQ(notes_.size(), 1u) << joined(notes_);
        EXPECT_TRUE(contains(notes_[0], std::string("moneys_save: int ") + c.stored + ", outside 0..2147483647"))
            << notes_[0];
        EXPECT_EQ(p.get_int("moneys_save"), c.reads_as);
        EXPECT_EQ(notes_.size(), 1u) << "said once: " << joined(notes_);
        for (int frame = 0; frame < 3; ++frame) {
            p.set_int("moneys_save", c.written);
            ASSERT_TRUE(p.end_frame());
        }
        EXPECT_EQ(kept(), Lines{c.kept});
        EXPECT_EQ(Outsider(path_).rows("SELECT value FROM prefs WHERE key = 'moneys_save'"),
                  Lines{std::to_string(c.written)});
        ASSERT_EQ(notes_.size(), 2u) << joined(notes_);
        EXPECT_TRUE(contains(notes_[1], "kept aside")) << notes_[1];
    }
}

TEST_F(PrefsKeptAsideTest, AFloatInRangeAndAWriteOfTheStoredValueKeepNothingAside) {
    make_store("INSERT INTO prefs VALUES('GameSoundVolume', 1, 0.5)");
    Prefs p;
    open(p);
    p.set_float("GameSoundVolume", 0.5f);
    p.set_int("moneys_save", 500);
    ASSERT_TRUE(p.end_frame());
    EXPECT_EQ(kept(), Lines{});
    EXPECT_EQ(notes_, Lines{});
}

// Each start finds the wallet rewritten as a float by another program and
// the name unreadable, and replaces both.
TEST_F(PrefsKeptAsideTest, TheSideTableKeepsTheFirstAndTheLatestCopyOfAKeyWithTheCountDropped) {
    make_store("");
    for (int start = 0; start < 200; ++start) {
        Outsider(path_).run("UPDATE prefs SET type = 1, value = " + std::to_string(start) +
                            ".5 WHERE key = 'moneys_save'; UPDATE prefs SET type = 0, value = 'x" +
                            std::to_string(start) + "' WHERE key = 'playername_save'");
        Prefs p;
        open(p);
        p.set_int("moneys_save", 0);
        p.set_string("playername_save", "Anna");
    }
    const Lines expected = {"moneys_save|1|0.5|0", "playername_save|0|x0|0", "moneys_save|1|199.5|198",
                            "playername_save|0|x199|198"};
    EXPECT_EQ(kept(), expected);
}

TEST_F(PrefsKeptAsideTest, AStoreWithTheSideTableOfOldKeepsItsRowsAndIsTrimmedAtTheNextCopy) {
    make_store("");
    {
        Outsider old(path_);
        old.run("DROP TABLE prefs_kept_aside; "
                "CREATE TABLE prefs_kept_aside(key TEXT NOT NULL, type, value, kept_at TEXT NOT NULL); "
                "INSERT INTO prefs_kept_aside VALUES('moneys_save', 1, 1.5, 'a'), ('moneys_save', 1, 2.5, 'b'), "
                "('moneys_save', 1, 3.5, 'c'); "
                "UPDATE prefs SET type = 1, value = 4.5 WHERE key = 'moneys_save'");
    }
    {
        Prefs p;
        open(p);
        EXPECT_EQ(p.get_string("playername_save"), "Anna") << "not taken for damaged";
        p.set_int("moneys_save", 7);
    }
    EXPECT_EQ(kept(), (Lines{"moneys_save|1|1.5|0", "moneys_save|1|4.5|2"}));
}

}  // namespace
}  // namespace engine
