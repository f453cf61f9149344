#pragma once
// Content: the game's data folder (build.json, scenes/, resources/, settings.json).
//
// Scene and resource names are looked up in the build order and in the scenes/ and resources/
// folders only: a name is never used as a path, so no name can reach a file outside the folder.
#include "platform/core/Value.h"
#include "platform/scene/Diagnostic.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Content {
public:
    // Opens a content folder and reads its build.json {"scenes": [names]}: every name must have its
    // file in scenes/. On failure returns false with one message (the folder stays the one CheckAll
    // looks at).
    static bool Open(const std::filesystem::path& dir, std::string& error);
    static const std::filesystem::path& root();
    static const std::vector<std::string>& buildOrder();
    // build.json may declare the content's own tags ("tags": ["Vehicle", ...]); when it does, `check`
    // holds every object's tag to them and the built-in ones.
    static const std::vector<std::string>& tags();
    // Reads build.json again as Open does; false with one message.
    static bool ReadBuildOrderAgain(std::string& error);
    static int BuildIndexOf(std::string_view scene);          // -1 when not in the build order
    static std::vector<std::string> SceneNames();              // every scenes/*.json, sorted
    static std::vector<std::string> ResourceNames();           // every resources/*.json, sorted
    // The file of a scene or resource name that exists in the folder, or empty.
    static std::filesystem::path SceneFile(std::string_view name);
    static std::filesystem::path ResourceFile(std::string_view name);
    // How messages name a file: its path inside the content folder ("scenes/Depi City.json"), or
    // the path as given for a file outside it.
    static std::string Label(const std::filesystem::path& file);
    // settings.json as a Value; an empty record when the folder has none, nothing (with one
    // message) when it is not valid JSON.
    static std::optional<Value> ReadSettings(std::string& error);
    // Reads every file of the opened folder as a load would: build.json, each scene, each resource,
    // and settings.json (valid JSON), reporting every problem with its line and column; then what
    // is legal but suspicious, as warnings (ContentCheck.cpp).
    static std::vector<Diagnostic> CheckAll();
};

}  // namespace engine
