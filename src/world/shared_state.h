#pragma once

// Puts every shared static field of the game back to its start value. For tests.
void reset_shared_state();
