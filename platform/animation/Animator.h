#pragma once
// Animator: plays named states and keeps the parameters (booleans, floats) that game code sets.
//
// Play(state) records the state as the one last played (readable as the field `state`), emits
// "<path> plays <state>" to the trace, and restarts the state's time. If the scene describes the
// state (AnimatorState.h), its time then runs on with game time x speed, in frame step 5, and each of
// its events fires when the time passes the event's time: once for a state that does not loop (which
// then holds at its end), every cycle for one that loops. An event at time 0 fires in the first step
// after Play; events of one step fire in time order. A state the scene does not describe is recorded
// and traced but has nothing to time.
//
// Time runs only while the animator is enabled on an active object: a disabled one holds still and
// goes on from where it stood when enabled again. Play on a disabled animator or an inactive object
// still records the state, which then runs once the animator is enabled and active. A state set in
// the scene file (`state`) starts playing, without a trace line, when the animator awakes.
#include "platform/animation/AnimatorState.h"
#include "platform/core/Component.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Animator final : public Component {
public:
    AnimatorStates states;
    float speed = 1;

    const std::string& state() const { return state_; }
    float stateTime() const { return time_; }  // seconds into the state last played
    void Play(std::string_view state);

    // Parameters never set read false and 0.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // The parameters set so far, by kind (for messages that list them).
    std::vector<std::string> BoolNames() const;
    std::vector<std::string> FloatNames() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    friend void RegisterAnimationTypes();
    void Restart();
    void Advance(float dt);
    // Fires the events with times in [from, to] (or (from, to]); false when one of them played
    // another state, which ends this step.
    bool Fire(const AnimatorState& state, float from, float to, bool includeFrom);

    std::string state_;
    float time_ = 0;
    bool cycleStart_ = true;  // events at the cycle's start time have not fired yet
    bool finished_ = false;
    unsigned plays_ = 0;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
