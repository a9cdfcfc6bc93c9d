// The human's concealed hand at the bottom of the table. It turns touches into picks: the tile
// to discard, the tile to gang when several are possible, and the three tiles of the exchange.
// It also suggests the exchange tiles, picks on the human's behalf when time runs out, limits
// the picks to the void suit while any of it is held, and marks the tiles whose discard leaves
// the hand waiting (the jiao marks). The desk forwards touches to it and calls the operations
// below; the only call back is DeskActions::Action_ChooseCard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "rules/GameRecords.h"
#include "table/MyCard.h"

namespace engine {
class Touch;
}
class DeskActions;

class MyCardsBatch : public engine::Node {
  public:
    enum SelectMode : int32_t {
        SEL_NORMAL = 0,
        SEL_GANG_PICK = 1,
        SEL_VOID_SUIT = 2,
        SEL_EXCHANGE = 3,
    };
    static constexpr int kHandSprites = 15;
    static constexpr int kJiaoTag = 0;
    static constexpr int kHintTag = 1;
    // The mark of a tile received in the exchange: who it came from.
    static constexpr int kReceivedTag = 2;
    // Tile pictures are 63 x 93, drawn at 1.25 while playing and the laid-down ones (47 x 68)
    // at 1.6667 after a win, so both keep the same pitch along the row.
    static constexpr float kTileWidth = 63 * 1.25f;
    static constexpr float kTileHeight = 93 * 1.25f;
    static constexpr float kPlayScale = 1.25f;
    static constexpr float kWonScale = 1.6667f;
    static constexpr float kPitch = 0.95f * kTileWidth;

    ENGINE_CREATE_FUNC(MyCardsBatch)
    ~MyCardsBatch() override;
    bool init() override;
    const char* typeName() const override { return "MyCardsBatch"; }

    void setDesk(DeskActions* desk) { m_desk = desk; }

    // ---- drawing ----
    // Lays the hand out from the record (rightmost tile first); back to SEL_NORMAL, jiao marks
    // hidden until the next draw sets them.
    void SetMyCard(const PLAYER_DATA& player);
    void setMoCard(uint8_t tile);
    // Shows the drawn tile of the record, then applies the void-suit rule.
    void MoCardActive(const PLAYER_DATA& player);
    // Hides the drawn-tile sprite (after a discard, or a win drawn elsewhere).
    void hideMoCard();
    // Under a known void suit: only the void-suit tiles may be picked while any is shown.
    void setEnableCard();
    // The gang pick: only the tiles among the first four entries (255 = none) may be picked.
    void ChooseCardAfterAction(const uint8_t tiles[4]);
    // Shows the jiao mark on the first shown tile holding each of the first `count` candidates.
    void refreshJiao(int count, const uint8_t* candidates);
    void clearJiao();
    // The discard hint: an arrow over the shown tile at hand position `handIndex` (13 the
    // drawn tile); the arrow of any earlier hint goes.
    void showHint(uint8_t handIndex);
    void clearHint();
    // The tile the hint arrow stands over; null without one.
    MyCard* hintedCard() const;

    // ---- exchange of three ----
    // Raises the three tiles of the suggestion rule and waits for the human's picks.
    void autoSelExchangeCard(const PLAYER_DATA& player);
    // The suggestion rule (ExchangeTilesOfSmallestSuit): the smallest suit first, lowest tiles
    // first. out[2] is the first tile chosen, out[0] the third.
    static void ForceSelExChangeCard(const PLAYER_DATA& player, uint8_t out[3]);
    void reSelExchangeCard();
    // The tiles of the raised sprites; true (and the exchange marked as sent) with exactly 3.
    bool getSelExchangeCard(uint8_t out[3]);
    // The tiles received in the exchange pop up and slide back.
    void FocusChangeCard(const uint8_t tiles[3]);
    // The three tiles received in the exchange carry a mark saying where they came from ("左",
    // "对", "右"), on whichever sprites hold them as the hand is redrawn, until cleared (the
    // human's first discard).
    void markReceived(const uint8_t tiles[3], const std::string& from);
    void clearReceived();
    // The shown tiles that carry the received mark.
    std::vector<MyCard*> markedReceived() const;
    bool getHaveSelExCard() const { return m_haveSelExCard; }
    void setHaveSelExCard(bool sent) { m_haveSelExCard = sent; }

    // ---- forced choices ----
    // The tile to throw when time runs out (ForcedDiscardPosition of the hand shown): the drawn
    // tile, or under the void-suit rule the drawn tile if it may be picked, else the leftmost
    // tile that may; without a drawn tile the leftmost. Never nullptr.
    MyCard* GetForceOutCard();
    // The suit with the fewest tiles in the suit lists (lower suit number on equal counts); the
    // dealer's drawn tile is held apart and not counted, as for the computer players.
    static uint8_t ForceQingQue(const PLAYER_DATA& player);

    // ---- touch (the desk decides when touches reach the hand) ----
    // Claims only a touch that begins on a tile shown: one begun off the hand picks nothing,
    // whatever is raised and wherever it ends (with tap-again throwing on, it lowers the raised
    // tile).
    bool touchBegan(engine::Touch* touch);
    // The point (in the desk's space, where touches arrive) lies on a tile of the hand shown
    // (the drawn tile too).
    bool isOnHand(const engine::Vec2& location) const;
    // The tile a touch there would pick; null off the hand or on a tile that cannot be picked.
    MyCard* cardAt(engine::Touch* touch) const;
    void touchMoved(engine::Touch* touch);
    void touchEnded(engine::Touch* touch);

    // ---- state set by the desk ----
    // Tap-again throwing (the preference tap_again_discards): a tap on the raised tile picks it
    // as a release above it does, and a touch begun off the hand lowers it. Off: such a tap
    // lowers the tile.
    void setTapAgainThrows(bool on) { m_tapAgainThrows = on; }
    void setWon(bool won) { m_won = won; }
    void setVoidSuit(uint8_t suit) { m_voidSuit = suit; }

    // ---- for the desk's forced moves and for tests ----
    const std::vector<engine::RefPtr<MyCard>>& getCards() const { return m_cards; }
    MyCard* getMoCard() const { return m_drawnCard.get(); }
    MyCard* getSelected() const { return m_selected; }
    MyCard* getDragGhost() const { return m_dragGhost.get(); }
    bool isEnabled(const MyCard* card) const;
    // Resting place of the k-th tile from the right, in the batch's coordinates.
    static engine::Vec2 handPosition(int k);

  protected:
    MyCardsBatch() = default;

  private:
    engine::Vec2 toBatchSpace(const engine::Vec2& location) const;
    void touchSelectCard(const engine::Vec2& point);
    void touchSelectExchange(MyCard* hit, const engine::Vec2& point);
    MyCard* hitCard(const engine::Vec2& point) const;
    // The sprites that a touch may hit in the current mode, in list order.
    std::vector<MyCard*> candidates() const;
    bool isAboveCard(const MyCard* card, const engine::Vec2& point) const;
    void enableOnly(const std::vector<MyCard*>& enabled);
    // Under the void-suit rule: the shown void-suit tiles, or every shown tile when none is.
    std::vector<MyCard*> voidSuitChoices() const;
    void dropSelection();
    MyCard* makeTile();
    // Puts the received mark on the sprites holding the received tiles, one sprite per tile.
    void showReceivedMarks();

    std::vector<engine::RefPtr<MyCard>> m_cards;  // 15 hand sprites, then the drawn tile
    std::vector<MyCard*> m_enabledCards;
    MyCard* m_selected = nullptr;
    engine::RefPtr<MyCard> m_dragGhost;
    engine::RefPtr<MyCard> m_drawnCard;
    int32_t m_selectMode = SEL_NORMAL;
    std::vector<MyCard*> m_exchangePicks;
    bool m_exchangeTouched = false;
    bool m_won = false;
    bool m_tapAgainThrows = false;
    // The raised tile touched again with tap-again throwing on: released on it, it is picked.
    MyCard* m_tapToThrow = nullptr;
    bool m_haveSelExCard = false;
    uint8_t m_voidSuit = INVALID_BYTE;
    std::vector<uint8_t> m_received;  // the tiles received in the exchange, while marked
    // The record of the last SetMyCard: the tiles the hand sprites show.
    PLAYER_DATA m_shownHand{};
    DeskActions* m_desk = nullptr;
};
