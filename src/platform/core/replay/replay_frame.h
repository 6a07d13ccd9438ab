#pragma once
// What one frame of play takes from outside the simulation, as recorded.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/input_state.h"
#include "platform/core/prefs.h"

namespace engine::replay {

// A window event as the input layer handed it on (after the window's own
// keys). Kinds and fields are the window's; the record keeps them as numbers.
struct IntakeEvent {
    std::uint8_t kind = 0;
    std::int32_t a = 0, b = 0;
    float x = 0, y = 0;
    std::string text;
    bool operator==(const IntakeEvent&) const = default;
};

struct StoredRow {
    std::string key;
    Prefs::Value value;
    bool operator==(const StoredRow&) const = default;
};

// A live object at the top of the scene's tree whose exact places (its own
// or a part's) changed since the digest before, or a new one. Each side of a
// replay works out its course (its last second's move again) from its own
// last digest, which matched; the record says only how far off that course
// the object is, so that a steady one costs a few bytes.
struct ObjectMove {
    std::uint64_t id = 0;       // SceneObject::id
    std::uint16_t shape = 0;    // a hash of its and its parts' exact places
    std::int32_t off[3] = {};   // centimetres off its foretold place
    bool operator==(const ObjectMove&) const = default;
};

// A check of the scene, written once a second while recording.
struct Digest {
    std::uint32_t objects = 0;      // live objects of the scene
    std::uint64_t positions = 0;    // their names and world positions
    std::uint64_t rows = 0;         // the saved game's rows
    std::uint64_t random_draws = 0;
    std::vector<std::pair<std::string, std::int64_t>> fields;  // the wallet and the like
    // Since the digest before (from format version 2): the saved game's rows
    // written and removed, and the objects that moved.
    std::vector<StoredRow> rows_written;
    std::vector<std::string> rows_removed;
    std::vector<ObjectMove> moves;
    bool operator==(const Digest&) const = default;
};

// The pad as the focus reads it once a frame: the way it points (the D-pad
// held, else the left stick pushed) and whether the D-pad is held. Kept so
// that a held way repeats its focus moves in a replay too.
struct PadPointing {
    std::uint8_t way = 0;  // 0 none, else FocusDirection + 1
    bool dpad_held = false;
    bool operator==(const PadPointing&) const = default;
};

struct Frame {
    float dt = 0;
    int screen_width = 0, screen_height = 0;
    InputState input;
    PadPointing pad;
    std::vector<IntakeEvent> events;
    // Script lines carried out before this frame.
    std::vector<std::string> commands;
    // A worker's result (the navigation mesh) was taken in this frame.
    bool worker_ready = false;
    // Random draws made up to the end of this frame.
    std::uint64_t random_draws = 0;
    bool has_digest = false;
    Digest digest;
};

// The play's set-up, enough to start it again.
struct Header {
    std::uint32_t seed = 12345;
    std::string date;  // YYYY-MM-DD
    std::string time;  // HH:MM:SS
    std::string language;
    int screen_width = 1280, screen_height = 720;
    std::string command_line;
    std::string game_version;
    std::string ads;          // the stand-in ads' mode
    bool background_worker = false;  // the navigation mesh built beside the game
    std::vector<StoredRow> rows;
};

}  // namespace engine::replay
