#include "shell/Sprite_MessageBox.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Actions.h"

bool Sprite_MessageBox::init() {
    if (!Sprite::init()) {
        return false;
    }
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Image/Common.plist");
    setSpriteFrame("messagebox.png");
    m_label = engine::Label::createWithSystemFont("", "", 20);
    if (!m_label) {
        return false;
    }
    const engine::Size size = getContentSize();
    // The strip's picture is see-through: over a busy screen (the field cards) the text is
    // hard to read. Copies of it beneath make it all but opaque, its rounded ends kept.
    for (int layer = 0; layer < kUnderlays; ++layer) {
        auto* underlay = engine::Sprite::createWithSpriteFrameName("messagebox.png");
        if (!underlay) {
            break;
        }
        underlay->setPosition(size.width / 2, size.height / 2);
        addChild(underlay, -1);
    }
    m_label->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    m_label->setPosition(size.width / 2, size.height / 2);
    addChild(m_label);
    setLocalZOrder(kZOrder);
    return true;
}

void Sprite_MessageBox::showMessage(const std::string& text, float seconds, bool removeWhenDone) {
    // A leftover timer would end the new message early: a 3-second notice replaced after 2 seconds
    // would hide its successor 1 second later.
    stopAllActions();
    setVisible(true);
    m_label->setString(text);
    engine::FiniteTimeAction* done =
        removeWhenDone ? static_cast<engine::FiniteTimeAction*>(engine::RemoveSelf::create())
                       : engine::Hide::create();
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), done));
}
