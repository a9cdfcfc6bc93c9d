// The settings panel: the player's name, the music and sound-effect volumes and the way to the
// customer-service dialog. The volumes change as the sliders move and are stored in the player
// record when the panel closes. The table opens it from its menu; the lobby and the field
// screens open it over themselves.
#pragma once

#include <functional>

#include "engine/scene/LayerColor.h"
#include "engine/ui/Slider.h"

class SaveData;

class GameSet : public engine::LayerColor {
  public:
    static constexpr float kPanelWidth = 496;
    static constexpr float kPanelHeight = 380;
    // Distances of the three rows' labels below the panel's top.
    static constexpr float kRowDepth[3] = {105, 175, 245};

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

    SaveData* m_record = nullptr;
    std::function<void()> m_onClosed;
};
