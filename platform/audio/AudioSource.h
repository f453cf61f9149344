#pragma once
// AudioSource: plays sounds on its object, kept headless as what plays and for how long.
//
// Play starts `clip` from its beginning; PlayOneShot plays another clip over it, at a volume scale,
// without touching `clip` or `time`. Every play emits "<path> plays <clip>" to the trace. A clip
// lasts length / |pitch| seconds of real time (the time scale does not stretch sound), or until
// stopped when `loop` is set; isPlaying is true while the clip or any one-shot still sounds and the
// source is not paused. `time` is the position in the clip, in clip seconds. Stop ends everything,
// Pause holds it until UnPause (Play starts again from the beginning).
//
// Only an enabled source on an active object plays: on any other, Play and PlayOneShot do nothing
// but write the info line "AudioSource on '<path>': cannot play a disabled audio source". With
// playOnAwake the clip plays whenever the source becomes enabled and active; disabling it, or
// deactivating its object, stops it. A source with no clip plays nothing.
//
// PlayClipAtPoint plays a clip on a new object "One shot audio" at a world position, which removes
// itself at the end of the frame in which the clip ends.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <vector>

namespace engine {

class AudioSource final : public Component {
public:
    Ref<AudioClip> clip;
    bool playOnAwake = false;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    float time = 0;

    bool isPlaying() const { return isPlaying_; }
    void Play();
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();

    static void PlayClipAtPoint(Ref<AudioClip> clip, const Vector3& position, float volume = 1);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    friend void RegisterAudioTypes();
    bool CanPlay() const;
    void Announce(const AudioClip& played) const;
    void SetPlaying(const bool& on);
    void Advance(float realDt);
    void Refresh();

    bool playing_ = false;            // the clip (not the one-shots)
    bool paused_ = false;
    std::vector<float> oneShots_;     // clip seconds left of each one-shot
    bool isPlaying_ = false;          // reflected "isPlaying"
    bool temporary_ = false;          // made by PlayClipAtPoint: removes its object when silent
};

}  // namespace engine
