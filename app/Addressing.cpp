#include "app/Addressing.h"

#include "app/ScriptLine.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"

namespace samcity {
using namespace engine;

namespace {

GameObject* FindByName(const std::vector<GameObject*>& objects, std::string_view name) {
    for (GameObject* go : objects) {
        if (go->name == name) return go;
        std::vector<GameObject*> children;
        for (Transform* t : go->transform().children()) children.push_back(&t->gameObject());
        if (GameObject* found = FindByName(children, name)) return found;
    }
    return nullptr;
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
            if (root->name != std::string_view(a).substr(0, slash)) continue;
            if (Transform* t = root->transform().Find(std::string_view(a).substr(slash + 1))) return &t->gameObject();
        }
    }
    return nullptr;
}

GameObject& RequireObject(std::string_view address) {
    if (GameObject* go = FindObject(address)) return *go;
    throw ScriptError("no object " + std::string(address) + " in the loaded scenes");
}

const TypeInfo& RequireType(std::string_view typeName) {
    if (const TypeInfo* t = TypeRegistry::Get().Find(typeName)) return *t;
    throw ScriptError("there is no component type " + std::string(typeName));
}

Component& RequireComponent(GameObject& object, std::string_view typeName) {
    const TypeInfo& type = RequireType(typeName);
    if (Component* c = object.GetComponent(type)) return *c;
    throw ScriptError("'" + object.Path() + "' has no " + std::string(typeName));
}

Object* ScriptDecodeContext::ResolveReference(std::string_view text, const TypeInfo& target, std::string& error) {
    GameObject* go = FindObject(text);
    if (!go) {
        error = "no object " + std::string(text) + " in the loaded scenes";
        return nullptr;
    }
    if (target.cppType == typeid(GameObject)) return go;
    if (Component* c = go->GetComponent(target)) return c;
    error = "'" + go->Path() + "' has no " + target.name;
    return nullptr;
}

bool ScriptDecodeContext::ResolveCall(std::string_view text, PersistentCall& call, std::string& error) {
    const auto colon = text.find(':');
    const auto dot = text.rfind('.');
    if (colon == std::string_view::npos || dot == std::string_view::npos || dot < colon) {
        error = "expected a call OBJ:Type.Operation, found " + std::string(text);
        return false;
    }
    GameObject* go = FindObject(text.substr(0, colon));
    const TypeInfo* type = TypeRegistry::Get().Find(text.substr(colon + 1, dot - colon - 1));
    Component* c = go && type ? go->GetComponent(*type) : nullptr;
    const OperationInfo* op = c ? type->FindOperation(text.substr(dot + 1)) : nullptr;
    if (!op) {
        error = "no operation " + std::string(text);
        return false;
    }
    call.target = Ref<Component>(c);
    call.operation = op->name;
    call.op = op;
    return true;
}

}  // namespace samcity
