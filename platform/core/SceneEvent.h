#pragma once
// SceneEvent: an event bound in the scene file, a list of persistent calls {component, operation,
// argument} invoked in order (an empty or destroyed target is skipped), followed by listeners added in
// code. A call is written "@id:Type.Operation", or "@id:Type.Operation(ARG)" for an operation that
// takes one argument (true/false, a number, a "text", or a reference "@id" / "@id:Type"); the type
// "GameObject" names the object itself ("@panel:GameObject.SetActive(false)").
// RemoveAllListeners removes only the code listeners. Each call runs under the engine's containment,
// so a failing one does not stop the rest. Invoke walks a snapshot of both lists, so calls and
// listeners changed while it runs take effect from the next Invoke.
#include "platform/core/Delegate.h"
#include "platform/core/TypeDesc.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;
class TypeInfo;
struct OperationInfo;

struct PersistentCall {
    PersistentCall() = default;
    PersistentCall(Ref<Component> target, std::string operation, const OperationInfo* op = nullptr,
                   std::shared_ptr<void> arg = nullptr)
        : target(std::move(target)), operation(std::move(operation)), op(op), arg(std::move(arg)) {}
    Ref<Component> target;  // the object's Transform for GameObject operations
    std::string operation;
    const OperationInfo* op = nullptr;  // resolved when read
    std::shared_ptr<void> arg;          // of op->argType, for an operation that takes one
    friend bool operator==(const PersistentCall& a, const PersistentCall& b);
};
// A copy with its own argument (SceneEvent copies, so that cloning remaps a reference in it).
PersistentCall CopyCall(const PersistentCall& call);

// The parts of a written call: "@id:Type.Operation(ARG)" -> object "@id", type, operation, argument.
struct CallText {
    std::string_view object, type, operation, arg;
    bool hasArg = false;
};
std::optional<CallText> SplitCallText(std::string_view text);
// Finds the operation a call names on an object (for the type "GameObject", the object's own
// operations, called on its Transform) and fills `call` but for the argument; false with an error.
bool ResolveCallTarget(GameObject& go, const TypeInfo& type, std::string_view operation, PersistentCall& call,
                       std::string& error);

class SceneEvent {
public:
    std::vector<PersistentCall> calls;

    SceneEvent() = default;
    // Copies (as Instantiate makes them) take the persistent calls only, never code listeners.
    SceneEvent(const SceneEvent& o) { CopyCalls(o); }
    SceneEvent& operator=(const SceneEvent& o) {
        if (this != &o) CopyCalls(o);
        return *this;
    }

    void AddListener(const Delegate<void()>& listener) { listeners_.Add(listener); }
    Delegate<void()> AddListener(std::function<void()> f) {
        auto d = Delegate<void()>::FromFunction(std::move(f));
        listeners_.Add(d);
        return d;
    }
    void RemoveListener(const Delegate<void()>& listener) { listeners_.Remove(listener); }
    void RemoveAllListeners() { listeners_.Clear(); }
    int GetPersistentEventCount() const { return static_cast<int>(calls.size()); }
    size_t listenerCount() const { return listeners_.size(); }
    void Invoke() const;

private:
    void CopyCalls(const SceneEvent& o) {
        calls.clear();
        for (const PersistentCall& c : o.calls) calls.push_back(CopyCall(c));
    }
    MulticastDelegate<void()> listeners_;
};

namespace detail {
class SceneEventDesc final : public TypedDesc<SceneEvent> {
public:
    SceneEventDesc() : TypedDesc<SceneEvent>(ValueKind::Event, "SceneEvent") {}
    bool Decode(const Value& v, void* dst, DecodeContext& ctx, std::string& error) const override;
    std::string Format(const void* v) const override;
    bool Equal(const void* a, const void* b) const override;
    void ForEachRef(void* v, const std::function<void(RefBase&)>& fn) const override;
    void ForEachCall(void* v, const std::function<void(PersistentCall&)>& fn) const override;
};
template <>
struct DescFor<SceneEvent> {
    using type = SceneEventDesc;
};
}  // namespace detail

}  // namespace engine
