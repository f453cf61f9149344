#include "platform/scene/SceneFile.h"

#include "platform/scene/Content.h"
#include "platform/scene/JsonReader.h"
#include "platform/scene/SceneReader.h"

#include <exception>

namespace engine {
namespace {

std::map<std::string, std::string, std::less<>>& categories() {
    static std::map<std::string, std::string, std::less<>> c;
    return c;
}

enum class FileKind { Scene, Resource };

std::optional<LoadedFile> Read(const std::filesystem::path& file, FileKind kind, std::string& error) {
    if (file.empty()) {
        error = "no file given";
        return std::nullopt;
    }
    const std::string label = Content::Label(file);
    const std::optional<Value> root = JsonReader::ReadFile(file, label, error);
    if (!root) return std::nullopt;
    // A component's constructor or a decoder that throws must not take the process with it.
    try {
        SceneReader reader(label);
        return kind == FileKind::Scene ? reader.ReadScene(*root, error) : reader.ReadResource(*root, error);
    } catch (const std::exception& e) {
        error = label + ": " + e.what();
    }
    return std::nullopt;
}

}  // namespace

std::optional<LoadedFile> SceneFile::ReadScene(const std::filesystem::path& file, std::string& error) {
    return Read(file, FileKind::Scene, error);
}

std::optional<LoadedFile> SceneFile::ReadResource(const std::filesystem::path& file, std::string& error) {
    return Read(file, FileKind::Resource, error);
}

void SceneFile::RegisterAssetCategory(std::string category, std::string typeName) {
    categories()[std::move(category)] = std::move(typeName);
}

std::string SceneFile::AssetCategoryType(std::string_view category) {
    auto it = categories().find(category);
    return it == categories().end() ? std::string() : it->second;
}

}  // namespace engine
