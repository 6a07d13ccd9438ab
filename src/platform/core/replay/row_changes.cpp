/*
 * Compares the saved game with a baseline of its rows and puts mismatches into words. The baseline
 * is loaded at the start; changes are listed against it, and a recording's changes are applied to
 * a copy of it to rebuild the rows the recording had. Both uses need the baseline of the digest
 * before, so it may move on only after them.
 */
#include "platform/core/replay/row_changes.h"

#include <cstdio>

namespace engine::replay {

// Strings get quotes, which tells the text "5" from the number 5.
std::string value_text(const Prefs::Value& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        char b[32];
        std::snprintf(b, sizeof b, "%g", static_cast<double>(*f));
        return b;
    }
    return "\"" + std::get<std::string>(value) + "\"";
}

void RowChanges::start(const std::vector<StoredRow>& rows) {
    rows_.clear();
    for (const StoredRow& row : rows) rows_[row.key] = row.value;
}

void RowChanges::observe(const std::map<std::string, Prefs::Value>& now, std::vector<StoredRow>& written,
                         std::vector<std::string>& removed) const {
    written.clear();
    removed.clear();
    for (const auto& [key, value] : now) {
        const auto it = rows_.find(key);
        // Equality covers the type as well: an int 1 that became a float 1 counts as written.
        if (it == rows_.end() || !(it->second == value)) written.push_back({key, value});
    }
    // Removed keys don't occur in now, so they take a pass over the baseline.
    for (const auto& [key, value] : rows_)
        if (!now.count(key)) removed.push_back(key);
}

std::string RowChanges::difference(const std::vector<StoredRow>& written, const std::vector<std::string>& removed,
                                   const std::map<std::string, Prefs::Value>& now) const {
    // With a baseline of 500, a recorded write of 520 and 500 in now, the copy holds 520 and the
    // text reads "520 recorded, 500 replayed".
    std::map<std::string, Prefs::Value> recorded = rows_;
    for (const StoredRow& row : written) recorded[row.key] = row.value;
    for (const std::string& key : removed) recorded.erase(key);
    std::string out;
    const auto add = [&out](const std::string& part) { out += (out.empty() ? "" : "; ") + part; };
    for (const auto& [key, value] : recorded) {
        const auto it = now.find(key);
        if (it == now.end()) add("the saved row " + key + ": " + value_text(value) + " recorded, none replayed");
        else if (!(it->second == value))
            add("the saved row " + key + ": " + value_text(value) + " recorded, " + value_text(it->second) +
                " replayed");
    }
    for (const auto& [key, value] : now)
        if (!recorded.count(key)) add("the saved row " + key + ": none recorded, " + value_text(value) + " replayed");
    return out;
}

}  // namespace engine::replay
