// What the table views ask of the desk. The desk implements it; the views hold a plain pointer
// to it (the desk owns the views, so it outlives them) and never reach the rules engine
// themselves. Every call happens on the main thread, inside a touch or button callback.
#pragma once

#include <cstdint>

class SaveData;

class DeskActions {
  public:
    virtual ~DeskActions() = default;

    // The human completed a pick on the hand: a discard or the tile of a gang.
    virtual void Action_ChooseCard(uint8_t chair, uint8_t tile, uint8_t index) = 0;
    // Buttons of the action menu.
    virtual void ActionX() = 0;
    virtual void ActionP() = 0;
    virtual void ActionZG() = 0;
    virtual void ActionMoG() = 0;
    virtual void Action_H(uint8_t chair) = 0;
    // A void-suit button (chair 0).
    virtual void ActionDingQue(uint8_t chair, uint8_t suit) = 0;

    // The player record whose mission counters the gang button and the human's self-drawn win
    // advance; nullptr counts nothing.
    virtual SaveData* GetPlayerRecord() = 0;
};
