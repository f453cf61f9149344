#pragma once
// SceneReader: builds the assets, objects and templates of one parsed scene or resource file off
// the world, for SceneFile.
//
// Reading goes in two passes: first every asset, object and component is made (names, ids, poses,
// component types), then every field is read. So a reference may point forward, into a template,
// or at a component added further down. References are resolved within the file:
//   "@id"                an object, or the first component of the field's type on it
//   "@id:Type"           the first component of that type on the object
//   "$name"              an asset of the "assets" section (inside that section a bare name too)
//   "@id:Type.Operation" a scene-bound call (SceneEvent)
// The first fault ends the reading with one message: "label: where: what". A checking reader
// (`collect`) goes on past each fault, skipping what it could not read, and keeps every message with
// the JSON path of the value it is about (for the file's line and column).
#include "platform/core/TypeDesc.h"
#include "platform/scene/SceneFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Asset;
struct FieldInfo;

class SceneReader final : public DecodeContext {
public:
    explicit SceneReader(std::string label, bool collect = false) : label_(std::move(label)), collect_(collect) {}

    struct Problem {
        std::string at;       // JSON path: "objects[0].components[1].intensity"
        std::string message;  // "where: what", without the label
    };
    const std::vector<Problem>& problems() const { return problems_; }

    std::optional<LoadedFile> ReadScene(const Value& root, std::string& error);
    std::optional<LoadedFile> ReadResource(const Value& root, std::string& error);

    Object* ResolveReference(std::string_view text, const TypeInfo& target, std::string& error) override;
    bool ResolveCall(std::string_view text, PersistentCall& call, std::string& error) override;

private:
    // A field value read in the second pass; `where` names it in messages ("Story: Probe.count").
    struct PendingField {
        Object* owner;
        const FieldInfo* field;
        const Value* value;
        std::string where;
        bool bareAssetNames;  // an asset's own field: "name" names an asset like "$name"
        std::string at;
    };

    bool ReadAssets(const Value& assets);
    bool ReadAssetCategory(const std::string& category, const Value& entries);
    Asset* MakeAsset(const TypeInfo& type, const std::string& name, const std::string& where);
    bool ReadObjectList(const Value* list, const char* key, Detached& into);
    // `where` names the object until its name is known ("objects[2]"), `at` is its JSON path; a
    // resource's root may also carry "assets".
    bool ReadObject(const Value& v, const std::string& where, const std::string& at, const std::string& parentPath,
                    Transform* parent, Detached& into, bool isResourceRoot);
    bool ReadComponent(const Value& v, GameObject& go, const std::string& path, const std::string& at);
    bool ReadFields();
    // Records a fault; true when reading goes on (a checking reader), false when it stops.
    bool Fail(const std::string& where, const std::string& what, const std::string& at = {});

    GameObject* FindId(std::string_view id, std::string& error) const;
    const TypeInfo* ComponentType(std::string_view name, std::string& error) const;
    Object* FindAsset(std::string_view name, const TypeInfo& target, std::string& error) const;

    std::string label_;
    std::string error_;
    LoadedFile out_;
    std::vector<Asset*> assets_;
    std::vector<PendingField> pending_;
    bool bareAssetNames_ = false;
    bool collect_ = false;
    std::vector<Problem> problems_;
};

}  // namespace engine
