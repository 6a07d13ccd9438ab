#include "platform/navigation/nav_mesh_cache.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr char file_magic[8] = {'V', 'N', 'A', 'V', 'M', 'S', 'H', '3'};
constexpr std::size_t max_tile_bytes = 64u << 20;

// FNV-1a over eight bytes at a time, then the bytes left over: a file is
// about a megabyte, and a byte at a time costs a millisecond per load.
std::uint64_t fnv(const unsigned char* p, std::size_t n, std::uint64_t h = 1469598103934665603ull) {
    constexpr std::uint64_t prime = 1099511628211ull;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p + i, sizeof word);
        h = (h ^ word) * prime;
        h ^= h >> 29;
    }
    for (; i < n; ++i) {
        h ^= p[i];
        h *= prime;
    }
    return h;
}

// The meshes built or read in this process, newest last; a few are enough.
std::mutex memory_mutex;
std::map<std::uint64_t, std::shared_ptr<const NavTileSet>>& memory() {
    static std::map<std::uint64_t, std::shared_ptr<const NavTileSet>> m;
    return m;
}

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
        if (bytes.size() - at < sizeof v) return false;
        std::memcpy(&v, bytes.data() + at, sizeof v);
        at += sizeof v;
        return true;
    }
};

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
    return r.at == body ? t : nullptr;
}

std::string& cache_folder() {
    static std::string folder = NavMeshCache::default_folder();
    return folder;
}

std::mutex shipped_mutex;
std::string& shipped() {
    static std::string folder;
    return folder;
}

std::string shipped_folder() {
    std::lock_guard lock(shipped_mutex);
    return shipped();
}

}  // namespace

NavMeshCache::NavMeshCache(std::string folder) : folder_(std::move(folder)) {}

std::string NavMeshCache::default_folder() {
    fs::path base;
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !home[0]) {
            const passwd* pw = getpwuid(getuid());
            home = pw && pw->pw_dir ? pw->pw_dir : nullptr;
        }
        if (!home) return "";
        base = fs::path(home) / ".cache";
    }
    return (base / "vorlanta" / "navmesh").string();
}

std::string NavMeshCache::file_for(std::uint64_t key) const {
    if (folder_.empty()) return "";
    char name[40];
    std::snprintf(name, sizeof name, "%016llx.navmesh", static_cast<unsigned long long>(key));
    return (fs::path(folder_) / name).string();
}

std::shared_ptr<const NavTileSet> NavMeshCache::find(std::uint64_t key) const {
    {
        std::lock_guard lock(memory_mutex);
        auto it = memory().find(key);
        if (it != memory().end()) return it->second;
    }
    // The mesh made when the game was built, then the user's own.
    for (const std::string& folder : {shipped_folder(), folder_}) {
        if (auto tiles = NavMeshCache(folder).read(key)) return tiles;
    }
    return nullptr;
}

std::shared_ptr<const NavTileSet> NavMeshCache::read(std::uint64_t key) const {
    const std::string path = file_for(key);
    if (path.empty()) return nullptr;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return nullptr;
    // Read in one go: the file is about a megabyte.
    const std::streamoff size = in.tellg();
    if (size <= 0) return nullptr;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size)) return nullptr;
    std::shared_ptr<const NavTileSet> tiles = deserialize(key, bytes);
    if (!tiles) return nullptr;
    std::lock_guard lock(memory_mutex);
    memory()[key] = tiles;
    return tiles;
}

void NavMeshCache::store(std::uint64_t key, std::shared_ptr<const NavTileSet> tiles) const {
    if (!tiles) return;
    {
        std::lock_guard lock(memory_mutex);
        if (memory().size() >= 4) memory().erase(memory().begin());
        memory()[key] = tiles;
    }
    const std::string path = file_for(key);
    if (path.empty()) return;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return;
    // Written aside and renamed, so a reader never sees half a file.
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return;
        const std::string bytes = serialize(key, *tiles);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) fs::remove(temp, ec);
}

NavMeshCache& nav_mesh_cache() {
    static NavMeshCache cache(cache_folder());
    return cache;
}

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
