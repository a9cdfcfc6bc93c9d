/*
 * Combines a lifetime counter with one bit of a claimed byte and feeds both to the base bar's
 * progress, button and payout code. Since the claim is kept apart from the count, several tiers
 * can share one counter and it goes on counting after a claim. update() picks the state, and the
 * base's button handler then calls the overrides here.
 */
#include "lobby/Layout_MissionBar_Growth.h"

#include <algorithm>

#include "base/WriteLog.h"
#include "engine/scene/Director.h"
#include "lobby/Scene_BloodFightToEnd.h"
#include "lobby/Scene_BloodFlowLikeRiver.h"
#include "lobby/Scene_Mall.h"

void Layout_MissionBar_Growth::setMissionGrowthAttr(const MissionGrowthAttr& attr, GoTarget go) {
    m_growthAttr = attr;
    m_goTarget = go;
    showMission(attr.text, attr.reward);
}

// Callers test the counter for null first. The target must not be negative, as std::clamp needs
// ordered bounds; a counter of 37 against a target of 30 gives 30.
int32_t Layout_MissionBar_Growth::shownProgress() const {
    return std::clamp(*m_growthAttr.counter, 0, m_growthAttr.target);
}

void Layout_MissionBar_Growth::update(float) {
    if (!m_growthAttr.counter || !m_growthAttr.claimed) {
        return;
    }
    const int32_t shown = shownProgress();
    showProgress(shown, m_growthAttr.target);
    // Progress is tested before the bit: with a target of 30, 12 gives BC_GO whatever the bit
    // says, and 30 gives BC_CLAIM until the bit is set.
    setButtonContent(shown < m_growthAttr.target ? BC_GO : isClaimed() ? BC_CLAIMED : BC_CLAIM);
}

void Layout_MissionBar_Growth::claim() {
    // The record decides: a second press before the next frame finds the bit set.
    if (!m_growthAttr.counter || !m_growthAttr.claimed || shownProgress() < m_growthAttr.target ||
        isClaimed()) {
        return;
    }
    payReward(m_growthAttr.reward, [this] {
        *m_growthAttr.claimed =
            static_cast<uint8_t>(*m_growthAttr.claimed | m_growthAttr.claimedBit);
    });
}

void Layout_MissionBar_Growth::pressClaimed() {
    showMessage("您已经领取了该奖励\n成长任务每天最多可以领取一次");
}

void Layout_MissionBar_Growth::go() {
    switch (m_goTarget) {
        case GoTarget::Mode1:
            goAndPlay(Scene_BloodFightToEnd::kMode);
            break;
        case GoTarget::Mode2:
            goAndPlay(Scene_BloodFlowLikeRiver::kMode);
            break;
        case GoTarget::Mall:
            openMall();
            break;
    }
}

void Layout_MissionBar_Growth::openMall() {
    engine::Director* director = engine::Director::getInstance();
    // A second tap before the mall has opened must not stack a second one.
    if (director->isSceneChangePending()) {
        return;
    }
    WriteLog("显示商城界面");
    if (Scene_Mall* mall = Scene_Mall::create()) {
        director->pushScene(mall);
    }
}
