// A tile of the human's hand: it can be raised out of the row and lowered back.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "table/Card.h"

class MyCard : public Card {
  public:
    enum CardState : int32_t { CS_RESTING = 0, CS_RAISED = 1 };
    // How far a raised tile stands above its place, and how long it takes to slide back.
    static constexpr float kRaiseHeight = 28;
    static constexpr float kSlideBackSeconds = 0.6f;

    static MyCard* MyCardWithFrameName(const std::string& name);

    const char* typeName() const override { return "MyCard"; }

    // Resting: raise; raised: lower; any other state: nothing.
    virtual void onTouched();
    // Raises the tile above its place (remembering the place when it was resting).
    virtual void onTouchIn();
    // Back to its place at once.
    virtual void onTouchOut();
    // Resting again, sliding back to its place.
    virtual void moveToEnd();

    // Also puts the tile to rest (a new picture means a new tile in this place).
    void setDisplayFrameName(const std::string& name) override;
    int32_t getCardState() const { return m_cardState; }
    // Moves the tile to a new place in the row, resting, dropping any slide in progress.
    void placeAt(const engine::Vec2& position);

    engine::Vec2 m_homePos;
    uint8_t m_handIndex = 0;  // 12 for the rightmost hand tile, down to the left; 13 drawn tile
    int32_t m_cardState = CS_RESTING;

  protected:
    MyCard() = default;

  private:
    // Ends a slide started by moveToEnd, leaving the tile at its place.
    void finishSlide();
};
