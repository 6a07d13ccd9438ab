#pragma once
// The saved game: a key-value store of ints, floats and strings on SQLite.
//
// Reads come from an in-memory copy, so a read after a write returns the written
// value at once. Writes are queued and committed in one transaction by
// end_frame(), which the frame loop calls after every frame; once end_frame()
// has returned, the values survive a kill of the process.

#include <chrono>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Prefs {
public:
    using Value = std::variant<int, float, std::string>;

    Prefs();
    ~Prefs();  // closes, committing what is pending
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // Opens (or creates) the store at path, a plain file path, creating its
    // folder; ":memory:" gives a private in-memory store. The open store is
    // locked: a second copy of the game finds it in use. A damaged file (not a
    // database, not exactly our schema, failing its integrity check) is renamed
    // aside to "<path>.damaged-<time>" and an empty store is started in its
    // place; a write-ahead log left by another store is moved aside to
    // "<path>.foreign-<time>-wal" with a copy of the file, which then opens on
    // its own content. When no file can be used (in use, not a regular file,
    // unreachable), the store lives in memory only and the game runs on.
    // Returns the lines that explain what happened (empty when all went well).
    std::vector<std::string> open(const std::string& path);
    // Commits pending writes first, waiting a little for a lock held elsewhere.
    void close();
    // Why the last close could not save everything; "" when it did.
    const std::string& unsaved_at_close() const { return unsaved_at_close_; }
    bool is_open() const;
    // False for ":memory:" and for the fallback when no file could be used.
    // True for a file that could be read but not written (a read-only folder,
    // a full disk): the game plays on its values, and every frame with
    // changes tries (at most once a second) to open it for writing again.
    bool saves_to_file() const;
    bool waiting_to_write() const { return !retry_file_.empty(); }

    bool has(const std::string& key) const;                // whatever the type
    int get_int(const std::string& key) const;             // 0 when missing or not an int
    float get_float(const std::string& key) const;         // 0 when missing or not a float
    std::string get_string(const std::string& key) const;  // "" when missing or not a string

    void set_int(const std::string& key, int value);
    void set_float(const std::string& key, float value);
    void set_string(const std::string& key, const std::string& value);
    void delete_all();

    // Every key with its value, sorted by key.
    const std::map<std::string, Value>& all() const { return values_; }

    // Commits the writes of this frame in one transaction. Cheap when nothing
    // changed. Returns false when the commit failed; the writes stay queued and
    // are tried again by the next call. The first failure and the recovery
    // after it are told to the note sink.
    bool end_frame();

    // Where the store tells what happens after open: failing and recovering
    // commits, values read as another type, rows kept aside.
    void set_note_sink(std::function<void(const std::string&)> sink) { note_sink_ = std::move(sink); }

    // What the game reads a key as: its type and, for numbers, the values it
    // can hold. A stored row that does not fit (another type, a number out of
    // range) is said once and copied to the side table before a write or a
    // wipe replaces it; reads still return what is stored, for the reader to
    // correct. Set before open(), or after it to check what was loaded.
    struct Key_rule {
        std::size_t type = 0;  // the index in Value: int, float or string
        double min = -std::numeric_limits<double>::infinity();
        double max = std::numeric_limits<double>::infinity();
    };
    void set_key_rules(std::map<std::string, Key_rule> rules);

    // The default store file: $XDG_DATA_HOME/vorlanta/prefs.sqlite, or
    // ~/.local/share/vorlanta/prefs.sqlite; a relative value of either is
    // ignored. "" when there is no home folder (no absolute HOME and no user
    // entry).
    static std::string default_path();
    // The same from the given environment: XDG_DATA_HOME, HOME and the user
    // entry's home folder, each of which may be null.
    static std::string default_path_for(const char* xdg_data_home, const char* home, const char* user_home);

    struct Database;  // the open SQLite connection and its prepared statements

private:
    // Writes not yet committed, coalesced: a delete_all drops the writes before
    // it, so a batch is at most one DELETE followed by the last value of each key.
    // Keys in keep_aside have a stored row of another type (or unreadable)
    // that is copied to the side table before the write replaces it.
    struct Pending {
        bool delete_all = false;
        std::map<std::string, Value> writes;
        std::set<std::string> keep_aside;
        bool empty() const { return !delete_all && writes.empty(); }
    };

    void queue(const std::string& key, Value value);
    bool commit();
    bool reopen_for_writing();
    void note(const std::string& line) const;
    // The stored rows that do not fit their rules, said in the lines returned.
    std::vector<std::string> check_stored_values();
    std::string stored_text(const std::string& key) const;
    void set_aside_foreign_log(const std::string& file, std::vector<std::string>& log);
    template <class T> T get_as(const std::string& key) const;

    std::map<std::string, Value> values_;
    std::set<std::string> unreadable_rows_;  // stored rows that did not load
    std::set<std::string> from_disk_;        // keys whose value is still the one loaded
    std::map<std::string, std::string> beyond_int_;  // ints too large for an int, as stored
    std::map<std::string, Key_rule> rules_;
    std::set<std::string> misfits_;  // keys from disk whose row does not fit its rule
    std::string retry_file_;         // the file to write once it can be opened for writing
    std::chrono::steady_clock::time_point next_retry_{};
    Pending pending_;
    std::unique_ptr<Database> db_;
    std::function<void(const std::string&)> note_sink_;
    mutable std::set<std::string> noted_type_mismatch_;
    std::string last_commit_error_;  // "" while commits succeed
    std::string unsaved_at_close_;
};

}  // namespace engine
