#pragma once
// A plain SQLite connection to a saved game, as another program would hold
// one: for tests that plant raw rows and read them back.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

struct OutsideConnection {
    using Rows = std::vector<std::string>;
    sqlite3* db = nullptr;
    explicit OutsideConnection(const std::string& path) { EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK); }
    ~OutsideConnection() { sqlite3_close(db); }
    OutsideConnection(const OutsideConnection&) = delete;
    OutsideConnection& operator=(const OutsideConnection&) = delete;
    void run(const std::string& sql) {
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db) << "\n" << sql;
    }
    // Each row as "col|col|...".
    Rows rows(const char* sql) {
        Rows out;
        sqlite3_stmt* s = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        while (s && sqlite3_step(s) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
                row += (c ? "|" : "") + std::string(t ? t : "NULL");
            }
            out.push_back(row);
        }
        sqlite3_finalize(s);
        return out;
    }
};
