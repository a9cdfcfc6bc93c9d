// The rules of the game as three picture pages behind three tabs: common questions, basic
// play and fan counting. Opens on basic play; the back button returns to the lobby. The back
// key does nothing here: the screen listens for no key.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/ListView.h"
#include "lobby/PanelScreen.h"
#include "profile/ButtonEx.h"

class Scene_Help : public engine::Scene {
  public:
    static constexpr int kPageCount = 3;
    static constexpr int kFirstPage = 1;  // basic play

    ENGINE_CREATE_FUNC(Scene_Help)
    bool init() override;
    const char* typeName() const override { return "Scene_Help"; }

    // A list of `size` whose only item is the picture at its own size: it scrolls when the
    // picture is taller than the list, and never sideways.
    static engine::ui::ListView* createPage(const std::string& picture, const engine::Size& size);

    ButtonEx* tab(int index) const { return m_tabs[index]; }
    engine::ui::ListView* page(int index) const { return m_pages[index]; }
    engine::Sprite* arrow() const { return m_arrow; }
    // "新手教学": plays the guided first round over this screen.
    engine::ui::Button* guideButton() const { return m_guide; }

  protected:
    Scene_Help() = default;

  private:
    bool addPages(engine::Sprite* content);
    bool addTabs();
    bool addGuideButton();
    // Raises the tapped tab and shows its page, lowering and hiding the others; anything that
    // is not a tab is ignored.
    void selectTab(engine::Ref* tapped);

    PanelScreen m_frame;
    std::array<ButtonEx*, kPageCount> m_tabs{};
    std::array<engine::ui::ListView*, kPageCount> m_pages{};
    engine::Sprite* m_arrow = nullptr;
    engine::ui::Button* m_guide = nullptr;
};
