#include "platform/core/prefs.h"

#include "platform/core/prefs_files.h"
#include "platform/core/system_info.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <random>
#include <stop_token>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

namespace fs = std::filesystem;

namespace engine {

namespace {

// The type column of the prefs table.
enum Kind : int { kind_int = 0, kind_float = 1, kind_string = 2 };

constexpr const char* create_table_sql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID";
// Rows that a write or a wipe was about to replace while the game could not
// read them as their type: kept here so that nothing stored is lost without a
// trace. Only the first and the latest copy of a key stay; dropped counts the
// copies between them that were let go.
constexpr const char* create_kept_aside_sql =
    "CREATE TABLE prefs_kept_aside(key TEXT NOT NULL, type, value, kept_at TEXT NOT NULL, "
    "dropped INTEGER NOT NULL DEFAULT 0)";
// The side table as stores made before the count was kept have it, and the
// change that brings it up to date (SQLite then records create_kept_aside_sql).
constexpr const char* create_kept_aside_without_count_sql =
    "CREATE TABLE prefs_kept_aside(key TEXT NOT NULL, type, value, kept_at TEXT NOT NULL)";
constexpr const char* add_kept_aside_count_sql =
    "ALTER TABLE prefs_kept_aside ADD COLUMN dropped INTEGER NOT NULL DEFAULT 0";
constexpr const char* kept_aside_table = "prefs_kept_aside";

constexpr const char* keep_aside_sql =
    "INSERT INTO prefs_kept_aside(key, type, value, kept_at, dropped) "
    "SELECT key, type, value, datetime('now'), "
    "(SELECT count(*) + coalesce(sum(dropped), 0) FROM prefs_kept_aside WHERE key = ?1 AND "
    "rowid > (SELECT min(rowid) FROM prefs_kept_aside WHERE key = ?1)) "
    "FROM prefs WHERE key = ?1";
constexpr const char* trim_kept_aside_sql =
    "DELETE FROM prefs_kept_aside WHERE key = ?1 AND "
    "rowid > (SELECT min(rowid) FROM prefs_kept_aside WHERE key = ?1) AND "
    "rowid < (SELECT max(rowid) FROM prefs_kept_aside WHERE key = ?1)";

constexpr const char* upsert_sql =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

// How long open() and close() wait for another connection's lock; the
// commits of a frame never wait.
constexpr int open_busy_timeout_ms = 200;
constexpr int close_busy_timeout_ms = 2000;

// WAL size (in pages) at which the background checkpoint is asked for, and the
// size at which a commit checkpoints itself because the background one cannot
// keep up (only under a flood of commits far beyond the game's rate).
constexpr int wal_pages_for_checkpoint = 1000;
constexpr int wal_pages_limit = 5000;

struct Statement_finalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Statement_finalizer>;

// Error codes that mean the file itself is bad, as opposed to locked,
// unreachable or out of space.
bool is_damage(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

// An SQLite error with the message of the connection it happened on.
struct Error {
    int rc = SQLITE_OK;
    std::string message;
    explicit operator bool() const { return rc != SQLITE_OK; }
};

Error error_of(sqlite3* db, int rc) {
    const char* msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return {rc, msg ? msg : sqlite3_errstr(rc)};
}

Error prepare(sqlite3* db, const char* sql, Statement& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out.reset(raw);
    return rc == SQLITE_OK ? Error{} : error_of(db, rc);
}

// Runs a statement whose rows do not matter.
Error run(sqlite3* db, const char* sql) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? Error{} : error_of(db, rc);
}

// Steps a cached statement to its end and resets it.
Error run(sqlite3* db, sqlite3_stmt* s) {
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE ? Error{} : error_of(db, rc);
}

// Runs a query and hands each row to on_row.
template <class On_row>
Error for_each_row(sqlite3* db, const char* sql, On_row on_row) {
    Statement s;
    if (Error e = prepare(db, sql, s)) return e;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) on_row(s.get());
    return rc == SQLITE_DONE ? Error{} : error_of(db, rc);
}

std::string column_text(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, column)))
                : std::string();
}

int clamp_to_int(sqlite3_int64 v) {
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

// Copies the WAL back into the database file on a thread and connection of its
// own, so that the fsyncs of a checkpoint never land inside a frame.
class Checkpointer {
public:
    static std::unique_ptr<Checkpointer> start(const std::string& path) {
        sqlite3* db = nullptr;
        // The read makes the connection open the WAL; until then a checkpoint does nothing.
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
            sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return nullptr;
        }
        return std::unique_ptr<Checkpointer>(new Checkpointer(db));
    }

    ~Checkpointer() {
        thread_.request_stop();
        thread_.join();
        sqlite3_close(db_);
    }

    void request() {
        {
            std::lock_guard lock(mutex_);
            requested_ = true;
        }
        wake_.notify_one();
    }

private:
    explicit Checkpointer(sqlite3* db) : db_(db), thread_([this](std::stop_token stop) { run(stop); }) {}

    void run(std::stop_token stop) {
        while (true) {
            {
                std::unique_lock lock(mutex_);
                if (!wake_.wait(lock, stop, [this] { return requested_; })) return;
                requested_ = false;
            }
            sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
    }

    sqlite3* db_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    bool requested_ = false;
    std::jthread thread_;  // last: starts once the rest is ready
};

// Called by SQLite after every commit with the WAL's size; replaces its
// automatic checkpoint, which would run inside the commit.
int on_wal_commit(void* checkpointer, sqlite3* db, const char*, int pages) {
    if (pages >= wal_pages_for_checkpoint) static_cast<Checkpointer*>(checkpointer)->request();
    if (pages >= wal_pages_limit)
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
}

}  // namespace

struct Prefs::Database {
    sqlite3* handle = nullptr;
    bool saves_to_file = false;
    std::uint32_t store_id = 0;
    Statement begin, commit, rollback, upsert, erase_all, keep_aside, trim_kept_aside, stamp_header;
    std::unique_ptr<Checkpointer> checkpointer;
    prefs_files::Store_lock lock;  // last member: released after the body has closed the connections

    ~Database() {
        checkpointer.reset();  // first, so that closing handle folds the WAL back and removes it
        for (Statement* s : {&begin, &commit, &rollback, &upsert, &erase_all, &keep_aside, &trim_kept_aside, &stamp_header})
            s->reset();
        sqlite3_close(handle);
    }

    Error prepare_statements() {
        // Every commit rewrites the header page with the store's identity, so
        // that any log this store leaves behind carries it (see prefs_files.h).
        const std::string stamp = "PRAGMA user_version = " + std::to_string(store_id);
        const std::pair<const char*, Statement*> statements[] = {
            {"BEGIN IMMEDIATE", &begin},         {"COMMIT", &commit},       {"ROLLBACK", &rollback},
            {upsert_sql, &upsert},               {"DELETE FROM prefs", &erase_all},
            {keep_aside_sql, &keep_aside},       {trim_kept_aside_sql, &trim_kept_aside},
            {stamp.c_str(), &stamp_header},
        };
        for (auto& [sql, statement] : statements)
            if (Error e = prepare(handle, sql, *statement)) return e;
        return {};
    }

    Error bind_and_run(const std::string& key, const Value& value) {
        sqlite3_stmt* s = upsert.get();
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(s, 2, static_cast<int>(value.index()));
        if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int(s, 3, *i);
        if (const float* f = std::get_if<float>(&value)) sqlite3_bind_double(s, 3, *f);
        if (const std::string* t = std::get_if<std::string>(&value))
            sqlite3_bind_text(s, 3, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
        return run(handle, s);
    }

    Error keep_row_aside(const std::string& key) {
        for (Statement* s : {&keep_aside, &trim_kept_aside}) {
            sqlite3_bind_text(s->get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (Error e = run(handle, s->get())) return e;
        }
        return {};
    }
};

static_assert(std::variant_size_v<Prefs::Value> == 3);
static_assert(std::is_same_v<std::variant_alternative_t<kind_int, Prefs::Value>, int>);
static_assert(std::is_same_v<std::variant_alternative_t<kind_float, Prefs::Value>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<kind_string, Prefs::Value>, std::string>);

namespace {

// A number as a note shows it: whole ones in full, others as %g does.
std::string number_text(double v) {
    char text[40];
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
        std::snprintf(text, sizeof text, "%.0f", v);
    else
        std::snprintf(text, sizeof text, "%g", v);
    return text;
}

const char* kind_name(std::size_t kind) {
    static const char* const names[] = {"int", "float", "string"};
    return kind < std::size(names) ? names[kind] : "unknown";
}

// A stored row's value, or nullopt when its type column is unknown or its
// value is not of that type (a NaN float is stored as NULL, for one). An int
// too large for an int reads as the nearest one, and beyond_int is set.
std::optional<Prefs::Value> row_value(sqlite3_stmt* s, bool& beyond_int) {
    const int storage = sqlite3_column_type(s, 2);
    beyond_int = false;
    switch (sqlite3_column_int(s, 1)) {
        case kind_int:
            if (storage == SQLITE_INTEGER) {
                const sqlite3_int64 stored = sqlite3_column_int64(s, 2);
                beyond_int = clamp_to_int(stored) != stored;
                return clamp_to_int(stored);
            }
            break;
        case kind_float:
            if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)
                return static_cast<float>(sqlite3_column_double(s, 2));
            break;
        case kind_string:
            if (storage == SQLITE_TEXT) return column_text(s, 2);
            break;
    }
    return std::nullopt;
}

std::uint32_t new_store_id() {
    std::random_device device;
    std::uint32_t id = 0;
    while (id == 0) id = device() & 0x7fffffffu;  // user_version is a signed 32-bit number
    return id;
}

// The outcome of trying one file (or memory) as the store.
struct Attempt {
    std::unique_ptr<Prefs::Database> db;
    std::map<std::string, Prefs::Value> values;  // also filled when the file is readable but not writable
    std::set<std::string> unreadable;            // keys of rows that did not load
    std::map<std::string, std::string> beyond_int;  // ints that did not fit, as stored
    bool damaged = false;
    std::string error;
    std::vector<std::string> notes;
};

Attempt fail(Attempt a, const Error& e, const char* doing) {
    a.db.reset();
    a.damaged = is_damage(e.rc);
    if (a.damaged) a.values.clear();
    a.error = std::string(doing) + ": " + e.message;
    return a;
}

Attempt damaged(Attempt a, std::string why) {
    a.db.reset();
    a.values.clear();
    a.damaged = true;
    a.error = std::move(why);
    return a;
}

// The store's objects and what created them; anything else in the file means
// it is not (only) a saved game.
Error read_schema(sqlite3* h, std::map<std::string, std::string>& objects) {
    return for_each_row(h, "SELECT type || ' ' || name, sql FROM sqlite_schema", [&](sqlite3_stmt* s) {
        objects[column_text(s, 0)] = column_text(s, 1);
    });
}

bool is_our_schema(const std::map<std::string, std::string>& objects) {
    const std::map<std::string, std::string> full = {{"table prefs", create_table_sql},
                                                     {"table prefs_kept_aside", create_kept_aside_sql}};
    const std::map<std::string, std::string> before_count = {
        {"table prefs", create_table_sql}, {"table prefs_kept_aside", create_kept_aside_without_count_sql}};
    const std::map<std::string, std::string> before_kept_aside = {{"table prefs", create_table_sql}};
    return objects == full || objects == before_count || objects == before_kept_aside;
}

// Creates the tables and records the store's identity in one transaction, in
// the rollback journal, so that the file's own header holds the identity
// before any write-ahead log exists.
Error create_store(sqlite3* h, std::uint32_t id) {
    const std::string sql = std::string("BEGIN IMMEDIATE; ") + create_table_sql + "; " + create_kept_aside_sql +
                            "; PRAGMA application_id = " + std::to_string(prefs_files::application_id) +
                            "; PRAGMA user_version = " + std::to_string(id) + "; COMMIT";
    Error e = run(h, sql.c_str());
    if (e && !sqlite3_get_autocommit(h)) run(h, "ROLLBACK");
    return e;
}

// What reading a store finds besides its values.
struct Contents {
    std::map<std::string, std::string> objects;
    prefs_files::Identity identity;
    bool empty_file() const { return objects.empty(); }
};

// Checks the open file without writing to it and loads its rows into a.
// Returns false, with a failed, when it cannot be read or is not a saved game.
bool read_contents(sqlite3* h, const std::string& path, Attempt& a, Contents& c) {
    std::vector<std::string> problems;
    Error e = for_each_row(h, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
        std::string line = column_text(s, 0);
        if (line != "ok") problems.push_back(line);
    });
    if (e) {
        a = fail(std::move(a), e, "cannot read it");
        return false;
    }
    if (!problems.empty()) {
        a = damaged(std::move(a), "integrity check failed: " + problems.front());
        return false;
    }

    if (Error e2 = read_schema(h, c.objects)) {
        a = fail(std::move(a), e2, "cannot read its schema");
        return false;
    }
    if (!c.empty_file() && !is_our_schema(c.objects)) {
        a = damaged(std::move(a), "it holds other data than a saved game");
        return false;
    }
    if (c.empty_file()) return true;

    Error e2 = for_each_row(h, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* s) {
        std::string key = column_text(s, 0);
        bool beyond_int = false;
        if (std::optional<Prefs::Value> v = row_value(s, beyond_int)) {
            if (beyond_int) a.beyond_int[key] = column_text(s, 2);
            a.values[key] = std::move(*v);
        } else {
            a.unreadable.insert(key);
        }
    });
    if (e2) {
        a = fail(std::move(a), e2, "cannot read its values");
        return false;
    }
    if (!a.unreadable.empty()) {
        std::string keys;
        for (const std::string& key : a.unreadable) keys += (keys.empty() ? "" : ", ") + key;
        a.notes.push_back("Saved game: " + std::to_string(a.unreadable.size()) +
                          " value(s) in " + path + " could not be read (" + keys +
                          "); they count as missing and are kept aside in " + kept_aside_table +
                          " before anything replaces them.");
    }
    for_each_row(h, "PRAGMA application_id",
                 [&](sqlite3_stmt* s) { c.identity.application_id = static_cast<std::uint32_t>(sqlite3_column_int64(s, 0)); });
    for_each_row(h, "PRAGMA user_version",
                 [&](sqlite3_stmt* s) { c.identity.store_id = static_cast<std::uint32_t>(sqlite3_column_int64(s, 0)); });
    return true;
}

// The file as an SQLite URI that opens it without its shared-memory file,
// for a folder that cannot hold one. Every byte of the path but the plainest
// is %-escaped, so nothing in it is ever read as a URI parameter.
std::string immutable_uri(const std::string& absolute_path) {
    std::string uri = "file:";
    for (unsigned char c : absolute_path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?immutable=1";
}

// Reads a store that cannot be opened for writing (a read-only file or
// folder, a full disk). A log with changes in it that cannot be read is not
// skipped: the store is then unreadable. No connection is kept.
Attempt read_only(const std::string& file) {
    Attempt last;
    for (bool immutable : {false, true}) {
        std::error_code ec;
        if (immutable && fs::exists(file + "-wal", ec) && fs::file_size(file + "-wal", ec) > 0) break;
        Attempt a;
        a.db = std::make_unique<Prefs::Database>();
        const std::string name = immutable ? immutable_uri(file) : file;
        const int flags = SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0);
        const int rc = sqlite3_open_v2(name.c_str(), &a.db->handle, flags, nullptr);
        if (rc != SQLITE_OK) {
            const Error e = error_of(a.db->handle, rc);
            last = fail(std::move(a), e, "cannot open it to read");
            continue;
        }
        sqlite3_extended_result_codes(a.db->handle, 1);
        Contents contents;
        if (read_contents(a.db->handle, file, a, contents)) {
            a.db.reset();
            return a;
        }
        if (a.damaged) return a;
        last = std::move(a);
    }
    return last;
}

// Checks the file without writing to it, loads its rows, then makes it ready for
// writing: WAL journal, synchronous=NORMAL, cached statements. The path is a
// plain file path (or ":memory:"): URIs are never parsed.
Attempt try_open(const std::string& path) {
    Attempt a;
    a.db = std::make_unique<Prefs::Database>();
    const bool in_memory = path == ":memory:";
    a.db->saves_to_file = !in_memory;
    sqlite3*& h = a.db->handle;
    int rc = sqlite3_open_v2(path.c_str(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(std::move(a), error_of(h, rc), "cannot open it");
    sqlite3_extended_result_codes(h, 1);
    sqlite3_busy_timeout(h, open_busy_timeout_ms);

    Contents contents;
    if (!read_contents(h, path, a, contents)) return a;
    const bool empty_file = contents.empty_file();
    const std::map<std::string, std::string>& objects = contents.objects;
    prefs_files::Identity& identity = contents.identity;

    if (sqlite3_db_readonly(h, "main") == 1) {
        Attempt readable = std::move(a);
        readable.db.reset();
        readable.error = "it is read-only";
        return readable;
    }
    if (empty_file) {
        identity = {prefs_files::application_id, new_store_id()};
        if (Error e2 = create_store(h, identity.store_id)) return fail(std::move(a), e2, "cannot create its tables");
    } else if (identity.application_id != prefs_files::application_id || identity.store_id == 0) {
        // A store from before identities were recorded: give it one now.
        identity = {prefs_files::application_id, new_store_id()};
        const std::string sql = "PRAGMA application_id = " + std::to_string(identity.application_id) +
                                "; PRAGMA user_version = " + std::to_string(identity.store_id);
        if (Error e2 = run(h, sql.c_str())) return fail(std::move(a), e2, "cannot record its identity");
        // Into the file itself at once, so that its header and its log agree.
        run(h, "PRAGMA wal_checkpoint(TRUNCATE)");
    }
    if (objects.size() == 1)
        if (Error e2 = run(h, create_kept_aside_sql)) return fail(std::move(a), e2, "cannot add its side table");
    if (auto side = objects.find("table prefs_kept_aside");
        side != objects.end() && side->second == create_kept_aside_without_count_sql)
        if (Error e2 = run(h, add_kept_aside_count_sql)) return fail(std::move(a), e2, "cannot update its side table");
    a.db->store_id = identity.store_id;

    if (!in_memory) {
        std::string mode;
        if (Error e2 = for_each_row(h, "PRAGMA journal_mode=WAL",
                                    [&](sqlite3_stmt* s) { mode = column_text(s, 0); }))
            return fail(std::move(a), e2, "cannot set its journal");
        if (mode != "wal")
            a.notes.push_back("Saved game: " + path + " uses journal mode " + mode + ", not WAL.");
        // Without a background checkpoint SQLite's own one stays on.
        if (mode == "wal" && (a.db->checkpointer = Checkpointer::start(path)))
            sqlite3_wal_hook(h, on_wal_commit, a.db->checkpointer.get());
    }
    if (Error e2 = run(h, "PRAGMA synchronous=NORMAL")) return fail(std::move(a), e2, "cannot set it up");
    if (Error e2 = a.db->prepare_statements()) return fail(std::move(a), e2, "cannot prepare its statements");
    sqlite3_busy_timeout(h, 0);
    return a;
}

// The store path as SQLite must see it: absolute, so that a name beginning
// "file:" is never read as a URI.
std::string plain_file_path(const std::string& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    return ec ? path : absolute.string();
}

}  // namespace

Prefs::Prefs() = default;

Prefs::~Prefs() { close(); }

std::vector<std::string> Prefs::open(const std::string& path) {
    close();
    unsaved_at_close_.clear();
    last_commit_error_.clear();
    std::vector<std::string> log;
    prefs_files::Store_lock lock;
    auto adopt = [&](Attempt& a) {
        db_ = std::move(a.db);
        if (db_ && lock.held()) db_->lock = std::move(lock);
        values_ = std::move(a.values);
        unreadable_rows_ = std::move(a.unreadable);
        beyond_int_ = std::move(a.beyond_int);
        from_disk_.clear();
        for (const auto& [key, value] : values_) from_disk_.insert(key);
        log.insert(log.end(), a.notes.begin(), a.notes.end());
        for (std::string& line : check_stored_values()) log.push_back(std::move(line));
    };
    // Takes the lock on the file at path (creating it); "" when it is held.
    auto take_lock = [&](const std::string& file) -> std::string {
        std::string error;
        switch (lock.acquire(file, error)) {
            case prefs_files::Store_lock::Result::locked: return "";
            case prefs_files::Store_lock::Result::in_use: return "it is in use by another running copy of the game";
            case prefs_files::Store_lock::Result::not_a_file: return "it is not a regular file";
            case prefs_files::Store_lock::Result::failed: break;
        }
        return "cannot open it: " + error;
    };

    Attempt first;
    const std::string file = path == ":memory:" ? path : plain_file_path(path);
    if (path == ":memory:") {
        first = try_open(path);
    } else {
        std::error_code ec;
        const fs::path folder = fs::path(file).parent_path();
        if (!folder.empty()) fs::create_directories(folder, ec);
        if (ec) {
            first.error = "cannot create its folder " + folder.string() + ": " + ec.message();
        } else if (std::string refused = take_lock(file); !refused.empty()) {
            first.error = refused;
        } else {
            set_aside_foreign_log(file, log);
            first = try_open(file);
        }
    }
    if (first.db) {
        adopt(first);
        return log;
    }

    if (first.damaged) {
        log.push_back("Saved game: " + path + " is damaged (" + first.error + ").");
        std::string error;
        const std::string aside = prefs_files::set_aside(file, "damaged", false, error);
        if (!aside.empty()) {
            log.push_back("Saved game: moved it aside to " + aside + "; starting an empty saved game.");
            lock.release();
            Attempt fresh;
            if (std::string refused = take_lock(file); !refused.empty()) {
                fresh.error = refused;
            } else {
                fresh = try_open(file);
            }
            if (fresh.db) {
                adopt(fresh);
                return log;
            }
            log.push_back("Saved game: cannot create a new one at " + path + " (" + fresh.error + ").");
        } else {
            log.push_back("Saved game: cannot move it aside (" + error + ").");
        }
    } else if (lock.held()) {
        // The file is ours but cannot be written: play on what it holds, and
        // write it once it can be written.
        Attempt readable = read_only(file);
        if (readable.error.empty()) {
            Attempt memory = try_open(":memory:");
            memory.values = std::move(readable.values);
            memory.unreadable = std::move(readable.unreadable);
            memory.beyond_int = std::move(readable.beyond_int);
            memory.notes = std::move(readable.notes);
            log.push_back("Saved game: cannot write to " + path + " (" + first.error +
                          "); playing on the values it holds, but progress is not saved until it can be "
                          "written; trying again as the game goes on.");
            adopt(memory);
            if (db_) {
                retry_file_ = file;
                last_commit_error_ = first.error;
                next_retry_ = std::chrono::steady_clock::now() + std::chrono::seconds(1);
                return log;
            }
        }
        log.push_back("Saved game: cannot use " + path + " (" + first.error + "; " + readable.error + ").");
    } else {
        log.push_back("Saved game: cannot use " + path + " (" + first.error + ").");
    }

    // Run on regardless, on an in-memory store seeded with whatever could be read.
    lock.release();
    Attempt memory = try_open(":memory:");
    memory.values = std::move(first.values);
    adopt(memory);
    log.push_back(db_ ? "Saved game: playing on an in-memory store; nothing is saved this run."
                      : "Saved game: no store at all; nothing is saved this run.");
    return log;
}

// A log beside the file whose header page names another store would be
// replayed into this one by SQLite: move it aside, with a copy of the file it
// was found with, before the file is opened.
void Prefs::set_aside_foreign_log(const std::string& file, std::vector<std::string>& log) {
    const std::optional<prefs_files::Identity> in_log = prefs_files::log_identity(file + "-wal");
    const std::optional<prefs_files::Identity> in_file = prefs_files::file_identity(file);
    // A file from before identities were recorded cannot tell: its log is trusted.
    if (!in_log || !in_file || in_file->application_id != prefs_files::application_id || *in_log == *in_file) return;
    std::string error;
    const std::string aside = prefs_files::set_aside(file, "foreign", true, error);
    if (aside.empty()) {
        log.push_back("Saved game: the log beside " + file + " belongs to another saved game and cannot be moved aside (" +
                      error + ").");
        return;
    }
    log.push_back("Saved game: the log beside " + file + " belongs to another saved game; moved it aside to " +
                  aside + "-wal with a copy of the file as " + aside + ", and opened the file's own content.");
}

void Prefs::close() {
    if (db_) {
        next_retry_ = {};  // a last try, however recent the one before
        if (db_->saves_to_file) sqlite3_busy_timeout(db_->handle, close_busy_timeout_ms);
        if (!end_frame() && saves_to_file())
            unsaved_at_close_ = last_commit_error_.empty() ? std::string("the last commit failed") : last_commit_error_;
    }
    db_.reset();
    values_.clear();
    unreadable_rows_.clear();
    from_disk_.clear();
    beyond_int_.clear();
    misfits_.clear();
    retry_file_.clear();
    noted_type_mismatch_.clear();
    pending_ = {};
}

bool Prefs::is_open() const { return db_ != nullptr; }

bool Prefs::saves_to_file() const { return db_ && (db_->saves_to_file || !retry_file_.empty()); }

bool Prefs::has(const std::string& key) const { return values_.count(key) != 0; }

void Prefs::note(const std::string& line) const {
    if (note_sink_) note_sink_(line);
}

template <class T>
T Prefs::get_as(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return T{};
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    constexpr std::size_t asked = std::is_same_v<T, int> ? kind_int : std::is_same_v<T, float> ? kind_float : kind_string;
    if (noted_type_mismatch_.insert(key).second)
        note("Saved game: " + key + " is stored as " + kind_name(it->second.index()) + " but read as " +
             kind_name(asked) + "; it reads as the default.");
    return T{};
}

int Prefs::get_int(const std::string& key) const { return get_as<int>(key); }
float Prefs::get_float(const std::string& key) const { return get_as<float>(key); }
std::string Prefs::get_string(const std::string& key) const { return get_as<std::string>(key); }

void Prefs::set_int(const std::string& key, int value) { queue(key, value); }
void Prefs::set_float(const std::string& key, float value) { queue(key, value); }
void Prefs::set_string(const std::string& key, const std::string& value) { queue(key, value); }

void Prefs::queue(const std::string& key, Value value) {
    auto it = values_.find(key);
    const bool unreadable = unreadable_rows_.count(key) != 0;
    const bool from_disk = from_disk_.count(key) != 0;
    // An int stored beyond an int's range is replaced even by the value it reads as.
    const bool changes = it == values_.end() || it->second != value || beyond_int_.count(key) != 0;
    const bool stored_as_other_type = from_disk && changes && it->second.index() != value.index();
    const bool misfit = from_disk && changes && misfits_.count(key) != 0;
    if (unreadable || stored_as_other_type || misfit) {
        pending_.keep_aside.insert(key);
        note("Saved game: the stored " + key + " (" + stored_text(key) + ") is kept aside in " + kept_aside_table +
             " before it is replaced.");
    }
    // A write of the value loaded leaves the row as it was found.
    if (unreadable || (from_disk && changes)) {
        unreadable_rows_.erase(key);
        from_disk_.erase(key);
        misfits_.erase(key);
        beyond_int_.erase(key);
    }
    values_[key] = value;
    pending_.writes[key] = std::move(value);
}

void Prefs::delete_all() {
    // What no reader could use is kept aside rather than wiped with the rest.
    std::string kept;
    auto keep = [&](const std::string& key) {
        if (!pending_.keep_aside.insert(key).second) return;
        kept += (kept.empty() ? "" : ", ") + key + " (" + stored_text(key) + ")";
    };
    for (const std::string& key : unreadable_rows_) keep(key);
    for (const std::string& key : misfits_)
        if (from_disk_.count(key)) keep(key);
    if (!kept.empty())
        note("Saved game: kept aside in " + std::string(kept_aside_table) + " before the wipe: " + kept + ".");
    unreadable_rows_.clear();
    from_disk_.clear();
    misfits_.clear();
    beyond_int_.clear();
    values_.clear();
    pending_.writes.clear();
    pending_.delete_all = true;
}

void Prefs::set_key_rules(std::map<std::string, Key_rule> rules) {
    rules_ = std::move(rules);
    if (db_)
        for (const std::string& line : check_stored_values()) note(line);
}

// A stored row as a note names it: its type and value as they stand.
std::string Prefs::stored_text(const std::string& key) const {
    if (unreadable_rows_.count(key)) return "unreadable";
    auto it = values_.find(key);
    if (it == values_.end()) return "missing";
    std::string text = kind_name(it->second.index());
    if (auto beyond = beyond_int_.find(key); beyond != beyond_int_.end()) return text + " " + beyond->second;
    if (const int* i = std::get_if<int>(&it->second)) return text + " " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&it->second)) return text + " " + number_text(*f);
    return text + " of " + std::to_string(std::get<std::string>(it->second).size()) + " bytes";
}

std::vector<std::string> Prefs::check_stored_values() {
    auto fits = [&](const std::string& key, const Value& value) {
        if (beyond_int_.count(key)) return false;
        auto rule = rules_.find(key);
        if (rule == rules_.end()) return true;
        if (value.index() != rule->second.type) return false;
        double number = 0;
        if (const int* i = std::get_if<int>(&value)) number = *i;
        else if (const float* f = std::get_if<float>(&value)) number = *f;
        else return true;
        return number >= rule->second.min && number <= rule->second.max;
    };
    std::string found;
    for (const std::string& key : from_disk_) {
        if (misfits_.count(key) || fits(key, values_.at(key))) continue;
        misfits_.insert(key);
        found += (found.empty() ? "" : "; ") + key + ": " + stored_text(key);
        const auto rule = rules_.find(key);
        if (rule == rules_.end()) continue;
        if (values_.at(key).index() != rule->second.type) {
            found += std::string(", not ") + kind_name(rule->second.type);
            noted_type_mismatch_.insert(key);  // said here, not again at the first read
        } else if (values_.at(key).index() != kind_string) {
            found += ", outside " + number_text(rule->second.min) + ".." + number_text(rule->second.max);
        }
    }
    if (found.empty()) return {};
    return {"Saved game: stored values that the game cannot take as they are (" + found +
            "); they are read as the game corrects them, and kept aside in " + kept_aside_table +
            " before anything replaces them."};
}

bool Prefs::commit() {
    sqlite3* h = db_->handle;
    Error e = run(h, db_->begin.get());
    for (auto it = pending_.keep_aside.begin(); !e && it != pending_.keep_aside.end(); ++it)
        e = db_->keep_row_aside(*it);
    if (!e && pending_.delete_all) e = run(h, db_->erase_all.get());
    for (auto it = pending_.writes.begin(); !e && it != pending_.writes.end(); ++it)
        e = db_->bind_and_run(it->first, it->second);
    if (!e) e = run(h, db_->stamp_header.get());
    if (!e) e = run(h, db_->commit.get());
    if (e) {
        if (!sqlite3_get_autocommit(h)) run(h, db_->rollback.get());
        if (last_commit_error_.empty())
            note("Saved game: cannot save (" + e.message + "); keeping the values and trying again.");
        last_commit_error_ = e.message;
        return false;
    }
    if (!last_commit_error_.empty()) note("Saved game: saving works again; nothing was lost.");
    last_commit_error_.clear();
    return true;
}

bool Prefs::end_frame() {
    if (!db_ || pending_.empty()) return true;
    if (!retry_file_.empty() && !reopen_for_writing()) return false;
    if (!commit()) return false;
    pending_ = {};
    return true;
}

// Opens the file that could only be read for writing, at most once a second.
// The values in memory stay: the file still holds what was read from it, as
// this copy of the game has held its lock since.
bool Prefs::reopen_for_writing() {
    const auto now = std::chrono::steady_clock::now();
    if (now < next_retry_) return false;
    next_retry_ = now + std::chrono::seconds(1);
    Attempt a = try_open(retry_file_);
    if (!a.db) {
        last_commit_error_ = a.error;
        return false;
    }
    a.db->lock = std::move(db_->lock);
    db_ = std::move(a.db);
    retry_file_.clear();
    return true;
}

std::string Prefs::default_path() {
    const std::string base = user_folder("XDG_DATA_HOME", ".local/share");
    return base.empty() ? "" : (fs::path(base) / "vorlanta" / "prefs.sqlite").string();
}

std::string Prefs::default_path_for(const char* xdg_data_home, const char* home, const char* user_home) {
    const std::string base = user_folder_for(xdg_data_home, home, user_home, ".local/share");
    return base.empty() ? "" : (fs::path(base) / "vorlanta" / "prefs.sqlite").string();
}

}  // namespace engine
