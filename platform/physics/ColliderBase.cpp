/*
 * Makes the cached world shape and passes the component's life events on to its contact space.
 */
#include "platform/physics/ColliderBase.h"

#include "platform/core/Transform.h"
#include "platform/physics/ContactSpace.h"

namespace engine {
namespace {
// One counter for 2D and 3D; pair keys are built from these serials.
uint32_t nextSerial = 1;
}

ColliderBase::ColliderBase(ContactSpace& space) : space_(space), serial_(nextSerial++) {}

// The space holds plain pointers to colliders, which must be dropped before this memory goes.
ColliderBase::~ColliderBase() { space_.Forget(*this); }

Vector3 ColliderBase::ClosestPoint(const Vector3& point) const { return engine::ClosestPoint(shape(), point); }

const Shape& ColliderBase::Remake(uint32_t stamp) {
    const Transform& t = transform();
    // Only a ShapeMade that calls Follows sets this again.
    follows_ = false;
    cached_ = shape();
    cacheTurn_ = t.turnStamp();
    cacheParams_ = params();
    cacheValid_ = true;
    cacheStamp_ = stamp;
    // Comes after cached_ is assigned, because Follows copies its kind and radius.
    ShapeMade();
    return cached_;
}

void ColliderBase::OnEnable() { space_.Add(*this); }
void ColliderBase::NoteMoved() { space_.Moved(*this); }

void ColliderBase::OnDisable() { space_.Remove(*this); }
void ColliderBase::OnDestroy() { space_.Destroyed(*this); }

}  // namespace engine
