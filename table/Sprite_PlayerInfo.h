// A player's panel at a seat: head picture, name and coins, with the void-suit mark, the win
// mark with its count, the dealer mark and the void-suit choosing sign.
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

class Sprite_PlayerInfo : public engine::Sprite {
  public:
    ENGINE_CREATE_FUNC(Sprite_PlayerInfo)
    bool init() override;
    const char* typeName() const override { return "Sprite_PlayerInfo"; }

    void setPlayerName(const std::string& name);
    void setCoins(int64_t coins);
    void setGender(uint8_t gender);
    // suit 255 hides the mark.
    void setVoidSuit(uint8_t suit);
    void showVoidSuit(bool shown);
    // HuType 0 on a discard (and every win in mode 2), 1 self-drawn; the count and the times
    // sign show only for a count of 1 or more.
    void setHu(int huType, int count);
    void setDealer(bool dealer);
    // The sign is made by MarkBatch (its picture depends on the seat).
    void setChoosingSign(engine::Node* sign);
    void showChoosingSign(bool shown);

    engine::Sprite* head() const { return m_head; }
    engine::Label* nameLabel() const { return m_name; }
    engine::Label* coinsLabel() const { return m_coins; }
    engine::Sprite* voidSuitMark() const { return m_voidSuit; }
    engine::Sprite* huMark() const { return m_hu; }
    engine::Label* huCount() const { return m_huCount; }
    engine::Sprite* timesSign() const { return m_times; }
    engine::Sprite* dealerMark() const { return m_dealer; }
    engine::Node* choosingSign() const { return m_choosingSign; }

  protected:
    Sprite_PlayerInfo() = default;

  private:
    engine::Sprite* m_head = nullptr;
    engine::Label* m_name = nullptr;
    engine::Label* m_coins = nullptr;
    engine::Sprite* m_voidSuit = nullptr;
    engine::Sprite* m_hu = nullptr;
    engine::Label* m_huCount = nullptr;
    engine::Sprite* m_times = nullptr;
    engine::Sprite* m_dealer = nullptr;
    engine::Node* m_choosingSign = nullptr;
};
