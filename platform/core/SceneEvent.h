#pragma once
// SceneEvent: an event bound in the scene file, a list of persistent calls {component, operation}
// invoked in order (an empty or destroyed target is skipped), followed by listeners added in code.
// RemoveAllListeners removes only the code listeners. Each call runs under the engine's containment,
// so a failing one does not stop the rest. Invoke walks a snapshot of both lists, so calls and
// listeners changed while it runs take effect from the next Invoke.
#include "platform/core/Delegate.h"
#include "platform/core/TypeDesc.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Component;
struct OperationInfo;

struct PersistentCall {
    Ref<Component> target;
    std::string operation;
    const OperationInfo* op = nullptr;  // resolved when read
    friend bool operator==(const PersistentCall& a, const PersistentCall& b) {
        return a.target == b.target && a.operation == b.operation;
    }
};

class SceneEvent {
public:
    std::vector<PersistentCall> calls;

    SceneEvent() = default;
    // Copies (as Instantiate makes them) take the persistent calls only, never code listeners.
    SceneEvent(const SceneEvent& o) : calls(o.calls) {}
    SceneEvent& operator=(const SceneEvent& o) {
        calls = o.calls;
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
