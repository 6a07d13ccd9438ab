/*
 * Keeps built tile sets under a 64-bit key, in a map shared by the whole process and in one file
 * per key. A lookup tries the map, then the shipped folder, then the cache's own folder, and
 * whatever is read from a file goes into the map. Storing fills the map first and then writes the
 * file. Each file carries its key and a checksum, and is renamed into place only when fully
 * written, so a reader does not meet a half-written one. The map's lock is not held during file
 * work.
 */
#include "platform/navigation/nav_mesh_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/core/system_info.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The first eight bytes of a cache file: anything that starts otherwise is refused before its
// checksum is worked out.
constexpr char file_magic[8] = {'V', 'N', 'A', 'V', 'M', 'S', 'H', '3'};
constexpr std::size_t max_tile_bytes = 64u << 20;
// A city's mesh is about a megabyte: anything far larger is not ours.
constexpr off_t max_file_bytes = 256 << 20;

// FNV-1a over eight bytes at a time, then the bytes left over: a file is
// about a megabyte, and a byte at a time costs a millisecond per load.
std::uint64_t fnv(const unsigned char* p, std::size_t n, std::uint64_t h = 1469598103934665603ull) {
    constexpr std::uint64_t prime = 1099511628211ull;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word = 0;
        // Copied and not cast, since p + i need not be aligned for a 64-bit read.
        std::memcpy(&word, p + i, sizeof word);
        h = (h ^ word) * prime;
        // Multiplying carries changes only towards the high bits; this brings them back down to
        // the low ones.
        h ^= h >> 29;
    }
    // For 20 bytes the loop above takes two words and this one the last four bytes.
    for (; i < n; ++i) {
        h ^= p[i];
        h *= prime;
    }
    return h;
}

// The meshes built or read in this process, newest last; a few are enough.
std::mutex memory_mutex;
// Whoever calls this must hold memory_mutex for as long as the returned map is in use.
std::map<std::uint64_t, std::shared_ptr<const NavTileSet>>& memory() {
    static std::map<std::uint64_t, std::shared_ptr<const NavTileSet>> m;
    return m;
}

// Appends values as they lie in memory, so T has to be a plain type without pointers. An array
// such as origin goes in whole, as 12 bytes.
struct Writer {
    std::string bytes;
    template <typename T>
    void put(const T& v) {
        bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
};

struct Reader {
    const std::string& bytes;
    std::size_t at = 0;
    template <typename T>
    bool get(T& v) {
        // A failed read leaves both v and the position as they were.
        if (bytes.size() - at < sizeof v) return false;
        std::memcpy(&v, bytes.data() + at, sizeof v);
        at += sizeof v;
        return true;
    }
};

// The layout is magic, key, origin, tile width, grid size, tile count, then x, y, size and data
// for each tile, and last the checksum of everything before it. One tile of 100 bytes makes 44 +
// 12 + 100 + 8 = 164 bytes. deserialize reads the same order, so the two must change together.
std::string serialize(std::uint64_t key, const NavTileSet& t) {
    Writer w;
    w.bytes.append(file_magic, sizeof file_magic);
    w.put(key);
    w.put(t.origin);
    w.put(t.tile_width);
    w.put(t.tiles_x);
    w.put(t.tiles_y);
    w.put(static_cast<std::uint32_t>(t.tiles.size()));
    for (const NavTile& tile : t.tiles) {
        w.put(tile.x);
        w.put(tile.y);
        w.put(static_cast<std::uint32_t>(tile.data.size()));
        w.bytes.append(reinterpret_cast<const char*>(tile.data.data()), tile.data.size());
    }
    const std::uint64_t sum = fnv(reinterpret_cast<const unsigned char*>(w.bytes.data()), w.bytes.size());
    w.put(sum);
    return w.bytes;
}

std::shared_ptr<NavTileSet> deserialize(std::uint64_t key, const std::string& bytes) {
    // At least 24 bytes: magic, key and checksum. This also keeps the subtraction for body from
    // wrapping round.
    if (bytes.size() < sizeof file_magic + 2 * sizeof(std::uint64_t)) return nullptr;
    if (std::memcmp(bytes.data(), file_magic, sizeof file_magic) != 0) return nullptr;
    const std::size_t body = bytes.size() - sizeof(std::uint64_t);
    std::uint64_t sum = 0;
    std::memcpy(&sum, bytes.data() + body, sizeof sum);
    if (sum != fnv(reinterpret_cast<const unsigned char*>(bytes.data()), body)) return nullptr;
    Reader r{bytes, sizeof file_magic};
    auto t = std::make_shared<NavTileSet>();
    std::uint64_t stored_key = 0;
    std::uint32_t count = 0;
    // The key inside must match the one asked for, so a file under the wrong name is not taken for
    // another mesh.
    if (!r.get(stored_key) || stored_key != key || !r.get(t->origin) || !r.get(t->tile_width) ||
        !r.get(t->tiles_x) || !r.get(t->tiles_y) || !r.get(count))
        return nullptr;
    for (std::uint32_t i = 0; i < count; ++i) {
        NavTile tile;
        std::uint32_t size = 0;
        if (!r.get(tile.x) || !r.get(tile.y) || !r.get(size) || size > max_tile_bytes || body - r.at < size)
            return nullptr;
        tile.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(r.at),
                         bytes.begin() + static_cast<std::ptrdiff_t>(r.at + size));
        r.at += size;
        t->tiles.push_back(std::move(tile));
    }
    // The tiles must end exactly where the checksum starts; bytes left over make the file
    // unusable.
    return r.at == body ? t : nullptr;
}

std::string& cache_folder() {
    static std::string folder = NavMeshCache::default_folder();
    return folder;
}

// Reads the cache file at path into bytes: only a regular file of a sane size,
// opened without following a link and without waiting on a pipe. A missing
// file leaves bytes empty and answers ""; anything else answers why not.
std::string read_cache_file(const std::string& path, std::string& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return "";
        return errno == ELOOP ? "is a link" : std::string("cannot be opened: ") + std::strerror(errno);
    }
    std::string why;
    struct stat st {};
    // Asks about the open descriptor, not the path, so what is checked is what gets read even if
    // the path is replaced meanwhile.
    if (fstat(fd, &st) != 0) {
        why = std::string("cannot be read: ") + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        why = "is not a regular file";
    } else if (st.st_size > max_file_bytes) {
        why = "is too large (" + std::to_string(st.st_size) + " bytes)";
    } else {
        bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t at = 0;
        while (at < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + at, bytes.size() - at);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = std::string("cannot be read: ") + std::strerror(errno);
                break;
            }
            // The file ended before its stated size. The shorter content is handed on, and the
            // checksum in deserialize decides about it.
            if (n == 0) break;
            at += static_cast<std::size_t>(n);
        }
        bytes.resize(at);
    }
    ::close(fd);
    if (!why.empty()) bytes.clear();
    return why;
}

// Writes bytes to a new file of its own in the folder (never through a link,
// never over another file) and renames it to path. Answers why it could not.
std::string write_cache_file(const std::string& folder, const std::string& path, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return "cannot make the folder: " + ec.message();
    if (!fs::is_directory(folder, ec)) return "it is not a folder";
    // The temporary file sits beside its target because a rename cannot cross file systems.
    // mkostemp writes the name it chose into temp, which the rename and the unlink below rely on.
    std::string temp = path + ".tmpXXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return std::string("cannot write there: ") + std::strerror(errno);
    std::string why;
    std::size_t at = 0;
    while (why.empty() && at < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes sets no errno, so it is reported as a full disk.
        if (n <= 0) why = std::string("cannot write there: ") + std::strerror(n < 0 ? errno : ENOSPC);
        else at += static_cast<std::size_t>(n);
    }
    // Closing can report a write error that came late, so its result counts before the rename.
    if (::close(fd) != 0 && why.empty()) why = std::string("cannot write there: ") + std::strerror(errno);
    // The name is replaced, never what it points to.
    if (why.empty() && std::rename(temp.c_str(), path.c_str()) != 0)
        why = std::string("cannot put the file in place: ") + std::strerror(errno);
    if (!why.empty()) ::unlink(temp.c_str());
    return why;
}

std::mutex shipped_mutex;
std::string& shipped() {
    static std::string folder;
    return folder;
}

// Returns a copy, so the lock is released before any file is touched.
std::string shipped_folder() {
    std::lock_guard lock(shipped_mutex);
    return shipped();
}

}  // namespace

NavMeshCache::NavMeshCache(std::string folder) : folder_(std::move(folder)) {}

std::string NavMeshCache::default_folder() {
    const std::string base = user_folder("XDG_CACHE_HOME", ".cache");
    // With no base folder the result is empty, which makes file_for answer an empty path and keeps
    // the cache off the disk.
    return base.empty() ? "" : (fs::path(base) / "vorlanta" / "navmesh").string();
}

std::string NavMeshCache::file_for(std::uint64_t key) const {
    if (folder_.empty()) return "";
    char name[40];
    // Sixteen hex digits with leading zeros: key 255 becomes 00000000000000ff.navmesh. That is 24
    // characters and the terminator, well within the 40.
    std::snprintf(name, sizeof name, "%016llx.navmesh", static_cast<unsigned long long>(key));
    return (fs::path(folder_) / name).string();
}

std::shared_ptr<const NavTileSet> NavMeshCache::find(std::uint64_t key, std::string* problem) const {
    {
        // The inner block ends the lock before the files are read: read takes the same mutex, and
        // locking it twice in one thread is not allowed.
        std::lock_guard lock(memory_mutex);
        auto it = memory().find(key);
        if (it != memory().end()) return it->second;
    }
    // The mesh made when the game was built, then the user's own; what was
    // wrong with either is said only when neither is usable.
    std::string problems;
    for (const std::string& folder : {shipped_folder(), folder_}) {
        std::string why;
        // A short-lived cache for each folder reuses read. An empty folder yields null without a
        // reason and so adds nothing to problems.
        if (auto tiles = NavMeshCache(folder).read(key, &why)) return tiles;
        if (!why.empty()) problems += (problems.empty() ? "" : "; ") + why;
    }
    if (problem) *problem = problems;
    return nullptr;
}

std::shared_ptr<const NavTileSet> NavMeshCache::read(std::uint64_t key, std::string* problem) const {
    const std::string path = file_for(key);
    if (path.empty()) return nullptr;
    std::string bytes;
    const std::string why = read_cache_file(path, bytes);
    if (!why.empty()) {
        if (problem) *problem = "navigation: the cached mesh " + path + " " + why + "; building it afresh";
        return nullptr;
    }
    // A missing file and an empty one both end here, without a reason.
    if (bytes.empty()) return nullptr;
    std::shared_ptr<const NavTileSet> tiles = deserialize(key, bytes);
    if (!tiles) {
        if (problem) *problem = "navigation: the cached mesh " + path + " is damaged or from another build; building it afresh";
        return nullptr;
    }
    std::lock_guard lock(memory_mutex);
    memory()[key] = tiles;
    return tiles;
}

void NavMeshCache::store(std::uint64_t key, std::shared_ptr<const NavTileSet> tiles, std::string* problem) const {
    if (!tiles) return;
    {
        // Memory comes first, so the mesh can be found again in this process even when there is no
        // folder or the write fails.
        std::lock_guard lock(memory_mutex);
        // This gives up only the map's share of the tiles: whoever else holds the pointer keeps
        // them alive.
        if (memory().size() >= 4) memory().erase(memory().begin());
        memory()[key] = tiles;
    }
    const std::string path = file_for(key);
    if (path.empty()) return;
    const std::string why = write_cache_file(folder_, path, serialize(key, *tiles));
    if (!why.empty() && problem) *problem = "navigation: cannot keep the mesh in " + folder_ + " (" + why + ")";
}

NavMeshCache& nav_mesh_cache() {
    static NavMeshCache cache(cache_folder());
    return cache;
}

// Assigns to the one shared cache, so references to it stay valid. Meshes already in memory are
// still found after the change until forget_nav_meshes_in_memory drops them.
void set_nav_mesh_cache_folder(const std::string& folder) { nav_mesh_cache() = NavMeshCache(folder); }

void set_shipped_nav_mesh_folder(const std::string& folder) {
    std::lock_guard lock(shipped_mutex);
    shipped() = folder;
}

void forget_nav_meshes_in_memory() {
    std::lock_guard lock(memory_mutex);
    memory().clear();
}

}  // namespace engine
