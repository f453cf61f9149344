#pragma once
// ColliderBase: what 3D and 2D colliders share.
//
// A collider takes part in the physics world while it is enabled on an object that is active in the
// hierarchy (from its OnEnable to its OnDisable). The world reads its shape from the transform at
// every step, so a collider follows its object however the object is moved.
#include "platform/core/Component.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/Shape.h"

#include <cstdint>

namespace engine {

class ContactSpace;

class ColliderBase : public Component {
public:
    bool isTrigger = false;

    // The collider's volume in world space now.
    virtual Shape shape() const = 0;
    // The world bounding box of that volume.
    Bounds bounds() const { return shape().bounds(); }
    // The point of the collider nearest to `point` (the point itself when it is inside).
    Vector3 ClosestPoint(const Vector3& point) const;

    // The body this collider moves with (a Rigidbody or Rigidbody2D on its object or the nearest
    // ancestor that has one), and whether that body is simulated (not kinematic).
    struct Attachment {
        Component* body = nullptr;
        bool dynamic = false;
    };
    virtual Attachment attachment() const = 0;

protected:
    explicit ColliderBase(ContactSpace& space);
    ~ColliderBase() override;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class ContactSpace;
    ContactSpace& space_;
    static constexpr uint32_t kNoProxy = UINT32_MAX;
    uint32_t serial_;             // creation order; the key of the pairs it is in
    uint32_t proxy_ = kNoProxy;   // its place in the space while it takes part
    uint32_t trackedPairs_ = 0;   // pairs of the last step that name it
};

}  // namespace engine
