#pragma once
// Every shared static field of the game, in one table: reset to its start value
// between tests and read or set by the script driver by its "Class.field" name.

#include <vector>

#include "platform/console/script_driver.h"

namespace content {

// Puts every shared static field back to its start value. For tests.
void reset_shared_state();

// Every shared static field by its "Class.field" name, for the script driver.
std::vector<engine::StaticField> shared_static_fields();

}  // namespace content
