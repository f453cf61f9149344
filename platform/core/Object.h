#pragma once
// Object: the base of everything a Ref can point at (game objects, components, assets).
//
// An object owns a small shared handle, made when the first Ref to it is. A Ref holds the handle, not
// the object, so the engine can destroy the object at any time and every Ref to it then reads as
// empty. Objects nothing refers to (most of a scene) carry no handle at all.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;
class TypeInfo;

struct ObjectHandle {
    Object* target;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int64_t GetInstanceID() const { return id_; }
    // The registered type (set by the registry's factory or AddComponent); null for unregistered.
    const TypeInfo* type() const { return type_; }
    // Name used in messages: the object's own name, or the owning object's for a component.
    virtual std::string DisplayName() const = 0;

    const std::shared_ptr<ObjectHandle>& handle() const {
        if (!handle_) MakeHandle();
        return handle_;
    }

private:
    friend class TypeRegistry;
    friend class World;
    // From now on every Ref to the object reads empty, those made later too.
    void Sever();
    bool severed() const { return handle_ && !handle_->target; }
    void MakeHandle() const;
    mutable std::shared_ptr<ObjectHandle> handle_;
    int64_t id_;
    const TypeInfo* type_ = nullptr;
};

// A shared asset named in a scene file's "assets" section ("$name"): materials, clips, textures, ...
class Asset : public Object {
public:
    std::string name;
    std::string DisplayName() const override { return name; }
};

}  // namespace engine
