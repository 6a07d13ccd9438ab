#pragma once
// The saved game: a key-value store of ints, floats and strings on SQLite.
//
// Reads come from an in-memory copy, so a read after a write returns the written
// value at once. Writes are queued and committed in one transaction by
// end_frame(), which the frame loop calls after every frame; once end_frame()
// has returned, the values survive a kill of the process.

#include <map>
#include <memory>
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

    // Opens (or creates) the store at path, creating its folder; ":memory:" gives
    // a private in-memory store. A damaged file (not a database, another schema,
    // failing its integrity check) is renamed aside to "<path>.damaged-<time>"
    // and an empty store is started in its place. When no file can be used, the
    // store lives in memory only and the game runs on. Returns the lines that
    // explain what happened, for the debug log (empty when all went well).
    std::vector<std::string> open(const std::string& path);
    void close();  // commits pending writes first
    bool is_open() const;
    // False for ":memory:" and for the fallback when no file could be used.
    bool saves_to_file() const;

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
    // are tried again by the next call.
    bool end_frame();

    // The default store file: $XDG_DATA_HOME/vorlanta/prefs.sqlite, or
    // ~/.local/share/vorlanta/prefs.sqlite.
    static std::string default_path();

    struct Database;  // the open SQLite connection and its prepared statements

private:
    // Writes not yet committed, coalesced: a delete_all drops the writes before
    // it, so a batch is at most one DELETE followed by the last value of each key.
    struct Pending {
        bool delete_all = false;
        std::map<std::string, Value> writes;
        bool empty() const { return !delete_all && writes.empty(); }
    };

    void queue(const std::string& key, Value value);

    std::map<std::string, Value> values_;
    Pending pending_;
    std::unique_ptr<Database> db_;
};

}  // namespace engine
