#pragma once
// SkyRotate: placed on skies in the scenes; it has no fields and does nothing.
#include "platform/core/Component.h"

class SkyRotate : public engine::Component {};
