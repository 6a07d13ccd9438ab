/*
 * Schedules the object's removal once, with a negative delay taken as zero.
 */
#include "townsfolk/DestroyTimeObject.h"

#include <algorithm>

#include "platform/core/scene.h"

void DestroyTimeObject::start() { scene().destroy(object(), std::max(destroy_time, 0.0f)); }
