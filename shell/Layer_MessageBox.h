// A modal question with a confirm and a cancel button over a half-dark screen. Users set the
// text, the modal flag and the two buttons' actions after creation.
#pragma once

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LayerColor.h"
#include "profile/ButtonEx.h"

class Layer_MessageBox : public engine::LayerColor {
  public:
    ENGINE_CREATE_FUNC(Layer_MessageBox)
    bool init() override;
    const char* typeName() const override { return "Layer_MessageBox"; }

    engine::Sprite* m_background = nullptr;
    engine::Label* m_text = nullptr;
    ButtonEx* m_confirm = nullptr;
    ButtonEx* m_cancel = nullptr;
    // Set: touches and keys stop here, nothing below reacts, and the back key cancels.
    bool m_modal = false;

  protected:
    Layer_MessageBox() = default;
};
