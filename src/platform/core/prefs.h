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

struct sqlite3;

namespace engine {

class Prefs {
public:
    using Value = std::variant<int, float, std::string>;

    Prefs();
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // Opens (or creates) the store at path; ":memory:" gives a private in-memory
    // store. A file that cannot be opened or read is moved aside (never
    // overwritten) and an empty store is started in its place. Returns the lines
    // that explain what happened, for the debug log (empty when all went well).
    std::vector<std::string> open(const std::string& path);
    void close();
    bool is_open() const;

    bool has(const std::string& key) const;
    int get_int(const std::string& key) const;             // 0 when missing or not an int
    float get_float(const std::string& key) const;         // 0 when missing or not a float
    std::string get_string(const std::string& key) const;  // "" when missing or not a string

    void set_int(const std::string& key, int value);
    void set_float(const std::string& key, float value);
    void set_string(const std::string& key, const std::string& value);
    void delete_all();

    // Every key with its value, sorted by key.
    const std::map<std::string, Value>& all() const { return values_; }

    // Commits the writes of this frame. Cheap when nothing changed.
    void end_frame();

    // The default store file: $XDG_DATA_HOME/vorlanta/prefs.sqlite, or
    // ~/.local/share/vorlanta/prefs.sqlite.
    static std::string default_path();

private:
    void queue(const std::string& key, Value value);

    struct Pending;
    std::map<std::string, Value> values_;
    std::unique_ptr<Pending> pending_;
    sqlite3* db_ = nullptr;
};

}  // namespace engine
