/*
 * Scalar, vector, colour and rotation helpers, built on glm and on one another. They hold no
 * state; the damping functions carry their velocity through the caller's reference and read
 * Time::deltaTime when given a negative step. Many guard against short vectors, equal bounds or
 * rounding before dividing or calling acos, and those guards decide what degenerate input returns.
 */
#include "platform/core/Math.h"

#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float InverseLerp(float a, float b, float value) { return a == b ? 0.f : Clamp01((value - a) / (b - a)); }

// Returns target itself once it is within reach, so repeated calls settle on it exactly. A
// negative maxDelta moves away from it.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// floor makes negative input wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp catches
// rounding at the ends; length must not be zero.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }

// From 350 to 10 the difference -340 repeats to 20; from 10 to 350 it is 340, which becomes -20.
// Exactly half a turn stays +180.
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.f);
    return delta > 180.f ? delta - 360.f : delta;
}

float Sign(float value) { return value >= 0.f ? 1.f : -1.f; }

// The tolerance grows with the larger value, about 0.001 at 1000, and has a tiny floor so that
// values near zero can still match.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1754944e-38f * 8);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    if (deltaTime < 0) deltaTime = Time::deltaTime;
    // The lower bound avoids dividing by zero, and also 0 times an infinite maxSpeed, which would
    // be NaN.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance considered is what limits the speed; target is then moved to match.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Both sides agree when the output has passed the real target, whichever direction it came
    // from.
    if ((originalTarget - current > 0.f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = deltaTime > 0 ? (output - originalTarget) / deltaTime : 0.f;
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    // The target is moved to the nearest equivalent angle: 350 towards 10 aims at 370, so results
    // can leave [0, 360).
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float Magnitude(const Vector3& v) { return std::sqrt(SqrMagnitude(v)); }
float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
float Distance(const Vector3& a, const Vector3& b) { return Magnitude(a - b); }

Vector3 Normalized(const Vector3& v) {
    const float m = Magnitude(v);
    return m > 1e-5f ? v / m : Vector3(0);
}

float Angle(const Vector3& from, const Vector3& to) {
    const float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denom < 1e-15f) return 0.f;
    // Rounding can push the cosine just past 1, where acos would return NaN.
    return std::acos(Clamp(glm::dot(from, to) / denom, -1.f, 1.f)) * Rad2Deg;
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float dist = Magnitude(delta);
    // The zero test matters when maxDistanceDelta is negative, as the division below would then be
    // by zero.
    if (dist <= maxDistanceDelta || dist == 0.f) return target;
    return current + delta / dist * maxDistanceDelta;
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    const float sq = SqrMagnitude(v);
    if (sq <= maxLength * maxLength) return v;
    return v / std::sqrt(sq) * maxLength;
}

// Dividing by the squared length means n need not be a unit vector: (1, 2, 3) on normal (0, 2, 0)
// gives (1, 0, 3).
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& n) {
    const float sq = SqrMagnitude(n);
    if (sq < 1e-15f) return v;
    return v - n * (glm::dot(v, n) / sq);
}

Vector3 SmoothDamp(const Vector3& current, Vector3 const& targetIn, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
    if (deltaTime < 0) deltaTime = Time::deltaTime;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = targetIn;
    // The offset is limited by its length, not per axis, so its direction is kept.
    const Vector3 change = ClampMagnitude(current - targetIn, maxSpeed * smoothTime);
    const Vector3 target = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // A positive dot product means the output lies beyond the target along the direction of
    // travel.
    if (glm::dot(originalTarget - current, output - originalTarget) > 0.f) {
        output = originalTarget;
        velocity = deltaTime > 0 ? (output - originalTarget) / deltaTime : Vector3(0);
    }
    return output;
}

float Magnitude(const Vector2& v) { return std::sqrt(glm::dot(v, v)); }
Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * Clamp01(t); }
Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
    const float m = Magnitude(v);
    return m <= maxLength ? v : v / m * maxLength;
}

Color Lerp(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = Normalized(axis);
    // An axis too short to normalise gives no rotation.
    if (SqrMagnitude(n) == 0.f) return identity;
    return glm::angleAxis(degrees * Deg2Rad, n);
}

Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, {0, 1, 0}) * AngleAxis(x, {1, 0, 0}) * AngleAxis(z, {0, 0, 1});
}
Quaternion Euler(const Vector3& d) { return Euler(d.x, d.y, d.z); }

namespace {
float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -10 needs the added turn to become 350, while 800 gives
    // 80 directly.
    float w = std::fmod(degrees, 360.f);
    if (w < 0.f) w += 360.f;
    // fmod of a tiny negative rounds to 360 after the add; keep the range half-open.
    return w >= 360.f ? 0.f : w;
}
}  // namespace

// For M = Ry * Rx * Rz: m12 = -sin x, (m02, m22) give y, (m10, m11) give z. At |sin x| = 1 the z
// angle folds into y and is read as 0.
Vector3 EulerAngles(const Quaternion& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));  // m[column][row]
    const float m12 = m[2][1];
    float x, y, z;
    // The y and z terms below all carry a factor cos x, which vanishes at the poles and would
    // leave atan2 with mere rounding noise.
    if (std::fabs(m12) < 0.999999f) {
        x = std::asin(-m12);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        x = m12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        // With z taken as 0, the first column holds cos y and -sin y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = Normalized(forward);
    if (SqrMagnitude(f) == 0.f) return identity;
    Vector3 r = glm::cross(up, f);
    // Looking along the up vector: take the right vector from an axis that is not parallel to forward.
    if (SqrMagnitude(r) < 1e-12f) r = glm::cross(std::fabs(f.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), f);
    r = Normalized(r);
    // Recomputed from f and r, so up is just a hint and need not be perpendicular to forward.
    const Vector3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, Clamp01(t)); }
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation; flipping the sign blends along the shorter way.
    Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(Quaternion(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t,
                                     a.z + (bb.z - a.z) * t));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::fabs(glm::dot(a, b)), 1.f);
    // The dot product is the cosine of half the angle, hence the doubling. Angles under about 0.16
    // degrees read as 0.
    return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Very small angles snap to the target, which also avoids dividing by zero. With 90 degrees to
    // go and a limit of 30, slerp gets 1/3.
    if (angle == 0.f) return to;
    return glm::slerp(from, to, std::min(1.f, maxDegreesDelta / angle));
}

}  // namespace engine
