#pragma once
// Transform: position, rotation and scale of a GameObject, local to its parent, and the hierarchy.
// Every GameObject has exactly one, as its first component. World values are derived from the parent
// chain on each read. Euler angles follow Math.h (Z, then X, then Y; read back in [0, 360)).
//
// Every write (position, rotation, scale, parent) stamps the transform and its whole subtree with a
// new value of one clock, so whoever caches something derived from a world pose (a collider's world
// box) knows it is stale when the stamp differs from the one it saw. Re-parenting also advances the
// hierarchy epoch, after which whatever was found by walking up the parents must be found again.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/CompactVector.h"

#include <cstdint>
#include <string_view>

namespace engine {

class Transform final : public Component {
public:
    Vector3 position() const { return parent_ ? WorldPoint() : localPosition_; }
    void SetPosition(const Vector3& world);
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& local) {
        localPosition_ = local;
        Touch(false);
    }
    Quaternion rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }
    void SetRotation(const Quaternion& world);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& local) {
        localRotation_ = glm::normalize(local);
        Touch();
    }
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }
    Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        Touch();
    }
    Vector3 lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3(0, 1, 0));
    void LookAt(const Transform& target) { LookAt(target.position()); }
    void Translate(const Vector3& delta, bool inWorldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool inWorldSpace = false);
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;

    Transform* parent() const { return parent_; }
    // Re-parents (null: to the root of the scene). With worldPositionStays the world pose is kept,
    // otherwise the local values are kept. Moves the object into the parent's scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const;
    using ChildList = CompactVector<Transform*>;
    const ChildList& children() const { return children_; }
    // A direct child by name, or a path of names ("Arm/Hand"); inactive children included.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);

    // The clock value of the last write to this transform or one of its ancestors.
    uint32_t changeStamp() const { return changeStamp_; }
    // The clock value of the last of those writes that could turn or scale it in the world (any
    // write but a position's): while it stays, its world rotation and scale do.
    uint32_t turnStamp() const { return turnStamp_; }
    // Advances whenever any transform is re-parented.
    static uint32_t hierarchyEpoch() { return hierarchyEpoch_; }
    // A watched transform reports the next write to it or to an ancestor to the one watcher
    // (physics), then is no longer watched: what caches its pose need not ask it every step.
    void Watch() { Set(kWatched, true); }
    static void SetWatcher(void (*watcher)(Transform&)) { watcher_ = watcher; }

private:
    friend class GameObject;
    friend class World;
    glm::mat4 LocalToWorld() const;
    Vector3 WorldPoint() const;
    bool IdentityChain() const;
    // `turns`: the write may change the world rotation or scale (every write but a position's).
    void Touch(bool turns = true);
    void Stamp(uint32_t stamp, bool turns);
    static inline uint32_t clock_ = 0;
    static inline uint32_t hierarchyEpoch_ = 0;
    static inline void (*watcher_)(Transform&) = nullptr;
    uint32_t changeStamp_ = 0, turnStamp_ = 0;
    Vector3 localPosition_{0};
    Quaternion localRotation_ = identity;
    Vector3 localScale_{1};
    Transform* parent_ = nullptr;
    ChildList children_;
};

}  // namespace engine
