#pragma once
// The states an Animator can play, as a scene file describes them:
//
//   "states": {"Walk": {"length": 1.0, "loop": true, "events": [{"time": 0.5, "call": "@sam:FootStep.qayl"}]}}
//
// a map from state name to its length (seconds at speed 1), whether it loops, and its events: scene
// calls made when the state's time passes theirs. An event's "call" is one call or a list of calls.
// The map is kept as a list of states in file order, each with its name.
#include "platform/core/SceneEvent.h"
#include "platform/core/TypeDesc.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimatorEvent {
    float time = 0;
    SceneEvent call;
};

struct AnimatorState {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimatorEvent> events;
};

struct AnimatorStates {
    std::vector<AnimatorState> list;
    const AnimatorState* Find(std::string_view name) const;
};

namespace detail {
// Reads the JSON object form into the list; everything else is the list's own (records of a
// registered type), so references, calls, cloning and printing work as for any array of records.
class AnimatorStatesDesc final : public TypedDesc<AnimatorStates> {
public:
    AnimatorStatesDesc() : TypedDesc<AnimatorStates>(ValueKind::Array, "AnimatorStates") {}
    bool Decode(const Value& v, void* dst, DecodeContext& ctx, std::string& error) const override;
    std::string Format(const void* v) const override;
    bool Equal(const void* a, const void* b) const override;
    void ForEachRef(void* v, const std::function<void(RefBase&)>& fn) const override;
    void ForEachCall(void* v, const std::function<void(PersistentCall&)>& fn) const override;
    const TypeDesc* Element() const override;
    size_t Size(const void* v) const override;
    const void* ElementAt(const void* v, size_t i) const override;
};
template <>
struct DescFor<AnimatorStates> {
    using type = AnimatorStatesDesc;
};
}  // namespace detail

}  // namespace engine
