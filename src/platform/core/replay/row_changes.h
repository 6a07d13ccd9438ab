#pragma once
// The saved game's rows as the last digest saw them, so that each digest
// lists only the rows written and removed since, and a replay that drifts
// can name the row and both its values.

#include <map>
#include <string>
#include <vector>

#include "platform/core/prefs.h"
#include "platform/core/replay/replay_frame.h"

namespace engine::replay {

class RowChanges {
public:
    // The rows the play opened with.
    void start(const std::vector<StoredRow>& rows);
    // The rows of `now` written and removed since the last advance().
    void observe(const std::map<std::string, Prefs::Value>& now, std::vector<StoredRow>& written,
                 std::vector<std::string>& removed) const;
    void advance(const std::map<std::string, Prefs::Value>& now) { rows_ = now; }

    // The rows the recorded changes and `now` part on, in words:
    // "the saved row moneys_save: 520 recorded, 500 replayed". Empty when
    // they agree. Call before advance().
    std::string difference(const std::vector<StoredRow>& written, const std::vector<std::string>& removed,
                           const std::map<std::string, Prefs::Value>& now) const;

private:
    std::map<std::string, Prefs::Value> rows_;
};

// "520", "0.5", "\"Anna\"".
std::string value_text(const Prefs::Value& value);

}  // namespace engine::replay
