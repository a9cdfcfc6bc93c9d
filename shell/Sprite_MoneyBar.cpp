/*
 * Builds the coin bar from a background, an icon, an add button and an amount label, placed
 * relative to the background's size. The amount reads 0 until setCoin replaces it.
 */
#include "shell/Sprite_MoneyBar.h"

#include <string>

#include "engine/render/SpriteFrameCache.h"

bool Sprite_MoneyBar::init() {
    if (!Sprite::init()) {
        return false;
    }
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Image/Common.plist");
    setSpriteFrame("img_zjm_jb_bg.png");
    const engine::Size size = getContentSize();
    m_coinIcon = engine::Sprite::createWithSpriteFrameName("btn_normal_jb.png");
    m_addButton = engine::ui::Button::create("btn_normal_+.png", "btn_pressed_+.png", "",
                                             engine::ui::Widget::TextureResType::PLIST);
    m_amount = engine::Label::createWithSystemFont("0", "", 20);
    // All three are checked before any is attached, so after a successful init setCoin can use the
    // label without a check.
    if (!m_coinIcon || !m_addButton || !m_amount) {
        return false;
    }
    m_coinIcon->setPosition(8, size.height / 2);
    addChild(m_coinIcon);
    m_addButton->setPosition(size.width - 12, size.height / 2);
    addChild(m_addButton);
    m_amount->setPosition(size.width / 2, size.height / 2);
    addChild(m_amount);
    return true;
}

void Sprite_MoneyBar::setCoin(int32_t amount) {
    m_amount->setString(std::to_string(amount));
}
