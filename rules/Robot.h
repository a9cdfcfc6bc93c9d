// The computer player of one chair. It only decides: the desk asks it and sends the chosen
// command to the engine on its behalf. The desk keeps one per computer chair and decides on
// a copy, so nothing computed here outlives a decision.
#pragma once

#include <cstdint>

class CGameLogical;
// One suit's tiles as the shape play weighs them (local to Robot.cpp).
struct RobotSuitWork;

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
    bool TingHuAI();
    bool BasicAI();

    void SelectTile(uint8_t tile);
    // Takes the drawn tile out of the hand lists again and gives the hand position of tile.
    uint8_t GetOutCardSelectedIndex(uint8_t tile);
    bool SelectLowestOfSuit(uint8_t suit);

    void FindXiangJin(RobotSuitWork& work) const;
    int DeadOutsOfTwoSided(uint8_t tile) const;
    void GetOutCardSelectedContent(const RobotSuitWork work[3]);

    // Copies of a tile in all discard piles, in this chair's melds, and left in the wall.
    int CountInPiles(uint8_t tile) const;
    int CountInOwnMelds(uint8_t tile) const;
    int FindCountOfOutCardFromLeft(uint8_t tile) const;

    CGameLogical* m_pLogic = nullptr;
    uint8_t m_nChair = 255;
    uint8_t m_nAILevel = 4;
    uint8_t m_nSelectedCard = 255;
    uint8_t m_nSelectedIndex = 255;
    // The drawn tile is in the hand lists for the duration of a discard decision.
    bool m_bDrawnInserted = false;
};
