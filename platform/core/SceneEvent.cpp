/*
 * Binds calls written as text to live components, makes them when the event is invoked, and
 * describes the call list to reflection. SplitCallText cuts a text into parts, and
 * ResolveCallTarget finds the component and operation they name. Invoke makes the calls in order
 * and then notifies the listeners. A bound call keeps both the operation's pointer and its name,
 * so Invoke can fall back to a lookup by name when the pointer is null.
 */
#include "platform/core/SceneEvent.h"

#include "platform/core/NearNames.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace engine {

// The copy gets an argument object of its own, made and filled through the argument type, so the
// two calls do not share one. Without a known type the argument stays as the plain copy left it.
PersistentCall CopyCall(const PersistentCall& call) {
    PersistentCall copy = call;
    if (call.arg && call.op && call.op->argType) {
        copy.arg = call.op->argType->Make();
        call.op->argType->Assign(copy.arg.get(), call.arg.get());
    }
    return copy;
}

bool operator==(const PersistentCall& a, const PersistentCall& b) {
    if (!(a.target == b.target && a.operation == b.operation)) return false;
    // Arguments can be compared only through the operation's argument type; without it, or with
    // one missing, the calls are equal only if neither has an argument.
    if (!a.arg || !b.arg || !a.op || !a.op->argType) return !a.arg && !b.arg;
    return a.op->argType->Equal(a.arg.get(), b.arg.get());
}

std::optional<CallText> SplitCallText(std::string_view text) {
    CallText out;
    std::string_view head = text;
    if (!text.empty() && text.back() == ')') {
        // The first bracket opens the argument and the final one closes it, so "Say(a(b))" yields
        // "a(b)". Empty brackets give an empty argument with hasArg set.
        const size_t open = text.find('(');
        if (open == std::string_view::npos) return std::nullopt;
        out.arg = text.substr(open + 1, text.size() - open - 2);
        out.hasArg = true;
        head = text.substr(0, open);
    }
    const size_t colon = head.find(':');
    const size_t dot = head.rfind('.');
    // Only the head is searched, so a dot in an argument such as 0.5 does not count. The type
    // needs at least one character: in "a:.C" the colon is at 1 and the dot at 2, below 3, so it
    // is refused.
    if (colon == std::string_view::npos || dot == std::string_view::npos || dot < colon + 2 || dot + 1 == head.size())
        return std::nullopt;
    out.object = head.substr(0, colon);
    out.type = head.substr(colon + 1, dot - colon - 1);
    out.operation = head.substr(dot + 1);
    return out;
}

bool ResolveCallTarget(GameObject& go, const TypeInfo& type, std::string_view operation, PersistentCall& call,
                       std::string& error) {
    const bool onObject = type.cppType == typeid(GameObject);
    // A call's target is a component, so operations on the GameObject itself are bound to its
    // transform.
    Component* c = onObject ? static_cast<Component*>(&go.transform()) : go.GetComponent(type);
    if (!c) {
        error = go.Path() + " has no " + type.name;
        return false;
    }
    const OperationInfo* op = onObject ? type.FindOperation(operation) : c->type()->FindOperation(operation);
    if (!op) {
        std::vector<std::string> names;
        // Walks the base types too, so inherited operations are also suggested.
        for (const TypeInfo* t = onObject ? &type : c->type(); t; t = t->base)
            for (const OperationInfo& o : t->operations) names.push_back(o.name);
        error = type.name + " has no operation \"" + std::string(operation) + "\"" + DidYouMean(operation, names);
        return false;
    }
    call.target = Ref<Component>(c);
    call.operation = op->name;
    call.op = op;
    return true;
}

void SceneEvent::Invoke() const {
    World& world = World::Current();
    // An operation may change this event's calls while they are being made, so the loop runs over
    // a copy.
    const std::vector<PersistentCall> snapshot = calls;
    for (const PersistentCall& call : snapshot) {
        Component* target = call.target.get();
        // Checked just before each call, since an earlier one may have destroyed this target.
        if (!target) continue;
        const OperationInfo* op = call.op ? call.op : (target->type() ? target->type()->FindOperation(call.operation) : nullptr);
        if (!op) {
            Debug::LogError("scene call: '" + call.operation + "' is not an operation of the component on '" +
                            target->gameObject().Path() + "'");
            continue;
        }
        // Each call has its own Guard, so a fault in one does not keep the next from running.
        world.Guard(target, op->name, [&] {
            if (op->argType)
                op->callWith(*target, call.arg.get());
            else
                op->call(*target);
        });
    }
    // A snapshot, as for the calls: listeners added or removed by a listener count from the next Invoke.
    const std::vector<Delegate<void()>> listeners = listeners_.delegates();
    for (const auto& listener : listeners) world.Guard(listener.target(), "listener", [&] { listener(); });
}

namespace detail {

bool SceneEventDesc::Decode(const Value& v, void* dst, DecodeContext& ctx, std::string& error) const {
    if (!v.IsArray()) {
        error = "expected a list of calls (\"@id:Type.Operation\"), found " + Describe(v);
        return false;
    }
    // Calls are gathered here and moved to dst only after the whole list decodes, so an error
    // leaves the event's old calls in place. Its listeners are not touched.
    SceneEvent out;
    for (size_t i = 0; i < v.AsArray().size(); ++i) {
        const Value& item = v.AsArray()[i];
        PersistentCall call;
        if (item.IsNull()) {
            // A null item keeps its place as an empty call, which Invoke skips and Format prints
            // as "none".
            out.calls.push_back(call);
            continue;
        }
        if (!item.IsString()) {
            error = "[" + std::to_string(i) + "]: expected a call \"@id:Type.Operation\", found " + Describe(item);
            return false;
        }
        if (!ctx.ResolveCall(item.AsString(), call, error)) {
            // Prefixes the item's zero-based index, so a fault in the third call starts with "[2]:
            // ".
            error = "[" + std::to_string(i) + "]: " + error;
            return false;
        }
        out.calls.push_back(std::move(call));
    }
    static_cast<SceneEvent*>(dst)->calls = std::move(out.calls);
    return true;
}

std::string SceneEventDesc::Format(const void* v) const {
    const auto& e = *static_cast<const SceneEvent*>(v);
    std::string s = "[";
    for (size_t i = 0; i < e.calls.size(); ++i) {
        const PersistentCall& c = e.calls[i];
        s += (i ? ", " : "");
        s += c.target ? ReferenceText(c.target.get()) + ":" + (c.target->type() ? c.target->type()->name : "?") + "." + c.operation
                      : "none";
        if (c.target && c.op && c.op->argType && c.arg) s += "(" + c.op->argType->Format(c.arg.get()) + ")";
    }
    return s + "]";
}

bool SceneEventDesc::Equal(const void* a, const void* b) const {
    // Compares the calls in order; listeners play no part.
    return static_cast<const SceneEvent*>(a)->calls == static_cast<const SceneEvent*>(b)->calls;
}

void SceneEventDesc::ForEachRef(void* v, const std::function<void(RefBase&)>& fn) const {
    for (auto& c : static_cast<SceneEvent*>(v)->calls) {
        fn(c.target);
        // An argument can hold references of its own, which must be visited along with the target
        // when references are remapped.
        if (c.op && c.op->argType && c.arg) c.op->argType->ForEachRef(c.arg.get(), fn);
    }
}

void SceneEventDesc::ForEachCall(void* v, const std::function<void(PersistentCall&)>& fn) const {
    for (auto& c : static_cast<SceneEvent*>(v)->calls) fn(c);
}

}  // namespace detail
}  // namespace engine
