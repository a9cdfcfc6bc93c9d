#include "profile/ButtonEx.h"

#include "engine/base/RefPtr.h"

// The caption follows the touch through the touch handlers themselves rather than the touch
// callback, which stays free for the screens.

bool ButtonEx::init() {
    if (!Button::init()) {
        return false;
    }
    m_title = engine::Sprite::create();
    if (!m_title) {
        return false;
    }
    addChild(m_title, 10);
    return true;
}

bool ButtonEx::onTouchBegan(engine::Touch* touch) {
    if (!Button::onTouchBegan(touch)) {
        return false;
    }
    m_pressed = true;
    redraw();
    return true;
}

void ButtonEx::onTouchMoved(engine::Touch* touch) {
    Button::onTouchMoved(touch);
    m_pressed = isHighlighted();
    redraw();
}

void ButtonEx::onTouchEnded(engine::Touch* touch) {
    // The click may close the screen that holds the button.
    engine::RefPtr<ButtonEx> keep(this);
    Button::onTouchEnded(touch);
    m_pressed = false;
    redraw();
}

void ButtonEx::onTouchCancelled(engine::Touch* touch) {
    engine::RefPtr<ButtonEx> keep(this);
    Button::onTouchCancelled(touch);
    m_pressed = false;
    redraw();
}

void ButtonEx::redraw() {
    const Style& style = m_useSecondStyle ? m_secondStyle : m_style;
    setTitleCharMapAttr(m_pressed ? style.pressed : style.normal);
}

void ButtonEx::setTitleCharMapAttr(const CharMapAttr& attr) {
    if (attr.file.empty()) {
        return;
    }
    m_title->setSpriteFrame(attr.file);
    m_title->setScale(getScaleX() != 0 ? 1 / getScaleX() : 1,
                      getScaleY() != 0 ? 1 / getScaleY() : 1);
    const engine::Size size = getContentSize();
    m_title->setPosition(size.width / 2, size.height / 2);
}
