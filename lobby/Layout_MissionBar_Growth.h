// One growth mission: a tier over a counter that is never reset, claimed once for good by
// setting the mission's bit in its claimed byte of the player record.
#pragma once

#include <cstdint>
#include <string>

#include "lobby/Layout_MissionBar.h"

class Layout_MissionBar_Growth : public Layout_MissionBar {
  public:
    struct MissionGrowthAttr {
        std::string text;
        int32_t* counter = nullptr;  // in the player record
        int32_t target = 1;
        int32_t reward = 0;
        uint8_t* claimed = nullptr;  // the claimed byte of the mission's group
        uint8_t claimedBit = 0;
    };

    // The kind of round a go button starts.
    enum class GoTarget { Mode1, Mode2, Mall };

    ENGINE_CREATE_FUNC(Layout_MissionBar_Growth)
    const char* typeName() const override { return "Layout_MissionBar_Growth"; }

    void setMissionGrowthAttr(const MissionGrowthAttr& attr, GoTarget go);
    const MissionGrowthAttr& missionGrowthAttr() const { return m_growthAttr; }

    void update(float dt) override;

  protected:
    Layout_MissionBar_Growth() = default;

    void claim() override;
    void pressClaimed() override;
    void go() override;

  private:
    void openMall();
    bool isClaimed() const { return (*m_growthAttr.claimed & m_growthAttr.claimedBit) != 0; }
    int32_t shownProgress() const;

    MissionGrowthAttr m_growthAttr;
    GoTarget m_goTarget = GoTarget::Mode1;
};
