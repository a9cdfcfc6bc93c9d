// A round set up exactly: the hands each chair holds once the exchange is over, the dealer's
// fourteenth tile and the order of the draws that follow. The exchange and the void-suit
// choice are played through the engine's own commands.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/CGameLogical.h"

struct CoinMove {
    uint8_t chair;
    int32_t amount;
    bool animate;
};

class RiggedRound : public GameLogicListener {
  public:
    struct Setup {
        int mode = MODE_BLOOD_FIGHT;
        uint8_t dealer = 0;
        std::array<const char*, GAME_PLAYER> hands;  // 13 tiles each, after the exchange
        const char* dealerDraw = "";
        const char* draws = "";                                 // the wall after the deal
        std::array<uint8_t, GAME_PLAYER> voids = {2, 2, 2, 2};  // blood fight only
        uint16_t base = 100;
    };
    static constexpr int32_t kStartCoins = 100000;

    explicit RiggedRound(const Setup& setup);

    // Sends a command with a one-byte payload; true when the engine accepted it.
    bool Send(uint8_t chair, uint8_t cmd, uint8_t byte = 0);
    // Discards the tile (the drawn tile when it is that tile).
    bool Discard(uint8_t chair, const char* tile);
    bool DiscardDrawn(uint8_t chair) { return Send(chair, CMD_OUT_CARD, DRAWN_CARD_POS); }
    // Every chair discards what it draws and passes every option, until the round ends or,
    // when tilesLeft is above 0, that many tiles remain in the wall.
    void PassUntil(int tilesLeft);

    std::vector<HU_INFO> Lines() const;
    int64_t CoinsMoved(uint8_t chair) const;
    int32_t Balance(uint8_t chair) const;

    void OnLogicOver(int) override { ++logicOvers; }
    void ShowGoldAction(uint8_t chair, int32_t amount, bool animate) override {
        moves.push_back({chair, amount, animate});
    }

    CGameLogical logic;
    InMemoryCoinAccount human{kStartCoins};
    std::vector<CoinMove> moves;
    int logicOvers = 0;
};
