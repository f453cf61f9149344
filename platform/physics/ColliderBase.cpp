#include "platform/physics/ColliderBase.h"

#include "platform/core/Transform.h"
#include "platform/physics/ContactSpace.h"

namespace engine {
namespace {
uint32_t nextSerial = 1;
}

ColliderBase::ColliderBase(ContactSpace& space) : space_(space), serial_(nextSerial++) {}

ColliderBase::~ColliderBase() { space_.Forget(*this); }

Vector3 ColliderBase::ClosestPoint(const Vector3& point) const { return engine::ClosestPoint(shape(), point); }

const Shape& ColliderBase::CachedShape(bool& changed) {
    const uint32_t stamp = transform().changeStamp();
    const ShapeParams now = params();
    changed = !cacheValid_ || stamp != cacheStamp_ || !(now == cacheParams_);
    if (changed) {
        cached_ = shape();
        cacheStamp_ = stamp;
        cacheParams_ = now;
        cacheValid_ = true;
    }
    return cached_;
}

void ColliderBase::OnEnable() { space_.Add(*this); }
void ColliderBase::NoteMoved() { space_.Moved(*this); }

void ColliderBase::OnDisable() { space_.Remove(*this); }
void ColliderBase::OnDestroy() { space_.Destroyed(*this); }

}  // namespace engine
