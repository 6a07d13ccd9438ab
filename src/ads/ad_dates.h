#pragma once
// The three days of December 2022 on which the first ad and the get-in-car
// ads are held back.

#include "platform/core/system_info.h"

namespace ads {

inline bool in_blocked_window(const engine::LocalDateTime& t) {
    return t.year == 2022 && t.month == 12 && t.day >= 9 && t.day <= 11;
}

}  // namespace ads
