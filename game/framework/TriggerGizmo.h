#pragma once
// What a debug view draws for a selected trigger event source whose _collider is set: its volume in
// translucent red, a sphere of the collider's radius at the centre of its bounds for a sphere or
// circle collider, else the box of its bounds. Nothing is drawn at run time by the game itself.
#include "platform/core/Math.h"

#include <optional>

namespace engine {
class ColliderBase;
}

namespace Game::Scripts::Components::Triggers {

class TriggerEventsHandler3D;
class TriggerEventsHandler2D;

struct TriggerGizmo {
    enum class Kind { Sphere, Box };
    Kind kind = Kind::Box;
    engine::Vector3 center{0};
    float radius = 0;              // Sphere
    engine::Vector3 size{0};       // Box
    engine::Color color{1, 0, 0, 0.4f};
};

// Empty when the source has no collider to draw.
std::optional<TriggerGizmo> SelectedGizmo(const TriggerEventsHandler3D& source);
std::optional<TriggerGizmo> SelectedGizmo(const TriggerEventsHandler2D& source);

}  // namespace Game::Scripts::Components::Triggers
