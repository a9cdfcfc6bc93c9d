// What the rules engine tells the table that drives it. The desk implements it; tests and
// tools implement it to watch a round.
#pragma once

#include <cstdint>

class GameLogicListener {
  public:
    virtual ~GameLogicListener() = default;
    // A command has been carried out; the table draws the new state on its next tick.
    virtual void OnLogicOver(int reserved) = 0;
    // Coins of a chair moved by amount (already applied to the balance).
    virtual void ShowGoldAction(uint8_t chair, int32_t amount, bool animate) = 0;
};
