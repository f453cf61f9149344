#pragma once
// Texture: a named picture asset ("textures" in a scene file's assets), put on materials as their main
// texture and drawn by the immediate-mode GUI. Headless: only its name is kept.
#include "platform/core/Object.h"

namespace engine {

class Texture final : public Asset {};

}  // namespace engine
