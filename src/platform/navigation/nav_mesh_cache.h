#pragma once
// Built tiles kept by the content they were built from: in memory for the
// process, and as files in the user's cache folder between runs
// ($XDG_CACHE_HOME/vorlanta/navmesh, else ~/.cache/vorlanta/navmesh). A file
// that is damaged or from another build of the game is ignored and rebuilt.
// The meshes made when the game was built are read first, from the shipped
// folder, by the same content key; they are never written.
// Safe to call from the build thread.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/navigation/nav_mesh_builder.h"

namespace engine {

class NavMeshCache {
public:
    // The folder of the files; empty keeps nothing on disk.
    explicit NavMeshCache(std::string folder);
    static std::string default_folder();

    // Null when there is no usable mesh; problem then says why, unless the
    // file is simply missing.
    std::shared_ptr<const NavTileSet> find(std::uint64_t key, std::string* problem = nullptr) const;
    // Keeps the mesh in memory, and in the folder when it can; problem says
    // why it could not.
    void store(std::uint64_t key, std::shared_ptr<const NavTileSet> tiles, std::string* problem = nullptr) const;

    std::string file_for(std::uint64_t key) const;

private:
    // The file of this folder alone.
    std::shared_ptr<const NavTileSet> read(std::uint64_t key, std::string* problem) const;

    std::string folder_;
};

// The cache every scene's navigation uses; tests may point it elsewhere.
NavMeshCache& nav_mesh_cache();
void set_nav_mesh_cache_folder(const std::string& folder);
// Where the meshes made with the game are (read only); empty for none.
void set_shipped_nav_mesh_folder(const std::string& folder);
// Drops the meshes kept in memory (the files stay).
void forget_nav_meshes_in_memory();

}  // namespace engine
