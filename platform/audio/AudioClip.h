#pragma once
// AudioClip: a named sound asset ("clips" in a scene file's assets) with its length in seconds.
#include "platform/core/Object.h"

namespace engine {

class AudioClip final : public Asset {
public:
    float length = 0;
};

}  // namespace engine
