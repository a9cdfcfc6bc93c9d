// The message strip of every screen: a short notice shown for a few seconds, then hidden (or
// removed). Owners create it hidden and keep it attached.
#pragma once

#include <string>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

class Sprite_MessageBox : public engine::Sprite {
  public:
    static constexpr int kZOrder = 10000;
    // Copies of the see-through picture drawn beneath it.
    static constexpr int kUnderlays = 6;

    ENGINE_CREATE_FUNC(Sprite_MessageBox)
    bool init() override;
    const char* typeName() const override { return "Sprite_MessageBox"; }

    // A message still on screen is replaced at once and its time starts again.
    void showMessage(const std::string& text, float seconds, bool removeWhenDone);

    engine::Label* label() const { return m_label; }

  protected:
    Sprite_MessageBox() = default;

  private:
    engine::Label* m_label = nullptr;
};
