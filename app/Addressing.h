#pragma once
// How scripts name objects: `#id` (the id in the scene file), a hierarchy path `Name/Child/Child`
// from a root object of any loaded scene, or a plain `Name` (the first object of that name, active or
// not, in scene order). A word in quotes is read the same way after the quotes are removed.
#include "platform/core/GameObject.h"
#include "platform/core/TypeDesc.h"

#include <string>
#include <string_view>

namespace samcity {

engine::GameObject* FindObject(std::string_view address);
// As FindObject, but a missing object is a ScriptError naming the address.
engine::GameObject& RequireObject(std::string_view address);
// The component of a registered type (or derived from it) on the object, or a ScriptError.
engine::Component& RequireComponent(engine::GameObject& object, std::string_view typeName);
const engine::TypeInfo& RequireType(std::string_view typeName);

// An object a command holds across the frames it runs: the game may destroy it meanwhile (a scene
// load, a Destroy), so every use after a frame goes through get(), a ScriptError once it is gone.
class HeldObject {
public:
    explicit HeldObject(const std::string& address) : address_(address), ref_(RequireObject(address)) {}
    engine::GameObject& get() const;
    const std::string& address() const { return address_; }

private:
    std::string address_;
    engine::Ref<engine::GameObject> ref_;
};

// Resolves references written in scripts (object addresses, "none") for TypeDesc::Decode.
class ScriptDecodeContext : public engine::DecodeContext {
public:
    engine::Object* ResolveReference(std::string_view text, const engine::TypeInfo& target, std::string& error) override;
    bool ResolveCall(std::string_view text, engine::PersistentCall& call, std::string& error) override;
};

}  // namespace samcity
