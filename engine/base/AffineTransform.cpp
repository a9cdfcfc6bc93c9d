/*
 * Builds, applies, inverts and composes 2-D affine maps, with a, b as the image of the x axis and
 * c, d as that of the y axis.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

AffineTransform AffineTransform::translation(float x, float y) {
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

AffineTransform AffineTransform::scale(float sx, float sy) {
    AffineTransform t;
    t.a = sx;
    t.d = sy;
    return t;
}

// With y up, 90 degrees gives a = 0 and b = -1, so the point (1, 0) moves to (0, -1), a clockwise
// quarter turn.
AffineTransform AffineTransform::rotationClockwise(float degrees) {
    double radians = degrees * std::numbers::pi / 180.0;
    auto cosine = static_cast<float>(std::cos(radians));
    auto sine = static_cast<float>(std::sin(radians));
    AffineTransform t;
    t.a = cosine;
    t.b = -sine;
    t.c = sine;
    t.d = cosine;
    return t;
}

Rect AffineTransform::apply(const Rect& r) const {
    // A rotation can make any corner the extreme one, so all four are mapped before taking the
    // minimum and maximum.
    const Vec2 corners[] = {
        apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
        apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::inverse() const {
    float determinant = a * d - b * c;
    if (determinant == 0) {
        // A node scaled to zero has no inverse; map everything to its origin instead of NaNs.
        return AffineTransform{0, 0, 0, 0, 0, 0};
    }
    float inv = 1 / determinant;
    AffineTransform t;
    t.a = d * inv;
    t.b = -b * inv;
    t.c = -c * inv;
    t.d = a * inv;
    // The translation is undone through the inverted linear part. For scale 2 and tx 10 the
    // determinant is 4 and tx becomes -20 / 4 = -5, so 12 maps back to 12 * 0.5 - 5 = 1.
    t.tx = (c * ty - d * tx) * inv;
    t.ty = (b * tx - a * ty) * inv;
    return t;
}

AffineTransform operator*(const AffineTransform& o, const AffineTransform& i) {
    AffineTransform t;
    t.a = o.a * i.a + o.c * i.b;
    t.b = o.b * i.a + o.d * i.b;
    t.c = o.a * i.c + o.c * i.d;
    t.d = o.b * i.c + o.d * i.d;
    // The inner translation passes through the outer linear part, so order counts: scale 2 after a
    // shift of 3 gives tx 6, the reverse gives 3.
    t.tx = o.a * i.tx + o.c * i.ty + o.tx;
    t.ty = o.b * i.tx + o.d * i.ty + o.ty;
    return t;
}

}  // namespace engine
