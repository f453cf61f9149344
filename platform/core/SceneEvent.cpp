#include "platform/core/SceneEvent.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace engine {

void SceneEvent::Invoke() const {
    World& world = World::Current();
    const std::vector<PersistentCall> snapshot = calls;
    for (const PersistentCall& call : snapshot) {
        Component* target = call.target.get();
        if (!target) continue;
        const OperationInfo* op = call.op ? call.op : (target->type() ? target->type()->FindOperation(call.operation) : nullptr);
        if (!op) {
            Debug::LogError("scene call: '" + call.operation + "' is not an operation of the component on '" +
                            target->gameObject().Path() + "'");
            continue;
        }
        world.Guard(target, op->name, [&] { op->call(*target); });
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
    SceneEvent out;
    for (size_t i = 0; i < v.AsArray().size(); ++i) {
        const Value& item = v.AsArray()[i];
        PersistentCall call;
        if (item.IsNull()) {
            out.calls.push_back(call);
            continue;
        }
        if (!item.IsString()) {
            error = "[" + std::to_string(i) + "]: expected a call \"@id:Type.Operation\", found " + Describe(item);
            return false;
        }
        if (!ctx.ResolveCall(item.AsString(), call, error)) {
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
    }
    return s + "]";
}

bool SceneEventDesc::Equal(const void* a, const void* b) const {
    return static_cast<const SceneEvent*>(a)->calls == static_cast<const SceneEvent*>(b)->calls;
}

void SceneEventDesc::ForEachRef(void* v, const std::function<void(RefBase&)>& fn) const {
    for (auto& c : static_cast<SceneEvent*>(v)->calls) fn(c.target);
}

void SceneEventDesc::ForEachCall(void* v, const std::function<void(PersistentCall&)>& fn) const {
    for (auto& c : static_cast<SceneEvent*>(v)->calls) fn(c);
}

}  // namespace detail
}  // namespace engine
