/*
 * Builds the mission screen in one pass and afterwards only switches between its two halves. init
 * makes the panel, the tabs and the bars in that order, because the later steps use pointers that
 * buildPanel stored in the members. Both lists are filled up front and their bars share one
 * message box, so changing tabs touches visibility and rebuilds nothing. The bars are collected in
 * m_bars as they are made, and entering the scene starts their updates from there.
 */
#include "lobby/Scene_Mission.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "lobby/Layout_MissionBar_Growth.h"
#include "lobby/MissionTables.h"
#include "shell/AppDelegate.h"
#include "shell/Sprite_MessageBox.h"

namespace {

constexpr float kItemsMargin = 15;

}  // namespace

// A false from one build step stops the chain, so no later step runs on null lists or tabs.
// selectTab comes after all of them because it dereferences both lists.
bool Scene_Mission::init() {
    if (!Scene::init() || !AppDelegate::getInstance() || !buildPanel() || !buildTabs() ||
        !buildBars()) {
        return false;
    }
    selectTab(Tab::Daily);
    LeaveOnBackKey(m_frame);
    return true;
}

bool Scene_Mission::buildPanel() {
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Image/Mission.plist");
    if (!BuildPanelScreen(this, m_frame, PanelCoins::None)) {
        return false;
    }
    m_dailyList = AddPanelList(m_frame, kItemsMargin);
    m_growthList = AddPanelList(m_frame, kItemsMargin);
    m_messageBox = Sprite_MessageBox::create();
    if (!m_dailyList || !m_growthList || !m_messageBox) {
        return false;
    }
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    m_messageBox->setPosition(screen.width / 2, screen.height / 2);
    m_messageBox->setVisible(false);
    addChild(m_messageBox);  // its own z-order keeps it above the panel
    return true;
}

bool Scene_Mission::buildTabs() {
    // 5.0f keeps this a float division; 5 / 6 in integers would be 0.
    m_dailyTab = AddPageTab(m_frame, 5.0f / 6);
    m_growthTab = AddPageTab(m_frame, 1);
    m_arrow = AddPageArrow(m_frame);
    if (!m_dailyTab || !m_growthTab || !m_arrow) {
        return false;
    }
    m_dailyTab->m_style.normal = ButtonEx::CharMapAttr("img_rw_zi_rc.png", 0, 0, '0');
    m_dailyTab->m_style.pressed = ButtonEx::CharMapAttr("img_rw_zi_rc02.png", 0, 0, '0');
    m_growthTab->m_style.normal = ButtonEx::CharMapAttr("img_rw_zi_cz.png", 0, 0, '0');
    m_growthTab->m_style.pressed = ButtonEx::CharMapAttr("img_rw_zi_cz02.png", 0, 0, '0');
    m_dailyTab->addClickEventListener([this](engine::Ref*) { selectTab(Tab::Daily); });
    m_growthTab->addClickEventListener([this](engine::Ref*) { selectTab(Tab::Growth); });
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
        // Runs after the mission and the message box are set, so the bar's first update already
        // has both.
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
        m_bars.push_back(bar);
    }
    return true;
}

void Scene_Mission::onEnter() {
    Scene::onEnter();
    for (Layout_MissionBar* bar : m_bars) {
        bar->scheduleUpdate();
    }
}

// One pass sets both tabs: for Growth, the daily tab and list are turned off first, then the
// growth pair is turned on.
void Scene_Mission::selectTab(Tab tab) {
    m_tab = tab;
    for (Tab each : {Tab::Daily, Tab::Growth}) {
        ShowPageTab(tabButton(each), each == tab, m_arrow);
        list(each)->setVisible(each == tab);
    }
}
