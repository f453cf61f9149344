/*
 * Keeps position, rotation and scale relative to the parent, and builds world matrices by walking
 * up the parent chain. The world-space setters convert through the parent, store the local value
 * and call Touch, which marks this transform and its whole subtree with one new clock value.
 * SetParent updates the links on both sides and can restore the world pose through those same
 * setters.
 */
#include "platform/core/Transform.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

glm::mat4 Transform::LocalToWorld() const {
    // Applied right to left: scale, then rotation, then translation, and the parent's matrix last.
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    return parent_ ? parent_->LocalToWorld() * local : local;
}

// Needs a parent: parent_ is used unchecked.
Vector3 Transform::WorldPoint() const { return parent_->TransformPoint(localPosition_); }

void Transform::Touch(bool turns) { Stamp(++clock_, turns); }

void Transform::Stamp(uint32_t stamp, bool turns) {
    changeStamp_ = stamp;
    if (turns) turnStamp_ = stamp;
    if (Is(kWatched)) {
        // Cleared before the call, so the watcher runs once per setting of the flag and may set it
        // again from inside.
        Set(kWatched, false);
        if (watcher_) watcher_(*this);
    }
    for (Transform* child : children_) child->Stamp(stamp, turns);
}

void Transform::SetPosition(const Vector3& world) {
    // The local position lives in the parent's space, so this transform's own rotation and scale
    // play no part.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Touch(false);
}


void Transform::SetRotation(const Quaternion& world) {
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
    Touch();
}


void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& r) {
    SetPosition(p);
    SetRotation(r);
}

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 dir = worldPoint - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (SqrMagnitude(dir) < 1e-12f) return;
    SetRotation(LookRotation(dir, worldUp));
}

void Transform::Translate(const Vector3& delta, bool inWorldSpace) {
    SetPosition(position() + (inWorldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool inWorldSpace) {
    const Quaternion q = Euler(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    if (inWorldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation(localRotation_ * q);
}

// A transform whose chain up to the root is all identity (a grouping object at the origin) maps
// points to themselves; the matrices, and the inverse above all, are then skipped.
bool Transform::IdentityChain() const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t->localPosition_ != Vector3(0) || t->localRotation_ != identity || t->localScale_ != Vector3(1)) return false;
    return true;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    if (IdentityChain()) return local;
    return Vector3(LocalToWorld() * glm::vec4(local, 1));
}
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    if (IdentityChain()) return world;
    return Vector3(glm::inverse(LocalToWorld()) * glm::vec4(world, 1));
}
// Directions take the rotation only, so scale does not change their length.
Vector3 Transform::TransformDirection(const Vector3& local) const { return rotation() * local; }
Vector3 Transform::InverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A cycle would make every walk up the parents endless.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Debug::LogError("SetParent: '" + gameObject().Path() + "' cannot become a child of its own descendant '" +
                        parent->gameObject().Path() + "'");
        return;
    }
    // Read while the old parent is still linked; afterwards these would give values under the new
    // one.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    Transform* old = parent_;
    if (old) old->children_.erase(std::find(old->children_.begin(), old->children_.end(), this));
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 ps = parent ? parent->lossyScale() : Vector3(1);
        // Divides out the new parent's scale per axis: world scale 6 under a parent scale of 2
        // gives local 3. An axis where the parent's scale is 0 takes the world scale unchanged,
        // avoiding a division by zero.
        localScale_ = Vector3(ps.x ? worldScale.x / ps.x : worldScale.x, ps.y ? worldScale.y / ps.y : worldScale.y,
                              ps.z ? worldScale.z / ps.z : worldScale.z);
    }
    ++hierarchyEpoch_;
    // Also covers the scale written directly above, and the case where the local values stay but
    // the world pose changes with the parent.
    Touch();
    World::Current().OnParentChanged(gameObject(), old);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("GetChild(" + std::to_string(index) + ") of '" + gameObject().Path() + "' which has " +
                                std::to_string(childCount()) + " children");
    return *children_[static_cast<size_t>(index)];
}

// Matches direct children, one path part per level. For "a/b", if the first child named "a" has no
// "b", later siblings named "a" are tried too.
Transform* Transform::Find(std::string_view name) const {
    const auto slash = name.find('/');
    const std::string_view first = name.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name != first) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* t = child->Find(name.substr(slash + 1))) return t;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        const auto& list = parent_->children_;
        return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    const auto& roots = gameObject().scene().GetRootGameObjects();
    return static_cast<int>(std::find(roots.begin(), roots.end(), &gameObject()) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;  // root order is the scene's
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped after the removal, so the largest index means last: with 3 children, 9 becomes 2.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

}  // namespace engine
