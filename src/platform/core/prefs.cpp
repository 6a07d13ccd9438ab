#include "platform/core/prefs.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <pwd.h>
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
constexpr const char* expected_columns[] = {"key", "type", "value"};

constexpr const char* upsert_sql =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

// How long open() waits for another connection's lock; commits never wait.
constexpr int open_busy_timeout_ms = 200;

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

std::string local_timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

// Renames from to to, failing with EEXIST rather than replacing a file.
bool rename_no_replace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // The file system cannot refuse atomically: check, then rename.
    std::error_code ec;
    if (fs::exists(fs::symlink_status(to, ec))) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// The journal files SQLite keeps beside a database; they belong to it.
constexpr const char* sidecar_suffixes[] = {"-wal", "-shm", "-journal"};

// Moves a damaged store and its journal files to the first free
// "<path>.damaged-<time>[-n]". Returns the new name, or "" with error set.
std::string move_aside(const std::string& path, std::string& error) {
    const std::string base = path + ".damaged-" + local_timestamp();
    for (int n = 1; n <= 1000; ++n) {
        const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        bool taken = false;
        for (const char* suffix : sidecar_suffixes) {
            std::error_code ec;
            taken = taken || fs::exists(fs::symlink_status(target + suffix, ec));
        }
        if (taken) continue;
        if (!rename_no_replace(path, target)) {
            if (errno == EEXIST) continue;
            error = std::strerror(errno);
            return "";
        }
        for (const char* suffix : sidecar_suffixes) {
            std::error_code ec;
            if (!fs::exists(fs::symlink_status(path + suffix, ec))) continue;
            if (!rename_no_replace(path + suffix, target + suffix)) {
                error = std::string("cannot move its ") + suffix + " file: " + std::strerror(errno);
                return "";
            }
        }
        return target;
    }
    error = "no free name beside it";
    return "";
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
    Statement begin, commit, rollback, upsert, erase_all;
    std::unique_ptr<Checkpointer> checkpointer;

    ~Database() {
        checkpointer.reset();  // first, so that closing handle folds the WAL back and removes it
        begin.reset();
        commit.reset();
        rollback.reset();
        upsert.reset();
        erase_all.reset();
        sqlite3_close(handle);
    }

    Error prepare_statements() {
        const std::pair<const char*, Statement*> statements[] = {
            {"BEGIN IMMEDIATE", &begin}, {"COMMIT", &commit},         {"ROLLBACK", &rollback},
            {upsert_sql, &upsert},       {"DELETE FROM prefs", &erase_all},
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
};

static_assert(std::variant_size_v<Prefs::Value> == 3);
static_assert(std::is_same_v<std::variant_alternative_t<kind_int, Prefs::Value>, int>);
static_assert(std::is_same_v<std::variant_alternative_t<kind_float, Prefs::Value>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<kind_string, Prefs::Value>, std::string>);

namespace {

// The outcome of trying one file (or memory) as the store.
struct Attempt {
    std::unique_ptr<Prefs::Database> db;
    std::map<std::string, Prefs::Value> values;  // also filled when the file is readable but not writable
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

// Checks the file without writing to it, loads its rows, then makes it ready for
// writing: WAL journal, synchronous=NORMAL, cached statements.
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

    int objects = 0;
    if (Error e2 = for_each_row(h, "SELECT count(*) FROM sqlite_schema",
                                [&](sqlite3_stmt* s) { objects = sqlite3_column_int(s, 0); }))
        return fail(std::move(a), e2, "cannot read its schema");
    std::vector<std::string> columns;
    if (Error e2 = for_each_row(h, "PRAGMA table_info(prefs)",
                                [&](sqlite3_stmt* s) { columns.push_back(column_text(s, 1)); }))
        return fail(std::move(a), e2, "cannot read its schema");
    const bool empty_file = objects == 0;
    if (!empty_file && columns != std::vector<std::string>(std::begin(expected_columns),
                                                           std::end(expected_columns)))
        return damaged(std::move(a), "it holds other data than a saved game");

    if (!empty_file) {
        int unknown_rows = 0;
        Error e2 = for_each_row(h, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* s) {
            std::string key = column_text(s, 0);
            switch (sqlite3_column_int(s, 1)) {
                case kind_int: a.values[key] = clamp_to_int(sqlite3_column_int64(s, 2)); break;
                case kind_float: a.values[key] = static_cast<float>(sqlite3_column_double(s, 2)); break;
                case kind_string: a.values[key] = column_text(s, 2); break;
                default: ++unknown_rows;
            }
        });
        if (e2) return fail(std::move(a), e2, "cannot read its values");
        if (unknown_rows > 0)
            a.notes.push_back("Saved game: ignored " + std::to_string(unknown_rows) +
                              " value(s) of unknown type in " + path + ".");
    }

    if (sqlite3_db_readonly(h, "main") == 1) {
        Attempt readable = std::move(a);
        readable.db.reset();
        readable.error = "it is read-only";
        return readable;
    }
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
    if (empty_file)
        if (Error e2 = run(h, create_table_sql)) return fail(std::move(a), e2, "cannot create its table");
    if (Error e2 = a.db->prepare_statements()) return fail(std::move(a), e2, "cannot prepare its statements");
    sqlite3_busy_timeout(h, 0);
    return a;
}

}  // namespace

Prefs::Prefs() = default;

Prefs::~Prefs() { close(); }

std::vector<std::string> Prefs::open(const std::string& path) {
    close();
    std::vector<std::string> log;
    auto adopt = [&](Attempt& a) {
        db_ = std::move(a.db);
        values_ = std::move(a.values);
        log.insert(log.end(), a.notes.begin(), a.notes.end());
    };

    Attempt first;
    if (path == ":memory:") {
        first = try_open(path);
    } else {
        std::error_code ec;
        const fs::path folder = fs::path(path).parent_path();
        if (!folder.empty()) fs::create_directories(folder, ec);
        if (ec) {
            first.error = "cannot create its folder " + folder.string() + ": " + ec.message();
        } else {
            first = try_open(path);
        }
    }
    if (first.db) {
        adopt(first);
        return log;
    }

    if (first.damaged) {
        log.push_back("Saved game: " + path + " is damaged (" + first.error + ").");
        std::string error;
        const std::string aside = move_aside(path, error);
        if (!aside.empty()) {
            log.push_back("Saved game: moved it aside to " + aside + "; starting an empty saved game.");
            Attempt fresh = try_open(path);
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
    Attempt memory = try_open(":memory:");
    memory.values = std::move(first.values);
    adopt(memory);
    log.push_back(db_ ? "Saved game: playing on an in-memory store; nothing is saved this run."
                      : "Saved game: no store at all; nothing is saved this run.");
    return log;
}

void Prefs::close() {
    if (db_) end_frame();
    db_.reset();
    values_.clear();
    pending_ = {};
}

bool Prefs::is_open() const { return db_ != nullptr; }

bool Prefs::saves_to_file() const { return db_ && db_->saves_to_file; }

bool Prefs::has(const std::string& key) const { return values_.count(key) != 0; }

namespace {
template <class T>
T get_as(const std::map<std::string, Prefs::Value>& values, const std::string& key) {
    auto it = values.find(key);
    if (it == values.end()) return T{};
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : T{};
}
}  // namespace

int Prefs::get_int(const std::string& key) const { return get_as<int>(values_, key); }
float Prefs::get_float(const std::string& key) const { return get_as<float>(values_, key); }
std::string Prefs::get_string(const std::string& key) const { return get_as<std::string>(values_, key); }

void Prefs::set_int(const std::string& key, int value) { queue(key, value); }
void Prefs::set_float(const std::string& key, float value) { queue(key, value); }
void Prefs::set_string(const std::string& key, const std::string& value) { queue(key, value); }

void Prefs::queue(const std::string& key, Value value) {
    values_[key] = value;
    pending_.writes[key] = std::move(value);
}

void Prefs::delete_all() {
    values_.clear();
    pending_.writes.clear();
    pending_.delete_all = true;
}

bool Prefs::end_frame() {
    if (!db_ || pending_.empty()) return true;
    sqlite3* h = db_->handle;
    Error e = run(h, db_->begin.get());
    if (!e && pending_.delete_all) e = run(h, db_->erase_all.get());
    for (auto it = pending_.writes.begin(); !e && it != pending_.writes.end(); ++it)
        e = db_->bind_and_run(it->first, it->second);
    if (!e) e = run(h, db_->commit.get());
    if (e) {
        if (!sqlite3_get_autocommit(h)) run(h, db_->rollback.get());
        return false;
    }
    pending_ = {};
    return true;
}

std::string Prefs::default_path() {
    fs::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !home[0]) {
            const passwd* pw = getpwuid(getuid());
            home = pw && pw->pw_dir ? pw->pw_dir : ".";
        }
        base = fs::path(home) / ".local" / "share";
    }
    return (base / "vorlanta" / "prefs.sqlite").string();
}

}  // namespace engine
