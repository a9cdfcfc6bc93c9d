#include "table/GameMenu.h"

#include <cstdio>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "profile/ButtonEx.h"
#include "table/GameDesk.h"

namespace {
constexpr int kMessageActionTag = 1;
}

bool GameMenu::init() {
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 0))) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    m_exchangePanel = engine::Sprite::createWithSpriteFrameName("img_yxz_bg_jh.png");
    m_exchangePanel->setPosition(0.5f * visible.width, 0.315f * visible.height);
    addChild(m_exchangePanel);
    const engine::Size panel = m_exchangePanel->getContentSize();
    auto* picture = engine::Sprite::createWithSpriteFrameName("img_yxz_bg_sz.png");
    picture->setPosition(0.135f * panel.width, 0.5f * panel.height);
    m_exchangePanel->addChild(picture);
    auto* caption = engine::Sprite::createWithSpriteFrameName("img_yxz_zi_jh.png");
    caption->setPosition(0.35f * panel.width, 0.5f * panel.height);
    m_exchangePanel->addChild(caption);

    m_reselect = makePanelButton("btn_normal_lanse.png", "btn_pressed_lanse.png",
                                 "img_yxz_zi_cx.png", "img_yxz_zi_cx01.png", 0.625f);
    m_reselect->setName("reselect");
    m_reselect->addClickEventListener([this](engine::Ref*) {
        if (GameDesk* d = desk()) {
            d->ActionSelExCard(0);
        }
    });
    m_confirm = makePanelButton("btn_normal_lvse.png", "btn_pressed_lvse.png", "img_yxz_zi_qd.png",
                                "img_yxz_zi_qd01.png", 0.825f);
    m_confirm->setName("confirm");
    m_confirm->addClickEventListener([this](engine::Ref*) {
        GameDesk* d = desk();
        if (d && d->ActionSelExCard(1)) {
            hideSelExchangeCardMsg();
        }
    });
    return true;
}

ButtonEx* GameMenu::makePanelButton(const char* normal, const char* pressed, const char* caption,
                                    const char* captionPressed, float x) {
    auto* button = ButtonEx::create();
    button->loadTextures(normal, pressed, "", engine::ui::Widget::TextureResType::PLIST);
    button->m_style.normal = ButtonEx::CharMapAttr(caption, 0, 0, 48);
    button->m_style.pressed = ButtonEx::CharMapAttr(captionPressed, 0, 0, 48);
    button->redraw();
    button->setScale(0.8f);
    const engine::Size panel = m_exchangePanel->getContentSize();
    button->setPosition(x * panel.width, 0.5f * panel.height);
    m_exchangePanel->addChild(button);
    return button;
}

void GameMenu::initWithGameType() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    m_msgBox = engine::Sprite::createWithSpriteFrameName("messagebox.png");
    m_msgBox->setPosition(visible.width / 2, visible.height / 2);
    m_msgBox->setVisible(false);
    addChild(m_msgBox);
    m_msgLabel = engine::Label::createWithSystemFont("", "Arial", 24);
    m_msgLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_msgLabel->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    const engine::Size box = m_msgBox->getContentSize();
    m_msgLabel->setPosition(box.width / 2, box.height / 2);
    m_msgBox->addChild(m_msgLabel);
}

GameDesk* GameMenu::desk() const {
    return dynamic_cast<GameDesk*>(getParent());
}

void GameMenu::showSelExchangeCardMsg() {
    m_exchangePanel->setVisible(true);
    if (m_msgBox) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        m_msgLabel->setPositionY(m_msgBox->getContentSize().height / 2);
        m_msgBox->setPositionY(visible.height / 2);
    }
}

void GameMenu::hideSelExchangeCardMsg() {
    m_exchangePanel->setVisible(false);
}

void GameMenu::ShowInfoMsg(int count) {
    if (!m_msgBox) {
        return;
    }
    if (count == 0) {
        m_msgLabel->setString("您先胡了！\n牌局继续，剩余玩家血战到底！");
    } else {
        char text[128];
        std::snprintf(text, sizeof text, "有%d家先胡了！\n牌局继续，血战到底！", count);
        m_msgLabel->setString(text);
    }
    m_msgBox->stopActionByTag(kMessageActionTag);
    m_msgBox->setVisible(true);
    engine::Action* hide = engine::Sequence::create(engine::DelayTime::create(kMessageSeconds),
                                                    engine::Hide::create(), nullptr);
    hide->setTag(kMessageActionTag);
    m_msgBox->runAction(hide);
}
