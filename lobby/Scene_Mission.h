// The mission screen: a panel with two tabs, one list of daily missions and one of growth
// missions, a message strip and a back button. Pushed over the lobby; a round started from a
// bar is pushed over it, and the player comes back to it.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "lobby/PanelScreen.h"
#include "profile/ButtonEx.h"

class Layout_MissionBar;
class Sprite_MessageBox;

class Scene_Mission : public engine::Scene {
  public:
    enum class Tab { Daily, Growth };

    ENGINE_CREATE_FUNC(Scene_Mission)
    bool init() override;
    const char* typeName() const override { return "Scene_Mission"; }
    // Starts every bar's per-frame update.
    void onEnter() override;

    void selectTab(Tab tab);
    Tab selectedTab() const { return m_tab; }

    engine::Sprite* panel() const { return m_frame.panel; }
    ButtonEx* tabButton(Tab tab) const { return tab == Tab::Daily ? m_dailyTab : m_growthTab; }
    engine::Sprite* arrow() const { return m_arrow; }
    engine::ui::ListView* list(Tab tab) const {
        return tab == Tab::Daily ? m_dailyList : m_growthList;
    }
    engine::ui::Button* backButton() const { return m_frame.back; }
    Sprite_MessageBox* messageBox() const { return m_messageBox; }
    const std::vector<Layout_MissionBar*>& bars() const { return m_bars; }

  protected:
    Scene_Mission() = default;

  private:
    bool buildPanel();
    bool buildTabs();
    bool buildBars();

    PanelScreen m_frame;
    engine::ui::ListView* m_dailyList = nullptr;
    engine::ui::ListView* m_growthList = nullptr;
    ButtonEx* m_dailyTab = nullptr;
    ButtonEx* m_growthTab = nullptr;
    engine::Sprite* m_arrow = nullptr;
    Sprite_MessageBox* m_messageBox = nullptr;
    std::vector<Layout_MissionBar*> m_bars;
    Tab m_tab = Tab::Daily;
};
