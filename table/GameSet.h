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
    // Distances of the three rows' labels below the panel's top.
    static constexpr float kRowDepth[3] = {105, 175, 245};
    // The play-aid rows below them, closer together: they hold one line of text each.
    static constexpr int kChoiceRows = 1;
    static constexpr float kFirstChoiceDepth = 315;
    static constexpr float kChoiceRowStep = 42;
    // The service button below the last row, and the panel's edge below it.
    static constexpr float kServiceDepth =
        kFirstChoiceDepth + (kChoiceRows - 1) * kChoiceRowStep + 72;
    static constexpr float kPanelHeight =
        kServiceDepth + 53;  // even: the stretched frame shows a seam at odd heights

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
    engine::ui::Slider* makeVolumeRow(engine::Node* panel, float depth, const char* title);
    void addRowLabel(engine::Node* panel, float depth, const char* title);
    // A row whose box shows one of `choices`; a tap shows and stores the next one.
    void addChoiceRow(engine::Node* panel, int row, const char* title, const char* name,
                      std::vector<std::string> choices, std::function<int()> read,
                      std::function<void(int)> write);

    SaveData* m_record = nullptr;
    std::function<void()> m_onClosed;
};
