/*
 * Builds a plate whose selected state is held nowhere but in the visibility of m_mark. init leaves
 * the word and the picture empty, so setChoice has to follow. No tap handler is attached here and
 * selecting one plate does not clear another; both are left to the owner, who can reach m_button.
 */
#include "lobby/Sprite_GenderRadioButton.h"

#include "engine/render/SpriteFrameCache.h"

namespace {

constexpr float kFontSize = 24;
const engine::Color3B kWordColour(180, 60, 0);

}  // namespace

bool Sprite_GenderRadioButton::init() {
    auto& frames = engine::SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile("Image/PersonalInfo.plist");
    engine::SpriteFrame* plate = frames.getSpriteFrameByName("img_grxx_bg03.png");
    if (!plate || !Sprite::init()) {
        return false;
    }
    // The plate's frame comes first because the size read below, which places the children, is
    // taken from it.
    setSpriteFrame(plate);
    m_picture = engine::Sprite::create();
    m_label = engine::Label::createWithSystemFont("", "", kFontSize);
    // Both states use the same picture, so a press alone changes nothing visible.
    m_button = engine::ui::Button::create("img_grxx_bg_wxz.png", "img_grxx_bg_wxz.png", "",
                                          engine::ui::Widget::TextureResType::PLIST);
    m_mark = engine::Sprite::createWithSpriteFrameName("img_grxx_bg_xz.png");
    if (!m_picture || !m_label || !m_button || !m_mark) {
        return false;
    }
    const engine::Size size = getContentSize();
    addChild(m_picture);
    m_label->setColor(kWordColour);
    m_label->setPosition(size.width / 2, size.height / 2);
    addChild(m_label);
    m_button->setName("choice");
    m_button->setPosition(0, size.height / 2);
    addChild(m_button);
    const engine::Size button = m_button->getContentSize();
    // The mark is a child of the button, so its centre is given in the button's coordinates.
    m_mark->setPosition(button.width / 2, button.height / 2);
    m_mark->setVisible(false);
    m_button->addChild(m_mark);
    return true;
}

void Sprite_GenderRadioButton::setChoice(const std::string& word, const std::string& pictureFrame) {
    m_label->setString(word);
    m_picture->setSpriteFrame(pictureFrame);
    const engine::Size size = getContentSize();
    m_picture->setPosition(size.width, size.height / 2);
}
