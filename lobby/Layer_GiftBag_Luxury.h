// The luxury gift bag (product 7); no limit.
#pragma once

#include "lobby/Layer_GiftBag.h"

class Layer_GiftBag_Luxury : public Layer_GiftBag {
  public:
    ENGINE_CREATE_FUNC(Layer_GiftBag_Luxury)
    bool init() override;
    const char* typeName() const override { return "Layer_GiftBag_Luxury"; }

  protected:
    Layer_GiftBag_Luxury() = default;
};
