/*
 * Checks the geometry of boxes, spheres and capsules (overlap, closest point, ray entry) and the
 * grid that finds pairs of overlapping bounds. The shape tests mostly run tables or single cases
 * whose sizes lie just either side of contact, so a small error flips the result. The grid test
 * keeps its own list of boxes, feeds the same changes to the grid, and compares the reported pairs
 * with a brute-force search at every step. Touching counts as overlapping in both.
 */
#include "platform/physics/Shape.h"
#include "platform/physics/MovingGrid.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

namespace engine {
namespace {

// Yaw turns about y and roll about z, in degrees. half is the half extent, so the default is a box
// 1 on a side and a half of 1 makes it 2.
Shape UnitBox(const Vector3& at, float yawDegrees = 0, float rollDegrees = 0, float half = 0.5f) {
    return Shape::Box(at, glm::mat3_cast(Euler(0, yawDegrees, rollDegrees)), Vector3(half));
}

struct OverlapCase {
    const char* name;
    Shape a, b;
    bool overlaps;
};

TEST(ShapeTest, OverlapTestsFollowTheShapesNotTheirBoxes) {
    // Distances sit close to the limits. A box turned by 45 degrees reaches 0.707 instead of 0.5,
    // so it spans a centre distance of 1.1 (0.5 + 0.707 = 1.207) where a straight one stops at 1.
    // The corner of the larger box is at (1, 1), 0.707 from the sphere's centre, so radius 0.6
    // misses and 0.75 hits; likewise the capsule beside the edge is 1.414 away, between 1.4 and
    // 1.42.
    const OverlapCase cases[] = {
        {"boxes with a gap", UnitBox(Vector3(0)), UnitBox(Vector3(1.1f, 0, 0)), false},
        {"a turned box reaches across the gap", UnitBox(Vector3(0)), UnitBox(Vector3(1.1f, 0, 0), 45), true},
        {"boxes touching", UnitBox(Vector3(0)), UnitBox(Vector3(1, 0, 0)), true},
        // The turned box's bounds reach the other's corner, its faces do not.
        {"turned box off a corner", UnitBox(Vector3(0)), UnitBox(Vector3(1.2f, 1.2f, 0), 0, 45), false},
        {"turned box onto a corner", UnitBox(Vector3(0)), UnitBox(Vector3(0.8f, 0.8f, 0), 0, 45), true},
        {"sphere off a box corner", UnitBox(Vector3(0), 0, 0, 1), Shape::Sphere(Vector3(1.5f, 1.5f, 0), 0.6f), false},
        {"sphere on a box corner", UnitBox(Vector3(0), 0, 0, 1), Shape::Sphere(Vector3(1.5f, 1.5f, 0), 0.75f), true},
        {"spheres apart", Shape::Sphere(Vector3(0), 1), Shape::Sphere(Vector3(2.01f, 0, 0), 1), false},
        {"crossed capsules", Shape::Capsule(Vector3(-2, 0, 0), Vector3(2, 0, 0), 0.5f),
         Shape::Capsule(Vector3(0, -2, 0.9f), Vector3(0, 2, 0.9f), 0.5f), true},
        {"crossed capsules apart", Shape::Capsule(Vector3(-2, 0, 0), Vector3(2, 0, 0), 0.5f),
         Shape::Capsule(Vector3(0, -2, 1.1f), Vector3(0, 2, 1.1f), 0.5f), false},
        {"capsule end on a sphere", Shape::Capsule(Vector3(0, 0, 0), Vector3(0, 3, 0), 0.5f),
         Shape::Sphere(Vector3(0, 4, 0), 0.6f), true},
        {"capsule just over a box", UnitBox(Vector3(0), 0, 0, 1), Shape::Capsule(Vector3(-3, 1.6f, 0), Vector3(3, 1.6f, 0), 0.5f),
         false},
        {"capsule grazing a box", UnitBox(Vector3(0), 0, 0, 1), Shape::Capsule(Vector3(-3, 1.4f, 0), Vector3(3, 1.4f, 0), 0.5f),
         true},
        {"capsule past a box edge", UnitBox(Vector3(0), 0, 0, 1), Shape::Capsule(Vector3(2, 2, -3), Vector3(2, 2, 3), 1.4f),
         false},
        {"capsule over a box edge", UnitBox(Vector3(0), 0, 0, 1), Shape::Capsule(Vector3(2, 2, -3), Vector3(2, 2, 3), 1.42f),
         true},
    };
    for (const OverlapCase& c : cases) {
        EXPECT_EQ(Overlaps(c.a, c.b), c.overlaps) << c.name;
        // The shapes may be of different kinds, so the answer must not depend on which is passed
        // first.
        EXPECT_EQ(Overlaps(c.b, c.a), c.overlaps) << c.name << " (swapped)";
    }
}

TEST(ShapeTest, FlatBoxesOverlapInTheirPlane) {
    // The half extent along z is zero, so overlap has to be decided within the xy plane without
    // any depth to rely on.
    auto flat = [](float x, float y, float degrees) {
        return Shape::Box(Vector3(x, y, 0), glm::mat3_cast(Euler(0, 0, degrees)), Vector3(0.5f, 0.5f, 0));
    };
    EXPECT_TRUE(Overlaps(flat(0, 0, 0), flat(0.9f, 0.9f, 0)));
    // Along the diagonal the centres are 1.697 apart, but the corner and the turned face reach
    // only 0.707 + 0.5 = 1.207.
    EXPECT_FALSE(Overlaps(flat(0, 0, 0), flat(1.2f, 1.2f, 45)));
    EXPECT_TRUE(Overlaps(flat(0, 0, 45), flat(1.2f, 0, 45)));
    EXPECT_TRUE(Overlaps(flat(0, 0, 0), Shape::Sphere(Vector3(0.9f, 0, 0), 0.5f)));
}

TEST(ShapeTest, ClosestPointIsOnTheSurfaceOrThePointItself) {
    const Shape turned = UnitBox(Vector3(0), 45, 0, 1);
    const Vector3 onBox = ClosestPoint(turned, Vector3(5, 0, 0));
    EXPECT_NEAR(onBox.x, std::sqrt(2.f), 1e-5f);  // the box's corner points along x
    // A point inside the box comes back unchanged, compared exactly.
    EXPECT_EQ(ClosestPoint(turned, Vector3(0.2f, 0.3f, 0)), Vector3(0.2f, 0.3f, 0));
    const Vector3 onCapsule = ClosestPoint(Shape::Capsule(Vector3(0, -1, 0), Vector3(0, 1, 0), 0.5f), Vector3(0, 4, 0));
    // The segment ends at y = 1 and the radius adds 0.5.
    EXPECT_NEAR(onCapsule.y, 1.5f, 1e-5f);
    EXPECT_LT(Distance(ClosestPoint(Shape::Sphere(Vector3(0), 1), Vector3(0, 0, -3)), Vector3(0, 0, -1)), 1e-6f);
}

// A zero normal means it is not checked, as for the ray that meets a box's edge, where two faces
// join. On a miss the distance is not checked either.
struct RayCase {
    const char* name;
    Shape shape;
    Vector3 origin, direction;
    float maxDistance;
    bool hits;
    float distance;
    Vector3 normal;
};

TEST(ShapeTest, RaysEnterShapesAtTheirSurface) {
    const Shape capsule = Shape::Capsule(Vector3(0, -1, 0), Vector3(0, 1, 0), 0.5f);
    // A ray starting inside a shape counts as a miss, and so does a surface beyond maxDistance:
    // the box face at 2.5 is out of reach for 2.
    const RayCase cases[] = {
        {"box face", UnitBox(Vector3(0)), Vector3(-3, 0.2f, 0), Vector3(1, 0, 0), 10, true, 2.5f, Vector3(-1, 0, 0)},
        {"turned box corner", UnitBox(Vector3(0), 45, 0, 1), Vector3(-5, 0, 0), Vector3(1, 0, 0), 10, true,
         5 - std::sqrt(2.f), Vector3(0)},
        {"box beyond reach", UnitBox(Vector3(0)), Vector3(-3, 0, 0), Vector3(1, 0, 0), 2, false, 0, Vector3(0)},
        {"from inside a box", UnitBox(Vector3(0)), Vector3(0), Vector3(1, 0, 0), 10, false, 0, Vector3(0)},
        {"past a box", UnitBox(Vector3(0)), Vector3(-3, 0.6f, 0), Vector3(1, 0, 0), 10, false, 0, Vector3(0)},
        {"sphere", Shape::Sphere(Vector3(0, 0, 4), 1), Vector3(0), Vector3(0, 0, 1), 10, true, 3, Vector3(0, 0, -1)},
        {"capsule side", capsule, Vector3(3, 0.5f, 0), Vector3(-1, 0, 0), 10, true, 2.5f, Vector3(1, 0, 0)},
        {"capsule cap", capsule, Vector3(0, 5, 0), Vector3(0, -1, 0), 10, true, 3.5f, Vector3(0, 1, 0)},
        {"from inside a capsule", capsule, Vector3(0, 1.2f, 0), Vector3(0, 1, 0), 10, false, 0, Vector3(0)},
    };
    for (const RayCase& c : cases) {
        ShapeHit hit;
        // The direction is normalized so that the hit distance is in world units. ASSERT stops the
        // test before an unfilled hit could be read.
        ASSERT_EQ(Raycast(c.shape, c.origin, Normalized(c.direction), c.maxDistance, hit), c.hits) << c.name;
        if (!c.hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
        if (c.normal != Vector3(0)) {
            EXPECT_LT(Distance(hit.normal, c.normal), 1e-4f) << c.name;
        }
    }
}

// The broadphase against testing every pair, over boxes that wander, appear and disappear.
TEST(MovingGridTest, FindsExactlyThePairsWhoseBoxesOverlap) {
    // The fixed seed makes the boxes and their drift repeat from run to run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(0, 100), size(0.5f, 6), drift(-1.5f, 1.5f);
    // The test's own record of each box, indexed by id; in tells whether the grid currently holds
    // it.
    struct Item {
        Vector3 min, max;
        uint32_t flags;
        bool in;
    };
    std::vector<Item> items(300);
    MovingGrid sap;
    for (uint32_t id = 0; id < items.size(); ++id) {
        const Vector3 p(place(random), place(random) * 0.1f, place(random));
        // A few boxes far larger than the rest (kept out of the grid's cells), the others in lanes that
        // share their x ranges.
        const Vector3 extent = id % 60 == 0 ? Vector3(40, 2, 40) : Vector3(size(random));
        // Every fourth box has its x rounded down to a multiple of 10, for example 37.2 to 30, so
        // many share the same start.
        const Vector3 at = id % 4 == 0 ? Vector3(std::floor(p.x / 10) * 10, p.y, p.z) : p;
        items[id] = {at, at + extent, id % 3 == 0 ? 1u : 0u, id % 5 != 0};
        if (items[id].in) sap.Insert({{items[id].min, items[id].max, id, items[id].flags}});
    }
    for (int step = 0; step < 30; ++step) {
        // Boxes outside the grid drift too, so they come back at a place the grid has not seen.
        for (uint32_t id = 0; id < items.size(); ++id) {
            const Vector3 d(drift(random), drift(random) * 0.1f, drift(random));
            items[id].min += d;
            items[id].max += d;
        }
        if (step % 10 == 5)  // a teleport and a batch coming and going
            for (uint32_t id = 0; id < items.size(); id += 7) {
                if (items[id].in) sap.Remove(id);
                else sap.Insert({{items[id].min, items[id].max, id, items[id].flags}});
                items[id].in = !items[id].in;
            }
        // The grid gets the new bounds through this callback, matched by id. It runs after the
        // inserts and removals and before the overlap query, which would otherwise see the old
        // places.
        sap.Update([&](MovingGrid::Entry& e) {
            e.min = items[e.id].min;
            e.max = items[e.id].max;
            e.flags = items[e.id].flags;
        });
        std::set<std::pair<uint32_t, uint32_t>> found, expected;
        sap.ForEachOverlap(1, [&](const MovingGrid::Entry& a, const MovingGrid::Entry& b) {
            // The lower id goes first, so a pair reported in both orders also fails as a
            // duplicate.
            EXPECT_TRUE(found.emplace(std::min(a.id, b.id), std::max(a.id, b.id)).second) << "reported twice";
        });
        for (uint32_t i = 0; i < items.size(); ++i)
            for (uint32_t j = i + 1; j < items.size(); ++j) {
                const Item& a = items[i];
                const Item& b = items[j];
                // The mask of 1 needs the bit on just one side: ids 3 and 4 can pair, 4 and 7
                // cannot, since neither is a multiple of 3.
                if (!a.in || !b.in || !((a.flags | b.flags) & 1)) continue;
                if (glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max)))
                    expected.emplace(i, j);
            }
        ASSERT_EQ(found, expected) << "step " << step;
        // Guards against the comparison passing on empty or nearly empty sets.
        ASSERT_GT(expected.size(), 10u);
    }
}

}  // namespace
}  // namespace engine
