/*
 * Checks scripts for mistakes without running any command. DryRun collects the object ids from the
 * content files and hands them to a LineChecker, which also reads the registered type names. Each
 * script line is then split into words and checked; the first mistake in a line throws a
 * ScriptError, which is printed with its position and counted before the next line is read. Types
 * must be registered before the checker is built.
 */
#include "app/DryRun.h"

#include "app/CommandArgs.h"
#include "app/Expressions.h"
#include "app/ScriptLine.h"
#include "platform/core/NearNames.h"
#include "platform/core/TypeRegistry.h"
#include "platform/scene/Content.h"
#include "platform/scene/JsonReader.h"

#include <fstream>
#include <iostream>
#include <set>

namespace samcity {
using namespace engine;

namespace {

// Takes the id of one object record and then those of its children, to any depth. A record without
// a text id is passed over, but its children are still visited.
void CollectIds(const Value& object, std::set<std::string>& ids) {
    if (!object.IsRecord()) return;
    if (const Value* id = object.Find("id"); id && id->IsString()) ids.insert(id->AsString());
    if (const Value* children = object.Find("children"); children && children->IsArray())
        for (const Value& child : children->AsArray()) CollectIds(child, ids);
}

// Every id written in the content's scenes and resources (a script may load any of them).
std::vector<std::string> ContentIds() {
    // The set drops repeated ids and keeps the rest sorted, and the binary search in
    // LineChecker::Address depends on that order.
    std::set<std::string> ids;
    std::string error;
    for (const auto& name : Content::SceneNames()) {
        auto root = JsonReader::ReadFile(Content::SceneFile(name), name, error);
        if (!root) continue;
        // A scene file keeps its objects in these two lists, while the root of a resource file is
        // itself an object and is passed to CollectIds directly.
        for (const char* list : {"objects", "templates"})
            if (const Value* objects = root->Find(list); objects && objects->IsArray())
                for (const Value& o : objects->AsArray()) CollectIds(o, ids);
    }
    for (const auto& name : Content::ResourceNames())
        if (auto root = JsonReader::ReadFile(Content::ResourceFile(name), name, error)) CollectIds(*root, ids);
    return {ids.begin(), ids.end()};
}

class LineChecker {
public:
    // The ids must arrive sorted. The type names gathered here serve only as suggestions; Type
    // asks the registry itself.
    explicit LineChecker(std::vector<std::string> ids) : ids_(std::move(ids)) {
        for (const TypeInfo* t : TypeRegistry::Get().All()) types_.push_back(t->name);
    }

    void Check(const ScriptLine& line) {
        // This has to come first: it guarantees the word counts that the indexing below relies on,
        // such as w[4] for place. A command with no branch here passes on its name and count
        // alone.
        CheckCommand(line);
        const auto& w = line.words;
        const std::string& c = w[0];
        if (c == "call") return Member(w[1], true);
        if (c == "set") return Member(w[1], false);
        if (c == "print") return Expression(w[1]);
        if (c == "expect") {
            Expression(w[1]);
            static const std::vector<std::string> ops = {"==", "!=", "<", "<=", ">", ">=", "contains"};
            if (std::find(ops.begin(), ops.end(), w[2]) == ops.end())
                throw ScriptError("unknown comparison " + w[2] + DidYouMean(w[2], ops) + " (==, !=, <, <=, >, >=, contains)");
            return;
        }
        // The number itself is thrown away; the call is made for the ScriptError it raises on a
        // word that is not a number.
        if (c == "wait" || c == "dt" || c == "timescale" || c == "frames") return (void)Number(w[1], "a number");
        if (c == "place") {
            Address(w[1]);
            for (size_t i = 2; i < 5; ++i) Number(w[i], "a coordinate");
            return;
        }
        if (c == "enter" || c == "leave") {
            Address(w[1]);
            return Address(w[2]);
        }
        if (c == "tap" || c == "drive" || c == "speed") return Address(w[1]);
        if (c == "walk") {
            Address(w[1]);
            if (w[2] != "to") UsageError("walk");
            // A number here means the x y z form; anything else must be the address of a target.
            if (!ParseLiteral(w[3]).IsNumber()) Address(w[3]);
        }
    }

private:
    void Address(const std::string& word) {
        const std::string a = Unquote(word);
        if (a.size() < 2 || a.front() != '#') return;  // names and paths may come from code: found when run
        // Ids are stored without the '#', so `#a1` is searched for as a1.
        if (!std::binary_search(ids_.begin(), ids_.end(), a.substr(1))) {
            std::vector<std::string> known;
            for (const auto& id : ids_) known.push_back("#" + id);
            throw ScriptError("no object has the id " + a.substr(1) + " in any scene or resource" + DidYouMean(a, known));
        }
    }

    const TypeInfo& Type(const std::string& name) {
        if (const TypeInfo* t = TypeRegistry::Get().Find(name)) return *t;
        throw ScriptError("there is no component type " + name + DidYouMean(name, types_));
    }

    // OBJ:Type.member, an operation for `call`, else a field.
    void Member(const std::string& word, bool operation) {
        size_t scan = 0;
        // An object name in quotes may contain a colon or a dot, so the search starts after the
        // closing quote: in "A:B":Car.speed it starts at 5, the colon that ends the address. With
        // no closing quote, npos + 1 wraps to 0 and the search covers the whole word.
        if (!word.empty() && word.front() == '"') scan = word.find('"', 1) + 1;
        const auto colon = word.find(':', scan);
        const auto dot = colon == std::string::npos ? colon : word.find('.', colon);
        if (dot == std::string::npos)
            throw ScriptError(std::string("expected ") + (operation ? "OBJ:Type.Operation" : "OBJ:Type.field") + ", found " + word);
        Address(word.substr(0, colon));
        const std::string typeName = word.substr(colon + 1, dot - colon - 1);
        // For GameObject only the address is checked, as it is not looked up as a component type.
        if (typeName == "GameObject") return;
        const TypeInfo& type = Type(typeName);
        const std::string rest = word.substr(dot + 1);
        // Only the first step of a field path is checked: size.x is tested as size and items[2] as
        // items. Without a dot or bracket the whole text is the name.
        const std::string name = rest.substr(0, rest.find_first_of(".["));
        std::vector<std::string> names;
        if (operation) {
            if (type.FindOperation(name)) return;
            for (const TypeInfo* t = &type; t; t = t->base)
                for (const auto& o : t->operations) names.push_back(o.name);
            throw ScriptError(name + " is not an operation of " + type.name + DidYouMean(name, names));
        }
        if (type.FindAnyField(name) || name == "enabled") return;
        // Some names can be read in expressions though they are not fields, so they are accepted
        // before the error is built.
        if (IsExpressionMember(type, name)) return;
        for (const FieldInfo* f : type.AllFields()) names.push_back(f->name);
        throw ScriptError(name + " is not a field of " + type.name + DidYouMean(name, names));
    }

    void Expression(const std::string& e) {
        static const std::vector<std::string> fixed = {"time.scale", "time.game", "scene.active", "ads.banner",
                                                       "ads.interstitials", "ads.requests", "review.requests", "log"};
        static const std::vector<std::string> prefixes = {"prefs.int.", "prefs.float.", "prefs.string.", "prefs.has.",
                                                          "scene.loaded.", "analytics.count.", "hud.marker.", "count.tag."};
        // These must match in full. For the prefixes below only the beginning counts, so the KEY
        // in prefs.int.KEY is not checked.
        if (std::find(fixed.begin(), fixed.end(), e) != fixed.end()) return;
        for (const auto& p : prefixes)
            if (e.starts_with(p)) return;
        size_t scan = 0;
        if (!e.empty() && e.front() == '"') scan = e.find('"', 1) + 1;
        if (e.find(':', scan) != std::string::npos) return Member(e, false);
        // Cuts at the last dot, so A.B.tag checks the address A.B. A dot inside quotes lies before
        // scan and does not count, which makes "A.B" alone an error. The property after the dot is
        // not checked.
        if (const auto dot = e.rfind('.'); dot != std::string::npos && dot >= scan) return Address(e.substr(0, dot));
        throw ScriptError("cannot read the expression " + e);
    }

    std::vector<std::string> ids_;
    std::vector<std::string> types_;
};

}  // namespace

int DryRun(const std::vector<std::string>& scripts, std::ostream& out) {
    LineChecker checker(ContentIds());
    int problems = 0, lines = 0;
    for (const auto& script : scripts) {
        std::ifstream file;
        if (script != "-") file.open(script);
        std::istream& in = script == "-" ? std::cin : file;
        const std::string name = script == "-" ? "(stdin)" : script;
        // An unreadable script counts as one problem, and the remaining scripts are still checked.
        if (!in) {
            out << name << ": cannot read the script\n";
            ++problems;
            continue;
        }
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            // Counted before blank lines are skipped, so the reported number is the line's true
            // position in the script.
            ++number;
            ScriptLine line{name, number, text, {}};
            try {
                // Splitting happens inside the try because it can fail too; such a line adds a
                // problem but is not counted as a checked command.
                line.words = SplitWords(text);
                if (line.words.empty()) continue;
                ++lines;
                checker.Check(line);
            } catch (const ScriptError& e) {
                out << line.Where() << ": " << e.what() << "\n";
                ++problems;
            }
        }
    }
    out << scripts.size() << " scripts, " << lines << " commands checked, " << problems << " problems\n";
    // The result is 2 for any number of problems, so it says whether there were some, not how
    // many.
    return problems ? 2 : 0;
}

}  // namespace samcity
