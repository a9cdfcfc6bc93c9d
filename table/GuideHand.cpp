/*
 * Paints the hand pixel by pixel and makes sprites of it. Capsule and RoundedBox measure how far a
 * pixel lies from each part; PaintHand joins the parts by taking the smallest distance and turns
 * that into outline, fill or transparency. makeGuideHand paints only when the frame cache lacks
 * the picture, so later sprites share one frame.
 */
#include "table/GuideHand.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PaintedTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

const char* const kFrameName = "guide_hand.png";
constexpr int kWidth = 60;
constexpr int kHeight = 88;

// Signed distances (negative inside) of the shapes the hand is made of, in picture pixels.
float Capsule(float x, float y, float ax, float ay, float bx, float by, float radius) {
    const float px = x - ax;
    const float py = y - ay;
    const float dx = bx - ax;
    const float dy = by - ay;
    // Clamping the projection to the segment gives the round caps. The two ends must differ, as
    // their squared distance is the divisor.
    const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - t * dx, py - t * dy) - radius;
}

float RoundedBox(float x, float y, float left, float top, float right, float bottom, float radius) {
    const float cx = (left + right) / 2;
    const float cy = (top + bottom) / 2;
    // Measured from the box shrunk by the radius. At the fist's centre qx is -9 and qy is -8, so
    // the result is -8 - 11 = -19, the distance to its top edge.
    const float qx = std::fabs(x - cx) - ((right - left) / 2 - radius);
    const float qy = std::fabs(y - cy) - ((bottom - top) / 2 - radius);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
           radius;
}

engine::Color4B Mix(const engine::Color4B& a, const engine::Color4B& b, float t) {
    auto channel = [t](uint8_t from, uint8_t to) {
        return static_cast<uint8_t>(std::lround(from + (to - from) * t));
    };
    return engine::Color4B(channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b),
                           channel(a.a, b.a));
}

engine::Color4B PaintHand(float x, float y) {
    const engine::Color4B outline(70, 40, 20, 255);
    const engine::Color4B glove(255, 250, 240, 255);
    const engine::Color4B shade(225, 215, 200, 255);
    const engine::Color4B cuff(230, 70, 50, 255);
    // Fist, index finger pointing down to the bottom edge, thumb along the left, sleeve on top.
    const float finger = Capsule(x, y, 30, 44, 30, kHeight - 8.5f, 7.5f);
    const float fist = RoundedBox(x, y, 12, 16, 52, 54, 11);
    const float thumb = Capsule(x, y, 14, 26, 18, 46, 6);
    const float sleeve = RoundedBox(x, y, 14, 2, 50, 18, 4);
    const float hand = std::min({finger, fist, thumb});
    const float shape = std::min(hand, sleeve);
    if (shape > 1) {
        return engine::Color4B(0, 0, 0, 0);
    }
    // The deeper part gives the fill. Sleeve and fist overlap only from 16 to 18, too shallow to
    // reach the fill, so an outline band parts cuff from glove.
    engine::Color4B fill = sleeve < hand ? cuff : glove;
    // The curled fingers' creases across the fist, below the sleeve.
    const bool crease = sleeve >= hand && fist < 0 && finger > 0 &&
                        (std::fabs(y - 34) < 1 || std::fabs(y - 44) < 1) && x > 37;
    // The crease at 34 lies above the finger's cap, which starts at 36.5, so there only the x
    // limit keeps it right of the finger.
    if (crease) {
        fill = shade;
    }
    const float edge = 2.5f;
    engine::Color4B colour = shape > -edge ? outline : fill;
    // The rim fades over one pixel: a distance of 0.25 gives alpha 191.
    if (shape > 0) {
        colour.a = static_cast<uint8_t>(std::lround(255 * (1 - shape)));
    } else if (shape > -edge - 1 && shape <= -edge) {
        colour = Mix(outline, fill, -edge - shape + 1);
    }
    return colour;
}

}  // namespace

engine::Sprite* makeGuideHand() {
    auto& cache = engine::SpriteFrameCache::getInstance();
    if (!cache.getSpriteFrameByName(kFrameName)) {
        engine::Texture* texture = engine::paintTexture(kWidth, kHeight, PaintHand);
        // Nothing is cached on failure, so the next call paints again.
        if (!texture) {
            return nullptr;
        }
        cache.addSpriteFrame(engine::SpriteFrame::create(texture, kFrameName), kFrameName);
    }
    engine::Sprite* hand = engine::Sprite::createWithSpriteFrameName(kFrameName);
    if (hand) {
        hand->setAnchorPoint(engine::Vec2(0.5f, 0));
    }
    return hand;
}
