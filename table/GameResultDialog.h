// The details of a finished round: one tab per player with that player's hand and the
// settlement lines of the round.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/LayerColor.h"
#include "rules/GameRecords.h"
#include "table/SettlementRows.h"

namespace engine {
class Label;
class Sprite;
namespace ui {
class ListView;
}
}  // namespace engine
class ButtonEx;
class CGameLogical;

class GameResultDialog : public engine::LayerColor {
  public:
    static constexpr int kRowSprites = 14;
    static constexpr int kRaisedSprites = 4;

    ENGINE_CREATE_FUNC(GameResultDialog)
    bool init() override;
    const char* typeName() const override { return "GameResultDialog"; }

    void Show(bool won, const std::array<std::string, 4>& names,
              const std::vector<HU_INFO*>& huInfos);
    // The hand shown on a chair's tab (records of the finished round's engine).
    void setPlayerCards(int chair, const PLAYER_DATA* player, const STAND_CARD* melds);
    // The finished round's engine: the win behind each line and who paid whose gangs.
    void setRound(const CGameLogical* logic) { m_logic = logic; }
    void CreateMenuList(const std::array<std::string, 4>& names);
    void showTab(int index);
    void showIndexInfo(int chair);

    engine::ui::ListView* listView() const { return m_list; }
    ButtonEx* tab(int index) const { return m_tabs[index]; }
    engine::Label* totalLabel(int chair) const { return m_totals[chair]; }
    int32_t total(int chair) const { return m_sums[chair]; }

  protected:
    GameResultDialog() = default;

  private:
    void close();
    void addRow(const SettlementRow& line);
    void updateMoreSign(float dt);
    void showHand(int chair);

    std::array<std::string, 4> m_names;
    std::array<int32_t, 4> m_sums{};
    std::vector<HU_INFO*> m_huInfos;
    engine::Sprite* m_background = nullptr;
    std::array<ButtonEx*, 4> m_tabs{};
    std::array<engine::Label*, 4> m_totals{};
    engine::ui::ListView* m_list = nullptr;
    engine::Label* m_more = nullptr;
    const CGameLogical* m_logic = nullptr;
    // 14 in the row, then the 4 raised above positions 1, 4, 7 and 10.
    std::array<engine::Sprite*, kRowSprites + kRaisedSprites> m_tiles{};
    std::array<const PLAYER_DATA*, 4> m_players{};
    std::array<const STAND_CARD*, 4> m_melds{};
};
