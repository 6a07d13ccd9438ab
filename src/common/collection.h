#pragma once
// The secret packs found so far and the nitro they unlock, shared by the packs
// in the city and the garage that shows them.

namespace common {

struct Collection {
    inline static int secretpack = 0;
    inline static int secretpack_maxcount = 0;
    inline static bool nitro_unlocked = false;
};

}  // namespace common
