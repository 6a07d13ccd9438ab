/*
 * Holds an flock on the store file, reads identity numbers straight out of SQLite headers, and
 * moves a store and its journal files out of the way. Store_lock owns one descriptor, and the lock
 * lasts as long as that stays open. file_identity and log_identity decode the same two header
 * fields, from the database file and from its write-ahead log, so their results can be compared.
 * Failures come back as a result code or an empty value, with text in error where the function
 * takes one.
 */
#include "platform/core/prefs_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace engine::prefs_files {

// Drops the lock held so far before taking over the other descriptor. Setting other.fd_ to -1
// leaves a single owner; otherwise the other's destructor would close the descriptor and end the
// lock.
Store_lock& Store_lock::operator=(Store_lock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

// A lock already held is given up first, even when the new attempt then fails.
Store_lock::Result Store_lock::acquire(const std::string& path, std::string& error) {
    release();
    // Checked before opening too, so that no device is ever opened.
    struct stat before {};
    if (stat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) {
        error = "it is not a regular file";
        return Result::not_a_file;
    }
    // O_NONBLOCK keeps the open from waiting on a FIFO, and O_CLOEXEC keeps a program started by
    // exec from inheriting the descriptor and the lock with it.
    constexpr int flags = O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(path.c_str(), O_RDWR | flags, 0644);
    // A read-only store is still locked (and read): the lock needs no write access.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return errno == EISDIR ? Result::not_a_file : Result::failed;
    }
    // fstat looks at the file that was really opened, so a path replaced since the stat above is
    // still caught.
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "it is not a regular file";
        return Result::not_a_file;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved because close may overwrite errno.
        const int e = errno;
        ::close(fd);
        error = std::strerror(e);
        return e == EWOULDBLOCK ? Result::in_use : Result::failed;
    }
    fd_ = fd;
    return Result::locked;
}

void Store_lock::release() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
    fd_ = -1;
}

namespace {

// SQLite stores header numbers with the high byte first, so shifting gives the same result on
// every host: bytes 00 00 10 00 give 4096.
std::uint32_t big_endian(const unsigned char* b) {
    return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

// Where the database header keeps user_version (our store id) and application_id.
constexpr std::size_t store_id_offset = 60;
constexpr std::size_t application_id_offset = 68;
constexpr std::size_t header_size = 100;

Identity identity_in(const unsigned char* header) {
    return {big_endian(header + application_id_offset), big_endian(header + store_id_offset)};
}

}  // namespace

std::optional<Identity> file_identity(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[header_size];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    return identity_in(header);
}

std::optional<Identity> log_identity(const std::string& wal_path) {
    // The log: a 32-byte header, then frames of a 24-byte header and one page.
    std::ifstream in(wal_path, std::ios::binary);
    unsigned char header[32];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    const std::uint32_t magic = big_endian(header);
    if (magic != 0x377f0682 && magic != 0x377f0683) return std::nullopt;
    const std::uint32_t page_size = big_endian(header + 8) == 1 ? 65536 : big_endian(header + 8);
    // A power of two has one bit set, so 4096 & 4095 is 0 while 5000 & 4999 is not. The page size
    // sets the stride of the walk below.
    if (page_size < 512 || page_size > 65536 || (page_size & (page_size - 1)) != 0) return std::nullopt;

    std::optional<Identity> newest;
    // With 4096-byte pages the frames start at 32, 4152 and 8272. A short read ends the walk and
    // keeps what was found.
    for (std::streamoff at = sizeof header;; at += 24 + static_cast<std::streamoff>(page_size)) {
        unsigned char frame[24 + header_size];
        in.seekg(at);
        if (!in.read(reinterpret_cast<char*>(frame), sizeof frame)) break;
        // Frames of an earlier pass over the log carry other salts: SQLite stops there too.
        if (std::memcmp(frame + 8, header + 16, 8) != 0) break;
        // A frame starts with its page number, and the database header sits at the start of page
        // 1. Later frames replace earlier ones, so the last match wins.
        if (big_endian(frame) == 1) newest = identity_in(frame + 24);
    }
    return newest;
}

namespace {

std::string local_timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

// Does not follow symbolic links, so a dangling link still counts as a taken name.
bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Renames from to to, failing with EEXIST rather than replacing a file.
bool rename_no_replace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Only these two errors lead to the fallback. Any other, EEXIST included, is final, and errno
    // is left for the caller to read.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // The file system cannot refuse atomically: check, then rename.
    if (exists(to)) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// The journal files SQLite keeps beside a database; they belong to it.
constexpr const char* sidecar_suffixes[] = {"-wal", "-shm", "-journal"};

}  // namespace

std::string set_aside(const std::string& path, const char* label, bool copy_store, std::string& error) {
    const std::string base = path + "." + label + "-" + local_timestamp();
    for (int n = 1; n <= 1000; ++n) {
        const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        bool taken = false;
        // A leftover journal file at the target name would end up beside the moved store and be
        // taken for its own, so such a name is skipped. The second try ends in "-2".
        for (const char* suffix : sidecar_suffixes) taken = taken || exists(target + suffix);
        if (taken) continue;
        if (copy_store) {
            std::error_code ec;
            if (exists(target)) continue;
            if (!fs::copy_file(path, target, fs::copy_options::none, ec)) {
                // The name was taken between the check and the copy, so the next number is tried.
                if (ec == std::errc::file_exists) continue;
                error = "cannot copy it: " + ec.message();
                return "";
            }
        } else if (!rename_no_replace(path, target)) {
            if (errno == EEXIST) continue;
            error = std::strerror(errno);
            return "";
        }
        // Done in copy mode too: the store stays at path but loses its journal files.
        for (const char* suffix : sidecar_suffixes) {
            if (!exists(path + suffix)) continue;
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

}  // namespace engine::prefs_files
