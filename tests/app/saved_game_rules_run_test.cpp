// The game knows what each saved key holds: a wallet stored as a float is
// kept aside by a new game's wipe, and one out of range is said and kept
// aside before the wallet save replaces it.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "vorlanta_run.h"

namespace {

// Returns the rows as key|type|value in the order they were inserted. If the table doesn't exist,
// the prepare fails and leaves s null, so the loop is skipped and the list comes back empty.
std::vector<std::string> kept_aside(const std::string& store) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    sqlite3_open(store.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT key || '|' || type || '|' || value FROM prefs_kept_aside ORDER BY rowid", -1, &s,
                       nullptr);
    while (s && sqlite3_step(s) == SQLITE_ROW) rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return rows;
}

// SQLite keeps -wal and -shm files beside a database in write-ahead mode; left behind, they could
// carry an earlier run's data into the new store. Removing a file that isn't there does no harm.
std::string fresh_store(const std::string& name) {
    const std::string path = temp_path(name);
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((path + suffix).c_str());
    return path;
}

TEST(SavedGameRulesRun, ANewGameOverAWalletStoredAsAFloatKeepsItAside) {
    const std::string store = fresh_store("new_game_float_wallet.sqlite");
    // A first run stores the wallet as a float, so that the second run opens a store that already
    // holds it. The 1 in the row expected below is the type of a float, the 0 in the next test
    // that of an int.
    ASSERT_EQ(run_vorlanta("--prefs " + store, "setpref moneys_save float 12.5\nsetpref continue_save int 1\nquit\n").status, 0);
    const VorlantaRun run = run_vorlanta("--prefs " + store,
                                         "step 2.5\nclick ButtonNewGame\nframes 1\nclick ButtonChoose_2\nstep 3\n"
                                         "click ButtonRandomName\nclick ButtonStartGame\nframes 2\npref moneys_save\nquit\n");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(kept_aside(store), std::vector<std::string>{"moneys_save|1|12.5"});
}

TEST(SavedGameRulesRun, AWalletOutOfRangeIsSaidAndKeptAsideBeforeTheWalletSaveReplacesIt) {
    // One value lies below the range and one above it. Each gets a fresh store, so the second pass
    // can't find the row kept aside by the first.
    for (const char* stored : {"-5", "9223372036854775807"}) {
        SCOPED_TRACE(stored);
        const std::string store = fresh_store("wallet_out_of_range.sqlite");
        // The game itself creates the table and a valid int row. The SQL below then changes only
        // the value, so the type stays int and the range is the one thing wrong.
        ASSERT_EQ(run_vorlanta("--prefs " + store, "setpref moneys_save int 1\nquit\n").status, 0);
        {
            sqlite3* db = nullptr;
            sqlite3_open(store.c_str(), &db);
            const std::string sql = std::string("UPDATE prefs SET value = ") + stored + " WHERE key = 'moneys_save'";
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }
        const VorlantaRun run = run_vorlanta("--prefs " + store, "log\nload 2\nstep 2.5\nquit\n");
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_NE(run.out.find(std::string("moneys_save: int ") + stored + ", outside 0..2147483647"), std::string::npos)
            << run.out;
        // The row must hold the number exactly as it was stored, not one clamped to the range.
        EXPECT_EQ(kept_aside(store), std::vector<std::string>{std::string("moneys_save|0|") + stored});
    }
}

}  // namespace
