/*
 * Builds a new hidden arrow for each call, scaled about its bottom middle so that enlarging it
 * leaves the tip in place.
 */
#include "table/HintMark.h"

#include "engine/render/Sprite.h"

namespace {

const char* const kPicture = "img_rw_jiantou.png";
constexpr float kScale = 1.5f;

}  // namespace

engine::Sprite* makeHintMark() {
    engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName(kPicture);
    if (mark) {
        mark->setAnchorPoint(engine::Vec2(0.5f, 0));
        mark->setScale(kScale);
        mark->setVisible(false);
    }
    return mark;
}
