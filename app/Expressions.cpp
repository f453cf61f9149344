/*
 * Turns the text of a script expression into a typed value and compares such a value with a
 * literal. Evaluate tries the fixed names first, then a table of prefixes, then a component field
 * after a colon, then an object property after the last dot; the first form that fits decides. The
 * answer is a Typed holding its own copy of the value, read from the running world and the
 * platform's static state at that moment. Check takes that copy and reads the literal according to
 * the kind of the value. Bad input ends in a ScriptError whose text is meant for the script's
 * writer.
 */
#include "app/Expressions.h"

#include "app/Addressing.h"
#include "app/CommandArgs.h"
#include "app/ScriptLine.h"
#include "platform/ads/AdsSimulator.h"
#include "platform/analytics/Analytics.h"
#include "platform/app/Application.h"
#include "platform/review/Review.h"
#include "platform/app/Application.h"
#include "platform/animation/Animator.h"
#include "platform/rendering/Renderer.h"
#include "platform/core/FieldPath.h"
#include "platform/core/GameObject.h"
#include "platform/core/NearNames.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/hud/WaypointManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/rendering/Screen.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <climits>
#include <functional>

namespace samcity {
using namespace engine;

namespace {

// substr cuts at the end of the text, so a text shorter than the prefix compares unequal instead
// of throwing.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// hud.marker.N.hidden: the hide flag of marker N of the waypoint HUD.
Typed MarkerProperty(const std::string& rest) {
    const auto dot = rest.find('.');
    const std::string index = rest.substr(0, dot);
    // The test for a missing dot has to come first: npos + 1 wraps to 0, so for the bare text
    // "hidden" the second test would look at the whole text and accept it.
    if (dot == std::string::npos || rest.substr(dot + 1) != "hidden")
        throw ScriptError("expected hud.marker.N.hidden, found hud.marker." + rest);
    const size_t n = static_cast<size_t>(Count(index, "a marker number", INT_MAX));
    Ref<WaypointManager> hud = WaypointManager::Current();
    if (!hud) throw ScriptError("there is no waypoint HUD in the loaded scenes");
    // Markers count from 0: with 3 markers, 0 to 2 are accepted and 3 is an error. The check must
    // precede the IsHidden call.
    if (n >= hud->markers.size())
        throw ScriptError("the waypoint HUD has " + std::to_string(hud->markers.size()) + " markers, not " + index);
    return Typed::Of(hud->IsHidden(static_cast<int>(n)));
}

// A name read in an expression that nothing has made yet is most likely a typo: an error listing the
// names there are.
void RequireKnown(const char* what, const std::string& name, const std::vector<std::string>& known,
                  const char* hint = "") {
    // An exact match returns silently; anything else ends in the exception below, so callers can
    // read the name straight after this call.
    if (std::find(known.begin(), known.end(), name) != known.end()) return;
    std::string list;
    for (const auto& k : known) list += (list.empty() ? "" : ", ") + k;
    // The wording follows the number of names: "(there is none yet)", "(there is: a)" or "(there
    // are: a, b)". The hint goes after the closing bracket, so it brings its own "; ".
    throw ScriptError("no " + std::string(what) + " " + name + DidYouMean(name, known) + " (there " +
                      (known.empty() ? std::string("is none yet") : (known.size() == 1 ? "is: " : "are: ") + list) + ")" +
                      hint);
}

// Gathers the names for the error message of StoredValue; the values are left alone.
std::vector<std::string> StoredKeys() {
    std::vector<std::string> keys;
    for (const auto& e : Prefs::Store().All()) keys.push_back(e.key);
    return keys;
}

// prefs.int|float|string.KEY: a stored key (prefs.has.KEY asks whether there is one).
template <class Read>
Typed StoredValue(const std::string& key, Read read) {
    // The list of keys is built only when the key is missing, since it serves just the message.
    if (!Prefs::HasKey(key)) RequireKnown("stored key", key, StoredKeys(), "; prefs.has.KEY tells whether a key is stored");
    return Typed::Of(read(key));
}

// One row of the table below. The prefix is a view, so it must point at text that outlives the
// table, as a string literal does; evaluate receives what follows the prefix, with its quotes
// already removed.
struct Prefixed {
    std::string_view prefix;
    std::function<Typed(const std::string& rest)> evaluate;
};

// Expressions that start with a fixed word; the rest (a key, a scene name, a tag) may be quoted.
const std::vector<Prefixed>& PrefixedExpressions() {
    // Built on first use and searched from the top. No prefix here begins with another one, so the
    // order is free; a longer prefix that extends an existing one would have to stand before it.
    static const std::vector<Prefixed> table = {
        {"prefs.int.", [](const std::string& k) { return StoredValue(k, [](const std::string& key) { return Prefs::GetInt(key); }); }},
        {"prefs.float.", [](const std::string& k) { return StoredValue(k, [](const std::string& key) { return Prefs::GetFloat(key); }); }},
        {"prefs.string.", [](const std::string& k) { return StoredValue(k, [](const std::string& key) { return Prefs::GetString(key); }); }},
        {"prefs.has.", [](const std::string& k) { return Typed::Of(Prefs::HasKey(k)); }},
        {"scene.loaded.", [](const std::string& n) { return Typed::Of(SceneManager::GetSceneByName(n) != nullptr); }},
        {"analytics.count.",
         [](const std::string& n) {
             // An event that is not among the counted names is an error rather than 0, so a
             // misspelt name cannot pass for an event that was not sent.
             RequireKnown("analytics event", n, Analytics::CountedNames());
             return Typed::Of(Analytics::Count(n));
         }},
        {"hud.marker.", [](const std::string& rest) { return MarkerProperty(rest); }},
        {"count.tag.",
         [](const std::string& t) { return Typed::Of(static_cast<int>(World::Current().FindAllWithTag(t).size())); }},
    };
    return table;
}

Typed ObjectProperty(std::string_view address, std::string_view property) {
    // The lookup that gives null is used first so that .exists can answer false; the other
    // properties need the object and go through the error in the next steps.
    GameObject* go = FindObject(address);
    if (property == "exists") return Typed::Of(go != nullptr);
    // RequireObject repeats the search for the sake of its exception. The lines below dereference
    // go and rely on not being reached without an object.
    if (!go) RequireObject(address);  // the message, with near names
    // .active also takes the parents into account, while .activeSelf is the object's own switch: a
    // switched-on child of a switched-off parent is false for the first and true for the second.
    if (property == "active") return Typed::Of(go->activeInHierarchy());
    if (property == "activeSelf") return Typed::Of(go->activeSelf());
    if (property == "position") return Typed::Of(go->transform().position());
    if (property == "localPosition") return Typed::Of(go->transform().localPosition());
    if (property == "rotation") return Typed::Of(go->transform().eulerAngles());
    if (property == "localRotation") return Typed::Of(go->transform().localEulerAngles());
    if (property == "tag") return Typed::Of(go->tag());
    if (property == "name") return Typed::Of(go->name);
    if (property == "layer") return Typed::Of(go->layer());
    if (property == "parent") {
        // The parent is given as text, its path, so it compares as a text; an object at the root
        // gives "none".
        Transform* p = go->transform().parent();
        return Typed::Of(p ? p->gameObject().Path() : std::string("none"));
    }
    throw ScriptError("unknown property ." + std::string(property) +
                      " (active, activeSelf, position, localPosition, rotation, localRotation, tag, name, layer, "
                      "parent, exists)");
}

// Type.field, then [index] and .member steps into lists and records.
Typed ComponentField(std::string_view address, std::string_view path) {
    // The first dot ends the type name and later ones belong to the field path:
    // "Type.items[2].name" splits into "Type" and "items[2].name".
    const auto dot = path.find('.');
    if (dot == std::string_view::npos) throw ScriptError("expected OBJ:Type.field, found " + std::string(path));
    Component& c = RequireComponent(RequireObject(address), path.substr(0, dot));
    std::string_view rest = path.substr(dot + 1);
    // A colour of the material a renderer's slot is drawn with (its own copy once made, else the
    // shared one): Renderer.color.SLOT.PROPERTY.
    if (auto* renderer = dynamic_cast<Renderer*>(&c); renderer && rest.starts_with("color.")) {
        // Skips the 6 characters of "color.". For "color.0._Tint" this leaves "0._Tint", which
        // splits into slot "0" and property "_Tint". A path of plain "color" does not match the
        // prefix and goes on to the field lookup.
        const std::string_view slotAndProperty = rest.substr(6);
        const auto sep = slotAndProperty.find('.');
        const std::string slot(slotAndProperty.substr(0, sep));
        if (sep == std::string_view::npos)
            throw ScriptError("expected " + std::string(path.substr(0, dot)) + ".color.SLOT.PROPERTY, found " + std::string(path));
        const size_t n = static_cast<size_t>(Count(slot, "a material slot", INT_MAX));
        // Slots count from 0, so the slot count itself is already out of range. A slot within
        // range may still hold no material, which is checked separately below.
        if (n >= renderer->slotCount())
            throw ScriptError("the renderer has " + std::to_string(renderer->slotCount()) + " material slots, not " + slot);
        Ref<Material> inUse = renderer->MaterialInUse(n);
        if (!inUse) throw ScriptError("material slot " + slot + " is empty");
        return Typed::Of(inUse->GetColor(Unquote(slotAndProperty.substr(sep + 1))));
    }
    // An animator's parameters: Animator.bool.NAME, Animator.float.NAME.
    if (auto* animator = dynamic_cast<Animator*>(&c)) {
        // The parameter name is checked before the value is read, so a mistyped one gives an error
        // with the existing names. Other paths on an animator fall through to the field lookup.
        if (rest.starts_with("bool.")) {
            const std::string name = Unquote(rest.substr(5));
            RequireKnown("animator bool parameter", name, animator->BoolNames());
            return Typed::Of(animator->GetBool(name));
        }
        if (rest.starts_with("float.")) {
            const std::string name = Unquote(rest.substr(6));
            RequireKnown("animator float parameter", name, animator->FloatNames());
            return Typed::Of(animator->GetFloat(name));
        }
    }
    FieldSpot spot;
    try {
        // The type name is passed along with the path after it, and a failure is turned into a
        // ScriptError, the one kind of error the rest of this code reports.
        spot = FindFieldPath(c, rest, path.substr(0, dot));
    } catch (const FieldPathError& e) {
        throw ScriptError(e.what());
    }
    // Make provides fresh storage of the field's type and Assign copies the value into it. Without
    // the copy the result would point into the component, and would change or dangle as the game
    // goes on.
    Typed out{spot.type, spot.type->Make()};
    spot.type->Assign(out.data.get(), spot.value);
    return out;
}

}  // namespace

std::string Typed::Show() const {
    // The quotes keep the text "3" apart from the number 3 in a message. Check compares through
    // Format, which adds none.
    return type->kind == ValueKind::String ? "\"" + Format() + "\"" : Format();
}

bool IsExpressionMember(const TypeInfo& type, std::string_view member) {
    // Looks the base up in the registry, so a type derived from it answers like the base itself; a
    // base that is not registered matches nothing.
    auto is = [&](const std::type_info& base) {
        const TypeInfo* t = TypeRegistry::Get().Find(std::type_index(base));
        return t && type.IsA(*t);
    };
    if (is(typeid(Animator))) return member == "state" || member == "bool" || member == "float";
    if (is(typeid(Renderer))) return member == "color";
    return false;
}

Typed Evaluate(std::string_view expression, const std::vector<std::string>& log) {
    const std::string e(expression);
    if (e == "time.scale") return Typed::Of(static_cast<float>(Time::timeScale));
    if (e == "time.game") return Typed::Of(Time::time);
    // No scene is active once the application has quit: the name is empty then, as before a load.
    if (e == "scene.active")
        return Typed::Of(World::Current().running() ? SceneManager::GetActiveScene().name() : std::string());
    // What the game set of the application, the screen and the scene-wide rendering.
    if (e == "app.targetFrameRate") return Typed::Of(Application::targetFrameRate);
    if (e == "screen.width") return Typed::Of(Screen::width());
    if (e == "screen.height") return Typed::Of(Screen::height());
    if (e == "screen.fullScreen") return Typed::Of(Screen::fullScreen());
    if (e == "screen.refreshRate") return Typed::Of(Screen::refreshRate());
    if (e == "render.ambientLight") return Typed::Of(RenderSettings::ambientLight);
    if (e == "ads.banner") return Typed::Of(std::string(AdsSimulator::bannerShown() ? "shown" : "hidden"));
    if (e == "ads.interstitials") return Typed::Of(AdsSimulator::interstitialsShown());
    if (e == "ads.requests") return Typed::Of(AdsSimulator::interstitialRequests());
    if (e == "review.requests") return Typed::Of(ReviewService::requests());
    if (e == "app.url") {
        const auto& urls = Application::openedURLs();
        // The last address in the list stands for the whole; app.urls gives how many there are.
        return Typed::Of(urls.empty() ? std::string("none") : urls.back());
    }
    if (e == "app.urls") return Typed::Of(static_cast<int>(Application::openedURLs().size()));
    if (e == "log") {
        std::string all;
        // Every line gets a line end, the last one too, so an empty log reads as an empty text.
        for (const auto& line : log) all += line + "\n";
        return Typed::Of(all);
    }
    // These prefixes win over object addresses. An object whose name starts like one of them can
    // still be reached in quotes, because the leading quote keeps the prefix from matching.
    for (const Prefixed& p : PrefixedExpressions())
        if (StartsWith(e, p.prefix)) return p.evaluate(Unquote(std::string_view(e).substr(p.prefix.size())));

    // Object expressions. The address may itself be quoted ("Main Camera".position).
    size_t scan = 0;
    // Separators inside the quotes must not split the address. In "Main Camera".position the
    // closing quote is at 12, so the search starts at 13, right on the dot. Without a closing
    // quote, npos + 1 gives 0 and the whole text is searched.
    if (!e.empty() && e.front() == '"') scan = e.find('"', 1) + 1;
    // The colon is looked for before the dot because OBJ:Type.field contains dots as well.
    if (const auto colon = e.find(':', scan); colon != std::string::npos)
        return ComponentField(std::string_view(e).substr(0, colon), std::string_view(e).substr(colon + 1));
    // The last dot is taken so that an unquoted name may hold dots: Door.001.active asks for
    // "active" of "Door.001". A dot before scan lies inside the quotes and does not count, so a
    // quoted name alone ends in the error below.
    if (const auto dot = e.rfind('.'); dot != std::string::npos && dot >= scan)
        return ObjectProperty(std::string_view(e).substr(0, dot), std::string_view(e).substr(dot + 1));
    throw ScriptError("cannot read the expression " + e);
}

bool Check(const Typed& actual, std::string_view op, std::string_view literal) {
    if (op == "contains") {
        // A text is searched for the literal without its quotes, so part of a word is enough.
        if (actual.type->kind == ValueKind::String) return actual.Format().find(Unquote(literal)) != std::string::npos;
        if (const TypeDesc* element = actual.type->Element()) {
            Typed expected{element, element->Make()};
            ScriptDecodeContext ctx;
            std::string error;
            // A literal that can be read as a list element is compared with whole elements: a list
            // of 12 and 30 does not contain 3, although its text does. A literal that cannot be
            // read that way falls through to the text search.
            if (element->Decode(ParseLiteral(literal), expected.data.get(), ctx, error)) {
                for (size_t i = 0; i < actual.type->Size(actual.data.get()); ++i)
                    if (element->Equal(actual.type->ElementAt(actual.data.get(), i), expected.data.get())) return true;
                // Returning here keeps a readable but absent element from being found by accident
                // in the list's text.
                return false;
            }
        }
        // Any other value through its read-back text: an asset reference's name, an object's path,
        // a vector's "(x, y, z)", a list's items.
        return actual.Format().find(Unquote(literal)) != std::string::npos;
    }
    if (op == "<" || op == "<=" || op == ">" || op == ">=") {
        const auto a = actual.type->Number(actual.data.get());
        const Value b = ParseLiteral(literal);
        // Both sides must be numbers; a is empty when the value's type has no number to give, so
        // this check has to come before *a is read.
        if (!a || !b.IsNumber()) throw ScriptError(std::string(op) + " compares numbers, and this is " + actual.type->name);
        const double x = *a, y = b.AsNumber();
        return op == "<" ? x < y : op == "<=" ? x <= y : op == ">" ? x > y : x >= y;
    }
    // Past this point the operator is == or !=, which lets the last line treat anything but == as
    // !=.
    if (op != "==" && op != "!=") throw ScriptError("unknown comparison " + std::string(op) + " (==, !=, <, <=, >, >=, contains)");
    bool equal;
    if (actual.type->kind == ValueKind::String) {
        // A text compares with the literal as written: "none", "3" and none all read as texts.
        equal = actual.Format() == Unquote(literal);
    } else if (actual.type->kind == ValueKind::Reference) {
        // References compare by the path of what they point at.
        const Value v = ParseLiteral(literal);
        // Starts from the literal as text, which covers a reference whose name is not that of an
        // object. When the literal does address an object, its path replaces the text, so "#12"
        // and the object's name compare alike. A null literal skips the search and stands for
        // "none".
        std::string expected = v.IsNull() ? "none" : Unquote(literal);
        if (GameObject* go = v.IsNull() ? nullptr : FindObject(literal)) expected = go->Path();
        equal = actual.Format() == expected;
    } else {
        // The literal is decoded into a second value of the same type and the type's own Equal
        // decides, so values are compared and not their spelling.
        Typed expected{actual.type, actual.type->Make()};
        ScriptDecodeContext ctx;
        std::string error;
        if (!actual.type->Decode(ParseLiteral(literal), expected.data.get(), ctx, error))
            throw ScriptError("cannot compare " + actual.type->name + " with " + std::string(literal) + ": " + error);
        equal = actual.type->Equal(actual.data.get(), expected.data.get());
    }
    return op == "==" ? equal : !equal;
}

}  // namespace samcity
