// What the three gift-bag panels share: a half-dark layer over the whole screen with a glow
// turning behind the bag's picture, the bag's price, a buy button that asks the host for
// payment (the panel stays open) and a close button. Touches and keys stop at the panel; the back
// key closes it. Each bag is a class of its own, named so that the lobby can find and remove it.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"
#include "profile/ButtonEx.h"

class Layer_GiftBag : public engine::LayerColor {
  public:
    static constexpr float kGlowDegreesPerSecond = 120;
    // The plate's top-right corner, of the picture's size (the three pictures share the
    // plate): the close button stands on it as on every panel, a third of it beyond.
    static constexpr float kPlateRight = 0.943f;
    static constexpr float kPlateTop = 0.895f;

    // What differs between the bags.
    struct Look {
        const char* name;     // the node's name, the class name
        int productId;        // what the buy button asks the host for
        const char* picture;  // the bag, centred on the screen
        engine::Vec2 glow;    // of the screen's size
        float buyHeight;      // of the picture's height; the button is centred across it
        float buyScale;
    };

    int productId() const { return m_productId; }
    ButtonEx* buyButton() const { return m_buy; }
    engine::ui::Button* closeButton() const { return m_close; }

  protected:
    Layer_GiftBag() = default;
    bool initWithLook(const Look& look);

  private:
    int m_productId = 0;
    ButtonEx* m_buy = nullptr;
    engine::ui::Button* m_close = nullptr;
};
