#pragma once
// SaveSystem: a component with no fields and no operations; placing it in a scene has no effect.
#include "platform/core/Component.h"

class SaveSystem final : public engine::Component {};
