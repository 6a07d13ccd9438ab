#pragma once

// Puts every shared static field of the game back to its start value. For tests.
void reset_shared_state();

#include <vector>

#include "platform/console/script_driver.h"

// Every shared static field by its "Class.field" name, for the script driver.
std::vector<engine::StaticField> shared_static_fields();
