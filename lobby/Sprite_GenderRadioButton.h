// One gender choice of the profile: a plate with a round choice button at its left, the word
// ("男" or "女") in the middle and the gender's picture at its right. Only the round button
// reacts to taps; its mark shows while the choice is selected.
#pragma once

#include <string>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

class Sprite_GenderRadioButton : public engine::Sprite {
  public:
    ENGINE_CREATE_FUNC(Sprite_GenderRadioButton)
    // False when the plate's picture is missing.
    bool init() override;
    const char* typeName() const override { return "Sprite_GenderRadioButton"; }

    // The word in the middle and the picture at the right.
    void setChoice(const std::string& word, const std::string& pictureFrame);
    void setSelected(bool selected) { m_mark->setVisible(selected); }
    bool isSelected() const { return m_mark->isVisible(); }

    engine::Sprite* m_picture = nullptr;
    engine::Label* m_label = nullptr;
    engine::ui::Button* m_button = nullptr;
    engine::Sprite* m_mark = nullptr;

  protected:
    Sprite_GenderRadioButton() = default;
};
