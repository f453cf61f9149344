/*
 * Turns the object, type and call texts of a script into live engine objects, and builds the
 * messages for texts that match nothing. FindObject does the lookup and returns null on a miss;
 * RequireObject turns that into a ScriptError, while ScriptDecodeContext reports it through its
 * error string. Names and paths are searched afresh in the loaded scenes on each call, and the
 * lists of near names are gathered only once a lookup has failed.
 */
#include "app/Addressing.h"

#include "app/ScriptLine.h"
#include "platform/core/NearNames.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"

namespace samcity {
using namespace engine;

namespace {

// Searches depth first: an object, then its whole subtree, then its next sibling. With roots A
// (child X) and X, the name X finds A's child, not the root.
GameObject* FindByName(const std::vector<GameObject*>& objects, std::string_view name) {
    for (GameObject* go : objects) {
        if (go->name == name) return go;
        std::vector<GameObject*> children;
        for (Transform* t : go->transform().children()) children.push_back(&t->gameObject());
        if (GameObject* found = FindByName(children, name)) return found;
    }
    return nullptr;
}

// Adds both the bare name and the full path of each object, since either form is a valid address:
// Car with a child Door adds Car, Car, Door and Car/Door.
void CollectNames(GameObject& go, std::string prefix, std::vector<std::string>& names) {
    const std::string path = prefix.empty() ? go.name : prefix + "/" + go.name;
    names.push_back(go.name);
    names.push_back(path);
    for (Transform* t : go.transform().children()) CollectNames(t->gameObject(), path, names);
}

// The addresses a mistyped one may have meant: ids for `#id`, names and paths otherwise.
std::string NearAddresses(std::string_view address) {
    const std::string a = Unquote(address);
    std::vector<std::string> known;
    if (!a.empty() && a.front() == '#') {
        // The loaded ids carry no '#', so it is put back to compare them with the address as
        // typed.
        for (const auto& id : SceneManager::LoadedIds()) known.push_back("#" + id);
    } else {
        for (const auto& scene : World::Current().scenes())
            for (GameObject* root : scene->GetRootGameObjects()) CollectNames(*root, "", known);
    }
    return DidYouMean(a, known);
}

}  // namespace

GameObject* FindObject(std::string_view address) {
    const std::string a = Unquote(address);
    if (a.empty()) return nullptr;
    if (a.front() == '#') return SceneManager::FindById(std::string_view(a).substr(1));
    const auto slash = a.find('/');
    for (const auto& scene : World::Current().scenes()) {
        if (slash == std::string::npos) {
            if (GameObject* go = FindByName(scene->GetRootGameObjects(), a)) return go;
            continue;
        }
        for (GameObject* root : scene->GetRootGameObjects()) {
            // For Car/Door/Handle the root must be named Car and Door/Handle is looked up below
            // it. Root names may repeat, so a root without that path does not end the search.
            if (root->name != std::string_view(a).substr(0, slash)) continue;
            if (Transform* t = root->transform().Find(std::string_view(a).substr(slash + 1))) return &t->gameObject();
        }
    }
    return nullptr;
}

GameObject& RequireObject(std::string_view address) {
    if (GameObject* go = FindObject(address)) return *go;
    throw ScriptError("no object " + std::string(address) + " in the loaded scenes" + NearAddresses(address));
}

GameObject& HeldObject::get() const {
    if (GameObject* go = ref_.get()) return *go;
    // The address was saved at construction because the destroyed object can no longer be asked
    // for its name.
    throw ScriptError(address_ + " was destroyed while the command ran (a scene load or a Destroy of the game)");
}

const TypeInfo& RequireType(std::string_view typeName) {
    if (const TypeInfo* t = TypeRegistry::Get().Find(typeName)) return *t;
    std::vector<std::string> names;
    for (const TypeInfo* t : TypeRegistry::Get().All()) names.push_back(t->name);
    throw ScriptError("there is no component type " + std::string(typeName) + DidYouMean(typeName, names));
}

Component& RequireComponent(GameObject& object, std::string_view typeName) {
    // Resolving the type first reports a misspelt type as unknown instead of as missing from this
    // object.
    const TypeInfo& type = RequireType(typeName);
    if (Component* c = object.GetComponent(type)) return *c;
    std::string has;
    for (const auto& c : object.components()) has += (has.empty() ? "" : ", ") + (c->type() ? c->type()->name : std::string("?"));
    throw ScriptError("'" + object.Path() + "' has no " + std::string(typeName) + " (it has: " + has + ")");
}

Object* ScriptDecodeContext::ResolveReference(std::string_view text, const TypeInfo& target, std::string& error) {
    GameObject* go = FindObject(text);
    if (!go) {
        error = "no object " + std::string(text) + " in the loaded scenes" + NearAddresses(text);
        return nullptr;
    }
    // The object itself is the answer here; any other target type is looked up among its
    // components.
    if (target.cppType == typeid(GameObject)) return go;
    if (Component* c = go->GetComponent(target)) return c;
    error = "'" + go->Path() + "' has no " + target.name;
    return nullptr;
}

bool ScriptDecodeContext::ResolveCall(std::string_view text, PersistentCall& call, std::string& error) {
    const auto parts = SplitCallText(text);
    GameObject* go = parts ? FindObject(parts->object) : nullptr;
    const TypeInfo* type = parts ? TypeRegistry::Get().Find(parts->type) : nullptr;
    // Malformed text leaves both pointers null, so this one test covers bad syntax, a missing
    // object and an unknown type.
    if (!go || !type) {
        error = "expected a call OBJ:Type.Operation or OBJ:Type.Operation(ARG), found " + std::string(text);
        return false;
    }
    if (!ResolveCallTarget(*go, *type, parts->operation, call, error)) return false;
    // Each side is reduced to a bool, so they differ exactly when an argument is given but not
    // taken, or taken but not given.
    if (!call.op->argType != !parts->hasArg) {
        error = std::string(text) + ": " + call.operation + (parts->hasArg ? " takes no argument" : " takes an argument");
        return false;
    }
    if (!parts->hasArg) return true;
    call.arg = call.op->argType->Make();
    // Passing this context lets a reference inside the argument resolve by the same address rules.
    // If decoding fails, call has already been partly filled.
    return call.op->argType->Decode(ParseLiteral(parts->arg), call.arg.get(), *this, error);
}

}  // namespace samcity
