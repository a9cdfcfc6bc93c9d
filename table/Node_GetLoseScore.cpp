/*
 * Shows an amount as a sign sprite and a digit label that meet at the node's origin, with setScore
 * choosing both pictures by the sign of the amount.
 */
#include "table/Node_GetLoseScore.h"

#include <cstdio>
#include <cstdlib>

#include "table/TileAtlases.h"

namespace {
constexpr int kGlyphWidth = 36;
constexpr int kGlyphHeight = 49;
}  // namespace

bool Node_GetLoseScore::init() {
    if (!Node::init()) {
        return false;
    }
    loadTableAtlases();
    m_sign = engine::Sprite::create();
    m_label = engine::Label::create();
    if (!m_sign || !m_label) {
        return false;
    }
    // The sign ends at x = 0 and the digits start there, so a longer number grows to the right
    // without moving the sign.
    m_sign->setAnchorPoint(engine::Vec2(1, 0.5f));
    m_label->setAnchorPoint(engine::Vec2(0, 0.5f));
    addChild(m_sign);
    addChild(m_label);
    setScore(0);
    return true;
}

void Node_GetLoseScore::setScore(int32_t score) {
    const bool loss = score < 0;
    m_sign->setSpriteFrame(loss ? "img_ddz_jb_jian.png" : "img_ddz_jb_jia.png");
    m_label->setCharMap(loss ? "img_ddz_jb_nub01.png" : "img_ddz_jb_nub.png", kGlyphWidth,
                        kGlyphHeight, '0');
    // The magnitude of INT32_MIN does not fit an int32; widen first.
    char text[16];
    // Only the magnitude is written, because the sprite carries the sign: -250 gives "250".
    std::snprintf(text, sizeof text, "%lld", std::llabs(static_cast<long long>(score)));
    m_label->setString(text);
}

float Node_GetLoseScore::scoreWidth() const {
    return m_sign->getContentSize().width + m_label->getContentSize().width;
}
