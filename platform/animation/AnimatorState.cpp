/*
 * Reads the scene file's map of states into a list and lets the list's own descriptor do the rest.
 * Decode turns each entry into an ordinary record, with the key as its name and single calls
 * wrapped in lists, and passes it to the registered AnimatorState type. The remaining overrides
 * forward to the list.
 */
#include "platform/animation/AnimatorState.h"

#include <set>

namespace engine {

// The pointer leads into the list, so it holds only until the list changes.
const AnimatorState* AnimatorStates::Find(std::string_view name) const {
    for (const AnimatorState& s : list)
        if (s.name == name) return &s;
    return nullptr;
}

namespace detail {
namespace {

const TypeDesc& ListDesc() { return TypeOf<std::vector<AnimatorState>>(); }
// ListDesc works on the vector, so a pointer to AnimatorStates must pass through here first.
const std::vector<AnimatorState>& List(const void* v) { return static_cast<const AnimatorStates*>(v)->list; }
std::vector<AnimatorState>& List(void* v) { return static_cast<AnimatorStates*>(v)->list; }

// An event's single call, written as a text, becomes the list of one call that SceneEvent reads.
Value WithCallLists(const Value& events) {
    // Values of the wrong shape pass through unchanged, here and for each event below, which
    // leaves them to the record's decoder.
    if (!events.IsArray()) return events;
    Value::Array out;
    for (const Value& e : events.AsArray()) {
        if (!e.IsRecord()) {
            out.push_back(e);
            continue;
        }
        Value::Record fields;
        for (const auto& [key, value] : e.AsRecord())
            fields.emplace_back(key, key == "call" && value.IsString() ? Value(Value::Array{value}) : value);
        out.emplace_back(std::move(fields));
    }
    return Value(std::move(out));
}

}  // namespace

bool AnimatorStatesDesc::Decode(const Value& v, void* dst, DecodeContext& ctx, std::string& error) const {
    if (!v.IsRecord()) {
        error = "expected an object of states ({\"Name\": {\"length\": 1, \"loop\": false, \"events\": []}}), found " +
                Describe(v);
        return false;
    }
    // Filled aside and moved to dst only after the last state decodes, so an error leaves dst as
    // it was.
    AnimatorStates out;
    std::set<std::string, std::less<>> names;
    for (const auto& [name, fields] : v.AsRecord()) {
        // Find returns the first match, so a second state of the same name could never be played.
        if (name.empty() || !names.insert(name).second) {
            error = "the state name \"" + name + "\" is empty or given twice";
            return false;
        }
        if (!fields.IsRecord()) {
            error = name + ": expected an object with length, loop and events, found " + Describe(fields);
            return false;
        }
        // For example, "Walk": {"length": 2} becomes {"name": "Walk", "length": 2}.
        Value::Record record{{"name", Value(name)}};
        for (const auto& [key, value] : fields.AsRecord()) {
            // Letting it through would give the record two names.
            if (key == "name") {
                error = name + ": a state is named by its key, not by \"name\"";
                return false;
            }
            record.emplace_back(key, key == "events" ? WithCallLists(value) : value);
        }
        AnimatorState state;
        if (!TypeOf<AnimatorState>().Decode(Value(std::move(record)), &state, ctx, error)) {
            // Puts the state's name in front of the inner message, so the author can find the
            // entry.
            error = name + ": " + error;
            return false;
        }
        out.list.push_back(std::move(state));
    }
    *static_cast<AnimatorStates*>(dst) = std::move(out);
    return true;
}

std::string AnimatorStatesDesc::Format(const void* v) const { return ListDesc().Format(&List(v)); }
bool AnimatorStatesDesc::Equal(const void* a, const void* b) const { return ListDesc().Equal(&List(a), &List(b)); }
void AnimatorStatesDesc::ForEachRef(void* v, const std::function<void(RefBase&)>& fn) const {
    ListDesc().ForEachRef(&List(v), fn);
}
void AnimatorStatesDesc::ForEachCall(void* v, const std::function<void(PersistentCall&)>& fn) const {
    ListDesc().ForEachCall(&List(v), fn);
}
const TypeDesc* AnimatorStatesDesc::Element() const { return ListDesc().Element(); }
size_t AnimatorStatesDesc::Size(const void* v) const { return List(v).size(); }
// Needs i below Size(v).
const void* AnimatorStatesDesc::ElementAt(const void* v, size_t i) const { return &List(v)[i]; }

}  // namespace detail
}  // namespace engine
