// Who sits where and what happened to them: a player panel per seat (head, name, coins), the
// dealer, the void suits, the win marks, the coin-change popups, and the voice and animation
// of every peng, gang and hu. A self-drawn win of the human advances two mission counters.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "rules/GameRecords.h"
#include "table/Node_GetLoseScore.h"
#include "table/Sprite_PlayerInfo.h"

namespace engine {
class Armature;
}
class DeskActions;

class MarkBatch : public engine::Node {
  public:
    static constexpr float kPopupScale = 0.5f;

    ENGINE_CREATE_FUNC(MarkBatch)
    ~MarkBatch() override;
    bool init() override;
    const char* typeName() const override { return "MarkBatch"; }

    void setDesk(DeskActions* desk) { m_desk = desk; }
    void setViewChair(uint8_t chair) { m_viewChair = chair; }

    void SetMarkPerson(uint8_t chair, const std::string& name, int64_t coins, uint8_t gender);
    void SetMarkZhuang(uint8_t chair);
    // The marks stay hidden until all four seats have chosen, then appear together.
    void SetMarkDingQue(uint8_t chair, uint8_t suit);
    // The voice (and for 34-38 the animation) of a claim; 32 (pass) does nothing.
    void SetMarkAction(uint8_t chair, uint8_t command, uint8_t huMethod);
    void SetMarkHU(uint8_t chair, int huType, int count);
    // The void-suit choosing signs of all four panels.
    void showDingQueSigns(bool shown);
    // The coin label of the chair's panel.
    void setCoins(uint8_t chair, int64_t coins);
    // The coin-change popup: shown at the chair's place, rises while fading in, waits 0.8 s,
    // returns and hides.
    void showScorePopup(uint8_t chair, int32_t amount);
    // Stops and hides every popup (the result screen shows the round's amounts in their place).
    void hideScorePopups();

    Sprite_PlayerInfo* panel(int seat) const { return m_panels[seat]; }
    Node_GetLoseScore* scorePopup(int seat) const { return m_scorePopups[seat]; }
    // The armature that the last SetMarkAction played, or nullptr.
    engine::Node* lastAnimation() const { return m_lastAnimation; }

  protected:
    MarkBatch();  // out of line: the armature type is complete only there

  private:
    int seatOf(uint8_t chair) const;
    void loadAnimations();
    engine::Armature* makeArmature(const char* name);
    engine::Node* animationFor(int seat, uint8_t command, uint8_t huMethod) const;

    std::array<uint8_t, 4> m_dingQueChosen{};
    uint8_t m_viewChair = 0;
    std::array<uint8_t, 4> m_seatGender{GENDER_MAN, GENDER_MAN, GENDER_MAN, GENDER_MAN};
    std::array<Sprite_PlayerInfo*, 4> m_panels{};
    std::array<Node_GetLoseScore*, 4> m_scorePopups{};
    std::array<uint8_t, 4> m_voidSuits{INVALID_BYTE, INVALID_BYTE, INVALID_BYTE, INVALID_BYTE};

    engine::RefPtr<engine::Armature> m_peng;
    engine::RefPtr<engine::Armature> m_gang;
    std::array<engine::RefPtr<engine::Armature>, 4> m_hu;
    std::array<engine::RefPtr<engine::Armature>, 4> m_zimo;
    engine::Node* m_lastAnimation = nullptr;
    DeskActions* m_desk = nullptr;
};
