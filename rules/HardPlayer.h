// 困难: the tile efficiency of 普通, with value where it is cheap: a ready hand weighs its
// winning tiles by the coins they win (their fan from the rules' ting list), and a hand that is
// as close to all triplets, one suit or seven pairs of one suit as to a plain win leans that
// way; gangs and gen count. Late in the round it weighs what
// each discard risks against the chairs that are or may be ready (a blood-flow winner keeps its
// wait; a void suit cannot win; what a winner let pass is safe), and in blood flow it sheds the
// third suit before the end of the wall fines it. It sees the round only through its SeatView.
#pragma once

#include <cstdint>

#include "rules/NormalPlayer.h"

class HardPlayer : public NormalPlayer {
  protected:
    double Worth(const SeatView& view, const Holding& holding, const Counters& counters) override;
    double Risk(const SeatView& view, uint8_t tile) override;
    double GangBonus() const override;

  private:
    // How likely chair `other` is ready, from what the table shows.
    double Threat(const SeatView& view, uint8_t other) const;
    // Remembers, for every blood-flow winner, how long the piles were when its win was first
    // seen: what reaches them later went past its wait.
    void NoteWinners(const SeatView& view);
    bool PassedByWinner(const SeatView& view, uint8_t other, uint8_t tile) const;

    uint8_t m_pilesAtWin[GAME_PLAYER][GAME_PLAYER] = {};
    bool m_winNoted[GAME_PLAYER] = {};
    // The tiles each chair is known to have won on.
    bool m_wonOn[GAME_PLAYER][MAX_CARD_CODE] = {};
};
