// One daily mission on the mission screen: its text, progress against the target and reward,
// and a button that claims the reward, says it was claimed, or goes to play. Each frame the bar
// reads its counter in the player record, so it always shows the record as it is. The growth
// bar derives from it and changes what the counter and the claimed marker mean.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "profile/ButtonEx.h"

class Sprite_MessageBox;

class Layout_MissionBar : public engine::ui::Layout {
  public:
    enum ButtonContent { BC_CLAIM = 0, BC_CLAIMED = 1, BC_GO = 2 };

    struct MissionAttr {
        std::string text;
        int32_t* counter = nullptr;  // in the player record; -1 once the reward was claimed
        int32_t target = 1;
        int32_t reward = 0;
    };

    ENGINE_CREATE_FUNC(Layout_MissionBar)
    bool init() override;
    const char* typeName() const override { return "Layout_MissionBar"; }

    void setMissionAttr(const MissionAttr& attr);
    const MissionAttr& missionAttr() const { return m_attr; }
    // The pictures and the click action of the button.
    void setButtonContent(ButtonContent content);
    ButtonContent buttonContent() const { return m_content; }
    void setMessageBox(Sprite_MessageBox* box) { m_messageBox = box; }

    // Progress and button state from the record.
    void update(float dt) override;

    ButtonEx* button() const { return m_button; }
    engine::Label* progressLabel() const { return m_progressText; }
    engine::ui::LoadingBar* progressBar() const { return m_progress; }

  protected:
    Layout_MissionBar() = default;

    // The shared layout, with the text and reward shown.
    void showMission(const std::string& text, int32_t reward);
    void showProgress(int32_t shown, int32_t target);
    void showMessage(const std::string& text);
    // Adds the reward to the coins, marks the mission claimed, saves, says so and greys the
    // button.
    void payReward(int32_t reward, const std::function<void()>& markClaimed);

    // What the button does in each state; the growth bar has its own.
    virtual void claim();
    virtual void pressClaimed();
    virtual void go();
    // Enters level 0 of the mode after the bankruptcy check (the aid panel opens over the
    // screen the bar is on).
    void goAndPlay(int32_t mode);

  private:
    void onButton();

    MissionAttr m_attr;
    ButtonContent m_content = BC_GO;
    bool m_contentShown = false;
    Sprite_MessageBox* m_messageBox = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::Label* m_text = nullptr;
    engine::Label* m_progressText = nullptr;
    engine::ui::LoadingBar* m_progress = nullptr;
    engine::Label* m_reward = nullptr;
    ButtonEx* m_button = nullptr;
};
