#pragma once
// AnimationSystem: animation's part in the frame. In frame step 5 (after routines, before LateUpdate)
// it advances, by the frame's game time, every animator, legacy animation and timeline player that
// is enabled on an active object; each of them tracks itself while enabled.
#include "platform/core/Ref.h"
#include "platform/core/World.h"

#include <vector>

namespace engine {

class Animator;
class Animation;
class PlayableDirector;

class AnimationSystem final : public EngineSystem {
public:
    static AnimationSystem& Get();

    void Track(Animator& a);
    void Track(Animation& a);
    void Track(PlayableDirector& d);
    void Untrack(Animator& a);
    void Untrack(Animation& a);
    void Untrack(PlayableDirector& d);

    void RunStarted() override;
    void AfterRoutines() override;

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> animations_;
    std::vector<Ref<PlayableDirector>> directors_;
};

}  // namespace engine
