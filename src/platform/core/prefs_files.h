#pragma once
// The files of the saved game as the file system sees them: the lock one
// running copy holds on it, the identity in its header and in its write-ahead
// log, and moving a bad store (or a log that is not its own) aside.

#include <cstdint>
#include <optional>
#include <string>

namespace engine::prefs_files {

// An exclusive lock on the store file, held from open to close. The kernel
// drops it when the process ends, however it ends.
class Store_lock {
public:
    enum class Result { locked, in_use, not_a_file, failed };

    Store_lock() = default;
    ~Store_lock() { release(); }
    Store_lock(Store_lock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Store_lock& operator=(Store_lock&& other) noexcept;

    // Creates the file when it is missing. Never blocks: a FIFO or a device is
    // refused as not_a_file, a lock held elsewhere answers in_use.
    Result acquire(const std::string& path, std::string& error);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// What a store records about itself: SQLite's application id (the same for
// every saved game) and a number drawn when the store was made.
struct Identity {
    std::uint32_t application_id = 0;
    std::uint32_t store_id = 0;
    bool operator==(const Identity&) const = default;
};

inline constexpr std::uint32_t application_id = 0x566f726c;  // "Vorl"

// The identity in the database file's own header; nullopt when the file is
// too short to have one.
std::optional<Identity> file_identity(const std::string& path);
// The identity in the newest copy of the header page that the log holds;
// nullopt when there is no log or it holds no such copy.
std::optional<Identity> log_identity(const std::string& wal_path);

// Moves path's journal files (and path itself, or a copy of it when
// copy_store is set) to the first free "<path>.<label>-<time>[-n]". Returns
// the new name, or "" with error set.
std::string set_aside(const std::string& path, const char* label, bool copy_store, std::string& error);

}  // namespace engine::prefs_files
