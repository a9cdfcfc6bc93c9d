/*
 * Builds the dial in init, with a hidden pointer for each of the four seats and the digits on top;
 * the setters then change text and visibility. Pointers and digits are children of the dial and
 * move with it. The setters use them unchecked, so init must have succeeded first.
 */
#include "table/TimerSp.h"

#include <string>

#include "table/TileAtlases.h"

namespace {
// The rotations fit a picture that points up at 0 and turns clockwise: the right seat, at x 0.8,
// takes 90 and the bottom seat, at y 0.2, takes 180.
struct PointerPlace {
    float x, y, rotation;
};
// Per seat: bottom, left, top, right, as fractions of the dial.
constexpr PointerPlace kPointers[4] = {
    {0.5f, 0.2f, 180}, {0.2f, 0.5f, 270}, {0.5f, 0.8f, 0}, {0.8f, 0.5f, 90}};
}  // namespace

bool TimerSp::init() {
    if (!Node::init()) {
        return false;
    }
    loadTableAtlases();
    m_dial = engine::Sprite::createWithSpriteFrameName("img_yxz_bg01.png");
    m_label = engine::Label::createWithCharMap("img_yxz_shuzi.png", 25, 40, '0');
    if (!m_label) {
        // Without its digit pictures the dial still counts, in plain type.
        m_label = engine::Label::createWithSystemFont("", "", 28);
    }
    if (!m_dial || !m_label) {
        return false;
    }
    addChild(m_dial);
    const engine::Size dial = m_dial->getContentSize();
    for (int seat = 0; seat < 4; ++seat) {
        engine::Sprite* pointer = engine::Sprite::createWithSpriteFrameName("img_yxz_bg02.png");
        if (!pointer) {
            return false;
        }
        pointer->setPosition(kPointers[seat].x * dial.width, kPointers[seat].y * dial.height);
        pointer->setRotation(kPointers[seat].rotation);
        pointer->setVisible(false);
        m_dial->addChild(pointer);
        m_pointers[seat] = pointer;
    }
    m_label->setPosition(dial.width / 2, dial.height / 2);
    m_dial->addChild(m_label, 1);
    return true;
}

// Brings hidden digits back, so showSeconds(false) has to follow this call, not precede it.
void TimerSp::SetTime(uint16_t seconds) {
    m_seconds = seconds;
    m_label->setString(std::to_string(seconds));
    m_label->setVisible(true);
}

// The chair is compared with the seat index as it stands; 4 or more matches none and hides the
// four pointers.
void TimerSp::SetChair(uint8_t chair) {
    for (int seat = 0; seat < 4; ++seat) {
        m_pointers[seat]->setVisible(seat == chair);
    }
}

void TimerSp::SetTime(uint16_t seconds, uint8_t chair) {
    SetTime(seconds);
    SetChair(chair);
}

void TimerSp::showSeconds(bool shown) {
    m_label->setVisible(shown);
}
