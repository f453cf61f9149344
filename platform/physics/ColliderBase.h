#pragma once
// ColliderBase: what 3D and 2D colliders share.
//
// A collider takes part in the physics world while it is enabled on an object that is active in the
// hierarchy (from its OnEnable to its OnDisable). It follows its object however the object is moved:
// its world shape is kept between steps and made again when its transform (or an ancestor's) was
// written or one of its own shape fields changed (ShapeParams).
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/Shape.h"
#include "platform/physics/ShapeField.h"

#include <cstdint>
#include <cstring>

namespace engine {

class ContactSpace;

// The fields a collider's shape is made from (centre, size, radius, ...), compared to tell when the
// shape must be made again.
struct ShapeParams {
    float v[6] = {};
    // The same bits: a field set to the same NaN is unchanged, one set from 0 to -0 changed.
    friend bool operator==(const ShapeParams& a, const ShapeParams& b) { return std::memcmp(a.v, b.v, sizeof a.v) == 0; }
};

class ColliderBase : public Component {
public:
    ShapeField<bool> isTrigger = false;

    // The collider's volume in world space now.
    virtual Shape shape() const = 0;
    virtual ShapeParams params() const = 0;
    // shape(), kept from the last call while neither the transform nor the shape fields changed.
    // When only positions were written since (the transform did not turn or scale), the kept shape
    // is moved instead where the collider can (Follows). For a collider that has taken part (been
    // enabled) at least once.
    const Shape& CachedShape() {
        const Transform& t = transform();
        const uint32_t stamp = t.changeStamp();
        if (cacheValid_ && params() == cacheParams_) {
            if (stamp == cacheStamp_) return cached_;
            if (follows_ && t.turnStamp() == cacheTurn_) {
                MoveCached(t.position());
                cacheStamp_ = stamp;
                return cached_;
            }
        }
        return Remake(stamp);
    }
    // The bounds of that shape now, and the transform's change stamp they are for; true when the
    // shape was made again. A shape that only follows its position is not moved here: its bounds
    // are worked out from the position and what it follows with, which sit in one cache line, and
    // the shape catches up when it is next asked for (CachedShape).
    bool CachedBounds(Vector3& min, Vector3& max, uint32_t& stamp) {
        const Transform& t = transform();
        stamp = t.changeStamp();
        if (cacheValid_ && params() == cacheParams_) {
            if (follows_ && t.turnStamp() == cacheTurn_) {
                FollowedBounds(t.position(), min, max);
                return false;
            }
            if (stamp == cacheStamp_) {
                min = cached_.boundsMin;
                max = cached_.boundsMax;
                return false;
            }
        }
        const Shape& made = Remake(stamp);
        min = made.boundsMin;
        max = made.boundsMax;
        return true;
    }
    // The world bounding box of that volume.
    Bounds bounds() const { return shape().bounds(); }
    // The point of the collider nearest to `point` (the point itself when it is inside).
    Vector3 ClosestPoint(const Vector3& point) const;

    // The body this collider moves with (a Rigidbody or Rigidbody2D on its object or the nearest
    // ancestor that has one), and whether that body is simulated (not kinematic).
    struct Attachment {
        Component* body = nullptr;
        bool dynamic = false;
        // The body's flag that keeps it from being simulated while set, read at every step (it may
        // change at any time); null for a kind of body that never is.
        const bool* kinematic = nullptr;
    };
    virtual Attachment attachment() const = 0;
    // Its transform or an ancestor's was written (the transform reports it).
    void NoteMoved();

protected:
    explicit ColliderBase(ContactSpace& space);
    // Called after the cached shape was made in full; a kind of collider whose shape can follow its
    // object's position calls Follows there.
    virtual void ShapeMade() {}
    // From now until the shape is made again, it follows the transform's position: its centre is the
    // position plus `offset`, its bounds (or a capsule's segment) reach `extent` either way from it.
    void Follows(const Vector3& offset, const Vector3& extent) {
        follows_ = true;
        followsCapsule_ = cached_.kind == Shape::Kind::Capsule;
        followRadius_ = cached_.radius;
        followOffset_ = offset;
        followExtent_ = extent;
    }
    ~ColliderBase() override;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;
    const Shape& cachedShape() const { return cached_; }

private:
    friend class ContactSpace;

    const Shape& Remake(uint32_t stamp);
    // The cached shape moved to follow `position`, and its bounds so without moving it: the same sums
    // as Shape::Box, Sphere and Capsule, so both are the shape made anew, bit for bit.
    void MoveCached(const Vector3& position) {
        const Vector3 c = position + followOffset_;
        if (followsCapsule_) {
            cached_ = Shape::Capsule(c - followExtent_, c + followExtent_, followRadius_);
            return;
        }
        cached_.center = c;
        FollowedBounds(position, cached_.boundsMin, cached_.boundsMax);
    }
    void FollowedBounds(const Vector3& position, Vector3& min, Vector3& max) const {
        const Vector3 c = position + followOffset_;
        if (followsCapsule_) {  // followRadius_ is the made capsule's, already without its sign
            const Vector3 a = c - followExtent_, b = c + followExtent_;
            min = glm::min(a, b) - Vector3(followRadius_);
            max = glm::max(a, b) + Vector3(followRadius_);
            return;
        }
        min = c - followExtent_;
        max = c + followExtent_;
    }

    // What each physics step reads of a moving collider comes first, after isTrigger (and the
    // component's transform, in the same cache line): the stamps, fields and what its shape follows
    // with, in the next.
    uint32_t cacheStamp_ = 0;     // the transform's change stamp the cached shape was made or moved at
    uint32_t cacheTurn_ = 0;      // and its turn stamp
    bool cacheValid_ = false;
    bool follows_ = false;        // the cached shape follows the position (Follows)
    bool followsCapsule_ = false;
    ShapeParams cacheParams_;
    Vector3 followOffset_{0}, followExtent_{0};
    float followRadius_ = 0;
    ContactSpace& space_;
    static constexpr uint32_t kNoProxy = UINT32_MAX;
    uint32_t serial_;             // creation order; the key of the pairs it is in
    uint32_t proxy_ = kNoProxy;   // its place in the space while it takes part
    uint32_t trackedPairs_ = 0;   // pairs of the last step that name it
    Shape cached_;
};

}  // namespace engine
