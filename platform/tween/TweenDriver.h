#pragma once
// TweenDriver: what a tween changes. The tween system tells it when to read its start value and
// which value to write for a point of a cycle; the driver knows the value's kind and curve.
#include "platform/core/Math.h"

#include <functional>
#include <utility>

namespace engine {

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // Reads the start value (once, when the tween first runs).
    virtual void Capture() = 0;
    // Writes the value at eased progress `eased` of a cycle that began `increments` whole
    // (end - start) steps past the start (Incremental loops; 0 otherwise).
    virtual void Apply(int increments, float eased) = 0;
};

namespace detail {
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Mix(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
inline Vector3 Mix(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
inline Color Mix(const Color& a, const Color& b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
}  // namespace detail

// A value read and written through a getter and a setter, moved in a straight line from its start
// to `end`. The ends are written exactly, not by arithmetic.
template <class T>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
    void Capture() override { start_ = getter_(); }
    void Apply(int increments, float eased) override {
        if (increments == 0 && eased == 0) return setter_(start_);
        if (increments == 0 && eased == 1) return setter_(end_);
        setter_(detail::Mix(start_, end_, static_cast<float>(increments) + eased));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T end_;
    T start_{};
};

}  // namespace engine
