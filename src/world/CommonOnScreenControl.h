#pragma once
// Marks the on-screen controls' root; no fields and no behaviour.

#include "platform/core/component.h"

class CommonOnScreenControl : public engine::Component {};
