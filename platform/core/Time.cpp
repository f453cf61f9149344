/*
 * Stores a changed time scale before telling the current World; an equal value does nothing.
 */
#include "platform/core/Time.h"

#include "platform/core/World.h"

namespace engine {

TimeScale& TimeScale::operator=(float value) {
    if (value == value_) return *this;
    value_ = value;
    World::Current().TimeScaleChanged();
    return *this;
}

}  // namespace engine
