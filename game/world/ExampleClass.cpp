/*
 * Gives its own object's camera a set of per-layer cull distances at Start.
 */
#include "game/world/ExampleClass.h"

#include "platform/core/TypeRegistry.h"
#include "platform/rendering/Camera.h"

#include <vector>

void ExampleClass::Start() {
    std::vector<float> distances(engine::Camera::kLayerCount, 0.f);
    // The entries left at zero are what keeps the other layers at the far clip plane.
    distances[10] = 15;
    GetComponent<engine::Camera>()->SetLayerCullDistances(distances);
}

void RegisterExampleClass() { engine::TypeRegistry::Get().RegisterComponent<ExampleClass>("ExampleClass"); }
