#include "lobby/Layout_MissionBar_Growth.h"

#include <algorithm>

void Layout_MissionBar_Growth::setMissionGrowthAttr(const MissionGrowthAttr& attr, GoTarget go) {
    m_growthAttr = attr;
    m_goTarget = go;
    showMission(attr.text, attr.reward);
}

int32_t Layout_MissionBar_Growth::shownProgress() const {
    return std::clamp(*m_growthAttr.counter, 0, m_growthAttr.target);
}

void Layout_MissionBar_Growth::update(float) {
    if (!m_growthAttr.counter || !m_growthAttr.claimed) {
        return;
    }
    const int32_t shown = shownProgress();
    showProgress(shown, m_growthAttr.target);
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
            goAndPlay(1);
            break;
        case GoTarget::Mode2:
            goAndPlay(2);
            break;
        case GoTarget::Mall:
            break;
    }
}
