// The commands that show what is there, for a person exploring a scene: the object tree (`ls`), one
// object's components and fields (`inspect`), the registered types (`types`) and what is near an
// object (`near`). They print through the transcript, shown even when quiet, as `print` is.
#include "app/Addressing.h"
#include "app/CommandArgs.h"
#include "app/Runner.h"
#include "platform/core/GameObject.h"
#include "platform/core/NearNames.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/ColliderBase.h"
#include "platform/scene/SceneManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace samcity {
using namespace engine;

namespace {

// The scene file id of each live object of the loaded scenes.
std::map<const GameObject*, std::string> IdsByObject() {
    // Keyed by address, so the map is good only while the objects live; the commands build a new
    // one on each call. emplace keeps the first id found for an object.
    std::map<const GameObject*, std::string> out;
    for (const auto& id : SceneManager::LoadedIds())
        if (GameObject* go = SceneManager::FindById(id)) out.emplace(go, id);
    return out;
}

// Builds a line such as "Door #12 [Animator, BoxCollider] (inactive)", leaving out the parts that
// do not apply. The mark follows the object's own switch, so a child of an inactive parent is not
// marked for that.
std::string Describe(const GameObject& go, const std::map<const GameObject*, std::string>& ids) {
    std::string line = go.name;
    if (auto it = ids.find(&go); it != ids.end()) line += " #" + it->second;
    std::string components;
    for (const auto& c : go.components()) {
        // The null test comes first because the name is read through the type.
        if (!c->type() || c->type()->name == "Transform") continue;
        components += (components.empty() ? "" : ", ") + c->type()->name;
    }
    if (!components.empty()) line += " [" + components + "]";
    if (!go.activeSelf()) line += " (inactive)";
    return line;
}

void Tree(const GameObject& go, int depth, const std::map<const GameObject*, std::string>& ids,
          std::vector<std::string>& out) {
    // Adds the parent before its children, two spaces deeper per level, so the lines are already
    // in printing order. Inactive objects are included.
    out.push_back(std::string(2 * depth, ' ') + Describe(go, ids));
    for (Transform* t : go.transform().children()) Tree(t->gameObject(), depth + 1, ids, out);
}

std::string Vec(const Vector3& v) { return TypeOf<Vector3>().Format(&v); }

// Gives a line such as "    speed = 2   (float)"; the prefix sets class fields apart from the
// object's own.
std::string FieldLine(const FieldInfo& f, Object& owner, const char* prefix) {
    return fmt::format("    {}{} = {}   ({})", prefix, f.name, f.type->Format(f.address(&owner)), f.type->name);
}

}  // namespace

void Runner::CmdLs(const ScriptLine& line) {
    const auto ids = IdsByObject();
    std::vector<std::string> out;
    // The first word is the command, so two words mean an address was given. That object then
    // starts at depth 0, while root objects start at depth 1 under their scene's heading.
    if (line.words.size() == 2) {
        Tree(RequireObject(line.words[1]), 0, ids, out);
    } else {
        for (const auto& scene : World::Current().scenes()) {
            out.push_back("scene \"" + scene->name() + "\"");
            for (GameObject* root : scene->GetRootGameObjects()) Tree(*root, 1, ids, out);
        }
        // Lines are gathered before printing, which lets an empty list stand for "no scene".
        if (out.empty()) out.push_back("no scene is loaded (launch or load one)");
    }
    for (const auto& l : out) transcript_.Print(l);
}

void Runner::CmdInspect(const ScriptLine& line) {
    GameObject& go = RequireObject(line.words[1]);
    const auto ids = IdsByObject();
    const auto& t = go.transform();
    // Position and rotation are in world space and the scale is local. "inactive (a parent is)"
    // means the object's own switch is on but one above it is off.
    transcript_.Print(fmt::format("{} {}: tag {}, layer {}, {}, position {}, rotation {}, scale {}", go.Path(),
                                  ids.count(&go) ? "#" + ids.at(&go) : std::string("(no id)"), go.tag(), go.layer(),
                                  go.activeInHierarchy() ? "active" : (go.activeSelf() ? "inactive (a parent is)" : "inactive"),
                                  Vec(t.position()), Vec(t.eulerAngles()), Vec(t.localScale())));
    for (const auto& c : go.components()) {
        const TypeInfo* type = c->type();
        if (!type || type->name == "Transform") continue;
        transcript_.Print("  " + type->name + (c->enabled() ? "" : " (disabled)"));
        for (const FieldInfo* f : type->AllFields()) transcript_.Print(FieldLine(*f, *c, ""));
        // Class fields are stored with the type that declares them, so the chain of bases is
        // walked, the most derived type first.
        for (const TypeInfo* k = type; k; k = k->base)
            for (const FieldInfo& f : k->classFields) transcript_.Print(FieldLine(f, *c, "class "));
    }
}

void Runner::CmdTypes(const ScriptLine& line) {
    if (line.words.size() == 1) {
        std::vector<std::string> names;
        // Types without a factory are left out of the list; asked for by name, they are shown as
        // abstract.
        for (const TypeInfo* t : TypeRegistry::Get().All())
            if (t->IsComponent() && t->factory) names.push_back(t->name);
        std::sort(names.begin(), names.end());
        transcript_.Print(std::to_string(names.size()) + " component types (types NAME for one):");
        std::string row;
        for (const auto& n : names) {
            // Starts a new row before the names would pass 96 characters: 90 in the row and a name
            // of 7 make 97. The separator and the indent are not counted.
            if (row.size() + n.size() > 96) {
                transcript_.Print("  " + row);
                row.clear();
            }
            row += (row.empty() ? "" : ", ") + n;
        }
        if (!row.empty()) transcript_.Print("  " + row);
        return;
    }
    const TypeInfo& type = RequireType(Unquote(line.words[1]));
    std::string chain;
    // Goes from the nearest base to the root, giving "C : B : A" for a type C.
    for (const TypeInfo* b = type.base; b; b = b->base) chain += " : " + b->name;
    transcript_.Print(type.name + chain + (type.factory ? "" : " (abstract)"));
    for (const FieldInfo* f : type.AllFields()) transcript_.Print("  field " + f->name + " (" + f->type->name + ")");
    for (const TypeInfo* k = &type; k; k = k->base)
        for (const FieldInfo& f : k->classFields) transcript_.Print("  class field " + f.name + " (" + f.type->name + ")");
    for (const TypeInfo* k = &type; k; k = k->base)
        for (const OperationInfo& o : k->operations)
            transcript_.Print("  operation " + o.name + (o.argType ? "(" + o.argType->name + ")" : std::string()));
}

void Runner::CmdNear(const ScriptLine& line) {
    GameObject& center = RequireObject(line.words[1]);
    // Without a third word the radius is 10 units. 0 is allowed and finds what stands at the very
    // same point.
    const double radius = line.words.size() > 2 ? Number(line.words[2], "a distance in units") : 10;
    if (radius < 0) throw ScriptError("near needs a distance of 0 or more");
    const Vector3 at = center.transform().position();
    const auto ids = IdsByObject();
    std::vector<std::pair<float, std::string>> found;
    for (const auto& scene : World::Current().scenes()) {
        std::vector<GameObject*> stack(scene->GetRootGameObjects().begin(), scene->GetRootGameObjects().end());
        while (!stack.empty()) {
            GameObject* go = stack.back();
            stack.pop_back();
            // Children are pushed before the object itself is filtered, so a far parent or the
            // centre object does not hide its children.
            for (Transform* t : go->transform().children()) stack.push_back(&t->gameObject());
            if (go == &center || !go->activeInHierarchy()) continue;
            // Measures between the objects' positions, not their volumes: a wide trigger is left
            // out when its object's position is too far, even if it reaches the centre. A distance
            // equal to the radius is kept.
            const float d = glm::distance(go->transform().position(), at);
            if (d > radius) continue;
            std::string text = fmt::format("{:8.2f}  {}", d, go->Path());
            if (auto it = ids.find(go); it != ids.end()) text += " #" + it->second;
            // Describes the first enabled trigger and then stops, so an object takes one line
            // however many triggers it has.
            for (const Ref<ColliderBase>& c : go->GetComponents<ColliderBase>())
                if (c->isTrigger && c->enabled()) {
                    const Bounds b = c->bounds();
                    text += fmt::format("  trigger volume {} size {}{}", Vec(b.center), Vec(b.size()),
                                        b.Contains(at) ? " (" + center.name + " is inside)" : "");
                    break;
                }
            found.emplace_back(d, std::move(text));
        }
    }
    // Pairs sort by distance first and by text second, so objects at equal distances come out in a
    // steady order whatever way the stack visited them.
    std::sort(found.begin(), found.end());
    transcript_.Print(fmt::format("{} active objects within {} of {} at {}:", found.size(), radius, center.Path(),
                                  Vec(at)));
    for (const auto& [d, text] : found) transcript_.Print(text);
}

}  // namespace samcity
