// The happy gift bag (product 6), offered by the lobby's bottom-bar gift button; no limit.
#pragma once

#include "lobby/Layer_GiftBag.h"

class Layer_GiftBag_Happy : public Layer_GiftBag {
  public:
    ENGINE_CREATE_FUNC(Layer_GiftBag_Happy)
    bool init() override;
    const char* typeName() const override { return "Layer_GiftBag_Happy"; }

  protected:
    Layer_GiftBag_Happy() = default;
};
