// The table's transparent top layer: the corner buttons (leave, settings) and the back key, the
// hint panel of the exchange of three with its reselect and confirm buttons, and the message box
// that announces wins in blood battle to the end. Leaving a running round asks first and settles
// it as a flight, and the screen the table returns to says what that cost; a player who has
// already won leaves at once.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/WeakPtr.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class Label;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine
class ButtonEx;
class DeskActions;
class GameSet;
class Layer_MessageBox;

class GameMenu : public engine::LayerColor {
  public:
    static constexpr float kMessageSeconds = 3;
    // Distance of the corner buttons from the screen's edges.
    static constexpr float kCornerMargin = 15;
    // Above the buttons, the exchange panel and the message box.
    static constexpr int kDialogZOrder = 100;
    // How far the leave question stands above the middle of the screen.
    static constexpr float kQuestionRaise = 80;
    static constexpr const char* kLeaveQuestion =
        "当前游戏正在进行，未胡玩家退出将被扣\n分，已胡玩家退出不扣分，是否退出？";

    // How long the screen beneath tells what leaving a running round cost.
    static constexpr float kFlightNoticeSeconds = 3;

    ENGINE_CREATE_FUNC(GameMenu)
    bool init() override;
    const char* typeName() const override { return "GameMenu"; }
    // The desk the buttons act on; without one they change nothing.
    void setDesk(DeskActions* desk) { m_desk = desk; }

    // The parts that depend on the table being set up: the message box and the corner buttons.
    void initWithGameType();

    // Leave button and back key: stands the game still and asks whether to leave a running
    // round; leaves at once when there is nothing to settle (the human has won, the round is
    // over).
    void Pause();
    // What leaving a running round did to the coins, from the balance before and after.
    static std::string flightNotice(int32_t coinsBefore, int32_t coinsAfter);
    // The game and its music go on, at the volumes stored in the player record.
    void onResume();

    void showSelExchangeCardMsg();
    void hideSelExchangeCardMsg();
    // 0: the human won first; otherwise how many others have won.
    void ShowInfoMsg(int count);
    // The message box shows `text` for a few seconds.
    void showMessage(const std::string& text);
    // The message box goes at once, before its few seconds are up.
    void hideMessage();

    engine::Sprite* messageBox() const { return m_msgBox; }
    engine::Label* messageLabel() const { return m_msgLabel; }
    engine::Sprite* exchangePanel() const { return m_exchangePanel; }
    ButtonEx* reselectButton() const { return m_reselect; }
    ButtonEx* confirmButton() const { return m_confirm; }
    engine::ui::Button* leaveButton() const { return m_leave; }
    engine::ui::Button* settingsButton() const { return m_settings; }
    // The open leave question, or null.
    Layer_MessageBox* leaveQuestion() const { return m_leaveQuestion.get(); }

  protected:
    GameMenu() = default;

  private:
    ButtonEx* makePanelButton(const char* normal, const char* pressed, const char* caption,
                              const char* captionPressed, float x);
    engine::ui::Button* makeCornerButton(const char* normal, const char* pressed,
                                         const engine::Vec2& anchor, const engine::Vec2& at);
    void openSettings();
    void askToLeave();
    // The table scene closes (back to the screen beneath it); once per table.
    void leaveTable();
    // A message strip over the screen the table returns to, shown once it runs.
    static void tellTheScreenBeneath(const std::string& text);

    DeskActions* m_desk = nullptr;
    engine::Sprite* m_msgBox = nullptr;
    engine::Label* m_msgLabel = nullptr;
    engine::Sprite* m_exchangePanel = nullptr;
    ButtonEx* m_reselect = nullptr;
    ButtonEx* m_confirm = nullptr;
    engine::ui::Button* m_leave = nullptr;
    engine::ui::Button* m_settings = nullptr;
    engine::WeakPtr<Layer_MessageBox> m_leaveQuestion;
    bool m_leaving = false;
};
