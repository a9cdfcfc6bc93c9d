// The computer player of one chair. It only decides: the desk asks it and sends the chosen
// command to the engine on its behalf, and it leaves the hand lists as it found them.
// The desk keeps one per computer chair and decides on a copy, so nothing computed here
// outlives a decision (the suits' shape readings it looks up depend on the faces alone).
#pragma once

#include <cstdint>

class CGameLogical;
struct SuitShapeReading;

class Robot {
  public:
    void Init(CGameLogical* logic, uint8_t chair);
    // 0-2 shape play only; 3 adds the ready-hand search; 4 and above also look at the wall.
    void SetAILevel(uint8_t level) { m_nAILevel = level; }
    uint8_t GetAILevel() const { return m_nAILevel; }

    // The three tiles to give away in the exchange.
    void SelExChangeCard(uint8_t out[3]) const;
    // The suit (PAI_TYPE) to declare void.
    uint8_t DingQue() const;
    // Chooses the discard; read it with GetSelectedCard / GetSelectedIndex.
    void ChoosingOutCard();
    // Answer to another chair's discard: 38, 35, 34 or 32.
    uint8_t ChoosingCommon(bool peng, bool gang, bool hu) const;
    // Answer after its own draw: 38, 37, 36 or 31; the tile or hand position is selected for
    // gangs and discards.
    uint8_t ChoosingCommonAfterMo(bool anGang, bool wanGang, bool hu);

    uint8_t GetSelectedCard() const { return m_nSelectedCard; }
    uint8_t GetSelectedIndex() const { return m_nSelectedIndex; }

  private:
    // Each step selects a tile (and its hand position) or leaves the selection at 255.
    bool DingQueAI();
    // DingQueAI's two ways: a tile of the declared void suit while the rule holds, else (blood
    // flow) the lowest tile of the suit to drop so that at most two remain.
    bool ThrowVoidSuitTile();
    bool ShedThirdSuit();
    bool TingHuAI();
    bool BasicAI();

    // Selects tile with its hand position (13 for the drawn tile's face).
    void SelectTile(uint8_t tile);
    bool SelectLowestOfSuit(uint8_t suit);

    // Levels of a suit's tiles (higher goes sooner): the reading's, with its neighbours
    // weighed by their dead outs.
    void FindXiangJin(const SuitShapeReading& reading, const uint8_t* tiles, int count,
                      uint8_t* level) const;
    int DeadOutsOfTwoSided(uint8_t tile) const;

    // Copies of a tile in all discard piles, in this chair's melds, and left in the wall.
    int CountInPiles(uint8_t tile) const;
    int CountInOwnMelds(uint8_t tile) const;
    int FindCountOfOutCardFromLeft(uint8_t tile) const;

    CGameLogical* m_pLogic = nullptr;
    uint8_t m_nChair = 255;
    uint8_t m_nAILevel = 4;
    uint8_t m_nSelectedCard = 255;
    uint8_t m_nSelectedIndex = 255;
    // The suit the drawn tile joins for a discard decision (255: none, or its list is full).
    uint8_t m_nDrawnSuit = 255;
};
