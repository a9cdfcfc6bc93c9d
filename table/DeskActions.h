// What the table views ask of the desk. The desk implements it; the views (the hand, the
// action menu, the marks, the in-game menu and the result screen) hold a plain pointer to it (the
// desk owns the views, so it outlives them) and never change the rules engine themselves. Every
// call happens on the main thread, inside a touch or button callback.
#pragma once

#include <cstdint>

class CGameLogical;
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

    // ---- The in-game menu (GameMenu) ----
    // The exchange panel's buttons: 0 drops the selection, 1 sends three raised tiles.
    // Returns 1 when the tiles were sent.
    virtual int ActionSelExCard(int confirm) = 0;
    // Leaving now settles nothing: the human has won or the round is over.
    virtual bool leavesForFree() const = 0;
    // The human leaves a running round: it is settled as a flight. Returns the charge
    // (negative), 0 when nothing was owed.
    virtual int64_t SettleFlight() = 0;

    // ---- The result screen (Layer_Win) ----
    // The round's records, read for the details of the finished round.
    virtual const CGameLogical& round() const = 0;
    // The human's coins still reach the field's minimum: another round may be played here.
    virtual bool canPlayAgain() const = 0;
    // Another round: a new table at the same field replaces this table's scene, and the result
    // screen takes itself down (true); a replay starts again from its deal in this scene, where
    // the new desk replaces the old one with its result screen (false, as when no table could be
    // built).
    virtual bool playAgain() = 0;
};
