// Every tile on the table outside the human's concealed hand: the computer players' hands
// (backs while they play, faces once they have won), the melds and discards of all four seats,
// the computer players' drawn tiles and one enlarged copy of the latest discard per seat.
// All sprites are made once in init, laid along their seat's side of the table, and only
// change picture and visibility during play.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "rules/GameRecords.h"
#include "table/Card.h"
#include "table/OutCard.h"

class DeskCardsBatch : public engine::Node {
  public:
    static constexpr int kSeats = 4;
    static constexpr int kHandSprites = 13;
    static constexpr int kMeldSprites = 16;  // four per meld, four melds
    // Rows of 14 toward the centre. Two rows hold the usual 27; a third takes the rare longer
    // pile (two players left late in a round), so no discard is ever dropped.
    static constexpr int kDiscardRow = 14;
    static constexpr int kDiscardSprites = 3 * kDiscardRow;
    static constexpr float kEnlargedScale = 1.333f;

    ENGINE_CREATE_FUNC(DeskCardsBatch)
    ~DeskCardsBatch() override;
    bool init() override;
    const char* typeName() const override { return "DeskCardsBatch"; }

    void setViewChair(uint8_t chair) { m_viewChair = chair; }

    // Hands of the computer players that are still at the table (not PS_LEFT): backs, or the
    // laid-down faces once the chair has won.
    void SetCardHand(const PLAYER_DATA players[4]);
    // The end of the round: every computer hand still at the table is laid open, its drawn
    // tile beside it, so the ready-hand and flower-pig payments can be checked.
    void RevealHands(const PLAYER_DATA players[4]);
    // Lays chair 1-3's hand down; `show` puts `tile` beside it as the winning tile.
    void SetHU(uint8_t chair, uint8_t tile, bool show);
    void SetCardStand(const STAND_CARD melds[4]);
    // The drawn tile of chair 1-3; 255 hides it.
    void MoCardActive(uint8_t chair, uint8_t tile);
    // Brings the discard row of `chair` up to `count` tiles, adding at most one sprite a call.
    void SetCardTable(uint8_t chair, int count, const uint8_t* tiles);
    // The latest discard enlarged beside its seat (and the discarder's hand redrawn).
    void OutCardAction(const PLAYER_DATA players[4], const OUTED_CARD& outCard);
    void SetAllOutCardHide();
    // Lightly tints every face of `tile` shown here (discards, melds, enlarged and laid-down
    // tiles); 255 takes the tint away.
    void HighlightFace(uint8_t tile);

    // ---- for tests and the preview ----
    int seatOf(uint8_t chair) const;
    const std::vector<engine::RefPtr<Card>>& handSprites(int seat) const { return m_hands[seat]; }
    const std::vector<engine::RefPtr<Card>>& meldSprites(int seat) const { return m_melds[seat]; }
    const std::vector<engine::RefPtr<Card>>& discardSprites(int seat) const {
        return m_discards[seat];
    }
    OutCard* enlargedDiscard(int seat) const { return m_enlarged[seat].get(); }
    // The mark on the discard that reached the rows last, a child of that tile's sprite.
    engine::Sprite* lastDiscardMark() const { return m_lastMark.get(); }
    static const engine::Color3B kHighlight;
    // The drawn tile of seats 1-3 (seat 0 has none here).
    Card* drawnSprite(int seat) const { return m_drawn[seat].get(); }
    // Sprite index of the k-th discard of a seat (seats 0 and 1 fill from the last sprite).
    static int discardSlot(int seat, int k);

  protected:
    DeskCardsBatch() = default;

  private:
    bool buildSeat(int seat);
    int shownHandTiles(int seat) const;
    void showHandTile(int seat, Card* card, uint8_t tile, bool laidDown);
    void fillHand(int seat, const PLAYER_DATA& player, bool laidDown);
    void showWinningTile(int seat, uint8_t tile);
    void markLastDiscard(Card* card);
    template <typename Visit>
    void forEachTile(Visit visit);

    std::array<std::vector<engine::RefPtr<Card>>, kSeats> m_hands;  // seat 0 unused
    std::array<std::vector<engine::RefPtr<Card>>, kSeats> m_melds;
    std::array<std::vector<engine::RefPtr<Card>>, kSeats> m_discards;
    std::array<engine::RefPtr<OutCard>, kSeats> m_enlarged;
    std::array<engine::RefPtr<Card>, kSeats> m_drawn;  // seat 0 unused
    engine::RefPtr<engine::Sprite> m_lastMark;
    uint8_t m_viewChair = 0;
};
