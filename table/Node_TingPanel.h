// The winning-tile panel above the human's hand: each winning tile as a picture with its fan
// and how many copies are still unseen, two tiles to a row; a tile with none left is greyed, and
// when none of them is left the panel says so in a row above the tiles. It is placed by its
// bottom-right corner and grows upward with the rows. It reads its list every frame, so a draw, a
// claim, a gang or a win elsewhere shows in the frame it happens. Hidden while the list is empty.
#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "table/WinningTiles.h"

namespace engine {
class LayerColor;
class Label;
}  // namespace engine

class Node_TingPanel : public engine::Node {
  public:
    static constexpr const char* kName = "tingPanel";
    static constexpr const char* kAllGoneText = "已无牌可胡";
    // A tile's cell (the picture and its two lines), the cells in a row and the panel's margin,
    // in design units. Two cells side by side fit the corner beside the right seat's hand.
    static constexpr float kCellWidth = 58;
    static constexpr float kRowHeight = 25;
    static constexpr int kColumns = 2;
    static constexpr float kMargin = 2;
    static constexpr float kWidth = 2 * kMargin + kColumns * kCellWidth;

    static Node_TingPanel* create(std::function<WinningTiles()> source);
    const char* typeName() const override { return "Node_TingPanel"; }
    void update(float dt) override;

    // Draws `tiles` now (update does this with the source's list when it changed).
    void show(const WinningTiles& tiles);
    const WinningTiles& shown() const { return m_shown; }
    // The texts under the tiles ("N番", "N张") and the all-gone line, for tests.
    engine::Label* unseenLabel(int index) const;
    engine::Label* allGoneLabel() const { return m_allGone; }

  protected:
    Node_TingPanel() = default;
    bool initWithSource(std::function<WinningTiles()> source);

  private:
    std::function<WinningTiles()> m_source;
    WinningTiles m_shown;
    engine::LayerColor* m_back = nullptr;
    engine::Node* m_columns = nullptr;
    engine::Label* m_allGone = nullptr;
};
