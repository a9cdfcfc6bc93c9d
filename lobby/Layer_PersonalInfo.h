// The profile panel over the lobby: the nickname (typed through the system's input method), the
// gender, the coins, the win/loss record and the win rate, and the way to the kept rounds. A gender
// choice is saved at once; the nickname only when the close button commits it and the word filter
// lets it through. The back key closes the panel without committing the nickname.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "lobby/Sprite_GenderRadioButton.h"
#include "shell/Sprite_MessageBox.h"

class Layer_PersonalInfo : public engine::LayerColor, public engine::ui::TextFieldDelegate {
  public:
    static constexpr const char* kBlockedNameMessage = "出现敏感词,请重新输入";
    static constexpr int kMale = 1;
    static constexpr int kFemale = 0;

    ENGINE_CREATE_FUNC(Layer_PersonalInfo)
    bool init() override;
    const char* typeName() const override { return "Layer_PersonalInfo"; }

    // Runs when the panel closes, either way, so the lobby can show the stored name and the
    // head picture of the stored gender.
    void setOnClosed(std::function<void()> onClosed) { m_onClosed = std::move(onClosed); }

    // Shows the choice and the head picture of gender g (1 male, 0 female) and saves it.
    void chooseGender(int g);
    // The close button: commits the nickname (cut to whole characters that fit the record) and
    // closes, or refuses a name holding a blocked word and stays open.
    void commitAndClose();

    // The head picture of a gender, as the lobby also shows it.
    static const char* headPicture(int gender);

    bool onTextFieldAttachWithIME(engine::ui::TextField* sender) override;
    bool onTextFieldDetachWithIME(engine::ui::TextField* sender) override;
    bool onTextFieldInsertText(engine::ui::TextField* sender, const std::string& text) override;
    bool onTextFieldDeleteBackward(engine::ui::TextField* sender,
                                   const std::string& deleted) override;

    engine::ui::TextField* m_nameField = nullptr;
    Sprite_MessageBox* m_messageBox = nullptr;

  protected:
    Layer_PersonalInfo() = default;

  private:
    bool addNameRow(engine::Sprite* panel);
    bool addGenderRow(engine::Sprite* panel);
    bool addFigures(engine::Sprite* panel);
    // 牌局记录 beside the record: the kept rounds and the statistics, pushed over the lobby.
    bool addHistoryButton(engine::Sprite* panel);
    void refuseName();
    void close();

    engine::Sprite* m_head = nullptr;
    Sprite_GenderRadioButton* m_male = nullptr;
    Sprite_GenderRadioButton* m_female = nullptr;
    std::function<void()> m_onClosed;
    bool m_closed = false;
};
