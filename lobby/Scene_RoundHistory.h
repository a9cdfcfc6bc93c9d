// 牌局记录: the rounds kept in the round history, newest first, one row each (date, mode, field,
// the human's result in coins, coloured, and the biggest win with its fan), in a list that
// scrolls; and 战绩, the statistics read from the same rounds and the player record. Pushed
// over the lobby from the profile panel; the back button or key pops it. Tapping a row replays
// that round on the table.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "lobby/PanelScreen.h"

class Node_HistoryStatistics;
struct KeptRound;

class Scene_RoundHistory : public engine::Scene {
  public:
    enum class Tab { Rounds, Statistics };
    static constexpr const char* kEmptyText = "还没有打完的牌局";

    ENGINE_CREATE_FUNC(Scene_RoundHistory)
    bool init() override;
    const char* typeName() const override { return "Scene_RoundHistory"; }

    void selectTab(Tab tab);
    Tab selectedTab() const { return m_tab; }

    engine::Sprite* panel() const { return m_frame.panel; }
    engine::ui::ListView* list() const { return m_list; }
    ButtonEx* tabButton(Tab tab) const {
        return tab == Tab::Rounds ? m_roundsTab : m_statisticsTab;
    }
    Node_HistoryStatistics* statistics() const { return m_statistics; }
    engine::ui::Button* backButton() const { return m_frame.back; }

    // Opening a row: by default the round is replayed on the table.
    void setOnRowOpened(std::function<void(const KeptRound&)> opened) {
        m_onRowOpened = std::move(opened);
    }

  protected:
    Scene_RoundHistory() = default;

  private:
    bool buildPanel();
    bool buildTabs();
    bool buildRows();
    engine::Node* makeRow(const KeptRound& round);
    void openRow(size_t index);

    PanelScreen m_frame;
    engine::ui::ListView* m_list = nullptr;
    engine::Label* m_empty = nullptr;
    Node_HistoryStatistics* m_statistics = nullptr;
    ButtonEx* m_roundsTab = nullptr;
    ButtonEx* m_statisticsTab = nullptr;
    engine::Sprite* m_arrow = nullptr;
    std::vector<const KeptRound*> m_rowRounds;
    std::function<void(const KeptRound&)> m_onRowOpened;
    Tab m_tab = Tab::Rounds;
};
