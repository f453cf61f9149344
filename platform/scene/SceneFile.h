#pragma once
// SceneFile: reads a scene or resource file into objects that have not joined the world yet.
//
// Reading is all or nothing: any fault (JSON syntax, an unknown key, a value of the wrong kind, a
// reference to an id that does not exist) gives one message naming the file, the object path, the
// component, the field, what was expected and what was found ("file:line:column" for JSON syntax),
// and nothing of the file is created in the world. See DESIGN 5 for the format.
//
// A resource file holds one object, written as in a scene file; its root may also carry an
// "assets" section for the assets its components name.
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene/Diagnostic.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LoadedFile {
    Detached objects;    // the scene's objects (for a resource: its one object), parent first
    Detached templates;  // "templates", to be kept with World::KeepTemplates
    std::vector<std::unique_ptr<Object>> assets;
    std::map<std::string, GameObject*> ids;  // "id" of objects and templates
};

class SceneFile {
public:
    // Reads a file as a load would, but goes on past each fault: every problem, with its position.
    static std::vector<Diagnostic> CheckScene(const std::filesystem::path& file);
    static std::vector<Diagnostic> CheckResource(const std::filesystem::path& file);
    // A JsonReader message ("label:line:column: what" or "label: what") as a diagnostic.
    static Diagnostic FromMessage(const std::string& message);
    static std::optional<LoadedFile> ReadScene(const std::filesystem::path& file, std::string& error);
    static std::optional<LoadedFile> ReadResource(const std::filesystem::path& file, std::string& error);
    // Asset categories of the "assets" section, registered by the packages that own the types:
    // RegisterAssetCategory("materials", "Material"). A category given as a list of names
    // ("textures": ["a", "b"]) creates assets with default fields; one given as an object maps each
    // name to the asset's fields ({"Asphalt": {"color": [1, 1, 1, 1]}}).
    static void RegisterAssetCategory(std::string category, std::string typeName);
    // The type name registered for a category, or empty.
    static std::string AssetCategoryType(std::string_view category);
};

}  // namespace engine
