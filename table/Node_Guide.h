// What the guided round shows over the table: a caption saying what to do and why, a pointing
// hand over the thing to tap, "跳过" (the guide makes the move and goes on; "继续" on a step that
// only explains) and "退出教学" (leaves the guided round). It only tells the guide; the guide
// tells it what to show.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class LayerColor;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

class Node_Guide : public engine::Node {
  public:
    struct Actions {
        std::function<void()> next, leave;
    };
    static Node_Guide* create(Actions actions);
    const char* typeName() const override { return "Node_Guide"; }

    // `explainOnly`: the button reads "继续" (nothing to play); otherwise "跳过".
    // The caption stands at the top, over the top seat's standing hand (its backs tell nothing)
    // and clear of the seats' panels, the wall counter and the corner buttons.
    void showStep(const std::string& caption, bool explainOnly);
    // The hand points down at the middle of the box's top edge (design units), or up at its
    // bottom edge when the caption leaves no room above it; or leftward at its right edge when
    // asked (a seat's panel at the left edge, whose neighbour stands above it) and for the
    // caption's own buttons.
    void pointAt(const engine::Rect& box, bool fromRight = false);
    void hidePointer();

    engine::Label* caption() const { return m_caption; }
    engine::LayerColor* captionPanel() const { return m_panel; }
    engine::ui::Button* nextButton() const { return m_next; }
    engine::ui::Button* leaveButton() const { return m_leave; }
    engine::Sprite* hand() const { return m_hand; }
    // The box the hand points at (empty while hidden).
    const engine::Rect& pointedBox() const { return m_pointed; }

  protected:
    Node_Guide() = default;

  private:
    bool build(Actions actions);

    engine::LayerColor* m_panel = nullptr;
    engine::Label* m_caption = nullptr;
    engine::ui::Button* m_next = nullptr;
    engine::ui::Button* m_leave = nullptr;
    engine::Sprite* m_hand = nullptr;
    engine::Rect m_pointed;
    bool m_fromRight = false;
};
