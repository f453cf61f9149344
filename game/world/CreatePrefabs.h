#pragma once
// CreatePrefabs: a marker placed in scenes; it has no behaviour.
#include "platform/core/Component.h"

class CreatePrefabs : public engine::Component {};
