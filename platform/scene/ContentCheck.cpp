// `samcity check`: every problem of every content file, and the warnings: what a load accepts but
// is likely a mistake.
#include "platform/core/Format.h"
#include "platform/core/NearNames.h"
#include "platform/scene/Content.h"
#include "platform/scene/JsonReader.h"
#include "platform/scene/SceneFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

namespace engine {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string>& BuiltInTags() {
    static const std::vector<std::string> tags = {"Untagged", "Respawn", "Finish", "EditorOnly",
                                                  "MainCamera", "Player", "GameController"};
    return tags;
}

// One file's value tree together with the positions of its values, both taken from the same text
// so that paths and lines agree.
struct ParsedFile {
    std::string label;
    Value root;
    JsonReader::Positions positions;
};

std::optional<ParsedFile> Parse(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The text is kept because it is scanned twice, once for the values and once for their
    // positions. A file that cannot be opened reads as empty text.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    ParsedFile parsed{Content::Label(file), {}, {}};
    auto root = JsonReader::Parse(text, parsed.label, error);
    if (!root) return std::nullopt;  // reported by the file's own check
    parsed.root = std::move(*root);
    parsed.positions = JsonReader::ValuePositions(text);
    return parsed;
}

// A message "label: PATH: what" whose PATH is a value of the file gets that value's position.
Diagnostic Positioned(const std::string& message, const JsonReader::Positions& positions) {
    Diagnostic d = SceneFile::FromMessage(message);
    // Only a message without a line is looked up. For "scenes[2]: there is no file ..." the part
    // before the first ": " is "scenes[2]", which is then sought among the positions; a prefix
    // that is no known path leaves the line at 0.
    if (d.line == 0) {
        const size_t colon = d.message.find(": ");
        if (colon != std::string::npos && positions.count(d.message.substr(0, colon))) {
            std::tie(d.line, d.column) = JsonReader::Locate(positions, d.message.substr(0, colon));
        }
    }
    return d;
}

// Collects every string value at any depth, but not the record keys. The pointers lead into v, so
// it must outlive them and stay unchanged.
void Texts(const Value& v, std::vector<const std::string*>& out) {
    if (v.IsString()) out.push_back(&v.AsString());
    if (v.IsArray())
        for (const Value& e : v.AsArray()) Texts(e, out);
    if (v.IsRecord())
        for (const auto& [k, e] : v.AsRecord()) Texts(e, out);
}

// What one file's objects hold that a load accepts: their tags, their animators' first states, and
// untagged objects that nothing refers to and that carry nothing.
class ObjectWalk {
public:
    ObjectWalk(const ParsedFile& file, std::vector<Diagnostic>& out) : file_(file), out_(out) {
        std::vector<const std::string*> texts;
        Texts(file.root, texts);
        // The id runs from after the '@' to the first ':', '.' or '('. In "@car:Light" the ':' is
        // at 4, so three characters from 1 give "car". With no such mark the length is huge and
        // substr takes the rest of the text.
        for (const std::string* t : texts)
            if (t->starts_with('@')) referenced_.insert(t->substr(1, t->find_first_of(":.(") - 1));
    }

    void List(const Value* list, const std::string& at, bool templates) {
        if (!list || !list->IsArray()) return;
        for (size_t i = 0; i < list->AsArray().size(); ++i)
            Object(list->AsArray()[i], at + "[" + std::to_string(i) + "]", templates);
    }
    // Checks one object and then its children, extending the path in step, as in
    // "objects[0].children[2]", so that a report can be given a position. Values of the wrong type
    // are passed over here.
    void Object(const Value& o, const std::string& at, bool isTemplate) {
        if (!o.IsRecord()) return;
        const Value* name = o.Find("name");
        const std::string shown = name && name->IsString() ? name->AsString() : at;
        // Tags are checked only when build.json declares some; without a declaration any tag is
        // accepted.
        if (const Value* tag = o.Find("tag"); tag && tag->IsString() && !Content::tags().empty()) {
            const std::string& t = tag->AsString();
            const auto& builtIn = BuiltInTags();
            const auto& declared = Content::tags();
            if (std::find(builtIn.begin(), builtIn.end(), t) == builtIn.end() &&
                std::find(declared.begin(), declared.end(), t) == declared.end()) {
                std::vector<std::string> known = builtIn;
                known.insert(known.end(), declared.begin(), declared.end());
                Report(at + ".tag", false, shown + ": tag: " + Quoted(t) + " is not a tag of this content (build.json \"tags\")" +
                                                DidYouMean(t, known));
            }
        }
        const Value* components = o.Find("components");
        if (components && components->IsArray())
            for (size_t i = 0; i < components->AsArray().size(); ++i)
                Animator(components->AsArray()[i], at + ".components[" + std::to_string(i) + "]", shown);
        const Value* children = o.Find("children");
        // A missing list counts the same as an empty one. A parent with children is therefore not
        // reported itself, though its empty children can be.
        const bool empty = (!components || (components->IsArray() && components->AsArray().empty())) &&
                           (!children || (children->IsArray() && children->AsArray().empty()));
        const Value* id = o.Find("id");
        const bool referenced = id && id->IsString() && referenced_.count(id->AsString());
        const Value* tag = o.Find("tag");
        const bool tagged = tag && tag->IsString() && tag->AsString() != "Untagged";  // found by its tag
        // Templates and resource files are exempt. A scene object with no components, children or
        // tag is reported unless some text in the same file refers to its id.
        if (empty && !referenced && !tagged && !isTemplate && file_.label.starts_with("scenes/"))
            Report(at, true, shown + ": carries only a Transform and nothing in this file refers to it");
        if (children && children->IsArray())
            for (size_t i = 0; i < children->AsArray().size(); ++i)
                Object(children->AsArray()[i], at + ".children[" + std::to_string(i) + "]", isTemplate);
    }

private:
    // An animator that starts in a state it does not describe.
    void Animator(const Value& c, const std::string& at, const std::string& object) {
        if (!c.IsRecord()) return;
        const Value* type = c.Find("type");
        if (!type || !type->IsString() || type->AsString() != "Animator") return;
        const Value* states = c.Find("states");
        const Value* state = c.Find("state");
        // Without both a filled states record and a state text there is nothing to compare.
        if (!states || !states->IsRecord() || states->AsRecord().empty() || !state || !state->IsString()) return;
        std::vector<std::string> names;
        for (const auto& [n, v] : states->AsRecord()) names.push_back(n);
        if (std::find(names.begin(), names.end(), state->AsString()) == names.end())
            Report(at + ".state", false, object + ": Animator.state: " + Quoted(state->AsString()) +
                                             " is not one of its states" + DidYouMean(state->AsString(), names));
    }
    void Report(const std::string& at, bool warning, std::string message) {
        // Turns the value's path into a line and column through the positions of the same file.
        const auto [line, column] = JsonReader::Locate(file_.positions, at);
        out_.push_back({file_.label, line, column, warning, std::move(message)});
    }

    // Held by reference, so the file and the output list must outlive the walk. The referenced ids
    // come from this file alone.
    const ParsedFile& file_;
    std::vector<Diagnostic>& out_;
    std::set<std::string> referenced_;
};

}  // namespace

std::vector<Diagnostic> Content::CheckAll() {
    if (root().empty()) return {{"content", 0, 0, false, "no content folder is open"}};
    std::vector<Diagnostic> out;
    std::string error;
    // Parsed here only for positions, since ReadBuildOrderAgain reads the file itself. If it is
    // not valid JSON there are none, and the message is used as it stands. This step comes before
    // the object walks because it refreshes the tags they check against.
    const auto build = Parse(root() / "build.json");
    if (!ReadBuildOrderAgain(error)) out.push_back(build ? Positioned(error, build->positions) : SceneFile::FromMessage(error));

    std::vector<ParsedFile> parsed;
    for (const std::string& name : SceneNames()) {
        // Two different things share a name here: before "::" SceneFile is the class, while
        // SceneFile(name) calls Content's own function that returns the path.
        auto found = SceneFile::CheckScene(SceneFile(name));
        out.insert(out.end(), found.begin(), found.end());
        // Files that do not parse are left out of the walks below, so their texts name no scenes
        // either.
        if (auto p = Parse(SceneFile(name))) parsed.push_back(std::move(*p));
    }
    for (const std::string& name : ResourceNames()) {
        auto found = SceneFile::CheckResource(ResourceFile(name));
        out.insert(out.end(), found.begin(), found.end());
        if (auto p = Parse(ResourceFile(name))) parsed.push_back(std::move(*p));
    }
    if (!ReadSettings(error)) out.push_back(SceneFile::FromMessage(error));

    std::set<std::string> named;  // every text of every file: a scene named nowhere is unreachable
    for (const ParsedFile& file : parsed) {
        ObjectWalk walk(file, out);
        if (file.label.starts_with("scenes/")) {
            walk.List(file.root.Find("objects"), "objects", false);
            walk.List(file.root.Find("templates"), "templates", true);
        } else {
            // A resource file is itself one object; passing true keeps it and its children from
            // being reported as carrying nothing.
            walk.Object(file.root, "", true);
        }
        std::vector<const std::string*> texts;
        Texts(file.root, texts);
        for (const std::string* t : texts) named.insert(*t);
    }
    // The match is on whole texts: a value "Depi City" names that scene, but a longer sentence
    // containing it does not. Only scene and resource files are searched, so a scene mentioned
    // just in settings.json is still reported.
    for (const std::string& name : SceneNames())
        if (BuildIndexOf(name) < 0 && !named.count(name))
            out.push_back({"scenes/" + name + ".json", 0, 0, true,
                           "the scene " + Quoted(name) + " is not in the build order and no content names it"});
    return out;
}

}  // namespace engine
