#pragma once
// Sprite: a named 2D picture asset ("sprites" in a scene file's assets), shown by Image and drawn by
// GUI::DrawTexture. Headless: only its name is kept.
#include "platform/core/Object.h"

namespace engine {

class Sprite final : public Asset {};

}  // namespace engine
