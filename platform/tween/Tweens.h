#pragma once
// Tweens: makes tweens and finds them by target. Every tween starts playing with the defaults of
// Tween.h; chain settings on the handle it returns:
//
//   Tweens::Fade(*image, 0, 0.25f).SetLoops(-1, LoopType::Yoyo);
//   Tweens::PunchLocalPosition(transform(), Vector3(0, 0, 15), 0.5f, 1, 1).SetEase(Ease::OutSine);
//
// Misuse (a getter or setter missing, a negative duration) is one error line; it makes no tween, or
// a tween of length 0.
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

#include <functional>

namespace engine {

class CanvasGroup;
class Image;
class Transform;

class Tweens {
public:
    // A value read through `getter` when the tween starts and moved to `end` through `setter`.
    // Give the tween a target (Tween::SetTarget) when the functions reach into an object.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);

    // Opacity fades from the current alpha to `endAlpha`: an image's colour alpha (its red, green
    // and blue are left alone) and a group's alpha. The image or group is the target.
    static Tween Fade(Image& image, float endAlpha, float duration);
    static Tween Fade(CanvasGroup& group, float endAlpha, float duration);

    // Shakes the transform's local position by `punch` and back to where it was (PunchDriver.h gives
    // the curve): `vibrato` oscillations over the duration, `elasticity` 0..1 how far each swings
    // back past the start, `snapping` rounds the position to whole units. The transform is the target.
    static Tween PunchLocalPosition(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                                    float elasticity = 1, bool snapping = false);

    // Kills every tween whose target is `target` (at its end when `complete`); the number killed.
    static int Kill(const Object& target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object& target);
    static int ActiveCount();
};

}  // namespace engine
