#pragma once
// Vectors, quaternions and colours, and the maths helpers every component uses.
//
// Euler angles are degrees, applied Z first, then X, then Y: q = qY * qX * qZ. Reading them back
// gives each angle in [0, 360), so (0, 800, 0) reads (0, 80, 0) and a tilt of -10 about x reads 350.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <limits>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    // Constructors, so Color(r, g, b, a) reads the same to every compiler (clang 14, which builds the
    // fuzz targets, has no parenthesised aggregate initialisation).
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    friend bool operator==(const Color&, const Color&) = default;
};

namespace Colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace Colors

inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float Deg2Rad = 0.017453292519943295f;
inline constexpr float Rad2Deg = 57.29577951308232f;

// Scalars
float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
float Lerp(float a, float b, float t);            // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
float DeltaAngle(float current, float target);    // shortest signed difference in degrees
float Sign(float value);                          // 1 for zero and positive, -1 for negative
bool Approximately(float a, float b);
// Critically damped spring toward target; velocity is carried between calls. Never overshoots:
// a step that would pass the target ends on it with velocity 0.
float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                 float maxSpeed = Infinity, float deltaTime = -1);  // -1: Time::deltaTime
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed = Infinity, float deltaTime = -1);

// Vectors
float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector3& v);
float Distance(const Vector3& a, const Vector3& b);
Vector3 Normalized(const Vector3& v);             // zero for a vector too short to normalise
float Angle(const Vector3& from, const Vector3& to);  // unsigned, degrees
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float maxSpeed = Infinity, float deltaTime = -1);
float Magnitude(const Vector2& v);
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector2 ClampMagnitude(const Vector2& v, float maxLength);
Color Lerp(const Color& a, const Color& b, float t);

// Rotations
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
Vector3 EulerAngles(const Quaternion& q);         // each angle in [0, 360)
Quaternion AngleAxis(float degrees, const Vector3& axis);
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
float Angle(const Quaternion& a, const Quaternion& b);
inline const Quaternion identity{1, 0, 0, 0};

}  // namespace engine
