/*
 * Offers coin packs for sale as a row of cards and passes a tap on a buy button to the host. init
 * first has BuildPanelScreen fill m_frame, because the tab, the cards, the footer and the money
 * bar all depend on it. A purchase is not completed in the click: update looks for finished ones
 * each frame, announces them through the message strip and then shows the record's coins.
 */
#include "lobby/Scene_Mall.h"

#include <string>

#include "bridge/HostCalls.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "lobby/PaidGiftQueue.h"
#include "lobby/PriceBar.h"
#include "profile/GameSettings.h"
#include "shell/AppDelegate.h"
#include "shell/ProductTable.h"

namespace {

constexpr float kCardGap = 10;
constexpr float kBuyScale = 0.85f;
constexpr float kCoinDigitsScale = 1.2f;
constexpr int kFooterFontSize = 20;

SaveData& Record() {
    return AppDelegate::getInstance()->getSaveData();
}

}  // namespace

bool Scene_Mall::init() {
    if (!Scene::init()) {
        return false;
    }
    auto& frames = engine::SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile("Image/Common.plist");
    frames.addSpriteFramesWithFile("Image/Mall.plist");
    if (!BuildPanelScreen(this, m_frame)) {
        return false;
    }
    // The bar belongs to the frame; this pointer is a shortcut for update, which uses it each
    // frame without a test.
    m_moneyBar = m_frame.moneyBar;
    m_moneyBar->setCoin(Record().m_coins);

    m_pageTab = AddPageTab(m_frame, 1);
    engine::Sprite* arrow = AddPageArrow(m_frame);
    m_messageBox = Sprite_MessageBox::create();
    if (!m_pageTab || !arrow || !m_messageBox) {
        return false;
    }
    m_pageTab->setName("pageTab");
    m_pageTab->m_style.normal = ButtonEx::CharMapAttr("img_sc_zi_jb.png", 0, 0, '0');
    m_pageTab->m_style.pressed = ButtonEx::CharMapAttr("img_sc_zi_jb02.png", 0, 0, '0');
    ShowPageTab(m_pageTab, true, arrow);
    // There is one page, so a tap just shows the tab as selected again with the arrow beside it.
    m_pageTab->addClickEventListener(
        [this, arrow](engine::Ref*) { ShowPageTab(m_pageTab, true, arrow); });

    for (int i = 0; i < kCardCount; ++i) {
        if (!addCard(i)) {
            return false;
        }
    }

    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    m_messageBox->setName("messageBox");
    m_messageBox->setVisible(false);
    m_messageBox->setPosition(screen.width / 2, screen.height / 2);
    // Added to the scene itself after the panel and its cards, so that the strip lies over them.
    addChild(m_messageBox);
    if (!addFooter()) {
        return false;
    }

    auto* keys = engine::EventListenerKeyboard::create();
    // Presses and releases both stop here, so a listener further down cannot act on the same back
    // key that leaves this screen.
    keys->onKeyPressed = [](engine::KeyCode, engine::Event* event) { event->stopPropagation(); };
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
        event->stopPropagation();
        if (key == engine::KeyCode::Back) {
            m_frame.leave();
        }
    };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(keys, this);
    scheduleUpdate();
    return true;
}

// Product ids start at 1: index 0 is product 1, with the picture img_sc_jinbi01.png. The name is
// built with a fixed 0 before the id, so it suits ids of one digit.
bool Scene_Mall::addCard(int index) {
    const int productId = index + 1;
    engine::Sprite* card = engine::Sprite::createWithSpriteFrameName("btn_normal_sc_bg.png");
    engine::Sprite* highlight = engine::Sprite::createWithSpriteFrameName("img_sc_bg.png");
    engine::Sprite* shadow = engine::Sprite::createWithSpriteFrameName("img_sc_yy.png");
    engine::Sprite* coins = engine::Sprite::createWithSpriteFrameName(
        "img_sc_jinbi0" + std::to_string(productId) + ".png");
    engine::Label* amount = engine::Label::createWithCharMap("img_qd_sz-l.png", 13, 17, '0');
    engine::Sprite* coinIcon = engine::Sprite::createWithSpriteFrameName("btn_normal_jb.png");
    engine::Sprite* bar = CreatePriceBar(PriceForProduct(productId));
    ButtonEx* buy = ButtonEx::create();
    // All parts are tested before the first is attached, so a failure leaves the panel without a
    // half-built card.
    if (!card || !highlight || !shadow || !coins || !amount || !coinIcon || !bar || !buy) {
        return false;
    }
    engine::Sprite* panel = m_frame.panel;
    const engine::Size area = panel->getContentSize();
    const engine::Size size = card->getContentSize();
    card->setName("card" + std::to_string(productId));
    // Centres the row for four cards. With cards 200 wide and the gap of 10, the centres lie at
    // -315, -105, 105 and 315 from the panel's middle. Another number of cards would need a factor
    // other than 1.5.
    card->setPosition(area.width / 2 - 1.5f * kCardGap - 1.5f * size.width +
                          (size.width + kCardGap) * static_cast<float>(index),
                      area.height / 2);
    panel->addChild(card);

    // Turns fractions of the card's size into its own coordinates, so the parts keep their places
    // if the card picture changes size.
    const auto at = [&size](float x, float y) {
        return engine::Vec2(x * size.width, y * size.height);
    };
    highlight->setVisible(false);
    highlight->setPosition(at(0.5f, 0.5f));
    card->addChild(highlight);
    shadow->setPosition(at(0.5f, 0.42f));
    card->addChild(shadow);
    coins->setAnchorPoint(engine::Vec2(0.5f, 0));
    coins->setPosition(at(0.5f, 0.349f));
    card->addChild(coins);
    amount->setName("coins");
    amount->setString(std::to_string(CoinsForProduct(productId)));
    amount->setScale(kCoinDigitsScale);
    // Anchored at its right end, the number grows to the left as it gains digits and keeps clear
    // of the coin icon, which starts at 0.68.
    amount->setAnchorPoint(engine::Vec2(1, 0.5f));
    amount->setPosition(at(0.65f, 0.9f));
    card->addChild(amount);
    coinIcon->setAnchorPoint(engine::Vec2(0, 0.5f));
    coinIcon->setPosition(at(0.68f, 0.9f));
    card->addChild(coinIcon);

    bar->setPosition(at(0.5f, 0.34f));
    card->addChild(bar);

    buy->setName("buy");
    buy->loadTextures("btn_normal_lvse.png", "btn_pressed_lvse.png", "",
                      engine::ui::Widget::TextureResType::PLIST);
    buy->m_style.normal = ButtonEx::CharMapAttr("img_sc_zi_gm.png", 0, 0, '0');
    buy->m_style.pressed = ButtonEx::CharMapAttr("img_sc_zi_gm01.png", 0, 0, '0');
    buy->setScale(kBuyScale);
    // The styles are set as plain fields, so the button is redrawn once they and the textures are
    // in place.
    buy->redraw();
    buy->setPosition(at(0.5f, 0.15f));
    // Captures the product id by value and nothing of the screen. The click asks the host to sell
    // and leaves the record alone.
    buy->addClickEventListener([productId](engine::Ref*) { CallBuyDiamondcount(productId); });
    card->addChild(buy);
    return true;
}

// Without a configured phone number a separate wording is used, so the line does not end in an
// empty number.
bool Scene_Mall::addFooter() {
    const std::string& phone = GameSettings::get().servicePhone;
    engine::Label* footer = engine::Label::createWithSystemFont(
        phone.empty() ? std::string(kServiceLineWithoutPhone) : kServiceLine + phone, "",
        kFooterFontSize);
    if (!footer) {
        return false;
    }
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    footer->setName("serviceLine");
    footer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    footer->setColor(engine::Color3B(120, 70, 30));
    // The footer is a child of the panel but is placed by the screen, so the point is converted:
    // on 1280 by 720 it stands at (640, 72) of the screen, wherever the panel lies.
    footer->setPosition(
        m_frame.panel->convertToNodeSpace(engine::Vec2(0.5f * screen.width, 0.1f * screen.height)));
    m_frame.panel->addChild(footer);
    return true;
}

// The coins are set after the announcement, so both reflect the same state of the record within
// one frame.
void Scene_Mall::update(float /*dt*/) {
    AnnounceNextPurchase(this, m_messageBox);
    m_moneyBar->setCoin(Record().m_coins);
}
