/*
 * Shows two mission lists that share one place on a panel and switches between them by tab. init
 * builds the panel, the tabs and the bars in that order, as each step uses widgets made by the one
 * before, and then selects the daily tab. The bars are filled from the save record and kept both
 * in their list and in m_bars, through which onEnter starts their updates. selectTab decides which
 * list is visible and where the arrow stands.
 */
#include "lobby/Scene_Mission.h"

#include "engine/input/EventDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "lobby/Layout_MissionBar_Growth.h"
#include "lobby/LobbyScreens.h"
#include "lobby/MissionTables.h"
#include "shell/AppDelegate.h"
#include "shell/Sprite_MessageBox.h"

namespace {

using engine::Vec2;

const engine::Size kListSize(875, 405);
constexpr float kListTop = 0.83f;  // of the panel's height
constexpr float kItemsMargin = 15;
constexpr float kTabDrop = 4;    // below the panel's top edge
constexpr float kArrowDrop = 5;  // below the selected tab

// Makes a tab with its captions but without a background; selectTab loads that and redraws the
// button. The anchor is the top right corner, on which the tab positions and the arrow's
// calculation depend. Returns null when creation fails, which buildTabs checks.
ButtonEx* makeTab(const char* caption, const char* captionPressed) {
    ButtonEx* tab = ButtonEx::create();
    if (tab) {
        tab->m_style.normal = ButtonEx::CharMapAttr(caption, 0, 0, '0');
        tab->m_style.pressed = ButtonEx::CharMapAttr(captionPressed, 0, 0, '0');
        tab->setAnchorPoint(Vec2(1, 1));
    }
    return tab;
}

}  // namespace

bool Scene_Mission::init() {
    // The checks run from left to right and stop at the first failure, so buildTabs can rely on
    // m_panel, and buildBars on the lists and the message box.
    if (!Scene::init() || !AppDelegate::getInstance() || !buildPanel() || !buildTabs() ||
        !buildBars()) {
        return false;
    }
    // Needed for a correct first display: until this call both lists are visible on top of each
    // other and the tabs have no background.
    selectTab(Tab::Daily);

    auto* keys = engine::EventListenerKeyboard::create();
    // Only Back is consumed; other keys pass on to further listeners.
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
        if (key == engine::KeyCode::Back) {
            event->stopPropagation();
            goBack();
        }
    };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

bool Scene_Mission::buildPanel() {
    auto& frames = engine::SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile("Image/Common.plist");
    frames.addSpriteFramesWithFile("Image/Mission.plist");
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("img_zjm_bg.png");
    engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128));
    m_panel = engine::Sprite::createWithSpriteFrameName("img_rw_bg.png");
    m_backButton = engine::ui::Button::create("btn_normal_back.png", "btn_pressed_back.png", "",
                                              engine::ui::Widget::TextureResType::PLIST);
    m_dailyList = makeList();
    m_growthList = makeList();
    m_messageBox = Sprite_MessageBox::create();
    if (!background || !shade || !m_panel || !m_backButton || !m_dailyList || !m_growthList ||
        !m_messageBox) {
        return false;
    }
    background->setPosition(screen.width / 2, screen.height / 2);
    addChild(background);
    // Added after the background with the same z-order, so it is drawn over it and darkens it by
    // about half (128 of 255). The panel follows and stays bright.
    addChild(shade);
    m_panel->setAnchorPoint(Vec2(0.5f, 1));
    m_panel->setPosition(screen.width / 2, screen.height);
    addChild(m_panel);
    const engine::Size panel = m_panel->getContentSize();
    m_backButton->setPosition(0.054f * panel.width, 0.936f * panel.height);
    m_backButton->addClickEventListener([this](engine::Ref*) { goBack(); });
    m_panel->addChild(m_backButton);
    // Both lists get the same position, so no more than one may be visible at a time; selectTab
    // sees to that.
    for (engine::ui::ListView* list : {m_dailyList, m_growthList}) {
        list->setPosition(0.5f * panel.width, kListTop * panel.height);
        m_panel->addChild(list);
    }
    m_messageBox->setPosition(screen.width / 2, screen.height / 2);
    m_messageBox->setVisible(false);
    addChild(m_messageBox);  // its own z-order keeps it above the panel
    return true;
}

engine::ui::ListView* Scene_Mission::makeList() {
    engine::ui::ListView* list = engine::ui::ListView::create();
    if (list) {
        list->setContentSize(kListSize);
        list->setAnchorPoint(Vec2(0.5f, 1));
        list->setItemsMargin(kItemsMargin);
        list->setBounceEnabled(true);
    }
    return list;
}

bool Scene_Mission::buildTabs() {
    m_dailyTab = makeTab("img_rw_zi_rc.png", "img_rw_zi_rc02.png");
    m_growthTab = makeTab("img_rw_zi_cz.png", "img_rw_zi_cz02.png");
    m_arrow = engine::Sprite::createWithSpriteFrameName("img_rw_jiantou.png");
    if (!m_dailyTab || !m_growthTab || !m_arrow) {
        return false;
    }
    const engine::Size panel = m_panel->getContentSize();
    // These are right edges, because of the tabs' anchor. On a panel 900 wide the daily tab ends
    // at 750 and the growth tab at 900.
    m_dailyTab->setPosition(panel.width * 5 / 6, panel.height - kTabDrop);
    m_growthTab->setPosition(panel.width, panel.height - kTabDrop);
    m_dailyTab->addClickEventListener([this](engine::Ref*) { selectTab(Tab::Daily); });
    m_growthTab->addClickEventListener([this](engine::Ref*) { selectTab(Tab::Growth); });
    m_panel->addChild(m_dailyTab);
    m_panel->addChild(m_growthTab);
    m_arrow->setAnchorPoint(Vec2(0.5f, 1));
    // Order 2 keeps the arrow above both tabs, since selectTab gives them 0 or 1.
    m_panel->addChild(m_arrow, 2);
    return true;
}

bool Scene_Mission::buildBars() {
    SaveData& record = AppDelegate::getInstance()->getSaveData();
    for (const Layout_MissionBar::MissionAttr& mission : DailyMissions(record)) {
        Layout_MissionBar* bar = Layout_MissionBar::create();
        if (!bar) {
            return false;
        }
        bar->setMissionAttr(mission);
        bar->setMessageBox(m_messageBox);
        // Called by hand once the mission and the message box are set, because per-frame updates
        // do not start before onEnter.
        bar->update(0);
        m_dailyList->pushBackCustomItem(bar);
        m_bars.push_back(bar);
    }
    for (const GrowthMission& mission : GrowthMissions(record)) {
        Layout_MissionBar_Growth* bar = Layout_MissionBar_Growth::create();
        if (!bar) {
            return false;
        }
        bar->setMissionGrowthAttr(mission.attr, mission.go);
        bar->setMessageBox(m_messageBox);
        bar->update(0);
        m_growthList->pushBackCustomItem(bar);
        // Growth bars go into the same vector through their base class, so onEnter handles both
        // kinds alike. The vector holds plain pointers: a bar removed from its list must be
        // removed here too.
        m_bars.push_back(bar);
    }
    return true;
}

void Scene_Mission::onEnter() {
    Scene::onEnter();
    // Covers the hidden list as well, so its bars are already being updated when the player
    // switches tabs.
    for (Layout_MissionBar* bar : m_bars) {
        bar->scheduleUpdate();
    }
}

void Scene_Mission::selectTab(Tab tab) {
    m_tab = tab;
    for (Tab each : {Tab::Daily, Tab::Growth}) {
        ButtonEx* button = tabButton(each);
        const bool selected = each == tab;
        // The selected tab is raised so that it covers its neighbour where the two overlap.
        button->setLocalZOrder(selected ? 1 : 0);
        if (selected) {
            button->loadTextures("btn_normal_currentPage.png", "btn_pressed_currentPage.png", "",
                                 engine::ui::Widget::TextureResType::PLIST);
        } else {
            button->loadTextures("btn_normal_nonCurrentPage.png", "btn_pressed_nonCurrentPage.png",
                                 "", engine::ui::Widget::TextureResType::PLIST);
        }
        button->redraw();
        list(each)->setVisible(selected);
    }
    const ButtonEx* selected = tabButton(tab);
    const engine::Size size = selected->getContentSize();
    // The tab's position is its top right corner, so half the width leads to its middle and the
    // full height to its lower edge. A tab of 150 by 50 at (900, 596) puts the arrow's tip at
    // (825, 541). The size is read after the loop because loadTextures may change it.
    m_arrow->setPosition(selected->getPositionX() - size.width / 2,
                         selected->getPositionY() - size.height - kArrowDrop);
}

void Scene_Mission::goBack() {
    // A repeated back key, or a back after a table was asked for, pops only this screen.
    if (AcceptsInput(this)) {
        engine::Director::getInstance()->popScene();
    }
}
