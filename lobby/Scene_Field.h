// What the two field screens share: the darkened lobby background, the mode's title panel, four
// field buttons with their coin ranges, the money bar (its add button opens the mall, as in the
// lobby), a message strip, settings and back. Pressing a field
// starts a round there when the player's coins are in its range and says why not otherwise;
// the round returns to this screen. Back (button or key) returns to the lobby.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Scene.h"
#include "lobby/Scene_Main.h"

namespace engine::ui {
class Button;
}

class Sprite_MessageBox;
class Sprite_MoneyBar;

class Scene_Field : public engine::Scene {
  public:
    static constexpr int32_t kFieldCount = 4;

    // One row of a mode's field table.
    struct FieldRow {
        const char* stem;        // of the button's pictures
        const char* rangeLabel;  // written on the button; a fixed text, not computed
        int32_t baseStake;
        int32_t minCoins;
        int32_t maxCoins;
    };

    bool init() override;
    // Laid out again at every change of the visible area, panels shrunk to fit.
    void relayout(const engine::Size& visible) override;
    // Shows the record's coins on the money bar, every frame (a round or a purchase changes
    // them while the screen lies beneath).
    void update(float dt) override;

    // The refusal of a field whose minimum is above the player's coins (the quick start says
    // it too, of the cheapest field).
    static std::string tooFewCoinsMessage(int32_t coins, int32_t minCoins);

    void onFieldPressed(int32_t level);
    void onSettingsPressed();
    void onBackPressed();

    Sprite_MessageBox* messageBox() const { return m_messageBox; }
    Sprite_MoneyBar* moneyBar() const { return m_moneyBar; }
    engine::ui::Button* fieldButton(int32_t level) const { return m_fieldButtons[level]; }

  protected:
    // What makes the screen one mode's.
    struct Look {
        int32_t mode;
        const char* atlas;        // loaded first; null when start-up loaded it
        const char* title;        // picture on the title panel
        const char* buttonInfix;  // "btn_normal_" + infix + "_" + stem + ".png"
        bool showsBaseStake;
        const FieldRow* rows;  // kFieldCount of them
    };

    Scene_Field() = default;
    virtual const Look& look() const = 0;

    // A mode's getFieldAttr: the mode and level always, the row's values for levels 0 to 3.
    static bool fillFieldAttr(int32_t mode, const FieldRow* rows, int32_t level,
                              Scene_Main::FieldAttr& attr);

  private:
    void buildFieldButtons(const Look& look);
    engine::ui::Button* addCornerButton(const char* name, const char* normal, const char* pressed,
                                        float x, float y, void (Scene_Field::*handler)());

    Sprite_MessageBox* m_messageBox = nullptr;
    Sprite_MoneyBar* m_moneyBar = nullptr;
    engine::ui::Button* m_fieldButtons[kFieldCount] = {};
};
