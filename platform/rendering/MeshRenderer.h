#pragma once
// MeshRenderer: the renderer of a mesh; all of its behaviour is Renderer's.
#include "platform/rendering/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {};

}  // namespace engine
