/*
 * Pins down the conventions of the affine transform and the rectangle that other geometry relies
 * on. Angles are in degrees, clockwise, with y pointing up, and a product applies its right-hand
 * factor first. Rectangles are given as origin and size, and their edges count as inside.
 */
#include <gtest/gtest.h>

#include "engine/base/AffineTransform.h"

using engine::AffineTransform;
using engine::Rect;
using engine::Vec2;

namespace {

// Sine and cosine of a quarter turn are not exact in floating point, so results are compared with
// a small tolerance.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

TEST(AffineTransform, RotationIsClockwiseWithYUp) {
    // Quarter turn clockwise: right goes to down, up goes to right.
    expectNear(AffineTransform::rotationClockwise(90).apply(Vec2(1, 0)), Vec2(0, -1));
    expectNear(AffineTransform::rotationClockwise(90).apply(Vec2(0, 1)), Vec2(1, 0));
    expectNear(AffineTransform::rotationClockwise(-90).apply(Vec2(1, 0)), Vec2(0, 1));
}

TEST(AffineTransform, CompositionAppliesInnerFirst) {
    auto move = AffineTransform::translation(10, 0);
    auto grow = AffineTransform::scale(2, 3);
    // Growing first gives (2, 3), then moving gives (12, 3). In the other order (1, 1) moves to
    // (11, 1) and grows to (22, 3).
    expectNear((move * grow).apply(Vec2(1, 1)), Vec2(12, 3));
    expectNear((grow * move).apply(Vec2(1, 1)), Vec2(22, 3));
}

TEST(AffineTransform, InverseUndoesAndDegenerateStaysFinite) {
    auto t = AffineTransform::translation(5, -7) * AffineTransform::rotationClockwise(33) *
             AffineTransform::scale(2, 0.5f);
    expectNear(t.inverse().apply(t.apply(Vec2(3, 4))), Vec2(3, 4));
    // A zero scale has no inverse, and dividing by its zero determinant would give infinity or
    // NaN.
    Vec2 p = AffineTransform::scale(0, 0).inverse().apply(Vec2(3, 4));
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(AffineTransform, RectMapsToBoxAroundCorners) {
    // The far corner (4, 2) lands on (2, -4), so the box spans x 0 to 2 and y -4 to 0.
    Rect box = AffineTransform::rotationClockwise(90).apply(Rect(0, 0, 4, 2));
    EXPECT_NEAR(box.getMinX(), 0, 1e-4);
    EXPECT_NEAR(box.getMaxX(), 2, 1e-4);
    EXPECT_NEAR(box.getMinY(), -4, 1e-4);
    EXPECT_NEAR(box.getMaxY(), 0, 1e-4);
}

TEST(Rect, ContainsEdgesAndUnions) {
    Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.containsPoint(Vec2(10, 20)));
    // The far corner, 10 + 30 and 20 + 40, still counts as inside.
    EXPECT_TRUE(r.containsPoint(Vec2(40, 60)));
    EXPECT_FALSE(r.containsPoint(Vec2(40.01f, 30)));
    EXPECT_FALSE(r.containsPoint(Vec2(15, 19.99f)));
    EXPECT_EQ(r.unionWithRect(Rect(0, 0, 5, 5)), Rect(0, 0, 40, 60));
    EXPECT_TRUE(r.intersectsRect(Rect(39, 59, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(41, 0, 5, 100)));
}

}  // namespace
