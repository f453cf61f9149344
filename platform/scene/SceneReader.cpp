/*
 * Builds detached objects, components and assets from a parsed Value tree in two passes. The first
 * creates everything and records ids, asset names and a pending entry for each asset and component
 * field; the second, ReadFields, decodes those entries. This order lets a field refer to an object
 * that stands later in the file. Decoders receive the reader itself, whose ResolveReference and
 * ResolveCall search what the first pass collected. Faults go through Fail, which decides whether
 * reading goes on. The pending entries point into the tree, so it must outlive the read, and the
 * result is moved out, so one reader serves one file.
 */
#include "platform/scene/SceneReader.h"

#include "platform/core/Format.h"
#include "platform/core/Layers.h"
#include "platform/core/NearNames.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/TypeRegistry.h"
#include "platform/scene/JsonReader.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// A new object property needs an entry here as well as its branch in ReadObject, or files that use
// it are refused for an unknown key.
constexpr std::array<std::string_view, 10> kObjectKeys{
    "id", "name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"};
constexpr const char* kDefaultName = "New Game Object";

std::vector<std::string> FieldNames(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const FieldInfo* f : type.AllFields()) names.push_back(f->name);
    return names;
}

bool IsObjectKey(std::string_view key) {
    return std::find(kObjectKeys.begin(), kObjectKeys.end(), key) != kObjectKeys.end();
}

}  // namespace

// ---- files --------------------------------------------------------------------------------------

std::optional<LoadedFile> SceneReader::ReadScene(const Value& root, std::string& error) {
    // A root that is no record cannot be walked, so Fail's answer is ignored and ok stays false
    // even when collecting.
    bool ok = root.IsRecord();
    if (!ok) Fail("", "expected an object with \"objects\", found " + Describe(root));
    if (ok)
        for (const auto& [key, v] : root.AsRecord())
            if (key != "assets" && key != "objects" && key != "templates" &&
                !Fail("", "unknown key " + Quoted(key) + DidYouMean(key, {"assets", "objects", "templates"}), key))
                ok = false;
    if (ok) {
        const Value* assets = root.Find("assets");
        // ReadFields must come last: objects may refer to templates and templates to objects. Both
        // lists fill the same id table, so an id may occur only once across the two.
        ok = (!assets || ReadAssets(*assets)) && ReadObjectList(root.Find("objects"), "objects", out_.objects) &&
             ReadObjectList(root.Find("templates"), "templates", out_.templates) && ReadFields();
    }
    // When collecting, ok can stay true despite faults, so the problem list is tested too; a
    // faulty file never yields objects.
    if (!ok || !problems_.empty()) {
        error = error_;
        return std::nullopt;
    }
    return std::move(out_);
}

std::optional<LoadedFile> SceneReader::ReadResource(const Value& root, std::string& error) {
    bool ok = root.IsRecord();
    if (!ok) Fail("", "expected one object, found " + Describe(root));
    if (ok) {
        const Value* assets = root.Find("assets");
        // The root is itself the object, so it starts with empty paths and its keys are reported
        // as "tag", not "objects[0].tag". The last argument permits the "assets" key at this level
        // only.
        ok = (!assets || ReadAssets(*assets)) && ReadObject(root, "", "", "", nullptr, out_.objects, true) && ReadFields();
    }
    if (!ok || !problems_.empty()) {
        error = error_;
        return std::nullopt;
    }
    return std::move(out_);
}

// Returns whether the caller may go on: true when collecting, false in a normal load. Callers
// therefore either return the result directly, which skips the faulty part but lets its siblings
// be read, or leave only on false. `where` is the place as shown to people, `at` the JSON path
// used to find the position.
bool SceneReader::Fail(const std::string& where, const std::string& what, const std::string& at) {
    const std::string message = (where.empty() ? "" : where + ": ") + what;
    // Only the first fault is kept as the load's error. Collected messages go without the label,
    // since a Diagnostic carries the file separately.
    if (error_.empty()) error_ = label_ + ": " + message;
    if (collect_) problems_.push_back({at, message});
    return collect_;
}

// ---- assets -------------------------------------------------------------------------------------

bool SceneReader::ReadAssets(const Value& assets) {
    if (!assets.IsRecord()) return Fail("assets", "expected an object of asset categories, found " + Describe(assets), "assets");
    for (const auto& [category, entries] : assets.AsRecord())
        if (!ReadAssetCategory(category, entries)) return false;
    return true;
}

bool SceneReader::ReadAssetCategory(const std::string& category, const Value& entries) {
    const std::string where = "assets." + category;
    const std::string typeName = SceneFile::AssetCategoryType(category);
    if (typeName.empty()) return Fail("assets", "unknown asset category " + Quoted(category), where);
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    // MakeAsset relies on these tests: it casts the new object to Asset unchecked and needs a
    // factory to create it.
    if (!type || !type->IsAsset() || !type->factory)
        return Fail(where, "the asset type " + typeName + " is not registered", where);

    if (entries.IsArray()) {
        for (size_t i = 0; i < entries.AsArray().size(); ++i) {
            const Value& name = entries.AsArray()[i];
            // Spelled as ValuePositions spells it, for example "assets.textures[1]", so that the
            // fault can be located.
            const std::string at = where + "[" + std::to_string(i) + "]";
            if (!name.IsString() || name.AsString().empty()) {
                if (!Fail(at, "expected an asset name, found " + Describe(name), at)) return false;
                continue;
            }
            // A null result has already been reported, so only the mode decides whether to go on.
            if (!MakeAsset(*type, name.AsString(), at) && !collect_) return false;
        }
        return true;
    }
    if (!entries.IsRecord())
        return Fail(where, "expected an object of named assets or a list of names, found " + Describe(entries), where);
    for (const auto& [name, fields] : entries.AsRecord()) {
        const std::string at = where + "." + name;
        if (!fields.IsRecord()) {
            if (!Fail(at, "expected an object with the fields of " + type->name + ", found " + Describe(fields), at)) return false;
            continue;
        }
        Asset* asset = MakeAsset(*type, name, at);
        if (!asset) {
            if (!collect_) return false;
            continue;
        }
        for (const auto& [key, value] : fields.AsRecord()) {
            const FieldInfo* field = type->FindField(key);
            if (!field) {
                if (!Fail(at, Quoted(key) + " is not a field of " + type->name + DidYouMean(key, FieldNames(*type)), at + "." + key))
                    return false;
                continue;
            }
            // Decoding waits until every asset and object exists. The flag `true` lets these
            // fields name other assets without the "$" that component fields need.
            pending_.push_back({asset, field, &value, at + ": " + type->name + "." + key, true, at + "." + key});
        }
    }
    return true;
}

Asset* SceneReader::MakeAsset(const TypeInfo& type, const std::string& name, const std::string& where) {
    // Names are unique per type only: a Material and a Texture may both be called "Road", but two
    // Materials may not.
    for (Asset* a : assets_)
        if (a->name == name && a->type() == &type) {
            Fail(where, "the " + type.name + " " + Quoted(name) + " is listed twice", where);
            return nullptr;
        }
    std::unique_ptr<Object> made = TypeRegistry::Get().Create(type);
    auto* asset = static_cast<Asset*>(made.get());
    asset->name = name;
    // assets_ holds plain pointers for lookup while out_.assets owns the objects. Moving the
    // owning pointer does not move the asset, so both stay valid.
    assets_.push_back(asset);
    out_.assets.push_back(std::move(made));
    return asset;
}

// ---- objects ------------------------------------------------------------------------------------

bool SceneReader::ReadObjectList(const Value* list, const char* key, Detached& into) {
    // An absent section counts as an empty one.
    if (!list) return true;
    if (!list->IsArray()) return Fail(key, "expected a list of objects, found " + Describe(*list), key);
    for (size_t i = 0; i < list->AsArray().size(); ++i) {
        const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
        if (!ReadObject(list->AsArray()[i], at, at, "", nullptr, into, false)) return false;
    }
    return true;
}

// Three paths are in use. For a second child "Wheel" of "Car", itself the first object of a scene,
// `where` is "Car: children[1]", `at` is "objects[0].children[1]" and the name path is
// "Car/Wheel". Messages use `where` until the name has been read, then the name path.
bool SceneReader::ReadObject(const Value& v, const std::string& where, const std::string& at,
                             const std::string& parentPath, Transform* parent, Detached& into, bool isResourceRoot) {
    if (!v.IsRecord()) return Fail(where, "expected an object, found " + Describe(v), at);
    // Avoids a leading dot for a resource root, whose path is empty.
    const std::string prefix = at.empty() ? "" : at + ".";
    std::string name = kDefaultName;
    if (const Value* n = v.Find("name")) {
        if (!n->IsString()) return Fail(where, "name: expected a text, found " + Describe(*n), prefix + "name");
        name = n->AsString();
    }
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    for (const auto& [key, value] : v.AsRecord())
        if (!IsObjectKey(key) && !(isResourceRoot && key == "assets")) {
            static const std::vector<std::string> keys(kObjectKeys.begin(), kObjectKeys.end());
            if (!Fail(path, "unknown key " + Quoted(key) + DidYouMean(key, keys), prefix + key)) return false;
        }

    // Added before its children are read, so parents come first in the list; Resources::Load takes
    // the first entry as the root.
    GameObject& go = into.Add(name);
    // Objects are made without their registered type, which reference checks need.
    if (!go.type()) TypeRegistry::Get().Stamp(go, typeid(GameObject));
    if (parent) go.transform().SetParent(parent, false);

    // emplace leaves an existing entry alone, so when an id is repeated the first object keeps it
    // and the second is reported.
    if (const Value* id = v.Find("id")) {
        if (!id->IsString() || id->AsString().empty()) {
            if (!Fail(path, "id: expected a non-empty text, found " + Describe(*id), prefix + "id")) return false;
        } else if (!out_.ids.emplace(id->AsString(), &go).second) {
            if (!Fail(path, "id: the id " + Quoted(id->AsString()) + " is used twice", prefix + "id")) return false;
        }
    }
    if (const Value* tag = v.Find("tag")) {
        if (!tag->IsString() || tag->AsString().empty()) {
            if (!Fail(path, "tag: expected a non-empty text, found " + Describe(*tag), prefix + "tag")) return false;
        } else {
            go.SetTag(tag->AsString());
        }
    }
    if (const Value* layer = v.Find("layer")) {
        // -1 marks an unusable value, so a bad number and an unknown name end in the same error. A
        // number must be whole and from 0 to 31 before it is cast: 3 passes, while 3.5 and 32
        // leave -1.
        int number = -1;
        if (layer->IsString()) number = Layers::NameToLayer(layer->AsString());
        else if (layer->IsNumber() && layer->AsNumber() >= 0 && layer->AsNumber() <= 31 &&
                 std::floor(layer->AsNumber()) == layer->AsNumber())
            number = static_cast<int>(layer->AsNumber());
        if (number < 0 || number > 31) {
            if (!Fail(path, "layer: expected a layer number (0 to 31) or name, found " + Describe(*layer) +
                                (layer->IsString() ? DidYouMean(layer->AsString(), Layers::Names()) : std::string()),
                      prefix + "layer"))
                return false;
        } else {
            go.SetLayer(number);
        }
    }
    if (const Value* active = v.Find("active")) {
        if (!active->IsBool()) {
            if (!Fail(path, "active: expected true or false, found " + Describe(*active), prefix + "active")) return false;
        } else {
            go.SetActive(active->AsBool());
        }
    }
    std::string error;
    // These defaults stand for absent keys. Unlike component fields, the three are decoded at
    // once, because they are plain values that refer to no other object.
    Vector3 position{0}, scale{1};
    Quaternion rotation = identity;
    // Fail runs only if the key is present and its decoding failed, and the method is left only if
    // Fail then says to stop.
    if (const Value* p = v.Find("position"); p && !TypeOf<Vector3>().Decode(*p, &position, *this, error) &&
                                             !Fail(path, "position: " + error, prefix + "position"))
        return false;
    if (const Value* r = v.Find("rotation"); r && !TypeOf<Quaternion>().Decode(*r, &rotation, *this, error) &&
                                             !Fail(path, "rotation: " + error, prefix + "rotation"))
        return false;
    if (const Value* s = v.Find("scale"); s && !TypeOf<Vector3>().Decode(*s, &scale, *this, error) &&
                                          !Fail(path, "scale: " + error, prefix + "scale"))
        return false;
    go.transform().SetLocalPosition(position);
    go.transform().SetLocalRotation(rotation);
    go.transform().SetLocalScale(scale);

    if (const Value* components = v.Find("components")) {
        if (!components->IsArray()) {
            if (!Fail(path, "components: expected a list of components, found " + Describe(*components), prefix + "components"))
                return false;
        } else {
            // Components are added in file order, which is also the order in which their fields
            // are decoded later.
            for (size_t i = 0; i < components->AsArray().size(); ++i)
                if (!ReadComponent(components->AsArray()[i], go, path, prefix + "components[" + std::to_string(i) + "]"))
                    return false;
        }
    }
    if (const Value* children = v.Find("children")) {
        if (!children->IsArray())
            return Fail(path, "children: expected a list of objects, found " + Describe(*children), prefix + "children");
        for (size_t i = 0; i < children->AsArray().size(); ++i) {
            const std::string child = "children[" + std::to_string(i) + "]";
            // For a tree from JsonReader the recursion is bounded: each generation adds a list and
            // an object, so the limit of 200 nested containers allows about 100 generations.
            if (!ReadObject(children->AsArray()[i], path + ": " + child, prefix + child, path, &go.transform(), into, false))
                return false;
        }
    }
    return true;
}

bool SceneReader::ReadComponent(const Value& v, GameObject& go, const std::string& path, const std::string& at) {
    // Keeps only the last step, so "objects[0].children[1].components[2]" becomes "components[2]"
    // after the name path. The caller must pass a path that contains "components[", or substr
    // would throw.
    const std::string where = path + ": " + at.substr(at.rfind("components["));
    if (!v.IsRecord()) return Fail(where, "expected an object with a \"type\", found " + Describe(v), at);
    const Value* typeName = v.Find("type");
    if (!typeName) return Fail(where, "missing \"type\"", at);
    if (!typeName->IsString()) return Fail(where, "type: expected a component type name, found " + Describe(*typeName), at + ".type");
    std::string error;
    const TypeInfo* type = ComponentType(typeName->AsString(), error);
    if (!type) return Fail(where, error, at + ".type");
    // Each object already has its Transform, filled by ReadObject, so listing one here is refused.
    if (type->IsA(TypeRegistry::Get().Of<Transform>()))
        return Fail(where, "the Transform is not listed as a component; use position, rotation and scale", at + ".type");
    // Must precede Create, which is called only for types with a factory.
    if (!type->factory) return Fail(where, type->name + " is an abstract type and cannot be created", at + ".type");

    std::unique_ptr<Object> made = TypeRegistry::Get().Create(*type);
    // The cast holds because ComponentType accepted the type as a component. release() hands
    // ownership on, so the object is never owned twice.
    Component& c = go.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())), type->cppType);
    for (const auto& [key, value] : v.AsRecord()) {
        if (key == "type") continue;
        const FieldInfo* field = type->FindField(key);
        if (!field) {
            if (!Fail(path, type->name + ": " + Quoted(key) + " is not a field of " + type->name + DidYouMean(key, FieldNames(*type)),
                      at + "." + key))
                return false;
            continue;
        }
        // Queued, not decoded, since the value may name an id further down. `false` means that an
        // asset must be written with "$" here.
        pending_.push_back({&c, field, &value, path + ": " + type->name + "." + key, false, at + "." + key});
    }
    return true;
}

// Entries run in the order they were queued: asset fields first, then component fields as the
// objects were read.
bool SceneReader::ReadFields() {
    std::string error;
    for (const PendingField& p : pending_) {
        // ResolveReference has no parameter for this, so the flag is set anew for each field
        // before its decoder can call back.
        bareAssetNames_ = p.bareAssetNames;
        // The decoder writes straight into the owner's field.
        void* const at = p.field->address(p.owner);
        if (!p.field->type->Decode(*p.value, at, *this, error) && !Fail(p.where, error, p.at)) return false;
        // The setter gets the address of the field just written, so its side effects happen on
        // load as well. Fields queued later are not decoded yet, so a setter must not count on
        // them.
        if (p.field->setterOnLoad && p.field->setter) p.field->setter(p.owner, at);
    }
    bareAssetNames_ = false;
    return true;
}

// ---- references ---------------------------------------------------------------------------------

GameObject* SceneReader::FindId(std::string_view id, std::string& error) const {
    // The id table has no transparent comparator, so the view has to become a string for the
    // lookup.
    auto it = out_.ids.find(std::string(id));
    if (it != out_.ids.end()) return it->second;
    std::vector<std::string> ids;
    for (const auto& [known, go] : out_.ids) ids.push_back(known);
    error = "no object of this file has the id " + Quoted(id) + DidYouMean(id, ids);
    return nullptr;
}

const TypeInfo* SceneReader::ComponentType(std::string_view name, std::string& error) const {
    // Tells an unknown name from a registered type that is no component; only component types are
    // offered as suggestions.
    const TypeInfo* type = TypeRegistry::Get().Find(name);
    if (!type) {
        std::vector<std::string> names;
        for (const TypeInfo* t : TypeRegistry::Get().All())
            if (t->IsComponent()) names.push_back(t->name);
        error = "unknown component type " + Quoted(name) + DidYouMean(name, names);
        return nullptr;
    }
    if (!type->IsComponent()) {
        error = Quoted(name) + " is not a component type";
        return nullptr;
    }
    return type;
}

// Prefers an asset of the wanted type, because assets of different types may share a name. With a
// Material "Road" listed before a Texture "Road" and Texture as the target, the Material is only
// remembered and the Texture returned. An asset of another type is the fallback, and error is then
// left unset.
Object* SceneReader::FindAsset(std::string_view name, const TypeInfo& target, std::string& error) const {
    Asset* named = nullptr;
    for (Asset* a : assets_) {
        if (a->name != name) continue;
        if (a->type()->IsA(target)) return a;
        if (!named) named = a;
    }
    if (!named) error = "no asset of this file is named " + Quoted(name);
    return named;  // of another type: the decoder says what was expected
}

// Turns the text of a reference into an object; each null result comes with an error text. The
// prefix decides: "$" an asset, "@" an object id, and no prefix an asset only while an asset's own
// field with an asset target is being decoded.
Object* SceneReader::ResolveReference(std::string_view text, const TypeInfo& target, std::string& error) {
    if (text.starts_with('$')) return FindAsset(text.substr(1), target, error);
    if (bareAssetNames_ && target.IsAsset() && !text.starts_with('@')) return FindAsset(text, target, error);
    if (!text.starts_with('@')) {
        error = "expected a reference to a " + target.name + " (\"@id\", \"@id:Type\", \"$asset\" or null), found the text " +
                Quoted(text);
        return nullptr;
    }
    std::string_view id = text.substr(1), typeName;
    // "@car:Light" gives the id "car" and the type name "Light"; without a colon the target itself
    // tells which component to take.
    const size_t colon = id.find(':');
    if (colon != std::string_view::npos) {
        typeName = id.substr(colon + 1);
        id = id.substr(0, colon);
    }
    GameObject* go = FindId(id, error);
    if (!go) return nullptr;
    const TypeInfo* type = &target;
    if (colon != std::string_view::npos) {
        type = ComponentType(typeName, error);
        if (!type) return nullptr;
    } else if (!target.IsComponent()) {
        // A target that is no component needs no search on the object, so the object itself is the
        // answer.
        return go;
    }
    Component* c = go->GetComponent(*type);
    if (!c) error = Quoted(text) + " names " + go->Path() + ", which has no " + type->name;
    return c;
}

// Checks run from the outside in: the form of the text, the object, the type, the component on
// that object, the operation and at last its argument. The first one that fails ends the method,
// so `call` counts only when true is returned.
bool SceneReader::ResolveCall(std::string_view text, PersistentCall& call, std::string& error) {
    const auto parts = text.starts_with('@') ? SplitCallText(text) : std::nullopt;
    if (!parts) {
        error = "expected a call \"@id:Type.Operation\", found the text " + Quoted(text);
        return false;
    }
    GameObject* go = FindId(parts->object.substr(1), error);
    if (!go) return false;
    // ComponentType accepts nothing but components, so GameObject is looked up directly.
    const TypeInfo* type = parts->type == "GameObject" ? TypeRegistry::Get().Find("GameObject")
                                                       : ComponentType(parts->type, error);
    if (!type) return false;
    // A GameObject call acts on the object itself, so the search for a component applies to the
    // other types only.
    if (type->cppType != typeid(GameObject) && !go->GetComponent(*type)) {
        error = Quoted(text) + " names " + go->Path() + ", which has no " + type->name;
        return false;
    }
    if (!ResolveCallTarget(*go, *type, parts->operation, call, error)) return false;
    // An operation without argType must be written without an argument and one with argType needs
    // it; the mismatches are refused here, before anything is decoded.
    if (!call.op->argType) {
        if (!parts->hasArg) return true;
        error = Quoted(text) + ": " + type->name + "." + call.operation + " takes no argument";
        return false;
    }
    if (!parts->hasArg) {
        error = Quoted(text) + ": " + type->name + "." + call.operation + " takes an argument (" + call.op->argType->name +
                "): write it as " + call.operation + "(ARG)";
        return false;
    }
    // The argument is a JSON literal, or a reference written as "@id" / "@id:Type".
    std::optional<Value> literal = parts->arg.starts_with('@') ? std::optional<Value>(Value(std::string(parts->arg)))
                                                               : JsonReader::Parse(parts->arg, "argument", error);
    if (!literal) {
        // The right side is built before the assignment, so the inner message can be wrapped in
        // its own variable.
        error = Quoted(text) + ": the argument: " + error;
        return false;
    }
    // call.arg holds the storage, which the decoder fills in place. A reference was wrapped as a
    // text value above, so it takes the same way through Decode as a literal does.
    call.arg = call.op->argType->Make();
    if (!call.op->argType->Decode(*literal, call.arg.get(), *this, error)) {
        error = Quoted(text) + ": the argument: " + error;
        return false;
    }
    return true;
}

}  // namespace engine
