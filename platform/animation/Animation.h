#pragma once
// Animation: the legacy player of named clips.
//
// Play(clip) plays one of `clips` from its start, emitting "<path> plays <clip>" to the trace; Play()
// plays the first. A clip lasts `length` seconds of game time (or until stopped, with `loop`), and
// isPlaying is true meanwhile. A name that is not one of the clips is an error line. Only an enabled
// component on an active object plays: elsewhere Play does nothing, and disabling stops the clip.
// With playAutomatically the first clip plays whenever the component becomes enabled and active.
#include "platform/core/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animation final : public Component {
public:
    std::vector<std::string> clips;
    float length = 1;
    bool loop = false;
    bool playAutomatically = false;

    void Play();
    void Play(std::string_view clip);
    void Stop();
    bool isPlaying() const { return playing_; }
    bool IsPlaying(std::string_view clip) const { return playing_ && clip_ == clip; }
    const std::string& clip() const { return clip_; }  // the clip playing or played last

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    friend void RegisterAnimationTypes();
    void SetPlaying(const bool& on);
    void Advance(float dt);

    std::string clip_;
    bool playing_ = false;
    float time_ = 0;
};

}  // namespace engine
