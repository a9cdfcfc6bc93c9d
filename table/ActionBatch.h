// The menu on which the human answers an offer (pass, peng, gang, hu) and chooses the void
// suit. Buttons call the desk; the gang button also advances two mission counters.
#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Node.h"

namespace engine::ui {
class Button;
}
class DeskActions;

class ActionBatch : public engine::Node {
  public:
    enum ActionMenuType : int32_t { AMT_ACTION = 0, AMT_DING_QUE = 1 };
    enum ButtonId : int { BTN_PASS, BTN_PENG, BTN_GANG, BTN_HU, BTN_WAN, BTN_TIAO, BTN_TONG };
    static constexpr int kButtons = 7;

    ENGINE_CREATE_FUNC(ActionBatch)
    bool init() override;
    const char* typeName() const override { return "ActionBatch"; }

    void setDesk(DeskActions* desk) { m_desk = desk; }

    // Enables the buttons on offer (white) and greys the others; visible only when at least
    // one of peng, gang and hu is on offer. Pass is always enabled.
    void show(bool peng, bool concealedGang, bool gang, bool hu, bool afterDraw);
    void showType(ActionMenuType type);
    void showDingQue();
    // A void-suit button: hides the menu and tells the desk.
    void ActionDingQue(uint8_t suit);
    void hide() { setVisible(false); }
    // Of the buttons showing, only this one stays on offer (the guided round's one answer).
    void offerOnly(ButtonId id);
    // The discard hint: an arrow over the button of the answer the computer player would give,
    // or under it for the claim block's bottom row (shown until the menu is shown again).
    void showHint(ButtonId id);
    // The button the hint arrow points at; -1 without one.
    int hintedButton() const { return m_hinted; }
    const engine::Node* hintMark() const { return m_hintMark; }

    engine::ui::Button* button(ButtonId id) const { return m_buttons[id]; }

  protected:
    ActionBatch() = default;

  private:
    void onButton(ButtonId id);
    void countGangMissions();

    std::array<engine::ui::Button*, kButtons> m_buttons{};
    bool m_afterDraw = false;
    engine::Node* m_hintMark = nullptr;
    int m_hinted = -1;
    DeskActions* m_desk = nullptr;
};
