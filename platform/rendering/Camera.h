#pragma once
// Camera: a view of the world projected onto the Screen.
//
// Perspective cameras see a frustum of vertical angle fieldOfView (degrees); orthographic ones a box
// orthographicSize high on each side of the centre. Both see from nearClipPlane to farClipPlane
// along their forward axis, and the width follows the screen's aspect. layerCullDistances gives a
// nearer limit per layer (32 entries, 0 = the far clip plane), so objects of that layer are not drawn
// beyond it. Screen points are pixels from the bottom left; their z, where used, is the depth in
// world units in front of the camera. The camera's scale does not affect the view.
//
// Camera::main is the first camera tagged "MainCamera" that is enabled on an active object, in the
// order the objects were created.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Ray.h"

#include <vector>

namespace engine {

class Camera final : public Component {
public:
    static constexpr int kLayerCount = 32;

    float fieldOfView = 60;
    bool orthographic = false;
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    static Ref<Camera> main();

    float aspect() const;  // screen width / height
    const std::vector<float>& layerCullDistances() const { return layerCullDistances_; }
    // Refused with an error line unless it has 32 entries.
    void SetLayerCullDistances(const std::vector<float>& distances);
    // How far objects of the layer are drawn: its cull distance, or the far clip plane.
    float DrawDistance(int layer) const;
    // Whether a point of that layer lies in the view and within the layer's draw distance.
    bool Sees(const Vector3& worldPoint, int layer = 0) const;

    // The ray from the near plane through the screen point (its z is ignored).
    Ray ScreenPointToRay(const Vector3& screenPoint) const;
    Ray ScreenPointToRay(const Vector2& screenPoint) const { return ScreenPointToRay(Vector3(screenPoint, 0)); }
    // The world point seen at screen (x, y), screenPoint.z units in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
    // Screen (x, y) of a world point, with z its depth in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;

private:
    friend void RegisterRenderingTypes();
    // Half the view's width and height at depth 1 (perspective) or at any depth (orthographic).
    Vector2 HalfExtent() const;
    Vector3 ViewPoint(const Vector3& screenPoint, float depth) const;

    std::vector<float> layerCullDistances_ = std::vector<float>(kLayerCount, 0.f);
};

}  // namespace engine
