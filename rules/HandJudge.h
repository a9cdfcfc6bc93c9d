// The rules' own hand judgement asked about a chair's holding, for the computer players that
// decide from a SeatView: the chair's melds, void suit and the round's rules from the view,
// and the holding in question, as a hand (rules/HandQueries.h). It never sees the real round,
// so whatever it answers comes from what the chair could see.
#pragma once

#include <cstdint>

#include "rules/Hand.h"
#include "rules/SeatView.h"
#include "rules/TileEfficiency.h"

class HandJudge {
  public:
    // Takes the chair's melds, void suit and the rules from the view.
    void Seat(const SeatView& view) { m_seat = HandOfSeat(view); }
    // Melds as they would stand after a peng or gang (the hand in question goes with it).
    void SetMelds(const STAND_CARD& melds) { m_seat.melds = melds; }

    // The tiles that complete the 13-tile holding with at least the minimum fan, with their
    // fan (the engine's ting list); returns how many.
    int Waits(const efficiency::Counts counts, uint8_t tiles[MAX_CARD_CODE],
              uint8_t fans[MAX_CARD_CODE]) const;
    // The fan of the 14-tile holding as a win, 0 when it does not win.
    int FanOfWin(const efficiency::Counts counts) const;

  private:
    Hand Holding(const efficiency::Counts counts) const;

    // No heavenly or earthly win is counted: they are rare and change no choice.
    Hand m_seat;
};
