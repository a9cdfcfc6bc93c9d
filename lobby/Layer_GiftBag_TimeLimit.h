// The time-limited gift bag (product 5): each player may buy it once.
#pragma once

#include "lobby/Layer_GiftBag.h"

class Layer_GiftBag_TimeLimit : public Layer_GiftBag {
  public:
    ENGINE_CREATE_FUNC(Layer_GiftBag_TimeLimit)
    bool init() override;
    const char* typeName() const override { return "Layer_GiftBag_TimeLimit"; }

  protected:
    Layer_GiftBag_TimeLimit() = default;
};
