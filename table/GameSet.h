// The settings panel: the player's name, the music and sound-effect volumes, the play aids of
// the preferences file and the way to the customer-service dialog. The volumes change as the
// sliders move and are stored in the player record when the panel closes; a play aid is stored
// in the preferences file as soon as it is tapped. The table opens it from its menu; the lobby and
// the field screens open it over themselves.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/LayerColor.h"
#include "engine/ui/Slider.h"

class SaveData;

class GameSet : public engine::LayerColor {
  public:
    static constexpr float kPanelWidth = 496;
    // Distances of the name and volume rows' labels below the panel's top; a divider stands
    // half a step below each.
    static constexpr float kRowDepth[3] = {100, 164, 228};
    static constexpr float kRowStep = 64;
    // The play-aid rows below them, two to a line and closer together: they hold one line of
    // text each. The service button takes the place after the last one.
    static constexpr float kFirstChoiceDepth = 294;
    static constexpr float kChoiceRowStep = 40;
    // The panel stays on the screen with up to this many play-aid rows.
    static constexpr int kMaxChoiceRows = 7;
    // The service button's foot stands this far above the panel's bottom edge, clear of the
    // frame's border.
    static constexpr float kServiceFootRoom = 25;

    // A play-aid row: a title and a box showing one of `choices`. `read` gives the index of the
    // stored choice, `write` stores one; a tap on the box shows and stores the next choice and
    // saves the preferences file. `name` names the box (its label is `name` + "Value").
    struct ChoiceRow {
        const char* title;
        const char* name;
        std::vector<std::string> choices;
        std::function<int()> read;
        std::function<void(int)> write;
    };
    // The play-aid rows, top to bottom. A new play aid is one more entry (GameSet.cpp).
    static std::vector<ChoiceRow> choiceRows();

    // How the play-aid lines are laid out: two columns on the panel, or where a finger needs
    // targets taller than their step (a phone held sideways), four columns on a panel nearly
    // as wide as the screen, with lines a finger's target apart, so that the panel need not
    // shrink either.
    struct ChoiceGrid {
        int columns = 2;
        float rowStep = kChoiceRowStep;
        float panelWidth = kPanelWidth;
        // The columns keep this far from the panel's side edges.
        float inset = 0;

        // For the minimum touch size in design units (Director::minimumTouchSizeInScene).
        static ChoiceGrid forTouchSize(float minimumTouch);
        // Place `slot` of the play-aid lines (slot `rows` is the service button's): its
        // distance below the panel's top and the middle of its column.
        constexpr float depth(int slot) const {
            return kFirstChoiceDepth + static_cast<float>(slot / columns) * rowStep;
        }
        constexpr float columnX(int slot) const {
            return inset + (0.5f + static_cast<float>(slot % columns)) * (panelWidth - 2 * inset) /
                               static_cast<float>(columns);
        }
        // The panel's height with `rows` play-aid rows.
        constexpr float panelHeight(int rows) const {
            // Even: the stretched frame shows a seam at odd heights. The button is 42 high as
            // drawn.
            return depth(rows) + 21 + kServiceFootRoom;
        }
        // The name and volume rows stand in a column of the narrow panel's width, centred.
        constexpr float rowsLeft() const { return (panelWidth - kPanelWidth) / 2; }
    };

    ENGINE_CREATE_FUNC(GameSet)
    bool init() override;
    const char* typeName() const override { return "GameSet"; }

    // A slider moved: the volume it sets takes effect at once; nothing is stored yet.
    void slideCallback(engine::Ref* sender, engine::ui::Slider::EventType type);
    // Close button and back key: stores both volumes, saves, resumes, removes the panel.
    void close();

    // Runs after the panel has stored the volumes and resumed the game (the table's menu
    // resumes its own music here).
    void setOnClosed(std::function<void()> onClosed) { m_onClosed = std::move(onClosed); }

    engine::ui::Slider* m_musicSlider = nullptr;
    engine::ui::Slider* m_effectSlider = nullptr;

  protected:
    GameSet() = default;

  private:
    // The steps of init: the panel with its header, close button and row dividers (returned),
    // the name row, the customer-service button after the choice rows, and the listeners that
    // keep touches and keys (the back key closes) from the screen below.
    engine::Node* addPanel();
    void addNameRow(engine::Node* panel);
    void addServiceButton(engine::Node* panel, int slot);
    void holdInput();
    engine::ui::Slider* makeVolumeRow(engine::Node* panel, float depth, const char* title);
    void addRowLabel(engine::Node* panel, float depth, const char* title);
    void addChoiceRow(engine::Node* panel, int slot, ChoiceRow row);

    SaveData* m_record = nullptr;
    ChoiceGrid m_grid;
    float m_panelHeight = 0;
    std::function<void()> m_onClosed;
};
