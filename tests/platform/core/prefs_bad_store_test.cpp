// The saved game under bad input: values of the wrong type, a log left by
// another store, a second running copy, paths that are not plain files, a
// store that refuses writes.

#include "platform/core/prefs.h"
#include "outside_connection.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, Prefs::Value>;
using Lines = std::vector<std::string>;

// Ends each line with a newline, the last one too, so an empty list gives "" and two results added
// together keep their lines apart.
std::string joined(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

using Outsider = OutsideConnection;

// Gives each test its own folder and store path. An ASSERT that fails inside make_store leaves
// just that helper, and the test body runs on.
class PrefsBadStoreTest : public ::testing::Test {
protected:
    // A store made by the game, holding values, closed.
    void make_store(const std::string& path, const Values& values) {
        // p gets no end_frame and no close here: leaving the function destroys it, and the values
        // have to be in the file by then, since callers change the rows from outside next.
        Prefs p;
        ASSERT_EQ(p.open(path), Lines{});
        for (const auto& [key, value] : values) {
            // get_if gives null for a type the value does not hold, so at most one of the three
            // setters runs for a key.
            if (const int* i = std::get_if<int>(&value)) p.set_int(key, *i);
            if (const float* f = std::get_if<float>(&value)) p.set_float(key, *f);
            if (const std::string* t = std::get_if<std::string>(&value)) p.set_string(key, *t);
        }
    }
    // Looks in dir_ itself, not below it, and matches the file name alone, so the folder's own
    // name cannot give a hit. directory_iterator promises no order, so callers can rely on the
    // count or on what holds for each result.
    std::vector<std::string> files_named(const std::string& part) const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir_))
            if (contains(entry.path().filename().string(), part)) found.push_back(entry.path().string());
        return found;
    }
    // Opens p on path_, with its notes collected in notes_.
    Lines open_noting(Prefs& p) {
        // Set before the open so that a note told during it is caught too. The sink keeps a
        // pointer to the fixture, which outlives a Prefs local to the test body. The lines that
        // open returns are not added to notes_; a test that wants both joins them.
        p.set_note_sink([this](const std::string& line) { notes_.push_back(line); });
        return p.open(path_);
    }

    // Declared first because dir_ and path_ are initialised from it, in declaration order.
    TempFolder folder_{"vorlanta_badprefs"};
    fs::path dir_ = folder_.path();
    std::string path_ = folder_.file("prefs.sqlite");
    Lines notes_;
};

// A stored wallet row that is not the int the game reads.
struct Odd_row {
    const char* name;
    const char* sql;           // replaces the row of moneys_save
    bool readable_as_another;  // has() stays true, with another type
    const char* kept;          // the row found in the side table afterwards
};

// In the first two rows the type code and the stored value agree with each other, just not with an
// int, so the key still exists as a float or a string. In the last two the code contradicts the
// value or is unknown, and the key counts as missing.
const Odd_row odd_rows[] = {
    {"float 5000.0", "UPDATE prefs SET type = 1, value = 5000.0 WHERE key = 'moneys_save'", true, "moneys_save|1|5000.0"},
    {"string '5000'", "UPDATE prefs SET type = 2, value = '5000' WHERE key = 'moneys_save'", true, "moneys_save|2|5000"},
    {"int type holding text", "UPDATE prefs SET type = 0, value = '5000' WHERE key = 'moneys_save'", false,
     "moneys_save|0|5000"},
    {"unknown type", "UPDATE prefs SET type = 9, value = 5000 WHERE key = 'moneys_save'", false, "moneys_save|9|5000"},
};

TEST_F(PrefsBadStoreTest, a_value_of_another_type_is_told_once_and_kept_aside_before_the_first_write) {
    for (const Odd_row& row : odd_rows) {
        SCOPED_TRACE(row.name);
        // An empty folder per case, so that neither the database, its log nor the side table of
        // the case before can answer the queries below.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        notes_.clear();
        make_store(path_, {{"moneys_save", 1}, {"playername_save", std::string("Anna")}});
        // The temporary connection is gone at the end of the statement, before p opens the file.
        Outsider(path_).run(row.sql);

        Prefs p;
        const Lines log = open_noting(p);
        EXPECT_EQ(p.has("moneys_save"), row.readable_as_another);
        EXPECT_EQ(p.get_int("moneys_save"), 0);
        // The same read again, to show that the note comes once. Neither read converts the stored
        // 5000: both give 0.
        EXPECT_EQ(p.get_int("moneys_save"), 0);
        // The key may be named by the open or by a later read, so both are searched.
        const std::string told = joined(log) + joined(notes_);
        EXPECT_TRUE(contains(told, "moneys_save")) << told;
        if (row.readable_as_another) {
            EXPECT_EQ(notes_.size(), 1u) << told;  // once, not per read
        }

        // The 0 equals what the reads gave, yet it replaces a row holding something else, so the
        // copy has to be made all the same. The later 10 and 20 replace the game's own values and
        // must add no second copy.
        p.set_int("moneys_save", 0);  // the periodic wallet save
        p.set_int("moneys_save", 10);
        ASSERT_TRUE(p.end_frame());
        p.set_int("moneys_save", 20);
        ASSERT_TRUE(p.end_frame());
        p.close();

        Outsider o(path_);
        EXPECT_EQ(o.rows("SELECT key, type, value FROM prefs_kept_aside"), Lines{row.kept});
        EXPECT_EQ(o.rows("SELECT value FROM prefs WHERE key = 'moneys_save'"), Lines{"20"});
        EXPECT_EQ(o.rows("SELECT value FROM prefs WHERE key = 'playername_save'"), Lines{"Anna"});
    }
}

TEST_F(PrefsBadStoreTest, a_stored_nan_reads_as_missing_not_as_zero) {
    make_store(path_, {{"player_posX", 797.0f}});
    // SQLite stores a NaN bound as a floating-point value as NULL, so the update leaves the row
    // that a saved NaN would have left.
    Outsider(path_).run("UPDATE prefs SET value = NULL WHERE key = 'player_posX'");
    Prefs p;
    open_noting(p);
    EXPECT_FALSE(p.has("player_posX"));
}

TEST_F(PrefsBadStoreTest, a_wipe_keeps_unreadable_rows_aside) {
    make_store(path_, {{"moneys_save", 1}, {"goldparts_save", 2}});
    // The type stays 0 while the value becomes text. goldparts_save stays readable, so of the two
    // wiped rows just this one may turn up in the side table.
    Outsider(path_).run("UPDATE prefs SET value = 'lots' WHERE key = 'moneys_save'");
    Prefs p;
    open_noting(p);
    p.delete_all();
    ASSERT_TRUE(p.end_frame());
    p.close();
    Outsider o(path_);
    EXPECT_EQ(o.rows("SELECT key, value FROM prefs_kept_aside"), Lines{"moneys_save|lots"});
    EXPECT_EQ(o.rows("SELECT count(*) FROM prefs"), Lines{"0"});
}

// The type's name is part of the text, so an int and a float of the same value do not compare
// equal: "int 3" against "float 3.000000".
std::string value_text(const Prefs::Value& v) {
    if (const int* i = std::get_if<int>(&v)) return "int " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&v)) return "float " + std::to_string(*f);
    return "string " + std::get<std::string>(v);
}

// One row as another program might have left it: the type the game wrote,
// the value in whatever storage class SQLite holds it.
struct Raw_row {
    const char* name;
    int type;                           // 0 int, 1 float, 2 string
    const char* value_sql;              // the value as an SQL literal
    std::optional<Prefs::Value> reads;  // nullopt: reads as missing
    bool logged;                        // the open names the key
};

// A float row accepts an INTEGER, 3 reading as 3.0, but an int row refuses a REAL even when it is
// whole, as 42.0 is. An integer out of range is clamped, 3000000000 to 2147483647, and logged
// although it can be read, which is why logged is not derived from reads.
const Raw_row raw_rows[] = {
    {"int as INTEGER", 0, "42", Prefs::Value{42}, false},
    {"int as REAL", 0, "42.5", std::nullopt, true},
    {"int as a whole REAL", 0, "42.0", std::nullopt, true},
    {"int as TEXT", 0, "'42'", std::nullopt, true},
    {"int as NULL", 0, "NULL", std::nullopt, true},
    // Read as the nearest int, and said: the row is kept aside before it is replaced.
    {"int above the int range", 0, "3000000000", Prefs::Value{std::numeric_limits<int>::max()}, true},
    {"int below the int range", 0, "-3000000000", Prefs::Value{std::numeric_limits<int>::min()}, true},
    {"float as REAL", 1, "0.5", Prefs::Value{0.5f}, false},
    {"float as INTEGER", 1, "3", Prefs::Value{3.0f}, false},
    {"float as TEXT", 1, "'0.5'", std::nullopt, true},
    {"string as TEXT", 2, "'Anna'", Prefs::Value{std::string("Anna")}, false},
    {"string as INTEGER", 2, "5", std::nullopt, true},
    {"unknown type", 7, "5", std::nullopt, true},
};

TEST_F(PrefsBadStoreTest, each_stored_row_reads_by_its_type_and_storage_class_or_as_missing_and_logged) {
    for (const Raw_row& row : raw_rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        notes_.clear();
        // A good neighbour of the odd row: it must still read as "Vera" whatever the odd row
        // holds.
        make_store(path_, {{"playername_save", std::string("Vera")}});
        // For "int as REAL" the statement ends in VALUES('odd_key', 0, 42.5). The literal goes in
        // as it stands, so SQLite picks the storage class from the way it is written.
        Outsider(path_).run(("INSERT INTO prefs(key, type, value) VALUES('odd_key', " + std::to_string(row.type) +
                             ", " + row.value_sql + ")")
                                .c_str());

        Prefs p;
        const std::string told = joined(open_noting(p)) + joined(notes_);
        // The iterator is compared with the end() of another all() call, so all() has to hand out
        // the same map each time.
        const auto found = p.all().find("odd_key");
        const std::string read = found == p.all().end() ? "missing" : value_text(found->second);
        EXPECT_EQ(read, row.reads ? value_text(*row.reads) : "missing");
        EXPECT_EQ(p.has("odd_key"), row.reads.has_value());
        // Checked both ways: a row that fits must not be named either.
        EXPECT_EQ(contains(told, "odd_key"), row.logged) << told;
        EXPECT_EQ(p.get_string("playername_save"), "Vera");
    }
}

// The log of one saved game, copied beside another while the first is open.
TEST_F(PrefsBadStoreTest, a_log_of_another_saved_game_is_moved_aside_and_the_file_opens_on_its_own_content) {
    const std::string other = (dir_ / "other.sqlite").string();
    make_store(path_, {{"moneys_save", 111}});
    {
        Prefs o;
        ASSERT_EQ(o.open(other), Lines{});
        o.set_int("moneys_save", 999);
        o.set_string("playername_save", "Other");
        ASSERT_TRUE(o.end_frame());
        ASSERT_GT(fs::file_size(other + "-wal"), 0u);
        // Copied while o is still open, because closing the last connection to a WAL database
        // normally writes the log back into the file and deletes it.
        fs::copy_file(other + "-wal", path_ + "-wal");
    }

    Prefs p;
    const std::string log = joined(open_noting(p));
    EXPECT_TRUE(contains(log, "another saved game")) << log;
    // The whole map is compared, so neither the 999 nor the "Other" of the foreign log may have
    // come in.
    EXPECT_EQ(p.all(), (Values{{"moneys_save", 111}}));
    ASSERT_EQ(files_named(".foreign-").size(), 2u) << log;  // the log and the copy of the file
    EXPECT_EQ(files_named(".foreign-")[0].substr(0, path_.size()), path_);
    p.close();

    // Its own log, left by a run that did not get to close, still counts.
    Prefs again;
    EXPECT_EQ(again.open(path_), Lines{});
    EXPECT_EQ(again.get_int("moneys_save"), 111);
}

TEST_F(PrefsBadStoreTest, a_log_left_by_the_store_itself_is_replayed) {
    const std::string copy = (dir_ / "copy.sqlite").string();
    {
        Prefs p;
        ASSERT_EQ(p.open(path_), Lines{});
        p.set_int("moneys_save", 1);
        ASSERT_TRUE(p.end_frame());
        p.set_int("moneys_save", 2);
        ASSERT_TRUE(p.end_frame());
        // The file and its log as a kill at this moment would leave them.
        fs::copy_file(path_, copy);
        // The log goes along under the copy's name, because SQLite looks for it at the database's
        // path with "-wal" added.
        fs::copy_file(path_ + "-wal", copy + "-wal");
    }
    Prefs p;
    EXPECT_EQ(p.open(copy), Lines{});
    EXPECT_EQ(p.get_int("moneys_save"), 2);
}

TEST_F(PrefsBadStoreTest, a_store_from_before_identities_keeps_its_values_and_gets_one) {
    // The file is made by SQLite alone, so its application_id is still 0, the default, when the
    // game first opens it.
    Outsider(path_).run(
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
        "INSERT INTO prefs VALUES('moneys_save', 0, 700);");
    Prefs p;
    EXPECT_EQ(p.open(path_), Lines{});
    EXPECT_EQ(p.get_int("moneys_save"), 700);
    p.close();
    EXPECT_EQ(Outsider(path_).rows("PRAGMA application_id"), Lines{std::to_string(0x566f726c)});
}

TEST_F(PrefsBadStoreTest, only_one_running_copy_owns_a_saved_game) {
    Prefs first;
    ASSERT_EQ(first.open(path_), Lines{});
    first.set_int("moneys_save", 5);
    ASSERT_TRUE(first.end_frame());

    // Both stores live in one process, so ownership has to hold between two objects as well as
    // between two programs.
    Prefs second;
    const std::string log = joined(second.open(path_));
    EXPECT_TRUE(contains(log, "in use by another running copy")) << log;
    EXPECT_TRUE(contains(log, "in-memory")) << log;
    EXPECT_FALSE(second.saves_to_file());
    // Goes to memory alone. Had it reached the file, third could not be sure to read the 6 below.
    second.set_int("moneys_save", 0);
    second.close();

    // The second copy's close must not have taken the file from the first, which goes on to save
    // at its own close.
    first.set_int("moneys_save", 6);
    first.close();
    Prefs third;
    ASSERT_EQ(third.open(path_), Lines{});
    EXPECT_EQ(third.get_int("moneys_save"), 6);
}

TEST_F(PrefsBadStoreTest, two_copies_starting_on_a_new_file_one_owns_it_and_nothing_is_damaged) {
    // Which copy wins, and whether they overlap at all, is up to the scheduler, so the race is run
    // many times.
    for (int round = 0; round < 20; ++round) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // No store is open at the fork, since SQLite connections must not be carried over into a
        // child process.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Prefs p;
            const Lines log = p.open(path_);
            p.set_int("child", 1);
            // Closed by hand because _exit runs no destructors. That also keeps the child from
            // removing the parent's temporary folder. The exit code is 0 for a quiet open, 1 for
            // "in use" and 2 for any other complaint.
            p.close();
            _exit(log.empty() ? 0 : contains(joined(log), "in use") ? 1 : 2);
        }
        Prefs p;
        const Lines log = p.open(path_);
        p.set_int("parent", 1);
        p.close();
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        const int child_result = WEXITSTATUS(status);
        ASSERT_NE(child_result, 2) << "round " << round;
        if (!log.empty()) {
            EXPECT_TRUE(contains(joined(log), "in use")) << joined(log);
        }
        EXPECT_TRUE(files_named(".damaged-").empty()) << "round " << round;

        Prefs after;
        ASSERT_EQ(after.open(path_), Lines{});
        // Exactly one of them saved, unless they did not overlap at all.
        const int savers = after.has("child") + after.has("parent");
        EXPECT_GE(savers, 1);
        if (child_result == 1 || !log.empty()) {
            EXPECT_EQ(savers, 1);
        }
    }
}

TEST_F(PrefsBadStoreTest, a_path_that_is_not_a_plain_file_is_refused_without_waiting) {
    const std::string fifo = (dir_ / "fifo").string();
    // Opening a FIFO for reading normally blocks until a writer appears, so a store that opened it
    // without a look at its kind would hang here.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = (dir_ / "folder").string();
    fs::create_directories(folder);
    for (const std::string& path : {fifo, folder, std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        Prefs p;
        const std::string log = joined(p.open(path));
        EXPECT_TRUE(contains(log, "not a regular file")) << log;
        EXPECT_FALSE(p.saves_to_file());
    }
}

TEST_F(PrefsBadStoreTest, a_file_prefix_is_a_file_name_not_a_uri) {
    const fs::path old_dir = fs::current_path();
    // The name has to be relative to begin with "file:", hence the change of working directory. It
    // holds for the whole process, so it is put back before the test ends.
    fs::current_path(dir_);
    {
        Prefs p;
        // With URI names switched on, SQLite would take this for a database in memory, and no file
        // would appear in the folder.
        EXPECT_EQ(p.open("file:x?mode=memory"), Lines{});
        EXPECT_TRUE(p.saves_to_file());
        p.set_int("k", 1);
    }
    const bool made = fs::is_regular_file(dir_ / "file:x?mode=memory");
    fs::current_path(old_dir);
    EXPECT_TRUE(made);
}

TEST_F(PrefsBadStoreTest, a_failed_commit_is_told_once_retried_and_reported_at_close) {
    Prefs p;
    ASSERT_EQ(open_noting(p), Lines{});
    p.set_int("moneys_save", 1);
    ASSERT_TRUE(p.end_frame());
    {
        Outsider writer(path_);
        // BEGIN IMMEDIATE takes the write lock at once, so each commit of p fails until the
        // ROLLBACK.
        writer.run("BEGIN IMMEDIATE");
        for (int frame = 0; frame < 5; ++frame) {
            p.set_int("moneys_save", 10 + frame);
            EXPECT_FALSE(p.end_frame());
        }
        ASSERT_EQ(notes_.size(), 1u) << joined(notes_);
        EXPECT_TRUE(contains(notes_[0], "cannot save")) << notes_[0];
        writer.run("ROLLBACK");
    }
    // Nothing was set since the last failure: the pending 14 goes out on the retry.
    EXPECT_TRUE(p.end_frame());
    ASSERT_EQ(notes_.size(), 2u) << joined(notes_);
    EXPECT_TRUE(contains(notes_[1], "works again")) << notes_[1];
    EXPECT_EQ(p.unsaved_at_close(), "");

    // Set while the file is free but not committed before the lock returns, so the close is the
    // one chance to save it.
    p.set_int("moneys_save", 99);
    {
        Outsider writer(path_);
        writer.run("BEGIN IMMEDIATE");
        p.close();
        writer.run("ROLLBACK");
    }
    EXPECT_NE(p.unsaved_at_close(), "");
    Prefs after;
    ASSERT_EQ(after.open(path_), Lines{});
    // 14 is the last of the five blocked values, 10 + 4, saved by the retry. The 99 is lost, and
    // the file keeps its last commit.
    EXPECT_EQ(after.get_int("moneys_save"), 14);
}

// A full disk, as a file size limit makes one: the child reports by exit code.
TEST_F(PrefsBadStoreTest, a_full_disk_is_told_once_and_the_values_reach_the_file_once_there_is_room) {
    // The size limit and the signal setting hold for a whole process, so they are changed in a
    // child and cannot reach the other tests.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write fail with an error instead.
        signal(SIGXFSZ, SIG_IGN);
        Lines notes;
        Prefs p;
        p.set_note_sink([&](const std::string& line) { notes.push_back(line); });
        if (!p.open(path_).empty()) _exit(10);
        p.set_int("moneys_save", 1);
        if (!p.end_frame()) _exit(11);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // The log may grow by 1024 bytes more, far too little for a string of 200000. Just the
        // soft limit is lowered; the hard one stays, so the old limit can be set again below.
        const rlimit full{static_cast<rlim_t>(fs::file_size(path_ + "-wal") + 1024), limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        for (int frame = 0; frame < 3; ++frame) {
            p.set_string("big", std::string(200000, 'x'));
            p.set_int("moneys_save", 2 + frame);
            if (p.end_frame()) _exit(12);
        }
        if (notes.size() != 1 || !contains(notes[0], "cannot save")) _exit(13);
        setrlimit(RLIMIT_FSIZE, &limit);
        if (!p.end_frame()) _exit(14);
        if (notes.size() != 2 || !contains(notes[1], "works again")) _exit(15);
        p.close();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Codes 10 to 15 tell which step of the child failed.
    EXPECT_EQ(WEXITSTATUS(status), 0);
    Prefs after;
    ASSERT_EQ(after.open(path_), Lines{});
    // The last frame that failed set 2 + 2, and that value went out once the limit was lifted.
    EXPECT_EQ(after.get_int("moneys_save"), 4);
    EXPECT_EQ(after.get_string("big").size(), 200000u);
}

TEST(PrefsDefaultPath, says_nothing_is_there_when_there_is_no_home) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* user_home;
        std::string expected;
    };
    // An absolute first path wins and a relative one is passed over. An empty home counts as
    // unset, so user_home is taken next; with nothing usable left, the path is empty.
    const Case cases[] = {
        {"/data", "/home/a", "/home/b", "/data/vorlanta/prefs.sqlite"},
        {"relative", "/home/a", nullptr, "/home/a/.local/share/vorlanta/prefs.sqlite"},
        {nullptr, "", "/home/b", "/home/b/.local/share/vorlanta/prefs.sqlite"},
        {nullptr, nullptr, nullptr, ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Prefs::default_path_for(c.xdg, c.home, c.user_home), c.expected);
}

}  // namespace
}  // namespace engine
