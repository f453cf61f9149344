/*
 * Keeps one process-wide state for the open content folder: its root, build order and tags. Open
 * sets the root first, because reading build.json and listing files both start from it. Names are
 * resolved by comparing them with a fresh, sorted listing of the folder. Layers declared in
 * build.json go to Layers rather than into this state.
 */
#include "platform/scene/Content.h"

#include "platform/core/Layers.h"
#include "platform/scene/JsonReader.h"
#include "platform/scene/SceneFile.h"

#include <algorithm>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct State {
    fs::path root;
    std::vector<std::string> buildOrder;
    std::vector<std::string> tags;
};
State& state() {
    static State s;
    return s;
}

// The names of the *.json files directly in a folder, sorted; empty when there is no folder.
std::vector<std::string> JsonNamesIn(const fs::path& dir) {
    std::vector<std::string> names;
    // The error_code forms do not throw: a missing or unreadable folder ends the loop and gives an
    // empty list.
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) names.push_back(it->path().stem().string());
    // FileNamed and ReadBuildOrder run binary searches on this list, so it must stay sorted.
    std::sort(names.begin(), names.end());
    return names;
}

fs::path FileNamed(const char* folder, std::string_view name) {
    const fs::path dir = state().root / folder;
    const std::vector<std::string> names = JsonNamesIn(dir);
    // A name such as "../build" equals no listed stem and gives an empty path.
    if (!std::binary_search(names.begin(), names.end(), name)) return {};
    return dir / (std::string(name) + ".json");
}

// Fills order and, as a side effect, replaces the stored tags and declared layers. A file that
// cannot be read or has an unknown key fails before those are touched; later failures come after
// they were cleared.
bool ReadBuildOrder(std::vector<std::string>& order, std::string& error) {
    const std::string label = "build.json";
    const std::optional<Value> file = JsonReader::ReadFile(state().root / label, label, error);
    if (!file) return false;
    auto fail = [&](const std::string& what) {
        error = label + ": " + what;
        return false;
    };
    if (!file->IsRecord()) return fail("expected an object with \"scenes\", found " + Describe(*file));
    for (const auto& [key, v] : file->AsRecord())
        if (key != "scenes" && key != "tags" && key != "layers") return fail("unknown key \"" + key + "\"");
    state().tags.clear();
    if (const Value* tags = file->Find("tags")) {
        if (!tags->IsArray()) return fail("tags: expected a list of tag names, found " + Describe(*tags));
        for (const Value& t : tags->AsArray()) {
            if (!t.IsString() || t.AsString().empty()) return fail("tags: expected a tag name, found " + Describe(t));
            state().tags.push_back(t.AsString());
        }
    }
    Layers::ClearDeclared();
    if (const Value* layers = file->Find("layers")) {
        if (!layers->IsRecord()) return fail("layers: expected {\"8\": \"Name\", ...}, found " + Describe(*layers));
        for (const auto& [number, name] : layers->AsRecord()) {
            // At most two characters, all digits, so std::stoi can neither throw nor overflow.
            // "42" passes this test and is left for Declare to judge.
            const bool digits = !number.empty() && number.size() <= 2 && number.find_first_not_of("0123456789") == std::string::npos;
            if (!digits || !name.IsString()) return fail("layers." + number + ": expected a layer number (0 to 31) and a name");
            std::string why;
            if (!Layers::Declare(std::stoi(number), name.AsString(), why)) return fail("layers." + number + ": " + why);
        }
    }
    const Value* scenes = file->Find("scenes");
    if (!scenes || !scenes->IsArray())
        return fail("scenes: expected a list of scene names, found " + (scenes ? Describe(*scenes) : "nothing"));
    // Listed once before the loop, so the folder is not read again for every scene.
    const std::vector<std::string> files = Content::SceneNames();
    order.clear();
    for (size_t i = 0; i < scenes->AsArray().size(); ++i) {
        const Value& name = scenes->AsArray()[i];
        const std::string where = "scenes[" + std::to_string(i) + "]: ";
        if (!name.IsString()) return fail(where + "expected a scene name, found " + Describe(name));
        if (!std::binary_search(files.begin(), files.end(), name.AsString()))
            return fail(where + "there is no file scenes/" + name.AsString() + ".json");
        // A scene's build index is its position in this list, and BuildIndexOf finds only the
        // first match, so a second entry could never be reached by name.
        if (std::find(order.begin(), order.end(), name.AsString()) != order.end())
            return fail(where + "the scene \"" + name.AsString() + "\" is listed twice");
        order.push_back(name.AsString());
    }
    return true;
}

}  // namespace

bool Content::Open(const fs::path& dir, std::string& error) {
    State& s = state();
    s.root = dir;
    // Cleared before any check, so a failed Open leaves an empty build order and not the previous
    // folder's.
    s.buildOrder.clear();
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        error = "the content folder " + dir.string() + " does not exist";
        return false;
    }
    // Read into a local list and moved into the state only on success, so a half-read order is
    // never visible.
    std::vector<std::string> order;
    if (!ReadBuildOrder(order, error)) return false;
    s.buildOrder = std::move(order);
    return true;
}

const fs::path& Content::root() { return state().root; }
const std::vector<std::string>& Content::buildOrder() { return state().buildOrder; }
const std::vector<std::string>& Content::tags() { return state().tags; }

// The order read here is dropped: buildOrder() keeps what Open stored, while tags and layers are
// taken from the file as it is now.
bool Content::ReadBuildOrderAgain(std::string& error) {
    std::vector<std::string> order;
    return ReadBuildOrder(order, error);
}

int Content::BuildIndexOf(std::string_view scene) {
    const auto& order = state().buildOrder;
    auto it = std::find(order.begin(), order.end(), scene);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

std::vector<std::string> Content::SceneNames() { return JsonNamesIn(state().root / "scenes"); }
std::vector<std::string> Content::ResourceNames() { return JsonNamesIn(state().root / "resources"); }
fs::path Content::SceneFile(std::string_view name) { return FileNamed("scenes", name); }
fs::path Content::ResourceFile(std::string_view name) { return FileNamed("resources", name); }

std::string Content::Label(const fs::path& file) {
    const fs::path& root = state().root;
    if (!root.empty()) {
        // Works on the path text alone, without touching the disk. With root "game",
        // "game/scenes/A.json" becomes "scenes/A.json", while "other/A.json" becomes
        // "../other/A.json" and falls through to the path as given. The result uses forward
        // slashes on every platform, which CheckAll relies on when it tests for "scenes/".
        const fs::path inside = file.lexically_normal().lexically_relative(root.lexically_normal());
        if (!inside.empty() && *inside.begin() != "..") return inside.generic_string();
    }
    return file.string();
}

std::optional<Value> Content::ReadSettings(std::string& error) {
    const fs::path settings = state().root / "settings.json";
    std::error_code ec;
    if (!fs::exists(settings, ec)) return Value(Value::Record{});
    return JsonReader::ReadFile(settings, "settings.json", error);
}

}  // namespace engine
