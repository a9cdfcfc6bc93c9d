// The coin display with an add button (lobby, mall, help). The owner attaches the button's
// action.
#pragma once

#include <cstdint>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

class Sprite_MoneyBar : public engine::Sprite {
  public:
    ENGINE_CREATE_FUNC(Sprite_MoneyBar)
    bool init() override;
    const char* typeName() const override { return "Sprite_MoneyBar"; }

    void setCoin(int32_t amount);

    engine::Sprite* m_coinIcon = nullptr;
    engine::ui::Button* m_addButton = nullptr;
    engine::Label* m_amount = nullptr;

  protected:
    Sprite_MoneyBar() = default;
};
