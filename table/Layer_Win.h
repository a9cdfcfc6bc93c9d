// The result screen laid over the table when a round ends: each chair's result, the win or lose
// animation, and three ways on: the details, another round at the same field, or the lobby.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/LayerColor.h"
#include "rules/GameRecords.h"

namespace engine {
class Armature;
class Label;
}  // namespace engine
class ButtonEx;
class DeskActions;
class Node_GetLoseScore;

class Layer_Win : public engine::LayerColor {
  public:
    ENGINE_CREATE_FUNC(Layer_Win)
    bool init() override;
    const char* typeName() const override { return "Layer_Win"; }
    // The finished table the buttons act on; without one they change nothing.
    void setDesk(DeskActions* desk) { m_desk = desk; }

    // Shows what the desk filled in below.
    void refresh();
    void playAnimation_WinOrLose();

    bool m_wonRound = false;
    std::array<std::string, 4> m_names;
    std::array<int32_t, 4> m_scores{};
    // The coins that really left or reached the human's purse in the round.
    int64_t m_humanCoinsMoved = 0;
    // Owned by the finished desk's rules engine, which lives as long as this screen.
    std::vector<HU_INFO*> m_huInfos;

    engine::Armature* animation() const { return m_animation; }
    Node_GetLoseScore* scorePopup(int chair) const { return m_scorePopupsWin[chair]; }
    ButtonEx* detailButton() const { return m_detailButton; }
    ButtonEx* againButton() const { return m_againButton; }
    ButtonEx* closeButton() const { return m_closeButton; }
    // Under the lose banner: what happened in the round (hidden after a win).
    engine::Label* summaryLabel() const { return m_summary; }

  protected:
    Layer_Win() = default;

  private:
    // Each chair's result on the felt toward its seat, clear of the table's tiles and panels.
    void placeScores();
    ButtonEx* makeButton(const char* normal, const char* pressed, const char* caption,
                         const char* captionPressed);
    void showDetails();
    void playAgain();
    void askBackToLobby();

    DeskActions* m_desk = nullptr;
    engine::Armature* m_animation = nullptr;
    std::array<Node_GetLoseScore*, 4> m_scorePopupsWin{};
    ButtonEx* m_detailButton = nullptr;
    ButtonEx* m_againButton = nullptr;
    ButtonEx* m_closeButton = nullptr;
    engine::Label* m_summary = nullptr;
    // Set once the way back has been confirmed: a second confirm before the screen changes
    // would close the screen beneath the table too.
    bool m_leaving = false;
};
