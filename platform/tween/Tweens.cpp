/*
 * Builds drivers for the tweens that game code asks for and hands them to TweenSystem, which
 * returns the handle. To and Fade go through Make, which wraps a getter and a setter in a
 * ValueDriver, while the punch brings its own driver; both paths pass the duration through
 * CheckedDuration. The remaining calls go straight to the system.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Debug.h"
#include "platform/core/Ref.h"
#include "platform/tween/PunchDriver.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <cmath>
#include <string>

namespace engine {
namespace {

float CheckedDuration(const char* caller, float duration) {
    // NaN fails the first comparison and infinity the second test; either way the tween is still
    // made, with length 0.
    if (duration >= 0 && std::isfinite(duration)) return duration;
    Debug::LogError(std::string(caller) + ": the duration must be 0 or more seconds");
    return 0;
}

template <class T>
Tween Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration, const Object* target) {
    // Calling an empty std::function would throw later, inside a frame step, so the mistake is
    // reported here. The returned handle has id 0, which no tween gets because ids start at 1.
    if (!getter || !setter) {
        Debug::LogError("Tweens.To: a tween needs both a getter and a setter");
        return {};
    }
    return TweenSystem::Get().Add(std::make_unique<ValueDriver<T>>(std::move(getter), std::move(setter), end),
                                  CheckedDuration("Tweens.To", duration), target);
}

}  // namespace

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    // With no target, nothing ties the tween to an object until SetTarget names one, so whatever
    // the two functions refer to must stay alive while it runs.
    return Make(std::move(getter), std::move(setter), end, duration, nullptr);
}
Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration) {
    return Make(std::move(getter), std::move(setter), end, duration, nullptr);
}
Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration) {
    return Make(std::move(getter), std::move(setter), end, duration, nullptr);
}
Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return Make(std::move(getter), std::move(setter), end, duration, nullptr);
}

Tween Tweens::Fade(Image& image, float endAlpha, float duration) {
    // The functions hold a Ref and test it on each use, since they run in later frames, when the
    // image may be gone.
    Ref<Image> ref(image);
    return Make<float>([ref] { return ref ? ref->color.a : 0.f; },
                       [ref](float a) { if (ref) ref->color.a = a; }, endAlpha, duration, &image);
}

Tween Tweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
    Ref<CanvasGroup> ref(group);
    return Make<float>([ref] { return ref ? ref->alpha : 0.f; },
                       [ref](float a) { if (ref) ref->alpha = a; }, endAlpha, duration, &group);
}

Tween Tweens::PunchLocalPosition(Transform& transform, const Vector3& punch, float duration, int vibrato,
                                 float elasticity, bool snapping) {
    return TweenSystem::Get().Add(std::make_unique<PunchDriver>(transform, punch, vibrato, elasticity, snapping),
                                  CheckedDuration("Tweens.PunchLocalPosition", duration), &transform);
}

int Tweens::Kill(const Object& target, bool complete) { return TweenSystem::Get().KillTweensOf(target, complete); }
int Tweens::KillAll(bool complete) { return TweenSystem::Get().KillAll(complete); }
bool Tweens::IsTweening(const Object& target) { return TweenSystem::Get().IsTweening(target); }
int Tweens::ActiveCount() { return TweenSystem::Get().ActiveCount(); }

}  // namespace engine
