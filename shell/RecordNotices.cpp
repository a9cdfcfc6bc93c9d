/*
 * Polls two sources of notices every frame and turns what it finds into a strip on the running
 * scene. m_waiting carries a notice across frames until a scene exists.
 */
#include "shell/RecordNotices.h"

#include "base/WriteLog.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "shell/RoundHistoryFile.h"
#include "shell/SaveData.h"
#include "shell/Sprite_MessageBox.h"

RecordNotices::~RecordNotices() {
    // The scheduled lambda captures `this`, so it must not outlive the object.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void RecordNotices::start() {
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        [this](float) { showWaiting(); }, this, 0, false);
}

void RecordNotices::showWaiting() {
    // A held notice stops further fetching, so it is not overwritten. The history is asked only
    // when the record has nothing.
    if (m_waiting.empty()) {
        m_waiting = m_record.takeNotice();
    }
    if (m_waiting.empty()) {
        m_waiting = m_history.takeNotice();
    }
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (m_waiting.empty() || !scene) {
        return;
    }
    Sprite_MessageBox* strip = Sprite_MessageBox::create();
    if (!strip) {
        WriteLog("提示条无法创建: %s", m_waiting.c_str());
        m_waiting.clear();
        return;
    }
    const engine::Size visible = director->getVisibleSize();
    strip->setPosition(visible.width / 2, visible.height / 2);
    scene->addChild(strip);
    strip->showMessage(m_waiting, kSeconds, true);
    m_waiting.clear();
}
