// The rules' own hand judgement asked about a chair's holding, for the computer players that
// decide from a SeatView: a private engine holds nothing but that chair's melds, void suit and
// the round's rules, and the holding in question. It never sees the real round, so whatever it
// answers comes from what the chair could see.
#pragma once

#include <cstdint>
#include <memory>

#include "rules/SeatView.h"
#include "rules/TileEfficiency.h"

class CGameLogical;

class HandJudge {
  public:
    HandJudge();
    ~HandJudge();
    HandJudge(const HandJudge&) = delete;
    HandJudge& operator=(const HandJudge&) = delete;

    // Takes the chair's melds, void suit and the rules from the view.
    void Seat(const SeatView& view);
    // Melds as they would stand after a peng or gang (the hand in question goes with it).
    void SetMelds(const STAND_CARD& melds);

    // The tiles that complete the 13-tile holding with at least the minimum fan, with their
    // fan (the engine's ting list); returns how many.
    int Waits(const efficiency::Counts counts, uint8_t tiles[MAX_CARD_CODE],
              uint8_t fans[MAX_CARD_CODE]);
    // The fan of the 14-tile holding as a win, 0 when it does not win.
    int FanOfWin(const efficiency::Counts counts);

  private:
    void Load(const efficiency::Counts counts);

    std::unique_ptr<CGameLogical> m_logic;
    uint8_t m_chair = 0;
};
