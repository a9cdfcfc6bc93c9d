// The bankruptcy aid: a panel offering 1000 free coins to a player who has run out, with the
// number of claims left today. Claiming adds the coins, takes one claim and saves at once; the
// panel then goes, as it does when closed without claiming. It swallows every touch meanwhile.
#pragma once

#include <cstdint>

#include "engine/scene/LayerColor.h"

class ButtonEx;

namespace engine::ui {
class Button;
}

class Layer_Bankruptcy : public engine::LayerColor {
  public:
    static constexpr const char* kName = "Layer_Bankruptcy";
    static constexpr const char* kAtlas = "Image/Bankruptcy.plist";
    static constexpr int32_t kAidCoins = 1000;

    ENGINE_CREATE_FUNC(Layer_Bankruptcy)
    bool init() override;
    const char* typeName() const override { return "Layer_Bankruptcy"; }

    // Claim button: nothing without a claim left; otherwise the aid, saved, and the panel goes
    // (the lobby's money bar shows the new balance when the panel lies over the lobby).
    void claim();
    // Close button: the panel goes, nothing claimed.
    void close();

    ButtonEx* claimButton() const { return m_claimButton; }
    engine::ui::Button* closeButton() const { return m_closeButton; }

  protected:
    Layer_Bankruptcy() = default;

  private:
    ButtonEx* m_claimButton = nullptr;
    engine::ui::Button* m_closeButton = nullptr;
};
