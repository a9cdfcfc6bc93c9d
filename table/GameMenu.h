// The table's transparent top layer: the hint panel of the exchange of three with its reselect
// and confirm buttons, and the message box that announces wins in blood battle to the end.
#pragma once

#include "engine/scene/LayerColor.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class ButtonEx;
class GameDesk;

class GameMenu : public engine::LayerColor {
  public:
    static constexpr float kMessageSeconds = 3;

    ENGINE_CREATE_FUNC(GameMenu)
    bool init() override;
    const char* typeName() const override { return "GameMenu"; }

    // The parts that depend on the table being set up: the message box.
    void initWithGameType();

    void showSelExchangeCardMsg();
    void hideSelExchangeCardMsg();
    // 0: the human won first; otherwise how many others have won.
    void ShowInfoMsg(int count);

    engine::Sprite* messageBox() const { return m_msgBox; }
    engine::Label* messageLabel() const { return m_msgLabel; }
    engine::Sprite* exchangePanel() const { return m_exchangePanel; }
    ButtonEx* reselectButton() const { return m_reselect; }
    ButtonEx* confirmButton() const { return m_confirm; }

  protected:
    GameMenu() = default;

  private:
    GameDesk* desk() const;
    ButtonEx* makePanelButton(const char* normal, const char* pressed, const char* caption,
                              const char* captionPressed, float x);

    engine::Sprite* m_msgBox = nullptr;
    engine::Label* m_msgLabel = nullptr;
    engine::Sprite* m_exchangePanel = nullptr;
    ButtonEx* m_reselect = nullptr;
    ButtonEx* m_confirm = nullptr;
};
