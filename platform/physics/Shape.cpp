/*
 * Builds world-space shapes with their bounds and answers overlap, closest-point and ray queries
 * on them. Boxes are handled in their own frame, where they are axis-aligned; spheres and capsules
 * are both treated as a segment with a radius, so one set of segment routines serves the two. The
 * queries rely on what the factories establish: bounds that match the geometry, and half extents
 * and radii that are not negative.
 */
#include "platform/physics/Shape.h"

#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kParallel = 1e-6f;

// Projects p onto the line and clamps to the ends: from (0,0,0) to (4,0,0), p = (5,1,0) gives 20 /
// 16 = 1.25, clamped to 1, the far end. A sphere's zero-length segment returns a before the
// division.
Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    const Vector3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    if (len2 <= 0) return a;
    return a + ab * Clamp01(glm::dot(p - a, ab) / len2);
}

// Squared distance between segments p1q1 and p2q2 (closest points of two segments).
float SegmentSegmentDistance2(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    if (a <= kParallel && e <= kParallel) {
        // both are points
    } else if (a <= kParallel) {
        t = Clamp01(f / e);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kParallel) {
            s = Clamp01(-c / a);
        } else {
            const float b = glm::dot(d1, d2), denom = a * e - b * b;
            // For parallel segments the denominator vanishes and s may start anywhere, so it
            // starts at 0; t and the clamping below then find the closest pair.
            s = denom > kParallel ? Clamp01((b * f - c * e) / denom) : 0.f;
            t = (b * s + f) / e;
            // When t falls off the second segment it is held at that end, and s is solved again
            // for the fixed point.
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    const Vector3 diff = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(diff, diff);
}

// The transpose serves as the inverse only because the box's axes are orthonormal.
Vector3 ToBox(const Shape& box, const Vector3& p) { return glm::transpose(box.axes) * (p - box.center); }

Vector3 ClosestOnBox(const Shape& box, const Vector3& p) {
    const Vector3 local = ToBox(box, p);
    const Vector3 clamped = glm::clamp(local, -box.halfExtents, box.halfExtents);
    // An inside point is returned unchanged rather than converted back, so its distance is exactly
    // zero, which the search in BoxSegmentDistance2 uses to stop early.
    return clamped == local ? p : box.center + box.axes * clamped;
}

float BoxPointDistance2(const Shape& box, const Vector3& p) {
    const Vector3 d = ClosestOnBox(box, p) - p;
    return glm::dot(d, d);
}

// Squared distance from a segment to a box: convex along the segment, so a golden-section search
// finds its minimum.
float BoxSegmentDistance2(const Shape& box, const Vector3& a, const Vector3& b) {
    // With this ratio one inner point of the old interval is also an inner point of the shrunken
    // one, so each round needs only one new distance. Forty rounds shrink the interval to about
    // 4e-9 of its length.
    constexpr float kGolden = 0.6180339887f;
    float lo = 0, hi = 1;
    float x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    float f1 = BoxPointDistance2(box, a + (b - a) * x1), f2 = BoxPointDistance2(box, a + (b - a) * x2);
    for (int i = 0; i < 40 && f1 > 0 && f2 > 0; ++i) {
        if (f1 < f2) {
            hi = x2, x2 = x1, f2 = f1;
            x1 = hi - kGolden * (hi - lo);
            f1 = BoxPointDistance2(box, a + (b - a) * x1);
        } else {
            lo = x1, x1 = x2, f1 = f2;
            x2 = lo + kGolden * (hi - lo);
            f2 = BoxPointDistance2(box, a + (b - a) * x2);
        }
    }
    // The search only samples inner points, so the two ends are tested separately.
    return std::min({f1, f2, BoxPointDistance2(box, a), BoxPointDistance2(box, b)});
}

// Separating-axis test of two oriented boxes: their 3 + 3 face axes and the 9 edge cross products.
bool BoxesOverlap(const Shape& a, const Shape& b) {
    const glm::mat3 r = glm::transpose(a.axes) * b.axes;  // b's axes in a's frame
    glm::mat3 absR;
    // The padding covers nearly parallel edges, whose cross product is almost zero: without it,
    // rounding could report a gap between overlapping boxes.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) absR[j][i] = std::abs(r[j][i]) + kParallel;
    const Vector3 t = ToBox(a, b.center);
    const Vector3& ea = a.halfExtents;
    const Vector3& eb = b.halfExtents;
    auto R = [&](int i, int j) { return r[j][i]; };
    auto AR = [&](int i, int j) { return absR[j][i]; };
    // On each axis the boxes are apart when the centre distance exceeds the sum of their reaches.
    // Aligned boxes of half extent 0.5 are apart at distance 1.1 but not at 1.
    for (int i = 0; i < 3; ++i) {
        const float rb = eb.x * AR(i, 0) + eb.y * AR(i, 1) + eb.z * AR(i, 2);
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea.x * AR(0, j) + ea.y * AR(1, j) + ea.z * AR(2, j);
        const float dist = t.x * R(0, j) + t.y * R(1, j) + t.z * R(2, j);
        if (std::abs(dist) > ra + eb[j]) return false;
    }
    // The axis is a's edge i crossed with b's edge j. It is not normalised, which is fine because
    // the distance and both reaches carry the same factor.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ea[i1] * AR(i2, j) + ea[i2] * AR(i1, j);
            const float rb = eb[j1] * AR(i, j2) + eb[j2] * AR(i, j1);
            const float dist = t[i2] * R(i1, j) - t[i1] * R(i2, j);
            if (std::abs(dist) > ra + rb) return false;
        }
    }
    return true;
}

// Both ends of a sphere or capsule as a segment (a sphere is a segment of length zero).
void Segment(const Shape& s, Vector3& a, Vector3& b) {
    if (s.kind == Shape::Kind::Capsule) {
        a = s.segmentA;
        b = s.segmentB;
    } else {
        a = b = s.center;
    }
}

// Needs a unit d, which makes the quadratic's leading factor 1. For radius 1 at the origin and a
// ray from (-3,0,0) along x, b = -3, c = 8, disc = 1 and t = 3 - 1 = 2. The caller may use t only
// when this returns true.
bool RaySphere(const Vector3& center, float radius, const Vector3& o, const Vector3& d, float& t) {
    const Vector3 m = o - center;
    const float b = glm::dot(m, d), c = glm::dot(m, m) - radius * radius;
    if (c > 0 && b > 0) return false;
    const float disc = b * b - c;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return t >= 0;
}

}  // namespace

Pose Pose::Of(const Transform& t) { return {t.position(), t.rotation(), glm::abs(t.lossyScale())}; }

Shape Shape::Box(const Vector3& center, const glm::mat3& axes, const Vector3& halfExtents) {
    Shape s;
    s.kind = Kind::Box;
    s.center = center;
    s.axes = axes;
    s.halfExtents = glm::abs(halfExtents);
    // BoxReach reads the axes and half extents, so both must be set first.
    const Vector3 reach = s.BoxReach();
    s.boundsMin = center - reach;
    s.boundsMax = center + reach;
    return s;
}

Shape Shape::Sphere(const Vector3& center, float radius) {
    Shape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = std::abs(radius);
    s.boundsMin = center - Vector3(s.radius);
    s.boundsMax = center + Vector3(s.radius);
    return s;
}

Shape Shape::Capsule(const Vector3& a, const Vector3& b, float radius) {
    Shape s;
    s.kind = Kind::Capsule;
    s.center = (a + b) * 0.5f;
    s.segmentA = a;
    s.segmentB = b;
    s.radius = std::abs(radius);
    s.boundsMin = glm::min(a, b) - Vector3(s.radius);
    s.boundsMax = glm::max(a, b) + Vector3(s.radius);
    return s;
}

bool Overlaps(const Shape& a, const Shape& b) {
    using K = Shape::Kind;
    if (a.kind == K::Box && b.kind == K::Box) return BoxesOverlap(a, b);
    if (a.kind == K::Box || b.kind == K::Box) {
        const Shape& box = a.kind == K::Box ? a : b;
        const Shape& round = a.kind == K::Box ? b : a;
        Vector3 p, q;
        Segment(round, p, q);
        const float d2 = round.kind == K::Sphere ? BoxPointDistance2(box, p) : BoxSegmentDistance2(box, p, q);
        return d2 <= round.radius * round.radius;
    }
    Vector3 p1, q1, p2, q2;
    Segment(a, p1, q1);
    Segment(b, p2, q2);
    const float r = a.radius + b.radius;
    return SegmentSegmentDistance2(p1, q1, p2, q2) <= r * r;
}

Vector3 ClosestPoint(const Shape& s, const Vector3& p) {
    if (s.kind == Shape::Kind::Box) return ClosestOnBox(s, p);
    Vector3 a, b;
    Segment(s, a, b);
    const Vector3 core = ClosestOnSegment(a, b, p);
    const Vector3 off = p - core;
    const float len = Magnitude(off);
    // This test also covers p on the core itself, where len is 0 and the division would fail.
    return len <= s.radius ? p : core + off * (s.radius / len);
}

bool Raycast(const Shape& s, const Vector3& o, const Vector3& d, float maxDistance, ShapeHit& hit) {
    float best = Infinity;
    Vector3 normal{0};
    if (s.kind == Shape::Kind::Box) {
        const Vector3 lo = ToBox(s, o), ld = glm::transpose(s.axes) * d;
        float enter = -Infinity, exit = Infinity;
        int axis = -1;
        for (int i = 0; i < 3; ++i) {
            const float h = s.halfExtents[i];
            if (std::abs(ld[i]) < kParallel) {
                // A ray parallel to this pair of faces either misses outright or is not limited by
                // them; dividing by its component is avoided.
                if (lo[i] < -h || lo[i] > h) return false;
                continue;
            }
            float t0 = (-h - lo[i]) / ld[i], t1 = (h - lo[i]) / ld[i];
            if (t0 > t1) std::swap(t0, t1);
            // The ray is inside the box only once it has passed the last entry plane, so the
            // latest entry gives both the distance and the face hit. From (-3,0,0) along x, a box
            // of half extent 1 gives enter = 2, exit = 4.
            if (t0 > enter) {
                enter = t0;
                axis = i;
            }
            exit = std::min(exit, t1);
            if (enter > exit) return false;
        }
        if (axis < 0 || enter < 0) return false;  // parallel to every face, or starting inside
        best = enter;
        normal = s.axes[axis] * (ld[axis] > 0 ? -1.f : 1.f);
    } else {
        Vector3 a, b;
        Segment(s, a, b);
        if (Distance(ClosestOnSegment(a, b, o), o) <= s.radius) return false;
        float t;
        for (const Vector3& c : {a, b})
            if (RaySphere(c, s.radius, o, d, t) && t < best) {
                best = t;
                normal = Normalized(o + d * t - c);
            }
        const Vector3 ab = b - a;
        const float len = Magnitude(ab);
        if (len > kParallel) {
            // Removing the part along the capsule's axis from ray and origin leaves a circle test
            // in the plane across it.
            const Vector3 u = ab / len, ao = o - a;
            const Vector3 dp = d - u * glm::dot(d, u), op = ao - u * glm::dot(ao, u);
            const float qa = glm::dot(dp, dp), qb = 2 * glm::dot(op, dp), qc = glm::dot(op, op) - s.radius * s.radius;
            const float disc = qb * qb - 4 * qa * qc;
            if (qa > kParallel && disc >= 0) {
                t = (-qb - std::sqrt(disc)) / (2 * qa);
                // The side counts only between the segment's ends; beyond them the end spheres
                // tested above give the hit.
                const float along = glm::dot(ao + d * t, u);
                if (t >= 0 && t < best && along >= 0 && along <= len) {
                    best = t;
                    normal = Normalized(op + dp * t);
                }
            }
        }
    }
    // Infinity is tested by itself because a miss would otherwise pass when maxDistance is
    // infinite too.
    if (best > maxDistance || best == Infinity) return false;
    hit.distance = best;
    hit.normal = normal;
    return true;
}

}  // namespace engine
