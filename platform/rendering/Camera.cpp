/*
 * Converts between world space and screen pixels, tests whether a point is in view, and finds the
 * main camera. The conversions pass through camera space, where offsets are measured against the
 * view's half extent, which grows with depth in perspective and stays fixed in orthographic.
 * Nothing is cached, so each call follows the current transform, fields and Screen size.
 */
#include "platform/rendering/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/rendering/Screen.h"

#include <cmath>
#include <string>

namespace engine {
namespace {
constexpr float kMinDepth = 1e-6f;
}

Ref<Camera> Camera::main() {
    for (GameObject* go : World::Current().FindAllWithTag("MainCamera"))
        for (const Ref<Camera>& camera : go->GetComponents<Camera>())
            if (camera->enabled()) return camera;
    return {};
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

void Camera::SetLayerCullDistances(const std::vector<float>& distances) {
    if (distances.size() != kLayerCount) {
        Debug::LogError("Camera on '" + gameObject().Path() + "': layerCullDistances needs " +
                        std::to_string(kLayerCount) + " entries, not " + std::to_string(distances.size()));
        return;
    }
    layerCullDistances_ = distances;
}

float Camera::DrawDistance(int layer) const {
    // The size test keeps the index in bounds whatever the list's length. With a far plane of
    // 1000, a cull distance of 50 gives 50, while 0 or 2000 gives 1000.
    if (layer < 0 || layer >= kLayerCount || layerCullDistances_.size() != kLayerCount) return farClipPlane;
    const float d = layerCullDistances_[layer];
    return d > 0 ? std::min(d, farClipPlane) : farClipPlane;
}

bool Camera::Sees(const Vector3& worldPoint, int layer) const {
    const Vector3 local = glm::inverse(transform().rotation()) * (worldPoint - transform().position());
    if (local.z < nearClipPlane || local.z > DrawDistance(layer)) return false;
    // The half extent holds for depth 1: at 60 degrees it is about 0.577 high, so 5.77 at depth
    // 10.
    const Vector2 half = HalfExtent() * (orthographic ? 1.f : local.z);
    return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y;
}

Vector2 Camera::HalfExtent() const {
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Deg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

// The point at (x, y) of the screen, `depth` in front of the camera, in world space.
Vector3 Camera::ViewPoint(const Vector3& screenPoint, float depth) const {
    // Maps pixels to -1..1: at width 1920, x = 480 gives -0.5.
    const Vector2 ndc(2 * screenPoint.x / static_cast<float>(Screen::width()) - 1,
                      2 * screenPoint.y / static_cast<float>(Screen::height()) - 1);
    const Vector2 half = HalfExtent() * (orthographic ? 1.f : depth);
    return transform().position() + transform().rotation() * Vector3(ndc * half, depth);
}

Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
    const Vector3 origin = ViewPoint(screenPoint, nearClipPlane);
    if (orthographic) return Ray{origin, transform().forward()};
    // Depth 1 sets the direction, so it stays defined even when the near plane is 0.
    return Ray{origin, Normalized(ViewPoint(screenPoint, 1) - transform().position())};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const { return ViewPoint(screenPoint, screenPoint.z); }

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    const Vector3 local = glm::inverse(transform().rotation()) * (worldPoint - transform().position());
    float scale = 1;
    // Keeps the division finite at the camera's own depth. Behind the camera the scale is negative
    // and mirrors x and y, so callers must check z.
    if (!orthographic) scale = std::fabs(local.z) < kMinDepth ? 1 / kMinDepth : 1 / local.z;
    const Vector2 half = HalfExtent();
    const Vector2 ndc(local.x * scale / half.x, local.y * scale / half.y);
    return {(ndc.x + 1) * 0.5f * static_cast<float>(Screen::width()), (ndc.y + 1) * 0.5f * static_cast<float>(Screen::height()),
            local.z};
}

}  // namespace engine
