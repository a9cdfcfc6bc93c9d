// A 2-D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y);
    static AffineTransform scale(float sx, float sy);
    // Clockwise on screen (y up), as node rotations are given.
    static AffineTransform rotationClockwise(float degrees);

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The axis-aligned box around the transformed rectangle.
    Rect apply(const Rect& r) const;
    AffineTransform inverse() const;

    bool operator==(const AffineTransform&) const = default;
};

// Composition: (outer * inner).apply(p) == outer.apply(inner.apply(p)).
AffineTransform operator*(const AffineTransform& outer, const AffineTransform& inner);

}  // namespace engine
