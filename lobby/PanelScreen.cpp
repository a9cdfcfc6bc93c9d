/*
 * Builds a common frame of darkened background, panel and back button, then hangs tabs, an arrow
 * and a list on its panel. BuildPanelScreen has to succeed first, since the other helpers use the
 * frame's panel or screen unchecked. The back button and the back key both end in
 * PanelScreen::leave. Their handlers hold the PanelScreen by reference, so it must stay at one
 * address for as long as they can fire.
 */
#include "lobby/PanelScreen.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "lobby/LobbyScreens.h"

namespace {

constexpr engine::Vec2 kBackPosition(0.054f, 0.936f);
constexpr float kMoneyBarX = 0.208f;
constexpr float kTabDrop = 4;  // below the panel's top edge
constexpr float kArrowGap = 5;
const engine::Size kListSize(875, 405);
constexpr float kListTop = 0.83f;  // of the panel's height

}  // namespace

bool BuildPanelScreen(engine::Scene* scene, PanelScreen& frame, PanelCoins coins) {
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Image/Common.plist");
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("img_zjm_bg.png");
    engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128));
    frame.screen = scene;
    frame.panel = engine::Sprite::createWithSpriteFrameName("img_rw_bg.png");
    frame.back = engine::ui::Button::create("btn_normal_back.png", "btn_pressed_back.png", "",
                                            engine::ui::Widget::TextureResType::PLIST);
    frame.moneyBar = coins == PanelCoins::Shown ? Sprite_MoneyBar::create() : nullptr;
    // All the parts are created before the first is added, so on false the scene has gained no
    // child here. Some of the frame's pointers may be set by then and are not to be used. A null
    // coin bar counts as a failure only when coins were asked for.
    if (!background || !shade || !frame.panel || !frame.back ||
        (coins == PanelCoins::Shown && !frame.moneyBar)) {
        return false;
    }
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    background->setPosition(screen.width / 2, screen.height / 2);
    scene->addChild(background);
    scene->addChild(shade);
    frame.panel->setName("panel");
    frame.panel->setAnchorPoint(engine::Vec2(0.5f, 1));
    frame.panel->setPosition(screen.width / 2, screen.height);
    scene->addChild(frame.panel);

    const engine::Size panel = frame.panel->getContentSize();
    frame.back->setName("back");
    // On a panel of 1000 by 600 this gives (54, 561.6). The coin bar below uses the same height
    // fraction, which keeps the two level.
    frame.back->setPosition(kBackPosition.x * panel.width, kBackPosition.y * panel.height);
    frame.back->addClickEventListener([&frame](engine::Ref*) { frame.leave(); });
    frame.panel->addChild(frame.back);
    if (frame.moneyBar) {
        frame.moneyBar->setName("moneyBar");
        frame.moneyBar->setPosition(kMoneyBarX * panel.width, kBackPosition.y * panel.height);
        frame.moneyBar->m_addButton->setEnabled(false);
        frame.moneyBar->m_addButton->setVisible(false);
        frame.panel->addChild(frame.moneyBar);
    }
    return true;
}

void PanelScreen::leave() {
    if (AcceptsInput(screen)) {
        engine::Director::getInstance()->popScene();
    }
}

void LeaveOnBackKey(PanelScreen& frame) {
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [&frame](engine::KeyCode key, engine::Event* event) {
        if (key == engine::KeyCode::Back) {
            // Stopped before leaving, so that no listener further down takes the same key release
            // as its own.
            event->stopPropagation();
            frame.leave();
        }
    };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(keys,
                                                                                   frame.screen);
}

ButtonEx* AddPageTab(const PanelScreen& frame, float right) {
    ButtonEx* tab = ButtonEx::create();
    if (tab) {
        const engine::Size panel = frame.panel->getContentSize();
        tab->setAnchorPoint(engine::Vec2(1, 1));
        tab->setPosition(right * panel.width, panel.height - kTabDrop);
        frame.panel->addChild(tab);
    }
    return tab;
}

engine::Sprite* AddPageArrow(const PanelScreen& frame) {
    engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName("img_rw_jiantou.png");
    if (arrow) {
        arrow->setName("arrow");
        arrow->setAnchorPoint(engine::Vec2(0.5f, 1));
        // Order 2 keeps the arrow above the tabs, which ShowPageTab puts at 0 or 1.
        frame.panel->addChild(arrow, 2);
    }
    return arrow;
}

// Restyles one tab; the caller runs it over all the tabs with `current` true for one of them. The
// arrow is touched only for that one.
void ShowPageTab(ButtonEx* tab, bool current, engine::Sprite* arrow) {
    tab->setLocalZOrder(current ? 1 : 0);
    if (current) {
        tab->loadTextures("btn_normal_currentPage.png", "btn_pressed_currentPage.png", "",
                          engine::ui::Widget::TextureResType::PLIST);
    } else {
        tab->loadTextures("btn_normal_nonCurrentPage.png", "btn_pressed_nonCurrentPage.png", "",
                          engine::ui::Widget::TextureResType::PLIST);
    }
    tab->redraw();
    if (current) {
        // Read after the textures are loaded, so the arrow follows the tab as now drawn. The tab
        // is anchored at its top-right corner: one of 200 by 50 at (800, 596) has its lower middle
        // at (700, 546), and the gap of 5 puts the arrow's top at 541.
        const engine::Size size = tab->getContentSize();
        const engine::Vec2 at = tab->getPosition();
        arrow->setPosition(at.x - size.width / 2, at.y - size.height - kArrowGap);
    }
}

engine::ui::ListView* AddPanelList(const PanelScreen& frame, float itemsMargin) {
    engine::ui::ListView* list = engine::ui::ListView::create();
    if (list) {
        const engine::Size panel = frame.panel->getContentSize();
        list->setContentSize(kListSize);
        list->setAnchorPoint(engine::Vec2(0.5f, 1));
        list->setItemsMargin(itemsMargin);
        list->setBounceEnabled(true);
        // The list hangs by its top centre and its size is fixed, not a fraction of the panel. On
        // a panel 600 high its top is at 498 and its bottom at 93.
        list->setPosition(0.5f * panel.width, kListTop * panel.height);
        frame.panel->addChild(list);
    }
    return list;
}
