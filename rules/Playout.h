// One of 大师's playouts: an engine of its own set up with the round as one chair sees it and
// the hidden tiles dealt one way (UnseenDeal), the chair's move made, and the round then played
// to its end by four 困难 players. What it answers is the coins the chair wins or pays from this
// moment on; nothing of the real round is read or changed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "rules/GameLogicListener.h"
#include "rules/SeatView.h"
#include "rules/UnseenDeal.h"

class CGameLogical;

// A move of the chair: a discard of `tile`, a gang of `tile`, or an answer in a claim window
// (hu, gang, peng, pass), by its command id.
struct PlayoutMove {
    uint8_t command = CMD_OUT_CARD;
    uint8_t tile = INVALID_BYTE;
    bool operator==(const PlayoutMove&) const = default;
};

class Playout {
  public:
    Playout();
    ~Playout();
    Playout(const Playout&) = delete;
    Playout& operator=(const Playout&) = delete;

    // The coins the view's chair wins (negative: pays) when it makes `move` now and the round
    // is played out with this deal; nothing when the rules refuse the move.
    std::optional<int32_t> Play(const SeatView& view, const UnseenDeal& deal, PlayoutMove move);
    // Sets the engine up as a playout starts, before the move, and shows it.
    const CGameLogical& SetUp(const SeatView& view, const UnseenDeal& deal);

  private:
    // Counts every chair's coin movements of the playout.
    class Tally : public GameLogicListener {
      public:
        void OnLogicOver(int) override {}
        void ShowGoldAction(uint8_t chair, int32_t amount, bool) override;
        int64_t moved[GAME_PLAYER] = {};
    };

    std::unique_ptr<CGameLogical> m_logic;
    Tally m_tally;
};
