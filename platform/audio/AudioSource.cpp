/*
 * Tracks what a source is sounding without producing sound. The clip runs on `time` and each
 * one-shot on its own remaining seconds, while one pause flag holds them all. Every method that
 * changes this state ends in Refresh, and Advance uses up the time in steps that AudioSystem feeds
 * it.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    Debug::Log("AudioSource on '" + gameObject().Path() + "': cannot play a disabled audio source");
    return false;
}

void AudioSource::Announce(const AudioClip& played) const {
    if (Trace::Active()) Trace::Emit(TraceKind::Audio, gameObject().Path() + " plays " + played.name);
}

void AudioSource::Play() {
    // The enabled check comes first, so a disabled source writes its log line even when it has no
    // clip.
    if (!CanPlay() || !clip) return;
    playing_ = true;
    paused_ = false;
    time = 0;
    Announce(*clip);
    Refresh();
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Debug::LogError("AudioSource on '" + gameObject().Path() + "': PlayOneShot was given no clip");
        return;
    }
    // A paused source accepts the one-shot but stays paused, so the sound waits for UnPause or
    // Play.
    if (!CanPlay()) return;
    oneShots_.push_back(oneShot->length);
    Announce(*oneShot);
    Refresh();
}

void AudioSource::Stop() {
    playing_ = paused_ = false;
    oneShots_.clear();
    time = 0;
    Refresh();
}

void AudioSource::Pause() {
    // Pausing a silent source leaves the flag false; otherwise a later PlayOneShot would be held
    // back.
    paused_ = playing_ || !oneShots_.empty();
    Refresh();
}

void AudioSource::UnPause() {
    paused_ = false;
    Refresh();
}

void AudioSource::PlayClipAtPoint(Ref<AudioClip> clip, const Vector3& position, float volume) {
    if (!clip) {
        Debug::LogError("AudioSource.PlayClipAtPoint: no clip to play");
        return;
    }
    Ref<GameObject> go = GameObject::Create("One shot audio");
    go->transform().SetPosition(position);
    Ref<AudioSource> source = go->AddComponent<AudioSource>();
    source->clip = clip;
    source->volume = volume;
    // Set before Play so that Advance can remove the object once it falls silent.
    source->temporary_ = true;
    source->Play();
    // Advance returns early for a source that is not playing, so an object whose clip never
    // started would stay for good.
    if (!source->isPlaying()) Destroy(*go);
}

void AudioSource::OnEnable() {
    AudioSystem::Get().Track(*this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    AudioSystem::Get().Untrack(*this);
    Stop();
}

// Setter behind the reflected "isPlaying": writing true restarts the clip from 0, even if it was
// already playing.
void AudioSource::SetPlaying(const bool& on) {
    if (on)
        Play();
    else
        Stop();
}

void AudioSource::Advance(float realDt) {
    if (paused_ || !isPlaying_) return;
    // A negative pitch uses up the clip as fast as a positive one: 2 clip seconds at pitch -2 last
    // 1 real second.
    const float step = realDt * std::fabs(pitch);
    if (playing_) {
        const float length = clip ? clip->length : 0.f;
        time += step;
        if (time >= length) {
            // With length 2, a time of 1.9 plus a step of 0.3 wraps to 0.2. The length check keeps
            // a zero divisor out of fmod.
            if (loop && length > 0) {
                time = std::fmod(time, length);
            } else if (!loop) {
                playing_ = false;
                time = 0;
            }
        }
    }
    for (float& left : oneShots_) left -= step;
    std::erase_if(oneShots_, [](float left) { return left <= 0; });
    Refresh();
    if (temporary_ && !isPlaying_) {
        temporary_ = false;
        Destroy(gameObject());
    }
}

// The flag is stored because reflection reads it as a field, so it must be recomputed after any
// change to the three values it comes from.
void AudioSource::Refresh() { isPlaying_ = !paused_ && (playing_ || !oneShots_.empty()); }

}  // namespace engine
