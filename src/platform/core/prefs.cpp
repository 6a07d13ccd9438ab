#include "platform/core/prefs.h"

#include "platform/core/prefs_files.h"
#include "platform/core/system_info.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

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
// Rows that a write of another type was about to replace, or that could not be
// read at all: kept here so that nothing stored is lost without a trace.
constexpr const char* create_kept_aside_sql =
    "CREATE TABLE prefs_kept_aside(key TEXT NOT NULL, type, value, kept_at TEXT NOT NULL)";
constexpr const char* kept_aside_table = "prefs_kept_aside";

constexpr const char* keep_aside_sql =
    "INSERT INTO prefs_kept_aside(key, type, value, kept_at) "
    "SELECT key, type, value, datetime('now') FROM prefs WHERE key = ?1";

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
    Statement begin, commit, rollback, upsert, erase_all, keep_aside, stamp_header;
    std::unique_ptr<Checkpointer> checkpointer;
    prefs_files::Store_lock lock;  // last member: released after the body has closed the connections

    ~Database() {
        checkpointer.reset();  // first, so that closing handle folds the WAL back and removes it
        for (Statement* s : {&begin, &commit, &rollback, &upsert, &erase_all, &keep_aside, &stamp_header})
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
            {keep_aside_sql, &keep_aside},       {stamp.c_str(), &stamp_header},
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
        sqlite3_bind_text(keep_aside.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return run(handle, keep_aside.get());
    }
};

static_assert(std::variant_size_v<Prefs::Value> == 3);
static_assert(std::is_same_v<std::variant_alternative_t<kind_int, Prefs::Value>, int>);
static_assert(std::is_same_v<std::variant_alternative_t<kind_float, Prefs::Value>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<kind_string, Prefs::Value>, std::string>);

namespace {

const char* kind_name(std::size_t kind) {
    static const char* const names[] = {"int", "float", "string"};
    return kind < std::size(names) ? names[kind] : "unknown";
}

// A stored row's value, or nullopt when its type column is unknown or its
// value is not of that type (a NaN float is stored as NULL, for one).
std::optional<Prefs::Value> row_value(sqlite3_stmt* s) {
    const int storage = sqlite3_column_type(s, 2);
    switch (sqlite3_column_int(s, 1)) {
        case kind_int:
            if (storage == SQLITE_INTEGER) return clamp_to_int(sqlite3_column_int64(s, 2));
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
    const std::map<std::string, std::string> before_kept_aside = {{"table prefs", create_table_sql}};
    return objects == full || objects == before_kept_aside;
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

    std::vector<std::string> problems;
    Error e = for_each_row(h, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
        std::string line = column_text(s, 0);
        if (line != "ok") problems.push_back(line);
    });
    if (e) return fail(std::move(a), e, "cannot read it");
    if (!problems.empty()) return damaged(std::move(a), "integrity check failed: " + problems.front());

    std::map<std::string, std::string> objects;
    if (Error e2 = read_schema(h, objects)) return fail(std::move(a), e2, "cannot read its schema");
    const bool empty_file = objects.empty();
    if (!empty_file && !is_our_schema(objects)) return damaged(std::move(a), "it holds other data than a saved game");

    prefs_files::Identity identity;
    if (!empty_file) {
        Error e2 = for_each_row(h, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* s) {
            std::string key = column_text(s, 0);
            if (std::optional<Prefs::Value> v = row_value(s)) {
                a.values[key] = std::move(*v);
            } else {
                a.unreadable.insert(key);
            }
        });
        if (e2) return fail(std::move(a), e2, "cannot read its values");
        if (!a.unreadable.empty()) {
            std::string keys;
            for (const std::string& key : a.unreadable) keys += (keys.empty() ? "" : ", ") + key;
            a.notes.push_back("Saved game: " + std::to_string(a.unreadable.size()) +
                              " value(s) in " + path + " could not be read (" + keys +
                              "); they count as missing and are kept aside in " + kept_aside_table +
                              " before anything replaces them.");
        }
        for_each_row(h, "PRAGMA application_id",
                     [&](sqlite3_stmt* s) { identity.application_id = static_cast<std::uint32_t>(sqlite3_column_int64(s, 0)); });
        for_each_row(h, "PRAGMA user_version",
                     [&](sqlite3_stmt* s) { identity.store_id = static_cast<std::uint32_t>(sqlite3_column_int64(s, 0)); });
    }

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
        from_disk_.clear();
        for (const auto& [key, value] : values_) from_disk_.insert(key);
        log.insert(log.end(), a.notes.begin(), a.notes.end());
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
        if (db_->saves_to_file) sqlite3_busy_timeout(db_->handle, close_busy_timeout_ms);
        if (!end_frame() && db_->saves_to_file)
            unsaved_at_close_ = last_commit_error_.empty() ? std::string("the last commit failed") : last_commit_error_;
    }
    db_.reset();
    values_.clear();
    unreadable_rows_.clear();
    from_disk_.clear();
    noted_type_mismatch_.clear();
    pending_ = {};
}

bool Prefs::is_open() const { return db_ != nullptr; }

bool Prefs::saves_to_file() const { return db_ && db_->saves_to_file; }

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
    const bool unreadable = unreadable_rows_.erase(key) != 0;
    const bool stored_as_other_type = from_disk_.erase(key) != 0 && it != values_.end() &&
                                      it->second.index() != value.index();
    if (unreadable || stored_as_other_type) {
        pending_.keep_aside.insert(key);
        note("Saved game: the stored " + key + " (" +
             (unreadable ? std::string("unreadable") : std::string(kind_name(it->second.index()))) +
             ") is kept aside in " + kept_aside_table + " before it is replaced.");
    }
    values_[key] = value;
    pending_.writes[key] = std::move(value);
}

void Prefs::delete_all() {
    // What no reader could use is kept aside rather than wiped with the rest.
    for (const std::string& key : unreadable_rows_) pending_.keep_aside.insert(key);
    unreadable_rows_.clear();
    from_disk_.clear();
    values_.clear();
    pending_.writes.clear();
    pending_.delete_all = true;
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
    if (!commit()) return false;
    pending_ = {};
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
