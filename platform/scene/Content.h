#pragma once
// Content: the game's data folder (build.json, scenes/, resources/, settings.json).
//
// Scene and resource names are looked up in the build order and in the scenes/ and resources/
// folders only: a name is never used as a path, so no name can reach a file outside the folder.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Content {
public:
    // Opens a content folder and reads its build.json. On failure returns false with one message.
    static bool Open(const std::filesystem::path& dir, std::string& error);
    static const std::filesystem::path& root();
    static const std::vector<std::string>& buildOrder();
    static int BuildIndexOf(std::string_view scene);          // -1 when not in the build order
    static std::vector<std::string> SceneNames();              // every scenes/*.json, sorted
    static std::vector<std::string> ResourceNames();           // every resources/*.json, sorted
    // The file of a scene or resource name that exists in the folder, or empty.
    static std::filesystem::path SceneFile(std::string_view name);
    static std::filesystem::path ResourceFile(std::string_view name);
};

}  // namespace engine
